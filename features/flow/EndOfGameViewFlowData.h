// The state of the end-of-level sequence: the steps still to show, the step just finished and
// the step to show now.
#pragma once

#include <string>
#include <string_view>

enum class EndOfGameViewFlow : int { None = 0, EndOfGame = 1, CreditsReward = 2, NewScenary = 4, Splash = 8 };

std::string_view ToString(EndOfGameViewFlow flow);

struct EndOfGameViewFlowData {
    int viewFlow = 0;
    EndOfGameViewFlow viewed = EndOfGameViewFlow::None;
    EndOfGameViewFlow nextView = EndOfGameViewFlow::None;

    bool Contains(EndOfGameViewFlow view) const { return (viewFlow & static_cast<int>(view)) != 0; }
    bool CheckNext(EndOfGameViewFlow next);
    // The first of CreditsReward, NewScenary and Splash still to show; unchanged when none.
    void CheckFlow();
    int GetNextViewIndex() const;
    // The state after a notification that the step `n.viewed` has finished.
    EndOfGameViewFlowData Fold(const EndOfGameViewFlowData& n) const;

    bool operator==(const EndOfGameViewFlowData&) const = default;
    std::string ToString() const;
};
