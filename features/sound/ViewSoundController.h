// The sounds of the views that announce something: the start screen's title, a finished level,
// a credits reward and new scenery, each as its view comes in.
#pragma once

#include "core/streams/BaseController.h"

namespace Velmo::ViewManager {
class IViewChangedStream;
}

class ViewSoundController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(Velmo::ViewManager::IViewChangedStream& viewChanged);
    void Initialize() override;

private:
    Velmo::ViewManager::IViewChangedStream* _viewChanged = nullptr;
};
