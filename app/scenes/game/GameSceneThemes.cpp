#include "app/scenes/game/GameSceneThemes.h"

#include "app/scenes/game/GameApplication.h"
#include "app/scenes/views/MessageView.h"
#include "app/scenes/views/SettingsView.h"
#include "app/scenes/views/ViewElements.h"
#include "core/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "features/savestatus/SaveStatusNotice.h"
#include "features/themes/TextCongratulationBehaviour.h"
#include "features/themes/ThemedScene.h"

namespace Theme = Velmo::Theme;

namespace {

void ThemeSaveNotice(Velmo::Engine::Scene& scene) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        auto& root = scene.Root(i);
        if (root.Name() != SaveStatusNotice::ObjectName) continue;
        auto* banner = root.Find(SaveStatusNotice::BannerName);
        if (banner == nullptr) return;
        ViewElements::FollowTheme(*banner->GetComponent<Velmo::Engine::Image>(), Theme::ThemeColor::Notice);
        if (auto* text = banner->Find("Text"))
            ViewElements::FollowTheme(*text->GetComponent<Velmo::Engine::Label>(),
                                      Theme::ThemeColor::OnNotice);
        return;
    }
}

}  // namespace

void GameSceneThemes::Add(Velmo::Engine::Scene& scene, GameApplication& application,
                          const ViewElements& elements, const SettingsView& settings,
                          const MessageView& endOfGame) {
    _installer.collections = &application.Themes();
    _installer.themeButton = settings.themeButton;
    _installer.themeValue = settings.themeValue;
    ThemeSaveNotice(scene);
    const ViewStyle& style = elements.Style();
    const float below = style.topBarHeight + style.margin + 240 + style.gap;
    // Under the banner of the title.
    auto& card = elements.Panel(*endOfGame.frame.root, "Congratulation", Placement::Top(below, {984, 120}),
                                elements.Palette().surface, style.cornerRadius);
    auto& label = elements.Text(card.Owner(), "Text", "", Placement::Center({0, 0}, {920, 110}),
                                style.bodySize, elements.Palette().mutedText);
    _congratulation = &label.Owner().AddComponent<Theme::Gameplay::TextCongratulationBehaviour>();
}

void GameSceneThemes::Install(Velmo::Common::DI::Container& container) {
    container.Install(_installer);
}

void GameSceneThemes::Inject(Velmo::Engine::Scene& scene, Velmo::Common::DI::Container& container) {
    Theme::ThemedScene::InjectAll(scene, container);
    if (_congratulation != nullptr) container.Inject(*_congratulation);
}
