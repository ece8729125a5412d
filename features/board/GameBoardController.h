// Shows the board view when one of its access buttons is clicked.
#pragma once

#include "core/streams/BaseController.h"
#include "ui/viewmanager/IViewAccessByClickStream.h"
#include "ui/viewmanager/ViewBehaviour.h"

class GameBoardController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(Velmo::ViewManager::IViewAccessByClickStream& viewAccessByClick,
              Velmo::ViewManager::ViewBehaviour& viewBehaviour);
    void Initialize() override;

private:
    Velmo::ViewManager::IViewAccessByClickStream* _viewAccessByClick = nullptr;
    Velmo::ViewManager::ViewBehaviour* _viewBehaviour = nullptr;
};
