/*
 * Builds the common frame of a titled screen in three steps. Build makes the bar, the back button
 * and an empty content area; the caller then fills `content` and adds its localised texts to
 * `labels`; Finish and ReachFrom attach the behaviours that localise the view and navigate to and
 * from it. Finish reads `labels` as they are at that moment, so it must come after the content.
 */
#include "app/scenes/views/TitledView.h"

#include "engine/ui/CanvasGroup.h"
#include "ui/viewmanager/ViewBehaviour.h"
#include "ui/viewmanager/ViewInstaller.h"

using namespace Velmo::Engine;
using Velmo::ViewManager::ViewBehaviour;
using Velmo::ViewManager::ViewInstaller;

TitledView TitledView::Build(Scene& scene, const ViewElements& elements, const std::string& name,
                             const std::string& titleTerm) {
    const ViewStyle& style = elements.Style();
    TitledView view;
    view.frame = elements.Frame(scene, name);
    auto& bar = elements.Panel(*view.frame.root, "TopBar", {}, elements.Palette().topBar, 0);
    PinTop(*bar.Transform(), style.topBarHeight);
    ViewElements::KeepClear<SafeAreaTopAdd>(bar.Owner(), view.frame);
    view.backButton =
        &elements.IconButton(bar.Owner(), "BackButton", "arrow", "",
                             Placement::Left(style.margin, {style.iconButton, style.iconButton}));
    // The child is looked up by the name IconButton gives it; the half turn makes the arrow point
    // the other way.
    view.backButton->Owner().Find("Icon")->GetComponent<RectTransform>()->localEulerAngles = {0, 0, 180};
    elements.Term(bar.Owner(), "Title", titleTerm, Placement::Center({0, 0}, {600, 120}), style.headingSize,
                  elements.Palette().text, view.labels);
    view.content = &elements.Area(*view.frame.root, "Content", {});
    // Leaves free at the top exactly the height the bar was pinned with.
    Inset(*view.content->GetComponent<RectTransform>(), 0, 0, 0, style.topBarHeight);
    ViewElements::KeepClear<SafeAreaTopReduce>(*view.content, view.frame);
    // PopInClip needs a CanvasGroup on the animated object to fade it; without one the content
    // would only scale.
    view.content->AddComponent<CanvasGroup>();
    view.animation = &view.content->AddComponent<AnimationPlayer>();
    view.animation->AddClip(PopInClip("intro", style.crossFade, 0.97F));
    return view;
}

void TitledView::Finish() const {
    ViewBehaviour::Settings settings;
    // A label added after this call is not refreshed when the view is shown.
    settings.toLocalizeOnShow = labels;
    settings.raycasters = {frame.raycaster};
    frame.root->AddComponent<ViewBehaviour>(settings);
}

void TitledView::ReachFrom(const std::vector<Button*>& access) const {
    ViewInstaller::Settings settings;
    settings.viewAccessButtons = access;
    settings.backButtons = {backButton};
    // Plays the content's pop-in as the view's intro; the bar is outside `content` and does not
    // move with it.
    settings.introAnimations = {{animation, ""}};
    settings.useSimpleAccess = true;
    settings.useStackedBack = true;
    settings.androidBackMakeBack = true;
    frame.root->AddComponent<ViewInstaller>(settings);
}
