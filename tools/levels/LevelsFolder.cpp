/*
 * Appends "levels" to the engine's default asset folder and returns the path as text.
 */
#include "tools/levels/LevelsFolder.h"

#include "engine/io/AssetFolder.h"

std::string LevelsFolder::Default() {
    return (Velmo::Engine::AssetFolder::Default() / "levels").string();
}
