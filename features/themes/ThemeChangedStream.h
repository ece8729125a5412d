// The game's current theme. The first run starts on theme 0; each entry into the new-scenery
// view draws another theme at random, without repeating one until every theme of the cycle has
// been shown. The theme index ("lastTheme") and the themes of the cycle so far ("usedThemes")
// survive restarts. The theme is published each time the player record is and after each draw;
// a fixed choice of the settings (dark, colour-blind-safe) is shown instead while it is chosen,
// and the cycle goes on behind it. Each change of the shown theme is logged as
// "theme <index> <name>" (the choice's name in place of the index for a fixed theme).
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/streams/RepeatableStream.h"
#include "engine/random/Random.h"
#include "features/themes/IThemeChoiceStream.h"
#include "features/themes/api/ThemeCollection.h"
#include "game/look/IThemeChangedStream.h"
#include "game/user/IUserLoggedStream.h"
#include "ui/viewmanager/IViewChangedStream.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmo::Theme {

class ThemeChangedStream final : public Common::Rx::RepeatableStream<ThemeDefinition, IThemeChangedStream> {
public:
    using Interfaces = Common::DI::Interfaces<IThemeChangedStream>;

    // `disposable` is the context's unnamed composite, which holds the replay's connection.
    void Init(ThemeCollection& themes, Common::User::IUserLoggedStream& userLoggedStream,
              ViewManager::IViewChangedStream& viewChangedStream, IThemeChoiceStream& themeChoiceStream,
              Common::Rx::CompositeDisposable& disposable);

    // Draws the next theme of the cycle, makes it current and saves; returns its index.
    int GetNext(const std::vector<ThemeDefinition>& themes);
    void ForceTheme(int index);
    void LoadSaved();
    void Save();

    int Current() const { return _current; }
    const std::vector<int>& UsedThemes() const { return _usedThemes; }
    // Tests draw from a known seed; the game seeds from the clock.
    void SeedRandom(std::int32_t seed) { _rdm.Seed(seed); }

    // "0,3,1"; the empty text for no index.
    static std::string JoinIndices(const std::vector<int>& indices);
    // The integers of a text of indices separated by ",", in order; other entries are skipped.
    static std::vector<int> SplitIndices(const std::string& text);

private:
    const ThemeDefinition& Shown(int index, ThemeChoice choice) const;
    void LogIfChanged(int index, ThemeChoice choice);

    ThemeCollection* _themes = nullptr;
    Engine::Random _rdm;
    std::vector<int> _usedThemes;
    int _current = 0;
    std::string _logged;
};

}  // namespace Velmo::Theme
