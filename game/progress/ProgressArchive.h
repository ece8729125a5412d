// A player's progress and preferences as one versioned JSON file, to move them to another
// machine: every travelling key of the store (ProgressKeys) with its type, and the player record.
// An import checks the whole file before it touches the store, keeps the progress it replaces
// under a backup key, and then replaces it.
#pragma once

#include "engine/store/SettingsStore.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Common {

class ProgressArchive {
public:
    static constexpr std::string_view Format = "velmo progress";
    static constexpr int Version = 1;
    // Far above any real progress; a larger file is not one of ours.
    static constexpr std::size_t MaxBytes = std::size_t{4} << 20;
    // A file nests three deep; a deeper one is refused before it is parsed, so no walk of it recurses far.
    static constexpr int MaxDepth = 16;
    // Far past every level the game numbers (the shipped list and the generated ones after it), and
    // far below where a count of levels or credits would wrap.
    static constexpr int MaxProgression = 1'000'000;
    static constexpr int MaxCredits = 1'000'000'000;

    // The "check" member of a file whose "keys" object is this text (in its one-line JSON form).
    static std::string CheckOf(std::string_view keysText);

    // The export text of what `store` holds now.
    static std::string Export(const Engine::ISettingsStore& store);

    struct Checked {
        // The keys and values the file would write; set only when the whole file is sound.
        std::optional<Engine::SettingsTable> values;
        // What is wrong with the file, naming the member; empty when `values` is set.
        std::string error;
    };
    static Checked Check(std::string_view text);

    struct Imported {
        // Empty when the file was taken; otherwise why not, and the store is unchanged.
        std::string error;
        // Where the replaced progress was kept.
        std::string backupKey;
    };
    // Checks `text`, then keeps the current progress under the first free
    // "ProgressBackup/<n>", removes it, writes the file's keys and hands the change to Save.
    static Imported Import(Engine::ISettingsStore& store, std::string_view text);
};

}  // namespace Velmo::Common
