/*
 * Builds a card with a caption, the reward's amount and a track whose fill shows the progress, and
 * extends an entry clip so that it also drives that fill. Build leaves pointers to the two
 * behaviours that depend on injected services. FillAfter works on the progress behaviour and
 * Inject on both, so Build has to come before either of them.
 */
#include "app/scenes/views/RewardGauge.h"

#include "engine/scene/GameObject.h"
#include "features/labels/api/TextCreditRewardAmountBehaviour.h"
#include "features/rewards/api/UserCreditsRewardProgressBarBehaviour.h"
#include "ui/widgets/FilledProgressBarPartBehavior.h"
#include "ui/widgets/ProgressBarBehaviour.h"

#include <algorithm>
#include <utility>

using namespace Velmo::Engine;

RewardGauge RewardGauge::Build(GameObject& parent, const ViewElements& elements, const Placement& placement) {
    const ViewStyle& style = elements.Style();
    const ViewPalette& palette = elements.Palette();
    std::vector<LocalizedLabel*> labels;
    RewardGauge gauge;

    auto& card = elements.Panel(parent, "RewardGauge", placement, palette.surface, style.cornerRadius);
    GameObject& content = card.Owner();
    gauge.root = &content;
    // Up to the reward's pill, on one line: a wrapped second line would run under the track.
    auto& caption = elements.Term(content, "Caption", "EndOfGame/NextReward", {{0, 1}, {40, -20}, {660, 90}},
                                  style.bodySize, palette.mutedText, labels);
    caption.horizontalAlignment = HorizontalAlignment::Left;
    caption.wordWrap = false;
    auto& reward = elements.Panel(content, "Reward", {{1, 1}, {-40, -18}, {220, 96}}, palette.secondary, 48);
    auto& coin = elements.Panel(reward.Owner(), "Coin", {{0, 0.5F}, {10, 0}, {76, 76}}, palette.accent, 0);
    coin.sprite = Sprite{"credit", {76, 76}, {38, 38}, {}};
    auto& amount = elements.Text(reward.Owner(), "Amount", "", {{1, 0.5F}, {-24, 0}, {120, 86}},
                                 style.bodySize, palette.text);
    amount.horizontalAlignment = HorizontalAlignment::Right;
    gauge.amount = &amount.Owner().AddComponent<TextCreditRewardAmountBehaviour>();

    // Leaves 40 units on either side, so a card 984 wide gets a track of 904. This reads the
    // placement's size, so the placement must carry the card's real width.
    const Vector2 trackSize{placement.size.x - 80, 56};
    auto& track = elements.Panel(content, "Track", {{0.5F, 0}, {0, 45}, trackSize}, palette.secondary, 28);
    // The fill has the track's full size; progress shows through the horizontal fill type and not
    // through a change of width.
    auto& fill =
        elements.Panel(track.Owner(), "Fill", Placement::Center({0, 0}, trackSize), palette.accent, 28);
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    auto& part = fill.Owner().AddComponent<FilledProgressBarPartBehavior>();
    ProgressBarBehaviour::Settings bar;
    // A started period never looks empty.
    bar.minVisualProgression = 0.04F;
    bar.currents = {&part};
    // On the card, so that a configuration without rewards hides the whole gauge.
    content.AddComponent<ProgressBarBehaviour>(bar);
    gauge.progress = &content.AddComponent<UserCreditsRewardProgressBarBehaviour>();
    gauge.progress->_useAnimation = true;
    gauge.progress->_showFullProgress = true;
    return gauge;
}

AnimationClip RewardGauge::FillAfter(AnimationClip intro, float fillLength) const {
    const float introLength = intro.length;
    // Captures the behaviour's pointer instead of this, because the gauge struct is returned and
    // stored by value while the behaviour stays in the scene.
    auto* bar = progress;
    return {intro.name, introLength + fillLength, WrapMode::Once,
            [bar, introLength, fillLength, pose = std::move(intro.sample)](GameObject& object, float time) {
                // Past its own length the intro is held at its last pose while the gauge fills.
                if (pose) pose(object, std::min(time, introLength));
                // During the intro t stays 0, which holds the gauge at its start. With an intro of
                // 0.5 and a fill of 0.7 seconds, time 0.85 gives t = 0.5 and a ratio of 0.75. The
                // fill length is a divisor and must be above zero.
                const float t = std::clamp((time - introLength) / fillLength, 0.0F, 1.0F);
                bar->SetProgressRatio(1 - (1 - t) * (1 - t));
            }};
}

void RewardGauge::Inject(Velmo::Common::DI::Container& container) const {
    container.Inject(*progress);
    container.Inject(*amount);
}
