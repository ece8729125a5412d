/*
 * Collects the click streams of the given buttons and merges them into the single observable that
 * the base class shares.
 */
#include "ui/viewmanager/ViewByClickStream.h"

#include "core/rx/operators/Merge.h"
#include "core/rx/sources/Values.h"
#include "ui/widgets/ButtonClickStream.h"

namespace Velmo::ViewManager {

namespace Rx = Common::Rx;

ViewByClickStream::ViewByClickStream(const std::vector<Engine::Button*>& buttons) {
    std::vector<Rx::Observable<Rx::Unit>> clicks;
    for (auto* button : buttons) {
        // Null slots are skipped; an empty list is accepted too.
        if (button != nullptr) clicks.push_back(ClickStreamOf(*button));
    }
    SetObservable(Rx::FromVector(std::move(clicks)) | Rx::Merge());
}

}  // namespace Velmo::ViewManager
