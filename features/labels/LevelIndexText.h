// The number of a level, bare or through a localised format, as both level labels show it.
#pragma once

#include "engine/i18n/Localization.h"

#include <string>

namespace LevelIndexText {

inline std::string Format(const Velmo::Engine::Localization* localization, const std::string& term,
                          int number) {
    if (term.empty() || localization == nullptr) return std::to_string(number);
    return localization->Format(term, number);
}

}  // namespace LevelIndexText
