/*
 * Forwards each access click to the view behaviour as a request to show its view. Init must run
 * before Initialize, which subscribes through the stored pointers without checking them.
 */
#include "features/board/GameBoardController.h"

#include "core/rx/Rx.h"

namespace Rx = Velmo::Common::Rx;

void GameBoardController::Init(Velmo::ViewManager::IViewAccessByClickStream& viewAccessByClick,
                               Velmo::ViewManager::ViewBehaviour& viewBehaviour) {
    _viewAccessByClick = &viewAccessByClick;
    _viewBehaviour = &viewBehaviour;
}

void GameBoardController::Initialize() {
    _disposable.Add(_viewAccessByClick->Subscribe(
        [this](Rx::Unit) { _viewBehaviour->AskShowView(Velmo::ViewManager::ViewManager::Action::Click); }));
}
