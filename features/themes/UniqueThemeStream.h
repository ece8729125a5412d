// A theme stream for builds that keep one look: a theme of the list drawn at random when it is
// first subscribed, then the same one for every subscriber; it never changes.
#pragma once

#include "core/di/Interfaces.h"
#include "engine/random/Random.h"
#include "features/themes/api/ThemeCollection.h"
#include "game/look/IThemeChangedStream.h"

#include <cstdint>
#include <optional>

namespace Velmo::Theme {

class UniqueThemeStream final : public IThemeChangedStream {
public:
    using Interfaces = Common::DI::Interfaces<IThemeChangedStream>;

    void Init(ThemeCollection& themes);
    Common::Rx::Disposable Subscribe(Common::Rx::Observer<ThemeDefinition> observer) override;
    void SeedRandom(std::int32_t seed) { _random.Seed(seed); }

private:
    ThemeCollection* _themes = nullptr;
    Engine::Random _random;
    std::optional<ThemeDefinition> _chosen;
};

}  // namespace Velmo::Theme
