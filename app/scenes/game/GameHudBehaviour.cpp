/*
 * Keeps the two labels current from the streams handed over by Init. Start subscribes to them; a
 * started level is remembered in _shown and written by ShowLevel, which a language change runs
 * again. Setup and Init must both have been called before Start, and OnDestroy ends the listening.
 */
#include "app/scenes/game/GameHudBehaviour.h"

#include "game/user/User.h"

#include <memory>
#include <string>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::User::User;
using Velmo::Engine::Localization;

void GameHudBehaviour::Setup(Velmo::Engine::Label& level, Velmo::Engine::Label& credits) {
    _level = &level;
    _credits = &credits;
}

void GameHudBehaviour::Init(ILevelInitializedStream& levelInitializedStream,
                            Velmo::Common::User::IUserLoggedStream& userLoggedStream,
                            Localization& localization) {
    _levelInitializedStream = &levelInitializedStream;
    _userLoggedStream = &userLoggedStream;
    _localization = &localization;
}

void GameHudBehaviour::Start() {
    if (_levelInitializedStream == nullptr) return;
    _subscriptions.Add(_levelInitializedStream->Subscribe([this](const LevelStartData& level) {
        _shown = level;
        ShowLevel();
    }));
    _languageListener = _localization->AddLanguageChangedListener([this](const auto&) { ShowLevel(); });
    // Both sources carry a whole balance, not a difference, so the latest value simply replaces
    // the text: a login with 120 credits shows 120, and a movement whose newStock is 95 then shows
    // 95.
    auto balance = Rx::Merge(
        *_userLoggedStream | Rx::Select([](const std::shared_ptr<User>& user) { return user->Credits(); }),
        User::GetCreditMovement() | Rx::Select([](const Velmo::Common::User::CreditMovement& movement) {
            return movement.newStock;
        }));
    _subscriptions.Add(
        balance.Subscribe([this](int credits) { _credits->SetText(std::to_string(credits)); }));
}

void GameHudBehaviour::OnDestroy() {
    _subscriptions.Dispose();
    // The id is empty when Start returned early, and then _localization may be null as well.
    if (_languageListener) _localization->RemoveLanguageChangedListener(*_languageListener);
}

void GameHudBehaviour::ShowLevel() {
    // The language can change before the first level has started.
    if (!_shown) return;
    if (_shown->Practice) {
        _level->SetText(_localization->GetTranslation("Practice/Title"));
        return;
    }
    if (_shown->LatticeType() == Level::LatticeType::daily_puzzle) {
        _level->SetText(_localization->GetTranslation("DailyPuzzle/Title"));
        return;
    }
    // The index counts from zero, so index 0 is shown as level 1.
    _level->SetText(_localization->Format("Game/Level", _shown->LevelIndex() + 1));
}
