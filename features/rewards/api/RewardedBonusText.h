// The credits a rewarded video pays, as "+25" on the label of the same object (or the one set),
// followed by the coin when `_showCoins` is set.
#pragma once

#include "core/rx/Rx.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "game/config/streams/IAdParametersConfigStream.h"

#include <string>

class RewardedBonusText final : public Velmo::Engine::Component {
public:
    static constexpr char CoinTag[] = " <sprite index=1>";

    Velmo::Engine::Label* _textComponent = nullptr;
    bool _showCoins = false;

    void Init(IAdParametersConfigStream& adParametersConfigStream);

    static std::string Text(int bonus, bool showCoins);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Velmo::Common::Rx::ScopedDisposable _subscription;
};
