/*
 * Assembles the board as one root with four layers, for tiles, hints, paths and the tutorial, and
 * fills the first three with a fixed pool of cells. A cell is spread over those layers: its tile,
 * hint and path objects share an index, and the cell component on the tile is given the animators
 * and rectangles of all three. The visuals are also listed in the themed component on the root,
 * which recolours them when the theme changes. The board component is added after the cells and
 * the tutorial, since its setup takes both.
 */
#include "app/scenes/game/BoardBuilder.h"

#include "app/scenes/game/BoardThemedBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Trail.h"
#include "engine/ui/UIPolyline.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/board/api/BoardFitBehaviour.h"
#include "features/board/api/CellBehaviour.h"
#include "features/board/api/CellLookVisual.h"
#include "features/board/api/CellSegmentsVisual.h"
#include "features/themes/api/GraphicColorThemedBehaviour.h"
#include "features/themes/api/TrailGradientThemedBehaviour.h"
#include "features/tutorial/api/TutoBehaviour.h"
#include "features/tutorial/api/TutoBuilder.h"
#include "game/board/CellParameters.h"
#include "ui/widgets/SceneElements.h"

#include <string>

using Velmo::Engine::Animator;
using Velmo::Engine::GameObject;
using Velmo::Engine::Image;
using Velmo::Engine::RectTransform;
using Velmo::Engine::UIPolyline;
using Velmo::Engine::Vector2;
using Velmo::ViewManager::AddImageChild;
using Velmo::ViewManager::AddRect;

namespace {

constexpr float TileSize = 138;
constexpr float TileCorner = 26;

// The layer's rectangle has no size of its own; Build gives one to the root alone.
GameObject& AddLayer(GameObject& parent, const std::string& name) {
    GameObject& layer = parent.CreateChild(name);
    AddRect(layer, {}, {0, 0});
    return layer;
}

Animator& AddAnimator(GameObject& object) {
    auto& animator = object.AddComponent<Animator>();
    DeclareCellParameters(animator);
    return animator;
}

// The layer's line sits on the layer object itself, and only the path layer has a dot: every
// object counts for the input dispatch of each touch.
CellSegmentsVisual& AddSegments(GameObject& object, Animator& animator, Velmo::Engine::Color color,
                                float thickness, bool withDot) {
    CellSegmentsVisual::Parts parts;
    parts.animator = &animator;
    parts.line = &object.AddComponent<UIPolyline>();
    // The corner radius is half the side, which makes the square a circle as wide as the line: a
    // thickness of 40 gives a 40 by 40 dot with a radius of 20. Without a dot the pointer stays
    // null.
    parts.dot =
        withDot ? &AddImageChild(object, "Dot", {}, {thickness, thickness}, color, thickness * 0.5F, false)
                : nullptr;
    parts.thickness = thickness;
    // Half the distance between two cells, so the lines of neighbouring cells meet midway between
    // them.
    parts.reach = CellBehaviour::CellSpacing * 0.5F;
    parts.color = color;
    auto& visual = object.AddComponent<CellSegmentsVisual>();
    visual.Setup(parts);
    return visual;
}

// The tutorial's line, its end marker and its instruction follow the theme's guide colours.
void ThemeGuide(GameObject& tutorial) {
    const std::pair<const char*, Velmo::Theme::ThemeColor> parts[] = {
        {"Line", Velmo::Theme::ThemeColor::Guide},
        {"End", Velmo::Theme::ThemeColor::Guide},
        {"Instruction", Velmo::Theme::ThemeColor::GuideText}};
    for (const auto& [name, slot] : parts) {
        // The parts are found by the names the tutorial's builder gave them. One that is not there
        // is skipped without a message, so a renamed part would silently lose its theme colours.
        GameObject* object = tutorial.Find(name);
        if (object == nullptr) continue;
        auto& themed = object->AddComponent<Velmo::Theme::GraphicColorThemedBehaviour>();
        themed._colorIndex = Velmo::Theme::IndexOf(slot);
        themed._alphaMethod = Velmo::Theme::ColorThemedBehaviour::AlphaMethod::UseTheme;
    }
    // A fading trail behind the hand, in the theme's guide gradient.
    if (GameObject* hand = tutorial.Find("Hand")) {
        auto& trail = hand->AddComponent<Velmo::Engine::Trail>();
        trail.time = 0.35F;
        trail.width = 22;
        hand->AddComponent<Velmo::Theme::TrailGradientThemedBehaviour>()._gradientIndex =
            static_cast<int>(Velmo::Theme::ThemeGradient::GuideTrail);
    }
}

}  // namespace

