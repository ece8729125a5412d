/*
 * Draws one theme at random on the first subscription that finds a non-empty list, and gives that
 * theme to each later subscriber.
 */
#include "features/themes/UniqueThemeStream.h"

#include "game/user/Ticks.h"

namespace Velmo::Theme {

void UniqueThemeStream::Init(ThemeCollection& themes) {
    _themes = &themes;
    _random.Seed(static_cast<std::int32_t>(Common::Ticks::UtcNow()));
}

Common::Rx::Disposable UniqueThemeStream::Subscribe(Common::Rx::Observer<ThemeDefinition> observer) {
    if (!_chosen && _themes != nullptr && !_themes->collections.empty()) {
        const int index = _random.Range(0, static_cast<int>(_themes->collections.size()));
        // Kept as a copy, so later changes to the list do not alter it.
        _chosen = _themes->collections[static_cast<std::size_t>(index)];
    }
    if (_chosen) observer.OnNext(*_chosen);
    return Common::Rx::Disposable::Empty();
}

}  // namespace Velmo::Theme
