/*
 * Maps a view index to a fixed name; the returned text points at string literals, so it stays
 * valid for the whole run.
 */
#include "game/flow/ViewConstants.h"

std::string_view ViewConstants::GetNameForView(int view) {
    switch (view) {
        case Splash:
            return "Splash";
        case Gameboard:
            return "Gameboard";
        case EndOfGame:
            return "EndOfGame";
        case Settings:
            return "Settings";
        case Popups:
            return "Popups";
        // The text differs from the constant's name here, so neither can be derived from the
        // other.
        case Rewarded:
            return "Rewards";
        case NewScenary:
            return "NewScenary";
        case DiamondReward:
            return "DiamondReward";
        case LevelList:
            return "LevelList";
        case Statistics:
            return "Statistics";
        case Progress:
            return "Progress";
        case About:
            return "About";
        case Menu:
            return "Menu";
        // Also catches the gaps in the numbering: 8, 9 and 14 to 98 end here.
        default:
            return "Unknown";
    }
}
