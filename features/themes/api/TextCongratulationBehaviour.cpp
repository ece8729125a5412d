/*
 * Pairs level completions with the player's language and writes a message to the label for each
 * pairing. Init joins the two streams, Message draws a number and resolves its text, and Show puts
 * the result on the label and on the optional duplicate.
 */
#include "features/themes/api/TextCongratulationBehaviour.h"

#include "core/rx/operators/CombineLatest.h"
#include "core/rx/operators/Do.h"
#include "game/user/Ticks.h"

#include <fmt/format.h>

namespace Velmo::Theme::Gameplay {

namespace Rx = Common::Rx;
using Common::LevelDesign::LevelStartData;

void TextCongratulationBehaviour::Init(ILevelCompleteStream& levelCompleteStream,
                                       Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream,
                                       Engine::Localization& localization) {
    _localization = &localization;
    _random.Seed(static_cast<std::int32_t>(Common::Ticks::UtcNow()));
    SetObservable(Rx::CombineLatest(levelCompleteStream, userLanguageSelectedStream,
                                    [this](const LevelStartData&, const std::string&) { return Message(); }) |
                  Rx::DoOnNext([this](const std::string& text) { Show(text); }));
}

std::string TextCongratulationBehaviour::Message() {
    const int n = _random.Range(_valueFrom, _valueTo);
    std::string key;
    try {
        // With the default term and n = 3 the key is "Theme/Congratulation/3"; a term that fmt
        // cannot format is used as it stands.
        key = fmt::format(fmt::runtime(_locKey), n);
    } catch (const fmt::format_error&) {
        key = _locKey;
    }
    // Asked quietly: a number without a message of its own is expected, the fallback covers it.
    if (_localization->HasTranslation(key)) {
        std::string text = _localization->GetTranslation(key);
        if (!text.empty()) return text;
    }
    return _localization->GetTranslation(_fallbackLocKey);
}

void TextCongratulationBehaviour::Show(const std::string& text) {
    if (component != nullptr) component->SetText(text);
    // The duplicate takes what the label reports after the write, or the raw text when there is no
    // label.
    if (_duplicateText != nullptr) _duplicateText->SetText(component != nullptr ? component->Text() : text);
}

}  // namespace Velmo::Theme::Gameplay
