// The player's credit balance. With `_useAnimation` a movement counts up (or down) from the balance
// shown to the new one as an animation drives `_applyNextPercent` from 0 to 1; with
// `_useFilterReason`, movements whose reason is outside `_filterReason` show at once. The label
// follows each change of the percent as it is set, so a still label costs no frame.
#pragma once

#include "core/rx/subjects/Subject.h"
#include "core/streams/ObservableBehaviour.h"
#include "engine/ui/Label.h"
#include "game/user/CreditMovementReason.h"
#include "game/user/IUserLoggedStream.h"

#include <utility>

class TextCreditCountBehaviour final
    : public Velmo::Common::Rx::ComponentObservableBehaviour<int, Velmo::Engine::Label> {
public:
    // The balance counted from, and the one counted to.
    using Count = std::pair<int, int>;

    bool _useAnimation = false;
    bool _useFilterReason = false;
    // A set of CreditMovementReason bits.
    int _filterReason = 0;
    Velmo::Engine::Label* _duplicateText = nullptr;

    void Init(Velmo::Common::User::IUserLoggedStream& userLoggedStream);
    void SetValue(int count);
    float ApplyNextPercent() const { return _applyNextPercent; }
    void SetApplyNextPercent(float percent);

    // What shows `percent` of the way through `count`, rounded to the nearest (halves to even).
    static int Shown(const Count& count, float percent);

private:
    float _applyNextPercent = 0;
    Velmo::Common::Rx::Subject<float> _percents;
};
