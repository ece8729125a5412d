// The player's theme choice: the stored one at once, then every change.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "features/themes/ThemeChoice.h"

namespace Velmo::Theme {

struct IThemeChoiceStream : Common::Rx::IObservable<ThemeChoice> {};

}  // namespace Velmo::Theme
