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

// The screen's rows from the top down, each `gap` below the one before: a new row is one more
// call, and the rows after it move down with it.
class RowStack {
public:
    RowStack(float top, float gap) : _down(top), _gap(gap) {}
    // How far below the top a row of `height` hangs; the next row comes after it.
    float Next(float height) { return Next(height, _gap); }
    // As Next, with a gap of its own before the next row.
    float Next(float height, float gap) {
        const float down = _down;
        _down += height + gap;
        return down;
    }
    // Leaves `space` more between the last row and the next.
    void Skip(float space) { _down += space; }

private:
    float _down;
    float _gap;
};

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
    // A plain colour rather than a palette one, so the dimming stays black at 45% whatever the
    // theme.
    auto& cover = elements.Panel(*view.languagePanel, "Cover", {}, {0, 0, 0, 0.45F}, 0);
    cover.Transform()->Stretch();
    view.languagePanelClose = &cover.Owner().AddComponent<Button>();

    const Vector2 button = style.secondaryButton;
    // Distance from the top of one language button to the top of the next.
    const float step = button.y + style.gap;
    const float heading = 160;
    // The last button has no gap after it, so one gap is taken off. With six buttons 120 high and
    // a gap of 20, step is 140 and the column takes 6 * 140 - 20 = 820, to which the heading and a
    // margin above and below are added.
    const Vector2 cardSize{button.x + 2 * style.margin,
                           heading + step * Localization::Languages().size() - style.gap + 2 * style.margin};
    auto& card = elements.Panel(*view.languagePanel, "Card", Placement::Center({0, 0}, cardSize),
                                elements.Palette().surface, style.cornerRadius);
    elements.Term(card.Owner(), "Title", "Settings/Language",
                  Placement::Top(style.margin, {button.x, heading}), style.headingSize,
                  elements.Palette().text, labels);
    float down = style.margin + heading;
    // `languageButtons` has six slots and is filled by the index in the language table, so the
    // table must not grow past six without widening that array.
    for (std::size_t i = 0; i < Localization::Languages().size(); ++i, down += step) {
        const Language& language = Localization::Languages()[i];
        auto& choice = elements.ValueButton(card.Owner(), fmt::format("Button{}", language.name),
                                            Placement::Top(down, button), ButtonKind::Secondary);
        // The language's own name is set directly and never joins `labels`, so it reads the same
        // whatever language is active. The lookup depends on ValueButton naming its caption child
        // "Label".
        choice.Owner().Find("Label")->GetComponent<Label>()->SetText(std::string(language.nativeName));
        view.languageButtons[i] = &choice;
    }
    // Put away last, once the cover, the card and the buttons are all in it.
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

    RowStack rows(style.margin * 1.5F, style.gap);
    const float switchGap = style.gap / 2;
    view.sound = SwitchRow(content, elements, "SoundRow", "Settings/Sound",
                           rows.Next(SwitchRowHeight, switchGap), labels);
    view.vibration = SwitchRow(content, elements, "VibrationRow", "Settings/Vibration",
                               rows.Next(SwitchRowHeight, switchGap), labels);
    view.consent = SwitchRow(content, elements, "ConsentRow", "Settings/Consent",
                             rows.Next(SwitchRowHeight, switchGap), labels);
    view.usage = SwitchRow(content, elements, "UsageRow", "Settings/ShareUsage",
                           rows.Next(SwitchRowHeight, switchGap), labels);

    rows.Skip(style.margin);
    const Vector2 wide{style.rowSize.x, style.secondaryButton.y};
    const LabelledButton language = elements.LabelledValueButton(
        content, "LanguageButton", "Settings/Language", Placement::Top(rows.Next(wide.y), wide), labels);
    view.languageButton = language.button;
    view.languageValue = language.value;
    const auto contact =
        elements.ButtonPair(content, rows.Next(wide.y), {"ContactButton", "Settings/Contact"},
                            {"RateButton", "Settings/RateMe"}, labels);
    view.contactButton = contact.left;
    view.rateButton = contact.right;
    const auto outward = elements.ButtonPair(content, rows.Next(wide.y), {"ShareButton", "Settings/Share"},
                                             {"OtherAppsButton", "Settings/OtherApps"}, labels);
    view.shareButton = outward.left;
    view.otherAppsButton = outward.right;
    const LabelledButton theme = elements.LabelledValueButton(
        content, "ThemeButton", "Theme/Setting", Placement::Top(rows.Next(wide.y), wide), labels);
    view.themeButton = theme.button;
    view.themeValue = theme.value;
    const auto files = elements.ButtonPair(content, rows.Next(wide.y), {"ProgressButton", "Progress/Setting"},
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
