// The board's video offer while no video is ready: plainly dimmed, button and bonus together, and
// a press on it says why nothing happens instead of doing nothing.
#pragma once

#include "core/rx/disposables/Disposable.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/ads/IRewardedReadyStream.h"
#include "ui/ingamenotification/IInGameNotificationStream.h"

class RewardedOfferNoticeBehaviour final : public Velmo::Engine::Component,
                                           public Velmo::Engine::IPointerClickHandler {
public:
    static constexpr float UnavailableAlpha = 0.35F;

    void Init(Ads::IRewardedReadyStream& ready, InGameNotification::IInGameNotificationStream& notifications,
              Velmo::Engine::Localization& localization);

    void OnPointerClick(Velmo::Engine::PointerEventData& event) override;
    bool Ready() const { return _ready; }

protected:
    void OnDestroy() override { _subscription.Dispose(); }

private:
    void Show(bool ready);

    bool _ready = false;
    InGameNotification::IInGameNotificationStream* _notifications = nullptr;
    Velmo::Engine::Localization* _localization = nullptr;
    Velmo::Common::Rx::Disposable _subscription;
};
