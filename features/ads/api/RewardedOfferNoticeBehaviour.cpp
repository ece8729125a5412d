/*
 * Keeps the last readiness value, which sets the opacity of the offer and decides whether a press
 * brings up a notice.
 */
#include "features/ads/api/RewardedOfferNoticeBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void RewardedOfferNoticeBehaviour::Init(Ads::IRewardedReadyStream& ready,
                                        InGameNotification::IInGameNotificationStream& notifications,
                                        Velmo::Engine::Localization& localization) {
    _notifications = &notifications;
    _localization = &localization;
    // A repeated Init ends the former subscription first, so two streams can't both set the state.
    _subscription.Dispose();
    _subscription = ready.Subscribe([this](bool isReady) { Show(isReady); });
}

void RewardedOfferNoticeBehaviour::OnPointerClick(Velmo::Engine::PointerEventData&) {
    // _ready starts false, so after Init a press before the first value also shows the notice. The
    // null test covers a press before Init, for _localization too, since both are set together.
    if (_ready || _notifications == nullptr) return;
    _notifications->ShowNotification(_localization->GetTranslation("Rewarded/NotAvailable"), std::nullopt,
                                     false);
}

void RewardedOfferNoticeBehaviour::Show(bool ready) {
    _ready = ready;
    // Added at the first value if the object has no group; later values reuse it.
    auto* group = Owner().GetComponent<Velmo::Engine::CanvasGroup>();
    if (group == nullptr) group = &Owner().AddComponent<Velmo::Engine::CanvasGroup>();
    group->alpha = ready ? 1.0F : UnavailableAlpha;
}