BoardObjects BoardBuilder::Build(GameObject& boardObject, std::size_t poolSize, const BoardLook& look) {
    GameObject& root = AddLayer(boardObject, "Board");
    root.GetComponent<RectTransform>()->sizeDelta = look.area;
    GameObject& tiles = AddLayer(root, "Tiles");
    GameObject& hints = AddLayer(root, "Hints");
    GameObject& paths = AddLayer(root, "Paths");
    GameObject& tutorial = AddLayer(root, "Tutorial");

    BoardObjects objects;
    auto& themed = root.AddComponent<BoardThemedBehaviour>();
    // The index ties a cell's objects together: the default pool of 99 makes "Cell 0" to "Cell
    // 98", each with the hint and the path of the same number.
    for (std::size_t k = 0; k < poolSize; ++k) {
        const std::string name = std::to_string(k);
        GameObject& tile = tiles.CreateChild("Cell " + name);
        auto& tileRect = AddRect(tile, {}, {TileSize, TileSize});
        auto& tileImage = tile.AddComponent<Image>();
        tileImage.cornerRadius = TileCorner;
        Animator& cellAnimator = AddAnimator(tile);

        // The selection layer tints the tile itself: one object less for every touch to visit.
        Animator& selectedAnimator = tile.AddComponent<Animator>();
        // The tile now carries two animators, so one looked up by type alone would be ambiguous;
        // the visuals and the cell are handed theirs by pointer.
        DeclareCellParameters(selectedAnimator);
        GameObject& hint = hints.CreateChild("Hint " + name);
        auto& hintRect = AddRect(hint, {}, {0, 0});
        Animator& hintAnimator = AddAnimator(hint);
        themed.hints.push_back(&AddSegments(hint, hintAnimator, look.hint, 18, false));
        GameObject& path = paths.CreateChild("Path " + name);
        auto& pathRect = AddRect(path, {}, {0, 0});
        Animator& pathAnimator = AddAnimator(path);
        CellSegmentsVisual& pathVisual = AddSegments(path, pathAnimator, look.path, 40, true);
        themed.paths.push_back(&pathVisual);
        // Valid because the path's segments were just built with a dot; those of the hint have
        // none.
        Image& dot = *pathVisual.Dot();

        auto& lookVisual = tile.AddComponent<CellLookVisual>();
        // The parts are matched by position: two animators, two images, then five colours. The
        // cell's animator comes first here but last in the cell's own setup below, so the two
        // lists cannot be copied from one another.
        lookVisual.Setup({&cellAnimator, &selectedAnimator, &tileImage, &dot, look.tile, look.selected,
                          look.completed, look.start, look.path});
        themed.looks.push_back(&lookVisual);

        auto& cell = tile.AddComponent<CellBehaviour>();
        cell.Setup({&pathAnimator, &hintAnimator, &selectedAnimator, &cellAnimator},
                   {&tileRect, &hintRect, &pathRect});
        // Pooled cells start inactive.
        cell.SetActive(false);
        objects.cells.push_back(&cell);
    }
    objects.tuto = &TutoBuilder::Build(tutorial, look);
    // Runs after the tutorial is built, as it looks for the objects that build creates.
    ThemeGuide(tutorial);
    objects.board = &boardObject.AddComponent<BoardBehaviour>();
    // Both components are dereferenced unchecked: the caller must have put a canvas and a
    // ray-caster on the board object before Build.
    objects.board->Setup(objects.cells, objects.tuto, *boardObject.GetComponent<Velmo::Engine::Canvas>(),
                         *boardObject.GetComponent<Velmo::Engine::GraphicRaycaster>());
    root.AddComponent<BoardFitBehaviour>().Setup(*objects.board);
    return objects;
}
