/*
 * Assembles UI objects from components and fills in their basic fields. The child builders create
 * an object, give it a rectangle and then pass it to the same functions that serve existing
 * objects, so both routes set the same values. Each function returns a reference to the component
 * it added, through which the caller can set the rest.
 */
#include "ui/widgets/SceneElements.h"

#include "engine/ui/GraphicRaycaster.h"

namespace Velmo::ViewManager {

using namespace Engine;

// Brings its own rectangle, so AddRect should not be called on the same object: it would add a
// second one.
Canvas& AddCanvas(GameObject& object, int sortOrder) {
    object.AddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortOrder = sortOrder;
    object.AddComponent<GraphicRaycaster>();
    return canvas;
}

RectTransform& AddRect(GameObject& object, Vector2 position, Vector2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// Adds no rectangle; position and size come from one the object gets separately, as AddImageChild
// does with AddRect.
Image& AddImage(GameObject& object, Color color, float cornerRadius, bool raycastTarget) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.raycastTarget = raycastTarget;
    return image;
}

Label& AddLabel(GameObject& object, const std::string& text, float fontSize, Color color) {
    auto& label = object.AddComponent<Label>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

// Returns the image rather than the new child, which can be reached through the image's Owner.
Image& AddImageChild(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color color,
                     float cornerRadius, bool raycastTarget) {
    GameObject& object = parent.CreateChild(name);
    AddRect(object, position, size);
    return AddImage(object, color, cornerRadius, raycastTarget);
}

Label& AddLabelChild(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                     const std::string& text, float fontSize, Color color) {
    GameObject& object = parent.CreateChild(name);
    AddRect(object, position, size);
    return AddLabel(object, text, fontSize, color);
}

}  // namespace Velmo::ViewManager
