/*
 * Turns each ready space into at most one popup. The space id is paired with the latest waiting
 * list, Choose picks a record from it, and the queue's Consume has the last word. Popups from
 * ShowNow join at the final merge, past both the choice and the queue.
 */
#include "ui/popups/PresentPopupStream.h"

#include "core/rx/operators/Merge.h"
#include "core/rx/operators/Select.h"
#include "core/rx/operators/Where.h"
#include "core/streams/RxExtensions.h"

#include <tuple>

namespace Popups {

namespace Rx = Velmo::Common::Rx;

void PresentPopupStream::Init(IPopupSpaceReady& popupSpaceReady,
                              IPopupWaitingQueueStream& popupWaitingQueueStream) {
    auto* queue = &popupWaitingQueueStream;
    auto chosen = popupSpaceReady |
                  Velmo::Common::RxExtensions::WithLatestFromToTuple(popupWaitingQueueStream) |
                  Rx::Select([](const std::tuple<int, std::vector<PopupData>>& ready) {
                      return Choose(std::get<1>(ready), std::get<0>(ready));
                  }) |
                  Rx::Where([queue](const std::optional<PopupData>& candidate) {
                      // The empty check comes first because Consume needs a record; a refusal
                      // drops the candidate and no second choice is tried.
                      return candidate.has_value() && queue->Consume(*candidate);
                  }) |
                  Rx::Select([](const std::optional<PopupData>& candidate) { return *candidate; });
    SetObservable(Rx::Merge(chosen, _showNow));
}

std::optional<PopupData> PresentPopupStream::Choose(const std::vector<PopupData>& waiting, int spaceId) {
    std::optional<PopupData> candidate;
    int candidatePriority = -1;
    for (const auto& record : waiting) {
        if (record.spaceId != spaceId || !record.available) continue;
        // The candidate stays only if it is strictly lower: priorities 2, 1, 1 in list order move
        // it to the first 1, then to the second.
        const bool keep =
            candidate.has_value() && candidatePriority >= 0 && candidatePriority < record.priority;
        if (keep) continue;
        candidate = record;
        candidatePriority = record.priority;
    }
    return candidate;
}

}  // namespace Popups
