/*
 * Moves a keyboard focus among buttons and draws a ring around the focused one. Update reads the
 * keys and changes or presses _focused; LateUpdate then places the ring. Both rest on HitsButton,
 * which casts a ray at a button's centre, so what counts as on screen is worked out afresh and not
 * stored. AddTo builds the ring and calls Setup, which must happen before the first LateUpdate
 * because PlaceRing uses both pointers unchecked.
 */
#include "ui/widgets/ButtonFocusController.h"

#include "engine/input/InputDispatcher.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/SceneElements.h"

#include <algorithm>
#include <cmath>

namespace Velmo::ViewManager {

using Engine::Button;
using Engine::Input;
using Engine::Key;
using Engine::Vector2;

namespace {

// AddTo creates the object under this name and Of finds it by the same name.
constexpr const char* ObjectName = "FocusRing";
// Above every canvas a scene builds.
constexpr int RingSortOrder = 1000;
constexpr float RingThickness = 8;
constexpr float RingGap = 10;
// Buttons whose centres are this close in height read as one row.
constexpr float RowTolerance = 24;

// The pivot may sit on an edge; the centre is what a tap aims at.
Vector2 CentreOf(const Engine::RectTransform& rect) {
    // Corners 0 and 2 are diagonal opposites, so their average is the centre: (100, 40) and (300,
    // 120) give (200, 80).
    const auto corners = rect.ScreenCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

bool HitsButton(const Button& button, Vector2 at) {
    const auto hit = Engine::InputDispatcher::Raycast(at);
    if (!hit) return false;
    // The ray may hit a label or icon inside the button, so the walk goes up through the parents
    // until it meets the button or runs out.
    for (const Engine::GameObject* object = &hit->graphic->Owner(); object != nullptr;
         object = object->Parent()) {
        if (object == &button.Owner()) return true;
    }
    return false;
}

void AddBar(Engine::GameObject& ring, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
            Engine::Color color) {
    auto& bar = AddImageChild(ring, name, {}, size, color, 0, false);
    auto& rect = *bar.Owner().GetComponent<Engine::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    // The pivot is the midpoint of the anchors: the top bar's {0, 1} and {1, 1} give {0.5, 1}, on
    // the edge the bar belongs to.
    rect.pivot = {(anchorMin.x + anchorMax.x) / 2, (anchorMin.y + anchorMax.y) / 2};
}

}  // namespace

ButtonFocusController& ButtonFocusController::AddTo(Engine::Scene& scene, Engine::Color ring) {
    Engine::GameObject& object = scene.CreateObject(ObjectName);
    AddCanvas(object, RingSortOrder);
    Engine::GameObject& frame = object.CreateChild("Ring");
    auto& frameRect = AddRect(frame, {}, {100, 100});
    // Each bar has size 0 along the side it spans, leaving its length to the anchors, so resizing
    // the frame in PlaceRing is enough to resize all four.
    AddBar(frame, "Top", {0, 1}, {1, 1}, {0, RingThickness}, ring);
    AddBar(frame, "Bottom", {0, 0}, {1, 0}, {0, RingThickness}, ring);
    AddBar(frame, "Left", {0, 0}, {0, 1}, {RingThickness, 0}, ring);
    AddBar(frame, "Right", {1, 0}, {1, 1}, {RingThickness, 0}, ring);
    // Hidden until PlaceRing finds a focused button on screen.
    frame.SetActive(false);
    auto& controller = object.AddComponent<ButtonFocusController>();
    controller.Setup(*object.GetComponent<Engine::RectTransform>(), frameRect);
    return controller;
}

ButtonFocusController* ButtonFocusController::Of(const Engine::Scene& scene) {
    Engine::GameObject* object = scene.Find(ObjectName);
    return object != nullptr ? object->GetComponent<ButtonFocusController>() : nullptr;
}

void ButtonFocusController::Setup(Engine::RectTransform& canvas, Engine::RectTransform& ring) {
    _canvas = &canvas;
    _ring = &ring;
}

std::vector<Button*> ButtonFocusController::Reachable() const {
    std::vector<Button*> buttons = OnScreen();
    // Usability is filtered here and not in OnScreen, because MoveFocus needs the unusable buttons
    // as starting points.
    std::erase_if(buttons, [](const Button* button) { return !button->IsInteractable(); });
    return buttons;
}

std::vector<Button*> ButtonFocusController::OnScreen() const {
    std::vector<std::pair<Vector2, Button*>> found;
    const Engine::Scene& scene = Owner().GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        for (Button* button : scene.Root(i).GetComponentsInChildren<Button>()) {
            const auto* rect = button->Owner().GetComponent<Engine::RectTransform>();
            if (rect == nullptr) continue;
            const Vector2 at = CentreOf(*rect);
            // A button that is covered or hidden at its centre is left out, even if its edges
            // show.
            if (HitsButton(*button, at)) found.emplace_back(at, button);
        }
    }
    // Screen y grows upwards: the top row first, then left to right.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.first.y - b.first.y) > RowTolerance) return a.first.y > b.first.y;
        return a.first.x < b.first.x;
    });
    std::vector<Button*> buttons;
    for (const auto& [at, button] : found) buttons.push_back(button);
    return buttons;
}

