/*
 * Joins the hint price with the current language and rewrites the label when either changes. The
 * language only triggers the rewrite: SetValue looks the translation up again each time.
 */
#include "features/hints/api/TextHintCostBehaviour.h"

#include "core/rx/Rx.h"
#include "engine/i18n/Localization.h"
#include "game/config/streams/IHintConfigStream.h"

#include <memory>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::User::HintConfig;

namespace {

// The current language, then each change, while subscribed.
Rx::Observable<std::string> LanguageSelected(Velmo::Engine::Localization& localization) {
    // The current code is sent at once because CombineLatest waits for a first value from both
    // sides; without it the price would stay unwritten until the language changed.
    return Rx::Observable<std::string>::Create([&localization](Rx::Observer<std::string> observer) {
        observer.OnNext(std::string(localization.CurrentLanguageCode()));
        const auto id =
            localization.AddLanguageChangedListener([observer](const Velmo::Engine::Language& language) {
                observer.OnNext(std::string(language.code));
            });
        // Disposing removes the listener by its id, so the localization object must outlive the
        // subscription.
        return Rx::Disposable::Create(
            [&localization, id] { localization.RemoveLanguageChangedListener(id); });
    });
}

}  // namespace

void TextHintCostBehaviour::Init(IHintConfigStream& hintConfigStream,
                                 Velmo::Engine::Localization& localization) {
    _localization = &localization;
    SetObservable(Rx::CombineLatest(hintConfigStream, LanguageSelected(localization),
                                    [](const HintConfig& config, const std::string&) { return config; }) |
                  Rx::DoOnNext([this](const HintConfig& config) { SetValue(config.cost); }));
}

void TextHintCostBehaviour::SetValue(int count) {
    // The bare number also serves while Init has not yet supplied the localization, even if a key
    // is set.
    const std::string text =
        _locKey.empty() || _localization == nullptr
            ? std::to_string(count)
            : Velmo::Engine::Localization::FormatText(_localization->GetTranslation(_locKey), count);
    if (component != nullptr) component->SetText(text);
    if (_duplicateText != nullptr) _duplicateText->SetText(text);
}
