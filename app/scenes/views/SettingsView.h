// The settings screen: a title bar with the back button, the sound, vibration, consent and usage
// statistics switches, and the language, contact, rate, theme and progress buttons, with share and
// more games side by side, and progress and about. The language button opens a panel over the
// screen with a button per language. The switches and buttons are wired by the features that own
// those settings.
#pragma once

#include "app/scenes/views/ViewElements.h"
#include "ui/viewmanager/ViewBehaviour.h"

#include <array>

struct SettingsView {
    ViewFrame frame;
    Velmo::ViewManager::ViewBehaviour* behaviour = nullptr;
    Velmo::Engine::Button* backButton = nullptr;
    SlideToggle sound;
    SlideToggle vibration;
    SlideToggle consent;
    SlideToggle usage;
    Velmo::ViewManager::AnimationPreClickButton* languageButton = nullptr;
    // Shows the current language next to the button's caption.
    Velmo::Engine::Label* languageValue = nullptr;
    // Hidden until the language button is pressed; a tap beside its card closes it.
    Velmo::Engine::GameObject* languagePanel = nullptr;
    Velmo::Engine::Button* languagePanelClose = nullptr;
    // In the order of the language table, each captioned with its language's own name.
    std::array<Velmo::ViewManager::AnimationPreClickButton*, 6> languageButtons{};
    Velmo::ViewManager::AnimationPreClickButton* contactButton = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* rateButton = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* shareButton = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* otherAppsButton = nullptr;
    // Each press picks the next theme choice, which the value label names.
    Velmo::ViewManager::AnimationPreClickButton* themeButton = nullptr;
    Velmo::Engine::Label* themeValue = nullptr;
    // Opens the progress view (saving and loading the progress as a file).
    Velmo::ViewManager::AnimationPreClickButton* progressButton = nullptr;
    // Opens the about view (version, licences, data folder).
    Velmo::ViewManager::AnimationPreClickButton* aboutButton = nullptr;
    Velmo::Engine::AnimationPlayer* contentAnimation = nullptr;

    static SettingsView Build(Velmo::Engine::Scene& scene, const ViewElements& elements);
};
