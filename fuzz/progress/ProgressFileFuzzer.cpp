// Feeds arbitrary bytes to the progress file reader that both the import and the dropped-file
// preview use. A text is either taken whole or refused with a reason; a taken one imports into a
// store, and what that store then exports is taken again with the same keys.
#include "engine/store/MemorySettingsStore.h"
#include "game/progress/ProgressArchive.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using Velmo::Common::ProgressArchive;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto checked = ProgressArchive::Check(text);
    if (checked.values.has_value() == !checked.error.empty()) __builtin_trap();
    if (!checked.values) return 0;
    Velmo::Engine::MemorySettingsStore store;
    const auto imported = ProgressArchive::Import(store, text);
    if (!imported.error.empty()) __builtin_trap();
    const auto again = ProgressArchive::Check(ProgressArchive::Export(store));
    if (!again.values) __builtin_trap();
    for (const auto& [key, value] : checked.values->Values()) {
        if (!store.HasKey(key)) __builtin_trap();
    }
    return 0;
}
