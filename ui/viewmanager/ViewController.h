// Drives one view from its context: plays its intro animations each time it is entered, and
// keeps its navigation streams (access, back button, device back) subscribed so they act.
// Every input is optional: a view binds only what it uses.
#pragma once

#include "core/streams/AnimationData.h"
#include "core/streams/BaseController.h"
#include "ui/viewmanager/ICurrentViewAccessStream.h"
#include "ui/viewmanager/IViewAccessedStream.h"
#include "ui/viewmanager/IViewBackStream.h"
#include "ui/viewmanager/IViewNativeBackStream.h"
#include "ui/viewmanager/ViewBehaviour.h"

#include <vector>

namespace Velmo::ViewManager {

class ViewController final : public Common::Rx::BaseController {
public:
    void Init(ICurrentViewAccessStream* currentViewAccessStream,
              std::vector<Common::Rx::AnimationData>* animations, IViewAccessedStream* viewAccessedStream,
              IViewBackStream* viewBackStream, IViewNativeBackStream* viewNativeBackStream,
              ViewBehaviour* viewBehaviour);
    void Initialize() override;

private:
    void PlayIntro(const ViewChangeData& change) const;

    ICurrentViewAccessStream* _currentViewAccessStream = nullptr;
    std::vector<Common::Rx::AnimationData>* _animations = nullptr;
    IViewAccessedStream* _viewAccessedStream = nullptr;
    IViewBackStream* _viewBackStream = nullptr;
    IViewNativeBackStream* _viewNativeBackStream = nullptr;
    ViewBehaviour* _viewBehaviour = nullptr;
};

}  // namespace Velmo::ViewManager
