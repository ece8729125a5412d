/*
 * Builds the rating panel under a root that the caller owns the layout of, and adds its texts to
 * the caller's list instead of localizing them itself. It creates no view behaviour: the panel is
 * handed back as a SpaceDefinition, which the caller places among its spaces.
 */
#include "app/scenes/views/RatingPopupView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

using namespace Velmo::Engine;

RatingPopupView RatingPopupView::Build(GameObject& root, const ViewElements& elements,
                                       std::vector<LocalizedLabel*>& labels) {
    const ViewStyle& style = elements.Style();
    const ViewPalette& palette = elements.Palette();
    RatingPopupView view;
    auto& panel = elements.Panel(root, "RatingPanel", Placement::Center({0, 40}, {888, 920}), palette.surface,
                                 style.cornerRadius * 1.5F);
    GameObject& content = panel.Owner();
    content.AddComponent<CanvasGroup>();
    view.panel = &content;
    elements.Term(content, "Title", "Rating/Title", Placement::Top(64, {800, 120}), style.headingSize,
                  palette.text, labels);
    elements.Term(content, "Message", "Rating/Message", Placement::Top(208, {760, 200}), style.bodySize,
                  palette.mutedText, labels);
    // Placed from the bottom up: the later button stands at 72, and this one is above it by that
    // button's height and a gap.
    view.rateButton = &elements.TextButton(
        content, "RateButton", "Rating/Rate",
        Placement::Bottom(72 + style.secondaryButton.y + style.gap, {560, style.primaryButton.y}),
        ButtonKind::Primary, labels);
    view.laterButton = &elements.TextButton(content, "LaterButton", "Rating/Later",
                                            Placement::Bottom(72, {560, style.secondaryButton.y}),
                                            ButtonKind::Secondary, labels);
    auto& animation = content.AddComponent<AnimationPlayer>();
    animation.AddClip(PopInClip("show", style.crossFade, 0.9F));
    content.SetActive(false);
    // Holds pointers to the panel and its player, so both have to outlive any copy of the
    // definition.
    view.space = Popups::SpaceDefinition{&content, {&animation, ""}};
    return view;
}
