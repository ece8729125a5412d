// The clicks of a list of buttons as one shared stream: a view's access buttons, or its back
// buttons. A button that plays an animation before its click counts contributes its own click
// stream, which the sharing subscribes only once.
#pragma once

#include "core/streams/SharedStream.h"
#include "engine/ui/Button.h"
#include "ui/viewmanager/IViewAccessByClickStream.h"
#include "ui/viewmanager/IViewBackByClickStream.h"

#include <vector>

namespace Velmo::ViewManager {

class ViewByClickStream final : public Common::Rx::SharedStream<Common::Rx::Unit, IViewAccessByClickStream>,
                                public IViewBackByClickStream {
public:
    explicit ViewByClickStream(const std::vector<Engine::Button*>& buttons);

    Common::Rx::Disposable Subscribe(Common::Rx::Observer<Common::Rx::Unit> observer) override {
        return SharedStream::Subscribe(std::move(observer));
    }
};

}  // namespace Velmo::ViewManager
