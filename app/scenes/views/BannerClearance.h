// Keeps the views clear of the banner at the bottom of the screen: the buttons standing on the
// bottom edge rise above it, and the board areas and the settings' content end above it.
#pragma once

#include <vector>

class BaseBannerRectTransformTool;
class GameViews;
struct MessageView;
struct RewardScreens;

class BannerClearance {
public:
    // Adds the movers to the views' elements; each must be injected before the next frame.
    static std::vector<BaseBannerRectTransformTool*> AddTo(GameViews& views, const MessageView& endOfGame,
                                                           const RewardScreens& rewards);
};
