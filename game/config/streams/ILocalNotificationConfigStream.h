// The configured reminders of every remote configuration value, the current one first.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/config/LocalNotificationConfig.h"

struct ILocalNotificationConfigStream : Velmo::Common::Rx::IObservable<LocalNotificationConfig> {};
