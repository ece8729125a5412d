/*
 * Decides which theme is current and publishes what the player should see. Init restores the
 * stored index or starts on theme 0, then builds the stream: a login passes on `_current`, entry
 * into the new-scenery view draws through GetNext, and the index is combined with the player's
 * choice. Shown turns the two into a theme. `_current` and `_usedThemes` are shared by all these
 * paths, and GetNext and ForceTheme write both to the preferences.
 */
#include "features/themes/ThemeChangedStream.h"

#include "core/rx/operators/CombineLatest.h"
#include "core/rx/operators/Do.h"
#include "core/rx/operators/Merge.h"
#include "core/rx/operators/Select.h"
#include "core/rx/operators/Where.h"
#include "core/rx/sources/Values.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/log/Log.h"
#include "game/flow/ViewConstants.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/Ticks.h"
#include "game/user/User.h"

#include <algorithm>
#include <charconv>
#include <memory>

namespace Velmo::Theme {

namespace Rx = Common::Rx;
using Common::PersistedKeys;
using Common::PlayerPrefsStream;

void ThemeChangedStream::Init(ThemeCollection& themes, Common::User::IUserLoggedStream& userLoggedStream,
                              ViewManager::IViewChangedStream& viewChangedStream,
                              IThemeChoiceStream& themeChoiceStream, Rx::CompositeDisposable& disposable) {
    SetDisposable(disposable);
    _themes = &themes;
    _rdm.Seed(static_cast<std::int32_t>(Common::Ticks::UtcNow()));
    // Drawing and Shown both need at least one theme, so with none the stream stays silent and no
    // stored state is read or changed.
    if (themes.collections.empty()) {
        SetObservable(Rx::Never<ThemeDefinition>());
        return;
    }
    if (PlayerPrefsStream::GetInstance().Store().HasKey(PersistedKeys::LastTheme)) {
        LoadSaved();
    } else {
        ForceTheme(0);
    }

    // `_current` is read when the user record arrives, not when the stream is built, so a login
    // after a draw publishes the drawn theme.
    auto logged = userLoggedStream |
                  Rx::Select([this](const std::shared_ptr<Common::User::User>&) { return _current; });
    auto newScenery =
        viewChangedStream | Rx::Where([](const ViewManager::ViewChangeData& change) {
            return change.viewIn == ViewConstants::NewScenary;
        }) |
        Rx::Select([this](const ViewManager::ViewChangeData&) { return GetNext(_themes->collections); });
    // A new choice runs this again with the latest index, so going back from a fixed theme to
    // Automatic shows the cycle's current theme without a draw.
    SetObservable(Rx::CombineLatest(Rx::Merge(logged, newScenery), themeChoiceStream,
                                    [this](int index, ThemeChoice choice) {
                                        LogIfChanged(index, choice);
                                        return Shown(index, choice);
                                    }));
}

const ThemeDefinition& ThemeChangedStream::Shown(int index, ThemeChoice choice) const {
    switch (choice) {
        case ThemeChoice::Dark:
            return _themes->dark;
        case ThemeChoice::ColorBlind:
            return _themes->colorBlind;
        case ThemeChoice::Automatic:
            break;
    }
    // The index is not checked here: it has to lie within the collection already.
    return _themes->collections[static_cast<std::size_t>(index)];
}

void ThemeChangedStream::LogIfChanged(int index, ThemeChoice choice) {
    const ThemeDefinition& theme = Shown(index, choice);
    std::string line;
    switch (choice) {
        case ThemeChoice::Dark:
            line = fmt::format("theme dark {}", theme.name);
            break;
        case ThemeChoice::ColorBlind:
            line = fmt::format("theme colorBlind {}", theme.name);
            break;
        case ThemeChoice::Automatic:
            line = fmt::format("theme {} {}", index, theme.name);
            break;
    }
    // A theme published again gives the same line and is not logged, nor is a draw made behind a
    // fixed theme, whose line carries no index.
    if (line == _logged) return;
    _logged = line;
    Engine::Log::Info("{}", line);
}

int ThemeChangedStream::GetNext(const std::vector<ThemeDefinition>& themes) {
    const int count = static_cast<int>(themes.size());
    if (count == 0) return _current;
    // With 3 themes and 0,2,1 used, the cycle is full and restarts holding just 1, so the next
    // draw gives 0 or 2. After 2,1,0 it restarts empty, and 0 may come again.
    if (static_cast<int>(_usedThemes.size()) >= count) {
        const int last = _usedThemes.empty() ? -1 : _usedThemes.back();
        _usedThemes.clear();
        // The theme just shown is not drawn again at once, unless it is theme 0.
        if (last > 0 && last < count) _usedThemes.push_back(last);
    }
    int index = 0;
    // Ends because the step above leaves at least one index free, even with a single theme: there
    // the last index is 0, which is not carried over.
    do {
        index = _rdm.Range(0, count);
    } while (std::find(_usedThemes.begin(), _usedThemes.end(), index) != _usedThemes.end());
    _usedThemes.push_back(index);
    _current = index;
    PlayerPrefsStream::GetInstance().SetIntValue(PersistedKeys::LastTheme, index);
    Save();
    return index;
}

void ThemeChangedStream::ForceTheme(int index) {
    // GetNext takes the number of entries as the number of themes shown, so a duplicate would end
    // the cycle early.
    if (std::find(_usedThemes.begin(), _usedThemes.end(), index) == _usedThemes.end())
        _usedThemes.push_back(index);
    _current = index;
    PlayerPrefsStream::GetInstance().SetIntValue(PersistedKeys::LastTheme, index);
    Save();
}

void ThemeChangedStream::LoadSaved() {
    auto& prefs = PlayerPrefsStream::GetInstance();
    _usedThemes = SplitIndices(prefs.Store().GetString(PersistedKeys::UsedThemes, ""));
    const int stored = prefs.GetIntValue(PersistedKeys::LastTheme, 0);
    const int count = static_cast<int>(_themes->collections.size());
    // Indices of a longer theme list than this one (or damaged ones) say nothing of this cycle.
    std::erase_if(_usedThemes, [count](int index) { return index < 0 || index >= count; });
    // An index such as 5 with 4 themes would make Shown read past the collection. GetNext replaces
    // it and saves the new one.
    if (stored < 0 || stored >= count) {
        Engine::Log::Warning("Stored theme {} is not one of the {} themes: another one is drawn", stored,
                             count);
        GetNext(_themes->collections);
        return;
    }
    _current = stored;
}

void ThemeChangedStream::Save() {
    // Written through the accessor, which commits every write at once.
    PlayerPrefsStream::GetInstance().SetStringValue(PersistedKeys::UsedThemes, JoinIndices(_usedThemes));
}

std::string ThemeChangedStream::JoinIndices(const std::vector<int>& indices) {
    std::string text;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(indices[i]);
    }
    return text;
}

std::vector<int> ThemeChangedStream::SplitIndices(const std::string& text) {
    std::vector<int> indices;
    std::size_t begin = 0;
    // The `<=` lets an empty last entry through, as in "" or "1,"; it is skipped below, and
    // `begin` then passes the size and ends the loop.
    while (begin <= text.size()) {
        std::size_t end = text.find(',', begin);
        if (end == std::string::npos) end = text.size();
        const std::string_view entry(text.data() + begin, end - begin);
        int value = 0;
        const auto [rest, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        // from_chars stops at the first character that does not fit, so "3x" parses as 3 with
        // `rest` short of the end and is dropped; a number too large for int is dropped through
        // `error`. "0,,3x,-1" gives 0 and -1, and LoadSaved then removes the negative one.
        if (!entry.empty() && error == std::errc() && rest == entry.data() + entry.size())
            indices.push_back(value);
        begin = end + 1;
    }
    return indices;
}

}  // namespace Velmo::Theme
