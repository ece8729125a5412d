/*
 * Keeps the steps still to show as bits in `viewFlow` and chooses the next one. Fold removes the
 * step just viewed and returns a new state, leaving the current one unchanged; CheckFlow picks
 * from what remains, and GetNextViewIndex translates the choice into a view index.
 */
#include "features/flow/EndOfGameViewFlowData.h"

#include "game/flow/ViewConstants.h"

#include <fmt/format.h>

std::string_view ToString(EndOfGameViewFlow flow) {
    switch (flow) {
        case EndOfGameViewFlow::None:
            return "None";
        case EndOfGameViewFlow::EndOfGame:
            return "EndOfGame";
        case EndOfGameViewFlow::CreditsReward:
            return "CreditsReward";
        case EndOfGameViewFlow::NewScenary:
            return "NewScenary";
        case EndOfGameViewFlow::Splash:
            return "Splash";
    }
    return "None";
}

// Leaves `nextView` untouched when the step is not in the set, so CheckFlow can try one after
// another.
bool EndOfGameViewFlowData::CheckNext(EndOfGameViewFlow next) {
    if (!Contains(next)) return false;
    nextView = next;
    return true;
}

void EndOfGameViewFlowData::CheckFlow() {
    // The order of the checks is the order of the views: credits, then scenery, with the splash
    // last because it ends the sequence.
    if (CheckNext(EndOfGameViewFlow::CreditsReward)) return;
    if (CheckNext(EndOfGameViewFlow::NewScenary)) return;
    CheckNext(EndOfGameViewFlow::Splash);
}

int EndOfGameViewFlowData::GetNextViewIndex() const {
    switch (nextView) {
        case EndOfGameViewFlow::EndOfGame:
            return ViewConstants::EndOfGame;
        case EndOfGameViewFlow::CreditsReward:
            return ViewConstants::DiamondReward;
        case EndOfGameViewFlow::NewScenary:
            return ViewConstants::NewScenary;
        case EndOfGameViewFlow::Splash:
            return ViewConstants::Splash;
        // None, which Fold leaves when no step remains, leads back to the board.
        default:
            return ViewConstants::Gameboard;
    }
}

EndOfGameViewFlowData EndOfGameViewFlowData::Fold(const EndOfGameViewFlowData& n) const {
    EndOfGameViewFlowData next;
    // Credits and splash minus credits leaves the splash; removing a bit that is not set changes
    // nothing.
    next.viewFlow = viewFlow & ~static_cast<int>(n.viewed);
    next.nextView = EndOfGameViewFlow::None;
    next.CheckFlow();
    return next;
}

std::string EndOfGameViewFlowData::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}", "viewFlow", viewFlow, "viewed", ::ToString(viewed),
                       "nextView", ::ToString(nextView));
}
