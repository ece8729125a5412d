// Every request made to the banner, handed to whoever listens at that moment.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SubjectStream.h"
#include "ui/ingamenotification/IInGameNotificationStream.h"

namespace InGameNotification {

class InGameNotificationStream final
    : public Velmo::Common::Rx::SubjectStream<InGameNotificationData, IInGameNotificationStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IInGameNotificationStream>;
    using IInGameNotificationStream::ShowNotification;
    void ShowNotification(const InGameNotificationData& data) override { OnNext(data); }
};

}  // namespace InGameNotification
