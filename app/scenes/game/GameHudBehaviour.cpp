#include "app/scenes/game/GameHudBehaviour.h"

#include "user/User.h"

#include <fmt/format.h>

#include <memory>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::User::User;

void GameHudBehaviour::Setup(Velmo::Engine::Label& level, Velmo::Engine::Label& credits) {
    _level = &level;
    _credits = &credits;
}

void GameHudBehaviour::Init(ILevelInitializedStream& levelInitializedStream,
                            Velmo::Common::User::IUserLoggedStream& userLoggedStream) {
    _levelInitializedStream = &levelInitializedStream;
    _userLoggedStream = &userLoggedStream;
}

void GameHudBehaviour::Start() {
    if (_levelInitializedStream == nullptr) return;
    _subscriptions.Add(_levelInitializedStream->Subscribe([this](const LevelStartData& level) {
        _level->SetText(level.LatticeType() == Level::LatticeType::daily_puzzle
                            ? std::string("Daily puzzle")
                            : fmt::format("Level {}", level.LevelIndex() + 1));
    }));
    auto balance = Rx::Merge(
        *_userLoggedStream | Rx::Select([](const std::shared_ptr<User>& user) { return user->Credits(); }),
        User::GetCreditMovement() | Rx::Select([](const Velmo::Common::User::CreditMovement& movement) {
            return movement.newStock;
        }));
    _subscriptions.Add(
        balance.Subscribe([this](int credits) { _credits->SetText(fmt::format("{} credits", credits)); }));
}
