/*
 * Looks up theme colours by slot with a bounds check, so a list that is too short yields white.
 */
#include "game/look/ThemeDefinition.h"

#include <fmt/format.h>

namespace Velmo::Theme {

Engine::Color ThemeDefinition::Get(ThemeColor color) const {
    const auto index = static_cast<std::size_t>(IndexOf(color));
    return index < colors.size() ? colors[index] : Engine::Color::White();
}

std::string ThemeDefinition::ToString() const {
    return fmt::format("theme: {0}", name);
}

}  // namespace Velmo::Theme
