/*
 * Builds the view that shows credits just won, offers a video for more and counts the balance up.
 * Build creates the card and its three clips, one for entry and two for closing, which pose the
 * card and drive the balance label from the clip's time. Inject comes afterwards and decides
 * whether the video offer stays, depending on whether the container knows a rewarded-video stream.
 */
#include "app/scenes/views/CreditsRewardView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "features/ads/api/RewardedAvailableBehaviour.h"
#include "features/labels/api/TextCreditBonusAmountBehaviour.h"
#include "features/labels/api/TextCreditCountBehaviour.h"
#include "game/ads/IRewardedReadyStream.h"
#include "game/user/CreditMovementReason.h"

#include <algorithm>

using namespace Velmo::Engine;
using Velmo::Common::User::CreditMovementReason;
using Velmo::ViewManager::ViewBehaviour;

namespace {

// The inline sprite the front end paints as a coin.
constexpr int CoinSprite = 1;

constexpr float PopLength = 0.5F;
constexpr float CountLength = 0.8F;
constexpr float CloseLength = 0.35F;

// The rewarded button of the reward, built like the view's other buttons; it has no press bounce,
// since its click waits on the video instead.
class CreditsRewardVideoButton final : public Ads::RewardedButton {
public:
    // Takes the settings only to fit the way the view's buttons are constructed, and ignores them.
    explicit CreditsRewardVideoButton(const Velmo::ViewManager::AnimationPreClickButton::Settings&)
        : RewardedButton(CreditsRewardView::VideoSource) {}
};

// Share of a phase that has passed, held between 0 before its start and 1 after its end. For a
// start of 0.5 and a length of 0.8, time 0.9 gives 0.5. The length must not be zero.
float Progress(float time, float start, float length) {
    return std::clamp((time - start) / length, 0.0F, 1.0F);
}

// Cubic ease: fast at first, slow at the end. Halfway through, it already gives 0.875.
float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

// Sets scale and opacity together; a card lacking either component just skips that part.
void Pose(GameObject& card, float scale, float alpha) {
    if (auto* rect = card.GetComponent<RectTransform>()) rect->localScale = Vector3::One() * scale;
    if (auto* group = card.GetComponent<CanvasGroup>()) group->alpha = alpha;
}

// The card pops in, then the balance counts from what it was to what it is.
AnimationClip EntryAnimation(TextCreditCountBehaviour& balance) {
    return {CreditsRewardView::EntryClip, PopLength + CountLength, WrapMode::Once,
            [&balance](GameObject& card, float time) {
                // The phases follow each other. At 0.25 the pop is eased to 0.875, so the scale is
                // 0.7 + 0.3 * 0.875 = 0.9625 and the count still stands at 0; it starts at 0.5 and
                // ends at 1.3.
                const float pop = EaseOut(Progress(time, 0, PopLength));
                Pose(card, Lerp(0.7F, 1, pop), pop);
                balance.SetApplyNextPercent(Progress(time, PopLength, CountLength));
            }};
}

// The card shrinks away; with the bonus, the balance counts the video's credits first.
AnimationClip ClosingClip(const char* name, TextCreditCountBehaviour* bonusCount) {
    // Without a bonus the count phase has no length and the card closes at once, in 0.35. With it
    // the clip lasts 0.8 + 0.35 = 1.15, and the card holds still for the first 0.8.
    const float count = bonusCount != nullptr ? CountLength : 0;
    return {name, count + CloseLength, WrapMode::Once, [bonusCount, count](GameObject& card, float time) {
                // The null check also keeps the zero length away from the division in Progress.
                if (bonusCount != nullptr) bonusCount->SetApplyNextPercent(Progress(time, 0, count));
                const float close = Progress(time, count, CloseLength);
                Pose(card, Lerp(1, 0.85F, close), 1 - close);
            }};
}

}  // namespace

