// Keyboard play and screen reading on the game scene: the board's keys and its undo and redo
// buttons, a spoken label on each icon button, and the focus ring over the views' buttons.
#pragma once

class GameViews;
struct ViewPalette;
class BoardBehaviour;

namespace Velmo::Engine {
class GameObject;
class Scene;
}  // namespace Velmo::Engine

void AddKeyboardAccess(Velmo::Engine::Scene& scene, Velmo::Engine::GameObject& boardCanvas,
                       BoardBehaviour& board, GameViews& views, const ViewPalette& palette);
