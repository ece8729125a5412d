/*
 * Gives two steps the same ending: a change into the step's view becomes a unit, which is held for
 * one frame, logged and emitted. The Init methods differ only in the view they pass.
 */
#include "features/flow/ViewStepEnded.h"

#include "core/rx/Rx.h"
#include "engine/log/Log.h"
#include "game/flow/ViewConstants.h"

namespace Rx = Velmo::Common::Rx;

Rx::Observable<Rx::Unit> ViewStepEndedDetail::EndsWhenShown(Velmo::ViewManager::IViewChangedStream& views,
                                                            int view) {
    // The view id is captured by value because the lambdas run after this call has returned.
    return views | Rx::Where([view](const Velmo::ViewManager::ViewChangeData& change) {
               return change.viewIn == view;
           }) |
           Rx::Select([](const Velmo::ViewManager::ViewChangeData&) { return Rx::unit; }) |
           Rx::DelayFrame(1) | Rx::DoOnNext([view](Rx::Unit) {
               // Logged after the delay, so the line marks the end of the step and not the showing
               // of its view.
               Velmo::Engine::Log::Info("{} step has no screen: it ends at once",
                                        ViewConstants::GetNameForView(view));
           });
}

void CreditsRewardEnded::Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream) {
    // The credits reward step is shown under the DiamondReward view, so that is the id to match.
    SetObservable(ViewStepEndedDetail::EndsWhenShown(viewChangedStream, ViewConstants::DiamondReward));
}

void NewScenaryEnded::Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream) {
    SetObservable(ViewStepEndedDetail::EndsWhenShown(viewChangedStream, ViewConstants::NewScenary));
}
