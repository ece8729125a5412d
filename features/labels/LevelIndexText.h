// The number of a level, bare or through a localised format, as both level labels show it, and
// when they show it again.
#pragma once

#include "core/rx/Rx.h"
#include "engine/i18n/Localization.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/user/IUserLanguageSelectedStream.h"

#include <string>

namespace LevelIndexText {

// The level being played, again for every new level and every change of language.
inline Velmo::Common::Rx::Observable<Velmo::Common::LevelDesign::LevelStartData> EveryLevelAndLanguage(
    ILevelInitializedStream& levelInitializedStream,
    Velmo::Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream) {
    return Velmo::Common::Rx::CombineLatest(
        levelInitializedStream, userLanguageSelectedStream,
        [](const Velmo::Common::LevelDesign::LevelStartData& level, const std::string&) { return level; });
}

inline std::string Format(const Velmo::Engine::Localization* localization, const std::string& term,
                          int number) {
    if (term.empty() || localization == nullptr) return std::to_string(number);
    return localization->Format(term, number);
}

}  // namespace LevelIndexText
