/*
 * Builds the card that presents a new look and the clip that brings it in. Build lays out a
 * backdrop, a card with two texts and a centred row of five round swatches, collecting the labels
 * and the swatch transforms on the way. The clip needs the finished swatch list and the view
 * behaviour needs the finished label list, so both are created after the elements. The clip's
 * sampler works out every pose from the time alone and keeps no state between calls.
 */
#include "app/scenes/views/NewScenaryView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using Velmo::ViewManager::ViewBehaviour;

namespace {

constexpr float PopLength = 0.5F;
constexpr float SwatchDelay = 0.15F;
constexpr float SwatchLength = 0.35F;
constexpr float Hold = 0.8F;

// Goes from 0 at t = 0 to 1 at t = 1 and overshoots before it settles: at t = 0.5, u is -0.5 and
// the result is 1 - 0.3375 + 0.425 = 1.0875.
float EaseOutBack(float t) {
    const float c = 1.7F;
    const float u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

// The card pops in, then each swatch bounces in after the one before it, and the whole holds.
AnimationClip SceneryAnimation(std::vector<RectTransform*> swatches) {
    // Five swatches give 0.5 + 0.75 + 0.35 + 0.8 = 2.4 seconds. The last one starts at 1.1 and
    // lands at 1.45, so the still part lasts Hold plus one SwatchDelay.
    const float length = PopLength + SwatchDelay * static_cast<float>(swatches.size()) + SwatchLength + Hold;
    // The sampler copies the list but does not own the transforms behind it, so the swatches must
    // live as long as the clip can be sampled.
    return {NewScenaryView::Clip, length, WrapMode::Once, [swatches](GameObject& card, float time) {
                const float pop = std::clamp(time / PopLength, 0.0F, 1.0F);
                const float eased = 1 - (1 - pop) * (1 - pop) * (1 - pop);
                if (auto* rect = card.GetComponent<RectTransform>())
                    rect->localScale = Vector3::One() * Lerp(0.7F, 1, eased);
                if (auto* group = card.GetComponent<CanvasGroup>()) group->alpha = eased;
                for (std::size_t i = 0; i < swatches.size(); ++i) {
                    const float start = PopLength + SwatchDelay * static_cast<float>(i);
                    // The clamp keeps a swatch at scale 0 until its turn and at full size after
                    // it.
                    const float t = std::clamp((time - start) / SwatchLength, 0.0F, 1.0F);
                    swatches[i]->localScale = Vector3::One() * EaseOutBack(t);
                }
            }};
}

}  // namespace

NewScenaryView NewScenaryView::Build(Scene& scene, const ViewElements& elements) {
    const ViewStyle& style = elements.Style();
    const ViewPalette& palette = elements.Palette();
    std::vector<LocalizedLabel*> labels;
    NewScenaryView view;
    view.frame = elements.Frame(scene, "NewScenaryView");
    GameObject& root = *view.frame.root;

    // The moment is the player's own: the finished board stays out of sight behind it.
    auto& backdrop = elements.Panel(root, "Backdrop", {}, palette.background, 0);
    backdrop.Transform()->Stretch();
    auto& card = elements.Panel(root, "Card", Placement::Center({0, 0}, {984, 760}), palette.surface,
                                style.cornerRadius);
    GameObject& content = card.Owner();
    content.AddComponent<CanvasGroup>();
    elements.Term(content, "Title", "NewScenery/Title", Placement::Top(70, {900, 220}), style.headingSize,
                  palette.primary, labels);
    elements.Term(content, "Body", "NewScenery/Body", Placement::Top(300, {880, 140}), style.bodySize,
                  palette.mutedText, labels);

    // Following the theme: the card shows the look just unlocked, not the one of when it was built.
    const std::array<Velmo::Theme::PaletteColor, 5> colors{palette.primary, palette.accent, palette.toggleOn,
                                                           palette.secondary, palette.onSecondary};
    std::vector<RectTransform*> swatches;
    constexpr float Size = 120;
    constexpr float Gap = 36;
    // The swatches are placed by their middle, 156 units apart. With five of them left is -312,
    // and the middles fall at -312, -156, 0, 156 and 312.
    const float left = -(Size + Gap) * static_cast<float>(colors.size() - 1) / 2;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        auto& swatch =
            elements.Panel(content, "Swatch" + std::to_string(i),
                           {{0.5F, 0}, {left + (Size + Gap) * static_cast<float>(i), 150}, {Size, Size}},
                           colors[i], Size / 2);
        swatch.raycastTarget = false;
        swatches.push_back(swatch.Transform());
    }

    view.animation = &content.AddComponent<AnimationPlayer>();
    view.animation->AddClip(SceneryAnimation(swatches));

    ViewBehaviour::Settings settings;
    settings.toLocalizeOnShow = labels;
    settings.raycasters = {view.frame.raycaster};
    view.behaviour = &root.AddComponent<ViewBehaviour>(settings);
    return view;
}
