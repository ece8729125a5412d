// A small UI world for tests: a frame loop with input, a scene and tweens, a 1080 x 1920 screen
// and helpers that build canvases and images and touch them.
#pragma once

#include "engine/input/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <string>

namespace Velmo::Engine::Testing {

struct UiWorld {
    Screen screen;
    FrameLoop loop;
    InputSystem input{loop};
    Scene scene{"ui", loop};
    TweenRunner tweens{loop};

    // A root canvas of the screen's size: one canvas unit is one pixel, the origin at the centre.
    GameObject& AddCanvas(const std::string& name, int sortOrder = 0) {
        GameObject& object = scene.CreateObject(name);
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>().sortOrder = sortOrder;
        object.AddComponent<GraphicRaycaster>();
        return object;
    }

    // An image centred at `center` (canvas units from the parent's pivot).
    static GameObject& AddImage(GameObject& parent, const std::string& name, Vector2 center, Vector2 size) {
        GameObject& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchoredPosition = center;
        rect.sizeDelta = size;
        object.AddComponent<Image>();
        return object;
    }

    // Screen pixels of a canvas point when the canvas matches the screen.
    static Vector2 OnScreen(Vector2 canvasPoint) { return canvasPoint + Vector2{540, 960}; }

    // Sends events that are handled in the next frame, then runs it.
    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) input.Enqueue(event);
        loop.Step();
    }
    void Tap(Vector2 canvasPoint, int pointer = 0) {
        Send({InputEvent::PointerDown(pointer, OnScreen(canvasPoint)),
              InputEvent::PointerUp(pointer, OnScreen(canvasPoint))});
    }
};

}  // namespace Velmo::Engine::Testing
