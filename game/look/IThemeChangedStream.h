// The current theme: replayed to every late subscriber, then each new one.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/look/ThemeDefinition.h"

namespace Velmo::Theme {

struct IThemeChangedStream : Common::Rx::IObservable<ThemeDefinition> {};

}  // namespace Velmo::Theme
