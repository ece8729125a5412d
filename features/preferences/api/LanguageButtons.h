// The six language buttons of the settings screen, in the order of the language table, with the
// identifiers they are bound under.
#pragma once

#include "core/di/Id.h"
#include "engine/ui/Button.h"

#include <array>
#include <string_view>

struct LanguageButtons {
    static constexpr std::array<std::string_view, 6> Ids{"ButtonEn", "ButtonDe", "ButtonFr",
                                                         "ButtonIt", "ButtonSp", "ButtonPt"};

    using En = Velmo::Common::DI::Id<"ButtonEn", Velmo::Engine::Button&>;
    using De = Velmo::Common::DI::Id<"ButtonDe", Velmo::Engine::Button&>;
    using Fr = Velmo::Common::DI::Id<"ButtonFr", Velmo::Engine::Button&>;
    using It = Velmo::Common::DI::Id<"ButtonIt", Velmo::Engine::Button&>;
    using Sp = Velmo::Common::DI::Id<"ButtonSp", Velmo::Engine::Button&>;
    using Pt = Velmo::Common::DI::Id<"ButtonPt", Velmo::Engine::Button&>;

    // Each button with its language code.
    struct Entry {
        Velmo::Engine::Button* button;
        std::string_view code;
    };
    static std::array<Entry, 6> Of(En en, De de, Fr fr, It it, Sp sp, Pt pt);
};
