// Feeds arbitrary bytes to the player-record reader. A text either reads as a record or is
// refused with a JSON or record-format error; a record that reads writes back to the same
// record, and its migration always ends at the current version.
#include "core/storage/JsonText.h"
#include "game/user/UserData.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using Velmo::Common::JsonText;
using Velmo::Common::RecordFormatError;
using Velmo::Common::User::UserData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    UserData record;
    try {
        record = JsonText::Read<UserData>(text);
    } catch (const nlohmann::json::exception&) {
        return 0;
    } catch (const RecordFormatError&) {
        return 0;
    }
    if (!(JsonText::Read<UserData>(JsonText::Write(record)) == record)) __builtin_trap();
    auto migrated = record;
    migrated.VersionUpdate();
    if (migrated.version != UserData::CurrentVersion || migrated.VersionUpdate()) __builtin_trap();
    if (migrated.guid != record.guid || migrated.credits != record.credits) __builtin_trap();
    return 0;
}
