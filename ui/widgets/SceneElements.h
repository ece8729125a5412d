// The components that scenes built in code are made of, added with the values every builder
// sets, so the loading scene, the board, the views and the gallery build their pieces alike.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Velmo::ViewManager {

// A rectangle, a canvas drawn at `sortOrder` and its input ray-caster, on `object`.
Engine::Canvas& AddCanvas(Engine::GameObject& object, int sortOrder = 0);
Engine::RectTransform& AddRect(Engine::GameObject& object, Engine::Vector2 position, Engine::Vector2 size);
Engine::Image& AddImage(Engine::GameObject& object, Engine::Color color, float cornerRadius = 0,
                        bool raycastTarget = true);
Engine::Label& AddLabel(Engine::GameObject& object, const std::string& text, float fontSize,
                        Engine::Color color);

// A child object named `name` holding a rectangle and an image.
Engine::Image& AddImageChild(Engine::GameObject& parent, const std::string& name, Engine::Vector2 position,
                             Engine::Vector2 size, Engine::Color color, float cornerRadius = 0,
                             bool raycastTarget = true);
// A child object named `name` holding a rectangle and a text.
Engine::Label& AddLabelChild(Engine::GameObject& parent, const std::string& name, Engine::Vector2 position,
                             Engine::Vector2 size, const std::string& text, float fontSize,
                             Engine::Color color);

}  // namespace Velmo::ViewManager
