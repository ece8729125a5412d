// The device back key as a stream: each subscriber polls the key every frame of the current
// frame loop and, when it went down in a frame while the key is honoured, gets one unit a frame
// later. The poll is a frame system, so it asks for no frames of its own: an idle front end
// stays idle until a key arrives.
#pragma once

#include "core/di/Interfaces.h"
#include "ui/viewmanager/INativeBackClickEnableStream.h"
#include "ui/viewmanager/IOnNativeBackClickedAsObservable.h"

namespace Velmo::Android {

class OnNativeBackClickedAsObservable final : public IOnNativeBackClickedAsObservable {
public:
    using Interfaces = Common::DI::Interfaces<IOnNativeBackClickedAsObservable>;

    void Init(INativeBackClickEnableStream& nativeBackClickEnableStream);
    Common::Rx::Disposable Subscribe(Common::Rx::Observer<Common::Rx::Unit> observer) override;

private:
    INativeBackClickEnableStream* _enable = nullptr;
};

}  // namespace Velmo::Android
