/*
 * Maps the integer kept in the player preferences to a theme choice and back, holding no state of
 * its own, so readers and writers meet in that one store.
 */
#include "features/themes/ThemeChoiceStream.h"

#include "core/rx/operators/Select.h"
#include "core/storage/PlayerPrefsStream.h"
#include "game/storage/PersistedKeys.h"

namespace Velmo::Theme {

namespace Rx = Common::Rx;
using Common::PersistedKeys;
using Common::PlayerPrefsStream;

Rx::Disposable ThemeChoiceStream::Subscribe(Rx::Observer<ThemeChoice> observer) {
    // Converting on the way out means a stored 7 or -1 reaches subscribers as Automatic.
    return (PlayerPrefsStream::GetInstance().GetIntStreamForKey(PersistedKeys::ThemeChoice) |
            Rx::Select([](int stored) { return ThemeChoices::FromStored(stored); }))
        .Subscribe(std::move(observer));
}

void ThemeChoiceStream::Choose(ThemeChoice choice) {
    PlayerPrefsStream::GetInstance().SetIntValue(PersistedKeys::ThemeChoice, static_cast<int>(choice));
}

}  // namespace Velmo::Theme
