// The player's theme choice as stored under "themeChoice", read on every subscription and
// followed through every write of the settings store accessor.
#pragma once

#include "core/di/Interfaces.h"
#include "features/themes/IThemeChoiceStream.h"

namespace Velmo::Theme {

class ThemeChoiceStream final : public IThemeChoiceStream {
public:
    using Interfaces = Common::DI::Interfaces<IThemeChoiceStream>;

    Common::Rx::Disposable Subscribe(Common::Rx::Observer<ThemeChoice> observer) override;
    // Stores `choice`; subscribers hear it at once.
    static void Choose(ThemeChoice choice);
};

}  // namespace Velmo::Theme
