#include "ui/ingamenotification/InGameNotificationBannerBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/widgets/HighRatioScreenCorrector.h"
#include "ui/widgets/SceneElements.h"

namespace Engine = Velmo::Engine;
namespace VM = Velmo::ViewManager;

namespace InGameNotification {

namespace {

constexpr float kCornerRadius = 28;
constexpr float kFontSize = 38;
constexpr float kPictoSize = 110;
constexpr float kCheckSize = 64;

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

    // Hung from the top edge, a margin in from each side.
    auto& strip = VM::AddImageChild(object, "Banner", {}, {}, style.background, kCornerRadius, false);
    auto& root = *strip.Owner().GetComponent<Engine::RectTransform>();
    root.anchorMin = {0, 1};
    root.anchorMax = {1, 1};
    root.pivot = {0.5F, 1};
    root.anchoredPosition = {0, -Margin / 2};
    root.sizeDelta = {-2 * Margin, Height};

    auto& picto = VM::AddImageChild(strip.Owner(), "Picto", {}, {kPictoSize, kPictoSize},
                                    Engine::Color::White(), 0, false);
    AnchorLeft(*picto.Owner().GetComponent<Engine::RectTransform>(), Margin);

    auto& text = VM::AddLabelChild(strip.Owner(), "Text", {}, {}, "", kFontSize, style.text);
    auto& textRect = *text.Owner().GetComponent<Engine::RectTransform>();
    textRect.anchorMin = {0, 0};
    textRect.anchorMax = {1, 1};
    textRect.SetOffsetMin({Margin, 0});
    textRect.SetOffsetMax({-(2 * Margin + kCheckSize), 0});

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
    check.Owner().SetActive(false);

    return {&canvas, &picto, &text, &root, &check.Owner(), style.defaultPicto};
}

}  // namespace InGameNotification
