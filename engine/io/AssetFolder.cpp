/*
 * Picks the asset folder by trying the environment, then the installed layout, then the source
 * tree.
 */
#include "engine/io/AssetFolder.h"

#include <cstdlib>

namespace Velmo::Engine {

std::filesystem::path AssetFolder::Default() {
    // An empty variable counts as unset.
    if (const char* chosen = std::getenv("VELMO_ASSETS"); chosen != nullptr && *chosen != '\0') return chosen;
    if (auto installed = Installed(); !installed.empty()) return installed;
    return std::filesystem::path(VELMO_SOURCE_DIR) / "assets";
}

std::filesystem::path AssetFolder::Installed() {
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    // /opt/bin/velmo leads to /opt/share/velmo; a levels folder must exist inside it for the
    // install to count.
    const std::filesystem::path assets = binary.parent_path().parent_path() / "share" / "velmo";
    if (!std::filesystem::is_directory(assets / "levels", error)) return {};
    return assets;
}

}  // namespace Velmo::Engine