CreditsRewardView CreditsRewardView::Build(Scene& scene, const ViewElements& elements) {
    const ViewStyle& style = elements.Style();
    const ViewPalette& palette = elements.Palette();
    std::vector<LocalizedLabel*> labels;
    CreditsRewardView view;
    view.frame = elements.Frame(scene, "CreditsRewardView");
    GameObject& root = *view.frame.root;

    // The moment is the player's own: the finished board stays out of sight behind it.
    auto& backdrop = elements.Panel(root, "Backdrop", {}, palette.background, 0);
    backdrop.Transform()->Stretch();
    auto& card = elements.Panel(root, "Card", Placement::Center({0, 0}, {984, 1100}), palette.surface,
                                style.cornerRadius);
    GameObject& content = card.Owner();
    // Pose fades the card through this group; without it the card would only change size.
    content.AddComponent<CanvasGroup>();
    elements.Term(content, "Title", "CreditsReward/Title", Placement::Top(70, {900, 150}), style.headingSize,
                  palette.primary, labels);

    auto& amount = elements.Text(content, "Amount", "", Placement::Top(250, {900, 220}),
                                 style.titleSize * 0.8F, palette.text);
    amount.wordWrap = false;
    view.amount = &amount.Owner().AddComponent<TextCreditBonusAmountBehaviour>();
    view.amount->_spriteIndex = CoinSprite;
    // The reasons are combined as bits, so one label covers both progression and daily puzzle
    // credits.
    view.amount->_filter = static_cast<int>(CreditMovementReason::Progression) |
                           static_cast<int>(CreditMovementReason::DailyPuzzle);

    auto& balance =
        elements.Panel(content, "Balance", Placement::Top(510, {360, 110}), palette.secondary, 55);
    auto& coin = elements.Panel(balance.Owner(), "Coin", {{0, 0.5F}, {15, 0}, {84, 84}}, palette.accent, 0);
    coin.sprite = Sprite{"credit", {84, 84}, {42, 42}, {}};
    auto& count = elements.Text(balance.Owner(), "Count", "", {{1, 0.5F}, {-30, 0}, {230, 100}},
                                style.bodySize * 1.1F, palette.text);
    count.horizontalAlignment = HorizontalAlignment::Right;
    count.wordWrap = false;
    view.balance = &count.Owner().AddComponent<TextCreditCountBehaviour>();
    // Lets the clips move the displayed count step by step through SetApplyNextPercent.
    view.balance->_useAnimation = true;

    view.videoButton = &elements.TextButtonOf<CreditsRewardVideoButton>(
        content, "VideoButton", "CreditsReward/Double", Placement::Bottom(260, style.primaryButton),
        ButtonKind::Primary, labels);
    view.videoOffer = &view.videoButton->Owner().AddComponent<Ads::RewardedAvailableBehaviour>();
    view.continueButton =
        &elements.TextButton(content, "ContinueButton", "CreditsReward/Collect",
                             Placement::Bottom(80, style.secondaryButton), ButtonKind::Secondary, labels);

    // The player sits on the card, so the clips scale and fade it while the backdrop stays put.
    view.animation = &content.AddComponent<AnimationPlayer>();
    view.animation->AddClip(EntryAnimation(*view.balance));
    view.animation->AddClip(ClosingClip(EndClip, nullptr));
    // Only this closing clip is given the balance, to count the credits the video added.
    view.animation->AddClip(ClosingClip(EndBonusClip, view.balance));

    ViewBehaviour::Settings settings;
    // Set after the last term is created, so that the list holds the title and both buttons.
    settings.toLocalizeOnShow = labels;
    settings.raycasters = {view.frame.raycaster};
    view.behaviour = &root.AddComponent<ViewBehaviour>(settings);
    return view;
}

void CreditsRewardView::Inject(Velmo::Common::DI::Container& container) const {
    container.Inject(*amount);
    container.Inject(*balance);
    // With no such stream bound, no video can be offered: the button is hidden, and neither it nor
    // its availability component is injected. The amount and balance above are needed either way.
    if (container.TryResolve<Ads::IRewardedReadyStream>() == nullptr) {
        videoButton->Owner().SetActive(false);
        return;
    }
    container.Inject(*videoButton);
    container.Inject(*videoOffer);
}
