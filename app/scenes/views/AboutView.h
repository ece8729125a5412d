// The about view, reached from the settings: the game's version, its licence, the licences of
// the font and the libraries it ships with or links, and the folder its saved game is kept in.
#pragma once

#include "app/scenes/views/GameViewsBuilder.h"
#include "app/scenes/views/TitledView.h"

#include <filesystem>

struct AboutView {
    TitledView view;
    Velmo::Engine::Label* version = nullptr;
    // The data folder's path, set once the game knows it.
    Velmo::Engine::Label* dataFolder = nullptr;

    // Builds the view and adds it to the table before the table is built.
    static AboutView Build(Velmo::Engine::Scene& scene, GameViewsBuilder& builder);
    void ShowDataFolder(const std::filesystem::path& folder) const;
};
