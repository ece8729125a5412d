// Where any feature asks the banner to tell the player something; the requests, not replayed.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "ui/ingamenotification/InGameNotificationData.h"

#include <optional>
#include <string>
#include <utility>

namespace InGameNotification {

struct IInGameNotificationStream : Velmo::Common::Rx::IObservable<InGameNotificationData> {
    virtual void ShowNotification(const InGameNotificationData& data) = 0;

    void ShowNotification(std::string text, std::optional<Velmo::Engine::Sprite> picto, bool showCheckedIcon,
                          Velmo::Engine::Vector3 pictoScale = Velmo::Engine::Vector3::One()) {
        ShowNotification(
            InGameNotificationData{std::move(text), std::move(picto), pictoScale, showCheckedIcon});
    }
};

}  // namespace InGameNotification