// From where the focus is, even on a button that turned unusable (an undo with nothing left to
// undo), to the next usable one.
void ButtonFocusController::MoveFocus(bool backwards) {
    const std::vector<Button*> buttons = OnScreen();
    const auto count = static_cast<long>(buttons.size());
    const auto at = std::find(buttons.begin(), buttons.end(), _focused.Get());
    // Without a focused button on screen the start lies just outside the list, so the first step
    // lands on index 0 going forwards, or on the last button going backwards.
    long index = at != buttons.end() ? at - buttons.begin() : (backwards ? count : -1);
    // At most one full round. The last try returns to the starting button, so a sole usable button
    // keeps the focus; an empty list skips the loop and its division by count.
    for (long tries = 0; tries < count; ++tries) {
        // Adding count before the second remainder keeps the index from going negative: from 0
        // backwards among 3 buttons, -1 % 3 is -1, plus 3 is 2.
        index = ((index + (backwards ? -1 : 1)) % count + count) % count;
        if (buttons[static_cast<std::size_t>(index)]->IsInteractable()) {
            _focused = buttons[static_cast<std::size_t>(index)];
            return;
        }
    }
    _focused = nullptr;
}

void ButtonFocusController::MoveFocusFrom(Button& button, bool backwards) {
    // The button is only a starting point; the focus returns to it only if no other button is
    // usable and it is.
    _focused = &button;
    MoveFocus(backwards);
}

bool ButtonFocusController::PressFocused() {
    Button* focused = _focused.Get();
    if (focused == nullptr) return false;
    // Checked again at the press, since the button may have been covered or disabled after it took
    // the focus.
    const std::vector<Button*> buttons = Reachable();
    if (std::find(buttons.begin(), buttons.end(), focused) == buttons.end()) return false;
    return focused->Click();
}

void ButtonFocusController::Update() {
    // Tab is handled first, so a press in the same frame goes to the newly focused button.
    if (const auto* tab = Input::Pressed(Key::Tab)) MoveFocus(tab->shift);
    if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space)) PressFocused();
}

void ButtonFocusController::LateUpdate() {
    PlaceRing();
}

// Around the focused button wherever it has moved to, usable or not; hidden while it is off screen.
void ButtonFocusController::PlaceRing() {
    Button* focused = _focused.Get();
    const auto* rect = focused != nullptr ? focused->Owner().GetComponent<Engine::RectTransform>() : nullptr;
    const bool shown = rect != nullptr && HitsButton(*focused, CentreOf(*rect));
    // Only the frame is switched off. The controller sits on the parent object and keeps running,
    // so the ring can come back.
    _ring->Owner().SetActive(shown);
    if (!shown) return;
    const auto corners = rect->ScreenCorners();
    const auto lower = _canvas->ScreenToLocal(corners[0]);
    const auto upper = _canvas->ScreenToLocal(corners[2]);
    // If either corner cannot be converted, the ring keeps its last position and size.
    if (!lower || !upper) return;
    const Engine::Rect area = _canvas->LocalRect();
    const Vector2 centre{(lower->x + upper->x) / 2, (lower->y + upper->y) / 2};
    // Measured from the centre of the canvas rectangle: with x 0 and width 1920, a button centred
    // at 200 gets 200 - 960 = -760.
    _ring->anchoredPosition = {centre.x - (area.x + area.width / 2), centre.y - (area.y + area.height / 2)};
    // The gap is added on both sides, so a button 200 wide gets a ring 220 wide.
    _ring->sizeDelta = {std::abs(upper->x - lower->x) + 2 * RingGap,
                        std::abs(upper->y - lower->y) + 2 * RingGap};
}

}  // namespace Velmo::ViewManager
