/*
 * Assembles the banner's object tree and returns pointers into it for the code that fills and
 * moves it. A holder under the canvas carries the position, and the strip inside it carries the
 * picture, text and check mark, so moving the returned root moves them all. The pointers own
 * nothing and hold only while the scene's objects live.
 */
#include "ui/ingamenotification/InGameNotificationBannerBuilder.h"

#include "ui/widgets/SafeAreaTopAdd.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/widgets/HighRatioScreenCorrector.h"
#include "ui/widgets/SceneElements.h"

namespace Engine = Velmo::Engine;
namespace VM = Velmo::ViewManager;

namespace InGameNotification {

namespace {

constexpr float kCornerRadius = 28;
constexpr float kFontSize = 44;
constexpr float kPictoSize = 110;
constexpr float kCheckSize = 64;

// Anchor and pivot both sit at the middle of the left edge, so x is the gap from the parent's left
// side and the rect stays centred vertically whatever its size.
void AnchorLeft(Engine::RectTransform& rect, float x) {
    rect.anchorMin = {0, 0.5F};
    rect.anchorMax = {0, 0.5F};
    rect.pivot = {0, 0.5F};
    rect.anchoredPosition = {x, 0};
}

}  // namespace

InGameNotificationBanner InGameNotificationBannerBuilder::Build(Engine::Scene& scene,
                                                                const InGameNotificationBannerStyle& style) {
    auto& object = scene.CreateObject(ObjectName);
    auto& canvas = VM::AddCanvas(object, SortOrder);
    canvas.referenceResolution = style.referenceResolution;
    HighRatioScreenCorrector::Fit(canvas);

    // Hung from the top edge: hidden just above it, shown a little below it. A wide window centres
    // it at the views' width rather than stretching it across.
    auto& holder = object.CreateChild("Banner");
    // At the default 1080 width this is 1000 wide and 190 + 20 = 210 high; the extra 20 is the gap
    // above the strip.
    auto& root = VM::AddRect(holder, {}, {style.referenceResolution.x - 2 * Margin, Height + Margin / 2});
    root.anchorMin = {0.5F, 1};
    root.anchorMax = {0.5F, 1};
    root.pivot = {0.5F, 1};
    // Below a notch, not under it.
    holder.AddComponent<SafeAreaTopAdd>().canvasScaler = &canvas;
    auto& strip = VM::AddImageChild(holder, "Strip", {}, {}, style.background, kCornerRadius, false);
    auto& stripRect = *strip.Owner().GetComponent<Engine::RectTransform>();
    stripRect.anchorMin = {0, 0};
    stripRect.anchorMax = {1, 1};
    stripRect.SetOffsetMin({0, 0});
    // Leaves the top 20 of the holder empty, so the strip keeps its full height of 190.
    stripRect.SetOffsetMax({0, -Margin / 2});

    auto& picto = VM::AddImageChild(strip.Owner(), "Picto", {}, {kPictoSize, kPictoSize},
                                    Engine::Color::White(), 0, false);
    AnchorLeft(*picto.Owner().GetComponent<Engine::RectTransform>(), Margin);

    auto& text = VM::AddLabelChild(strip.Owner(), "Text", {}, {}, "", kFontSize, style.text);
    auto& textRect = *text.Owner().GetComponent<Engine::RectTransform>();
    textRect.anchorMin = {0, 0};
    textRect.anchorMax = {1, 1};
    // The text starts at the same left edge as the picture, which spans 40 to 150, so it has to be
    // moved right whenever a picture shows.
    textRect.SetOffsetMin({Margin, 0});
    // Reserves 2 * 40 + 64 = 144 on the right: the check mark with a margin on either side, kept
    // even while the mark is hidden.
    textRect.SetOffsetMax({-(2 * Margin + kCheckSize), 0});

    // A radius of half the size turns the square into a disc behind the tick.
    auto& check = VM::AddImageChild(strip.Owner(), "CheckedIcon", {}, {kCheckSize, kCheckSize}, style.check,
                                    kCheckSize / 2, false);
    auto& checkRect = *check.Owner().GetComponent<Engine::RectTransform>();
    checkRect.anchorMin = {1, 0.5F};
    checkRect.anchorMax = {1, 0.5F};
    checkRect.pivot = {1, 0.5F};
    checkRect.anchoredPosition = {-Margin, 0};
    auto& tick = VM::AddLabelChild(check.Owner(), "Tick", {}, {kCheckSize, kCheckSize}, "\u2713", kFontSize,
                                   Engine::Color::White());
    tick.raycastTarget = false;
    // Starts hidden, and the tick with it as its child, until a request asks for it.
    check.Owner().SetActive(false);

    return {&canvas, &picto, &text, &root, &check.Owner(), style.defaultPicto};
}

}  // namespace InGameNotification
