// The configured reminders of every remote configuration value, the current one first.
#pragma once

#include "config/LocalNotificationConfig.h"
#include "core/rx/observable/IObservable.h"

struct ILocalNotificationConfigStream : Velmo::Common::Rx::IObservable<LocalNotificationConfig> {};
