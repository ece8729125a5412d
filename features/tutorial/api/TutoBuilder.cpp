/*
 * Creates the guide's visuals as children of one layer, then adds to that same layer the
 * TutoBehaviour that animates them. Sharing a parent lets the behaviour place the line, the
 * marker, the hand and the text in one space. The component receives its parts through Setup and
 * is left disabled for its owner to turn on.
 */
#include "features/tutorial/api/TutoBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIPolyline.h"
#include "features/tutorial/api/TutoBehaviour.h"
#include "ui/widgets/SceneElements.h"

using Velmo::Engine::Color;
using Velmo::Engine::GameObject;
using Velmo::Engine::Image;
using Velmo::Engine::Label;
using Velmo::Engine::Sprite;
using Velmo::Engine::UIPolyline;
using Velmo::Engine::Vector2;
using Velmo::ViewManager::AddImageChild;
using Velmo::ViewManager::AddLabelChild;
using Velmo::ViewManager::AddRect;

namespace {

constexpr Vector2 HandSize{190, 190};
// The tip of the painted hand's index finger, as a share of the sprite from its lower-left corner:
// the hand turns and shrinks about the point that touches the cell.
constexpr Vector2 Fingertip{0.42F, 0.95F};
constexpr Vector2 InstructionSize{900, 100};
constexpr float InstructionFontSize = 44;

UIPolyline& AddLine(GameObject& layer, const BoardPalette& look) {
    auto& line = layer.CreateChild("Line").AddComponent<UIPolyline>();
    AddRect(line.Owner(), {}, {0, 0});
    line.color = look.guide;
    line.thickness = 28;
    return line;
}

Image& AddHand(GameObject& layer) {
    Image& hand = AddImageChild(layer, "Hand", {}, HandSize, Color::White(), 0, false);
    hand.sprite = Sprite{"hand", HandSize, HandSize * 0.5F, {}};
    // Puts the fingertip, about (80, 180) from the lower-left corner of the 190-unit sprite, on
    // the hand's position, so scaling and turning leave it on the cell.
    hand.Transform()->pivot = Fingertip;
    return hand;
}

Label& AddInstruction(GameObject& layer, const BoardPalette& look) {
    Label& instruction =
        AddLabelChild(layer, "Instruction", {}, InstructionSize, "", InstructionFontSize, look.guideText);
    return instruction;
}

}  // namespace

TutoBehaviour& TutoBuilder::Build(GameObject& layer, const BoardPalette& look) {
    // Fields not filled in here keep their defaults: the end marker is not rotated, and the hand
    // gets no finger offset because its pivot is already the fingertip.
    TutoBehaviour::Parts parts;
    parts.lineRenderer = &AddLine(layer, look);
    parts.end = AddImageChild(layer, "End", {}, {70, 70}, look.guide, 35, false).Transform();
    parts.hand = AddHand(layer).Transform();
    parts.instruction = &AddInstruction(layer, look);
    auto& tuto = layer.AddComponent<TutoBehaviour>();
    tuto.Setup(parts);
    tuto.SetEnabled(false);
    return tuto;
}
