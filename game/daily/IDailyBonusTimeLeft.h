// The daily bonus's state, replayed to each subscriber, on every change of its inputs and on
// every return of the application to the foreground. Reminders read it to announce the next bonus.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/daily/DailyBonusState.h"

struct IDailyBonusTimeLeft : Velmo::Common::Rx::IObservable<DailyBonusState> {};
