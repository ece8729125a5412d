// The indices of the game's views in the view manager's table, and their names.
#pragma once

#include <string_view>

struct ViewConstants {
    static constexpr int Splash = 0;
    static constexpr int Gameboard = 1;
    static constexpr int EndOfGame = 2;
    static constexpr int Settings = 3;
    static constexpr int Popups = 4;
    static constexpr int Rewarded = 5;
    static constexpr int NewScenary = 6;
    static constexpr int DiamondReward = 7;
    static constexpr int LevelList = 10;
    static constexpr int Statistics = 11;
    static constexpr int Progress = 12;
    static constexpr int About = 13;
    static constexpr int Menu = 99;

    // "Unknown" for any index that is not in the table.
    static std::string_view GetNameForView(int view);
};
