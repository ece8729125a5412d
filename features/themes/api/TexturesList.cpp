/*
 * Draws pictures in rounds: `_seen` holds the indices shown in the current round, oldest first, so
 * its last entry is the latest picture. The constructor restores that list from the player prefs,
 * GetRandom extends and saves it, and GetLast reads its end, drawing only when it is empty.
 */
#include "features/themes/api/TexturesList.h"

#include "core/storage/PlayerPrefsStream.h"
#include "features/themes/ThemeChangedStream.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/Ticks.h"

#include <algorithm>
#include <stdexcept>

namespace Velmo::Theme {

using Common::PersistedKeys;
using Common::PlayerPrefsStream;

TexturesList::TexturesList(std::vector<Engine::Sprite> textures)
    : _textures(std::move(textures)), _random(static_cast<std::int32_t>(Common::Ticks::UtcNow())) {
    if (_textures.empty()) throw std::invalid_argument("TexturesList: no picture");
    LoadSaved();
}

const Engine::Sprite& TexturesList::GetRandom() {
    const int count = static_cast<int>(_textures.size());
    // A full round must be cleared before the loop, which would otherwise never find a free index.
    // With 3 pictures and 2, 0, 1 seen, the list empties and even picture 1 can come up again at
    // once.
    if (static_cast<int>(_seen.size()) >= count) _seen.clear();
    int index = 0;
    do {
        index = _random.Range(0, count);
    } while (std::find(_seen.begin(), _seen.end(), index) != _seen.end());
    _seen.push_back(index);
    Save();
    return _textures[static_cast<std::size_t>(index)];
}

const Engine::Sprite& TexturesList::GetLast() {
    if (_seen.empty()) return GetRandom();
    return _textures[static_cast<std::size_t>(_seen.back())];
}

void TexturesList::LoadSaved() {
    const int count = static_cast<int>(_textures.size());
    _seen = ThemeChangedStream::SplitIndices(
        PlayerPrefsStream::GetInstance().Store().GetString(PersistedKeys::ShownTextures, ""));
    // Saved indices that do not fit the present list are dropped: with 3 pictures, 0, 5, 2 becomes
    // 0, 2.
    std::erase_if(_seen, [count](int index) { return index < 0 || index >= count; });
}

void TexturesList::Save() {
    PlayerPrefsStream::GetInstance().SetStringValue(PersistedKeys::ShownTextures,
                                                    ThemeChangedStream::JoinIndices(_seen));
}

}  // namespace Velmo::Theme
