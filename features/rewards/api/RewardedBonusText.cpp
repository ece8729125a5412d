/*
 * Writes the configured rewarded bonus on a label and rewrites it each time the ad parameters
 * stream emits, from Init until the object is destroyed.
 */
#include "features/rewards/api/RewardedBonusText.h"

#include "engine/scene/GameObject.h"

#include <fmt/format.h>

std::string RewardedBonusText::Text(int bonus, bool showCoins) {
    return fmt::format("+{0}{1}", bonus, showCoins ? CoinTag : "");
}

void RewardedBonusText::Awake() {
    // A label set beforehand is kept; the lookup only fills an empty field.
    if (_textComponent == nullptr) _textComponent = Owner().GetComponent<Velmo::Engine::Label>();
}

void RewardedBonusText::Init(IAdParametersConfigStream& adParametersConfigStream) {
    _subscription = Velmo::Common::Rx::ScopedDisposable(
        adParametersConfigStream.Subscribe([this](const AdParametersConfig& config) {
            if (_textComponent != nullptr)
                _textComponent->SetText(Text(config.rewardedConfig.bonus, _showCoins));
        }));
}

void RewardedBonusText::OnDestroy() {
    _subscription = Velmo::Common::Rx::ScopedDisposable();
}
