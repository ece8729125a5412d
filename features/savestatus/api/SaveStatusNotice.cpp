/*
 * Shows a banner while the settings store reports that saving is not in order, and hides it once
 * the status is good again. AddTo builds the canvas, the banner and its label, and gives the
 * component the pointers it works with. From then on Update polls the store, and Show runs only
 * when the status differs from the one last shown.
 */
#include "features/savestatus/api/SaveStatusNotice.h"

#include "core/storage/PlayerPrefsStream.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/look/Palette.h"
#include "ui/widgets/HighRatioScreenCorrector.h"
#include "ui/widgets/SceneElements.h"

#include <fmt/format.h>

namespace {

constexpr float kBannerMargin = 60;
constexpr float kBannerHeight = 170;
// Below the views' top bar, above the board.
constexpr float kBannerDrop = 230;
constexpr float kFontSize = 34;
constexpr float kCornerRadius = 24;

// Across the reference width under the top bar, where it hides neither the bar's nor the board's
// controls; a wide window centres it rather than stretching it over the board.
void PlaceUnderTopBar(Velmo::Engine::RectTransform& rect, Velmo::Engine::Vector2 referenceResolution) {
    // Both anchors sit on the top centre, so sizeDelta is the banner's real size. With the pivot
    // on its top edge it hangs from 230 to 400 below the canvas top, and the margin of 60 leaves
    // 30 at each side of the reference width.
    rect.anchorMin = {0.5F, 1};
    rect.anchorMax = {0.5F, 1};
    rect.pivot = {0.5F, 1};
    rect.anchoredPosition = {0, -kBannerDrop};
    rect.sizeDelta = {referenceResolution.x - kBannerMargin, kBannerHeight};
}

}  // namespace

SaveStatusNotice& SaveStatusNotice::AddTo(Velmo::Engine::Scene& scene,
                                          Velmo::Engine::Vector2 referenceResolution) {
    const NoticePalette palette;
    auto& root = scene.CreateObject(ObjectName);
    auto& canvas = Velmo::ViewManager::AddCanvas(root, SortOrder);
    canvas.referenceResolution = referenceResolution;
    // Scaled as the views are, so the banner keeps its place under their top bar in any window shape.
    HighRatioScreenCorrector::Fit(canvas);
    auto& banner =
        Velmo::ViewManager::AddImageChild(root, BannerName, {}, {}, palette.background, kCornerRadius, false);
    PlaceUnderTopBar(*banner.Owner().GetComponent<Velmo::Engine::RectTransform>(), referenceResolution);
    auto& text = Velmo::ViewManager::AddLabelChild(banner.Owner(), "Text", {}, {-40, -20}, "", kFontSize,
                                                   palette.text);
    auto& textRect = *text.Owner().GetComponent<Velmo::Engine::RectTransform>();
    // Stretched over the banner, the label takes its {-40, -20} size as an inset: 150 of the
    // banner's 170 height are left for the text.
    textRect.anchorMin = {0, 0};
    textRect.anchorMax = {1, 1};
    // The starting state has to be set here, because Update leaves the banner alone while the
    // status equals the default one in `_shown`.
    banner.Owner().SetActive(false);

    // The component goes on the root rather than on the banner, so hiding the banner does not
    // deactivate the object whose Update has to show it again.
    auto& notice = root.AddComponent<SaveStatusNotice>();
    notice._banner = &banner.Owner();
    notice._text = &text;
    return notice;
}

std::string SaveStatusNotice::Message(const Velmo::Engine::SaveStatus& status) {
    using State = Velmo::Engine::SaveStatus::State;
    // Without a default case a compiler can warn about a state that has no message; a value
    // outside the list falls through to the empty text.
    switch (status.state) {
        case State::Saving:
            return {};
        case State::Retrying:
            return fmt::format("Your progress is not saved: {}. The game keeps trying.", status.reason);
        case State::Locked:
            return "Your progress is not saved: another program is using the saved game. The game keeps "
                   "trying.";
        case State::ReadOnly:
            return fmt::format("Your saved game can only be read ({}): nothing you play now is saved.",
                               status.reason);
        case State::Unsaved:
            return fmt::format("The saved game cannot be used ({}): nothing you play now is saved.",
                               status.reason);
    }
    return {};
}

void SaveStatusNotice::Update() {
    const auto status = Velmo::Common::PlayerPrefsStream::GetInstance().Store().Status();
    if (status != _shown) Show(status);
}

void SaveStatusNotice::Show(const Velmo::Engine::SaveStatus& status) {
    _shown = status;
    _text->SetText(Message(status));
    // The text is set first, so the banner does not come up with the previous message.
    _banner->SetActive(!status.Ok());
}
