/*
 * Builds the quit question as a hidden panel that fills the given root: a cover, and on it a card
 * with the question above two stacked buttons. The card's height is worked out from the same style
 * values that place its contents, so the two calculations must stay in step.
 */
#include "app/scenes/views/QuitPromptView.h"

#include "engine/scene/GameObject.h"

using namespace Velmo::Engine;

QuitPromptView QuitPromptView::Build(GameObject& root, const ViewElements& elements,
                                     std::vector<LocalizedLabel*>& labels) {
    const ViewStyle& style = elements.Style();
    QuitPromptView view;
    view.panel = &elements.Area(root, "QuitPrompt", {});
    view.panel->GetComponent<RectTransform>()->Stretch();
    elements.Panel(*view.panel, "Cover", {}, {0, 0, 0, 0.45F}, 0).Transform()->Stretch();

    const Vector2 button = style.secondaryButton;
    constexpr float question = 180;
    // From top to bottom the height holds a margin, the question, a gap, the quit button, a gap,
    // the cancel button and a margin.
    const Vector2 cardSize{button.x + 2 * style.margin,
                           question + 2 * (button.y + style.gap) + 2 * style.margin};
    auto& card = elements.Panel(*view.panel, "Card", Placement::Center({0, 0}, cardSize),
                                elements.Palette().surface, style.cornerRadius);
    elements.Term(card.Owner(), "Question", "Quit/Question",
                  Placement::Top(style.margin, {button.x, question}), style.headingSize,
                  elements.Palette().text, labels);
    // Tracks the top edge of the next button, measured down from the card's top.
    float down = style.margin + question + style.gap;
    view.quitButton = &elements.TextButton(card.Owner(), "QuitButton", "Quit/Quit",
                                           Placement::Top(down, button), ButtonKind::Primary, labels);
    down += button.y + style.gap;
    view.cancelButton = &elements.TextButton(card.Owner(), "CancelButton", "Quit/Cancel",
                                             Placement::Top(down, button), ButtonKind::Secondary, labels);
    view.panel->SetActive(false);
    return view;
}
