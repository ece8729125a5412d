/*
 * Asks the view to show, with the Click action, before the click is passed on; the view must
 * outlive the stream.
 */
#include "ui/viewmanager/SimpleViewAccessedStream.h"

#include "core/rx/operators/Do.h"

namespace Velmo::ViewManager {

void SimpleViewAccessedStream::Init(IViewAccessByClickStream& viewAccessByClickStream,
                                    ViewBehaviour& viewBehaviour) {
    SetObservable(viewAccessByClickStream | Common::Rx::DoOnNext([&viewBehaviour](Common::Rx::Unit) {
                      viewBehaviour.AskShowView(ViewManager::Action::Click);
                  }));
}

}  // namespace Velmo::ViewManager
