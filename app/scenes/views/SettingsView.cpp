#include "app/scenes/views/SettingsView.h"

#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include <fmt/format.h>

using namespace Velmo::Engine;
using Velmo::ViewManager::AnimationPreClickButton;
using Velmo::ViewManager::ViewBehaviour;

namespace {

// Four switches and the buttons below them fit the shortest window only if the switch cards are
// a little lower than a full row and closer together.
constexpr float SwitchRowHeight = 120;

// A card with a caption on the left and a switch on the right.
SlideToggle SwitchRow(GameObject& parent, const ViewElements& elements, const std::string& name,
                      const std::string& term, float down, std::vector<LocalizedLabel*>& labels) {
    const ViewStyle& style = elements.Style();
    auto& card = elements.Panel(parent, name, Placement::Top(down, {style.rowSize.x, SwitchRowHeight}),
                                elements.Palette().surface, style.cornerRadius);
    auto& caption = elements.Term(card.Owner(), "Label", term, {{0, 0.5F}, {style.margin, 0}, {640, 110}},
                                  style.bodySize, elements.Palette().text, labels);
    caption.horizontalAlignment = HorizontalAlignment::Left;
    caption.wordWrap = false;
    return elements.Toggle(card.Owner(), "Toggle", {{1, 0.5F}, {-style.margin, 0}, style.toggleSize});
}

// A dimmed cover of the whole screen with a card of six language buttons. Cover and card are
// siblings, so a tap on the card outside its buttons does not reach the cover's close button.
void AddLanguagePanel(SettingsView& view, const ViewElements& elements,
                      std::vector<LocalizedLabel*>& labels) {
    const ViewStyle& style = elements.Style();
    view.languagePanel = &elements.Area(*view.frame.root, "LanguagePanel", {});
    view.languagePanel->GetComponent<RectTransform>()->Stretch();
    auto& cover = elements.Panel(*view.languagePanel, "Cover", {}, {0, 0, 0, 0.45F}, 0);
    cover.Transform()->Stretch();
    view.languagePanelClose = &cover.Owner().AddComponent<Button>();

    const Vector2 button = style.secondaryButton;
    const float step = button.y + style.gap;
    const float heading = 160;
    const Vector2 cardSize{button.x + 2 * style.margin,
                           heading + step * Localization::Languages().size() - style.gap + 2 * style.margin};
    auto& card = elements.Panel(*view.languagePanel, "Card", Placement::Center({0, 0}, cardSize),
                                elements.Palette().surface, style.cornerRadius);
    elements.Term(card.Owner(), "Title", "Settings/Language",
                  Placement::Top(style.margin, {button.x, heading}), style.headingSize,
                  elements.Palette().text, labels);
    float down = style.margin + heading;
    for (std::size_t i = 0; i < Localization::Languages().size(); ++i, down += step) {
        const Language& language = Localization::Languages()[i];
        auto& choice = elements.ValueButton(card.Owner(), fmt::format("Button{}", language.name),
                                            Placement::Top(down, button), ButtonKind::Secondary);
        choice.Owner().Find("Label")->GetComponent<Label>()->SetText(std::string(language.nativeName));
        view.languageButtons[i] = &choice;
    }
    view.languagePanel->SetActive(false);
}

}  // namespace

SettingsView SettingsView::Build(Scene& scene, const ViewElements& elements) {
    const ViewStyle& style = elements.Style();
    const ViewPalette& palette = elements.Palette();
    std::vector<LocalizedLabel*> labels;
    SettingsView view;
    view.frame = elements.Frame(scene, "SettingsView");
    GameObject& root = *view.frame.root;

    auto& bar = elements.Panel(root, "TopBar", {}, palette.topBar, 0);
    PinTop(*bar.Transform(), style.topBarHeight);
    ViewElements::KeepClear<SafeAreaTopAdd>(bar.Owner(), view.frame);
    view.backButton =
        &elements.IconButton(bar.Owner(), "BackButton", "arrow", "",
                             Placement::Left(style.margin, {style.iconButton, style.iconButton}));
    view.backButton->Owner().Find("Icon")->GetComponent<RectTransform>()->localEulerAngles = {0, 0, 180};
    elements.Term(bar.Owner(), "Title", "Settings/Title", Placement::Center({0, 0}, {600, 120}),
                  style.headingSize, palette.text, labels);

    auto& content = elements.Area(root, "Content", {});
    Inset(*content.GetComponent<RectTransform>(), 0, 0, 0, style.topBarHeight);
    ViewElements::KeepClear<SafeAreaTopReduce>(content, view.frame);
    content.AddComponent<CanvasGroup>();
    view.contentAnimation = &content.AddComponent<AnimationPlayer>();
    view.contentAnimation->AddClip(PopInClip("intro", style.crossFade, 0.97F));

    const float row = SwitchRowHeight + style.gap / 2;
    float down = style.margin * 1.5F;
    view.sound = SwitchRow(content, elements, "SoundRow", "Settings/Sound", down, labels);
    view.vibration = SwitchRow(content, elements, "VibrationRow", "Settings/Vibration", down += row, labels);
    view.consent = SwitchRow(content, elements, "ConsentRow", "Settings/Consent", down += row, labels);
    view.usage = SwitchRow(content, elements, "UsageRow", "Settings/ShareUsage", down += row, labels);

    down += row + style.margin;
    const Vector2 wide{style.rowSize.x, style.secondaryButton.y};
    view.languageButton = &elements.TextButton(content, "LanguageButton", "Settings/Language",
                                               Placement::Top(down, wide), ButtonKind::Secondary, labels);
    view.languageValue =
        &elements.Text(view.languageButton->Owner(), "Value", "", {{1, 0.5F}, {-style.margin, 0}, {320, 100}},
                       style.captionSize, palette.mutedText);
    view.languageValue->horizontalAlignment = HorizontalAlignment::Right;
    const auto contact =
        elements.ButtonPair(content, down += wide.y + style.gap, {"ContactButton", "Settings/Contact"},
                            {"RateButton", "Settings/RateMe"}, labels);
    view.contactButton = contact.left;
    view.rateButton = contact.right;
    const auto outward =
        elements.ButtonPair(content, down += wide.y + style.gap, {"ShareButton", "Settings/Share"},
                            {"OtherAppsButton", "Settings/OtherApps"}, labels);
    view.shareButton = outward.left;
    view.otherAppsButton = outward.right;
    view.themeButton =
        &elements.TextButton(content, "ThemeButton", "Theme/Setting",
                             Placement::Top(down += wide.y + style.gap, wide), ButtonKind::Secondary, labels);
    view.themeValue =
        &elements.Text(view.themeButton->Owner(), "Value", "", {{1, 0.5F}, {-style.margin, 0}, {320, 100}},
                       style.captionSize, palette.onSecondary);
    view.themeValue->horizontalAlignment = HorizontalAlignment::Right;
    view.themeValue->wordWrap = false;
    const auto files =
        elements.ButtonPair(content, down += wide.y + style.gap, {"ProgressButton", "Progress/Setting"},
                            {"AboutButton", "About/Setting"}, labels);
    view.progressButton = files.left;
    view.aboutButton = files.right;

    AddLanguagePanel(view, elements, labels);

    ViewBehaviour::Settings settings;
    settings.toLocalizeOnShow = labels;
    settings.raycasters = {view.frame.raycaster};
    view.behaviour = &root.AddComponent<ViewBehaviour>(settings);
    return view;
}
