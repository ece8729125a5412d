/*
 * Builds a view with a single title on a card. The title is a child of the card, and the animation
 * player sits on the card, so both pop in as one piece.
 */
#include "app/scenes/views/MessageView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

using namespace Velmo::Engine;
using Velmo::ViewManager::ViewBehaviour;

AnimationClip MessageView::IntroClip(const ViewStyle& style) {
    return PopInClip("intro", style.introAnimation, 0.8F);
}

MessageView MessageView::Build(Scene& scene, const ViewElements& elements, const std::string& name,
                               const std::string& term) {
    const ViewStyle& style = elements.Style();
    std::vector<LocalizedLabel*> labels;
    MessageView view;
    view.frame = elements.Frame(scene, name);
    GameObject& root = *view.frame.root;

    auto& banner =
        elements.Panel(root, "Banner", Placement::Top(style.topBarHeight + style.margin, {984, BannerHeight}),
                       elements.Palette().surface, style.cornerRadius);
    banner.Owner().AddComponent<CanvasGroup>();
    ViewElements::KeepClear<SafeAreaTopAdd>(banner.Owner(), view.frame);
    // The title's box is smaller than the card on each side: 920 in 984 leaves 32 left and right,
    // and 200 in 240 leaves 20 above and below.
    view.title = &elements.Term(banner.Owner(), "Title", term, Placement::Center({0, 0}, {920, 200}),
                                style.headingSize, elements.Palette().primary, labels);
    view.titleAnimation = &banner.Owner().AddComponent<AnimationPlayer>();
    view.titleAnimation->AddClip(IntroClip(style));

    ViewBehaviour::Settings settings;
    // Set only after Term has been given the list, so the title is among the labels localized on
    // show.
    settings.toLocalizeOnShow = labels;
    settings.raycasters = {view.frame.raycaster};
    view.behaviour = &root.AddComponent<ViewBehaviour>(settings);
    return view;
}
