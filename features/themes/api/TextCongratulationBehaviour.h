// The congratulation of a completed level: one of several messages drawn at random, again after
// each completion and each language change. `_locKey` is a term with one placeholder for the
// message number, drawn in [`_valueFrom`, `_valueTo`); a number without a text shows
// `_fallbackLocKey`.
#pragma once

#include "core/streams/ObservableBehaviour.h"
#include "engine/i18n/Localization.h"
#include "engine/random/Random.h"
#include "engine/ui/Label.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/user/IUserLanguageSelectedStream.h"

#include <string>

namespace Velmo::Theme::Gameplay {

class TextCongratulationBehaviour final
    : public Common::Rx::ComponentObservableBehaviour<std::string, Engine::Label> {
public:
    std::string _locKey = "Theme/Congratulation/{0}";
    std::string _fallbackLocKey = "Theme/Congratulation/Fallback";
    int _valueFrom = 0;
    int _valueTo = 5;
    Engine::Label* _duplicateText = nullptr;

    void Init(ILevelCompleteStream& levelCompleteStream,
              Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream,
              Engine::Localization& localization);
    void SeedRandom(std::int32_t seed) { _random.Seed(seed); }

private:
    std::string Message();
    void Show(const std::string& text);

    Engine::Localization* _localization = nullptr;
    Engine::Random _random;
};

}  // namespace Velmo::Theme::Gameplay
