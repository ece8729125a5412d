/*
 * Tests moving a player's progress between stores as text. Export writes the player's keys with
 * their types and a check over them; Import verifies the text, keeps the replaced progress under a
 * numbered backup key and then writes the new keys. Keys that belong to the device, such as
 * consent, stay out of the file and are left alone. SnapshotOf compares whole stores, so a key too
 * many or too few shows up as well as a wrong value.
 */
#include "game/progress/ProgressArchive.h"

#include "core/storage/JsonText.h"
#include "engine/store/MemorySettingsStore.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/UserData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using Velmo::Common::PersistedKeys;
using Velmo::Common::ProgressArchive;
using Velmo::Engine::MemorySettingsStore;

namespace {

using Snapshot = std::map<std::string, std::tuple<int, int, std::string, float>>;

// Every key with what each typed read gives, so that any change of value or type shows.
Snapshot SnapshotOf(const MemorySettingsStore& store) {
    Snapshot snapshot;
    // The int is read with two defaults: a stored 0 gives 0 both times, while a read that falls
    // back to its default gives 0 and 1.
    for (const auto& key : store.Keys())
        snapshot[key] = {store.GetInt(key, 0), store.GetInt(key, 1), store.GetString(key, "?"),
                         store.GetFloat(key, -1)};
    return snapshot;
}

// Builds the text of a player record through the game's own writer, so the tests follow its format
// and current version.
std::string RecordText(const std::string& guid, int progression, int credits, const std::string& language) {
    Velmo::Common::User::UserData data;
    data.guid = guid;
    data.version = Velmo::Common::User::UserData::CurrentVersion;
    data.progression = progression;
    data.credits = credits;
    data.language = language;
    return Velmo::Common::JsonText::Write(data);
}

// Used in two roles: as the value under the Guid key and as the name of the key that holds the
// player's record.
const std::string Player = "6f1c2a9e-4b7d-4e1a-9c3b-2d5e8f7a1b0c";

// Fills a store with keys of both kinds, those that travel and those that must not. A test that
// expects equal stores has to take out the last three.
void StorePlayer(MemorySettingsStore& store) {
    store.SetString(PersistedKeys::Guid, Player);
    store.SetString(Player, RecordText(Player, 12, 340, "fr"));
    store.SetInt(PersistedKeys::ToggleSound, 1);
    store.SetInt(PersistedKeys::LevelTries, 4);
    store.SetString(PersistedKeys::UsedThemes, "1,2");
    store.SetString(PersistedKeys::DailyBonusTime, "638700000000000000");
    store.SetInt(PersistedKeys::RatingPromptShown, 2);
    store.SetInt(PersistedKeys::EndOfListShown, 1);
    store.SetInt(std::string(PersistedKeys::StatisticsPrefix) + "levels", 11);
    store.SetString(std::string(PersistedKeys::StatisticsPrefix) + "time/5x5", "12000,9000");
    // Not the player's: this device's consent and notifications, and an old backup.
    store.SetInt(PersistedKeys::GdprState, 1);
    store.SetString(PersistedKeys::LocalNotificationSent, "3,");
    store.SetString(std::string(PersistedKeys::UserDataBackupPrefix) + "x/1", "old");
}

// `json` as an export file whose check fits its keys.
std::string Sealed(nlohmann::json json) {
    // The check covers only the compact text of "keys", so it must be taken again after any change
    // there. The JSON is taken by value and the caller's copy stays unsealed.
    json["check"] = ProgressArchive::CheckOf(json["keys"].dump());
    return json.dump();
}

}  // namespace

TEST(ProgressArchive, ExportThenImportIntoAFreshStoreGivesTheSameProgress) {
    MemorySettingsStore played;
    StorePlayer(played);
    MemorySettingsStore fresh;
    const auto imported = ProgressArchive::Import(fresh, ProgressArchive::Export(played));
    ASSERT_EQ(imported.error, "");

    // What should arrive is all that was played except the device's own keys and the old backup.
    Snapshot expected = SnapshotOf(played);
    expected.erase(std::string(PersistedKeys::GdprState));
    expected.erase(std::string(PersistedKeys::LocalNotificationSent));
    expected.erase(std::string(PersistedKeys::UserDataBackupPrefix) + "x/1");
    Snapshot got = SnapshotOf(fresh);
    // Even a fresh store gets a backup entry, which must exist and is then taken out before
    // comparing.
    EXPECT_EQ(got.erase(imported.backupKey), 1U);
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(fresh.Saved().Has(Player)) << "the import is handed to the store's commit";
}

TEST(ProgressArchive, TextThatIsNotUtf8TravelsAsBytes) {
    MemorySettingsStore played;
    StorePlayer(played);
    // 0xff never occurs in UTF-8, so this value cannot go into JSON as text. The length 3 is
    // needed because the zero byte would otherwise end the string after one character.
    played.SetString(PersistedKeys::ShownTextures, std::string("\xff\x00\x01", 3));
    MemorySettingsStore fresh;
    ASSERT_EQ(ProgressArchive::Import(fresh, ProgressArchive::Export(played)).error, "");
    EXPECT_EQ(fresh.GetString(PersistedKeys::ShownTextures), std::string("\xff\x00\x01", 3));
}

TEST(ProgressArchive, ImportKeepsTheReplacedProgressUnderABackupThatImportsBack) {
    MemorySettingsStore mine;
    const std::string other = "0b9e7c1d-2222-4333-8444-555566667777";
    // A second player, so the import has to replace the record's key as well as its content.
    mine.SetString(PersistedKeys::Guid, other);
    mine.SetString(other, RecordText(other, 3, 20, "de"));
    mine.SetString(PersistedKeys::ShownTextures, "5");
    mine.SetInt(PersistedKeys::GdprState, -1);
    const Snapshot before = SnapshotOf(mine);

    MemorySettingsStore friendStore;
    StorePlayer(friendStore);
    const auto imported = ProgressArchive::Import(mine, ProgressArchive::Export(friendStore));
    ASSERT_EQ(imported.error, "");
    // Backups are numbered from 1, and the import further down gets 2 instead of writing over the
    // first.
    EXPECT_EQ(imported.backupKey, std::string(PersistedKeys::ProgressBackupPrefix) + "1");
    EXPECT_EQ(mine.GetString(PersistedKeys::Guid), Player);
    EXPECT_FALSE(mine.HasKey(other)) << "the replaced record goes with its progress";
    EXPECT_FALSE(mine.HasKey(PersistedKeys::ShownTextures)) << "a key the file lacks is not kept";
    EXPECT_EQ(mine.GetInt(PersistedKeys::GdprState), -1) << "this device's consent stays";

    // A backup has the form of an export file, so going back is an ordinary import, with the same
    // checks and a backup of its own.
    const auto restored = ProgressArchive::Import(mine, mine.GetString(imported.backupKey));
    ASSERT_EQ(restored.error, "");
    EXPECT_EQ(restored.backupKey, std::string(PersistedKeys::ProgressBackupPrefix) + "2");
    // Without the two backups the store must be as it was before the first import, with the old
    // record and ShownTextures back and nothing of the other player left.
    Snapshot after = SnapshotOf(mine);
    after.erase(imported.backupKey);
    after.erase(restored.backupKey);
    EXPECT_EQ(after, before);
}

TEST(ProgressArchive, ADamagedOrForeignFileIsRefusedAndNothingChanges) {
    MemorySettingsStore played;
    StorePlayer(played);
    const std::string good = ProgressArchive::Export(played);
    const nlohmann::json json = nlohmann::json::parse(good);
    // Changes a copy of a good file and seals it again. Without the new check, a change to the
    // keys would be refused as damage and the rule under test never reached.
    const auto with = [&json](const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json copy = json;
        change(copy);
        return Sealed(copy);
    };
    // The one change that is not sealed again, so the check no longer fits the keys.
    nlohmann::json altered = json;
    altered["keys"]["ltk"]["int"] = 40;

    // Each text is paired with a part of the reason expected for it. Of the two with 100,000
    // brackets, the bare ones must be refused for their depth; those inside a string are plain
    // characters, so that file is refused for its missing version instead.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "not complete JSON"},
        {good.substr(0, good.size() / 2), "not complete JSON"},
        {good.substr(0, good.size() - 3), "not complete JSON"},
        {"level 12, 340 credits", "not complete JSON"},
        {R"({"levels": [1, 2]})", "not a velmo progress file"},
        {"[1]", "not a velmo progress file"},
        {altered.dump(), "altered or damaged"},
        {with([](auto& j) { j["version"] = 2; }), "of version 2, and this game reads version 1 only"},
        {with([](auto& j) { j["version"] = "1"; }), "no format version"},
        {with([](auto& j) { j["extra"] = true; }), "unknown member \"extra\""},
        {with([](auto& j) {
             // A key the store does know, but which belongs to the device. An import must not be
             // able to set consent.
             j["keys"]["GdprState"] = {{"int", 1}};
         }),
         "\"GdprState\" is not part of"},
        {with([](auto& j) {
             j["keys"]["UserDataBackup/x/1"] = {{"text", "a"}};
         }),
         "is not part of"},
        {with([](auto& j) { j["keys"].erase("GUID"); }), "no player identifier"},
        {with([](auto& j) {
             // The identifier also names the record's key, so one equal to another key of the game
             // would make the two collide.
             j["keys"]["GUID"] = {{"text", "ltk"}};
         }),
         "\"ltk\" is not one the game makes"},
        {with([](auto& j) {
             j["keys"]["GUID"] = {{"text", "../settings"}};
         }),
         "not one the game makes"},
        {with([&](auto& j) { j["keys"].erase(Player); }), "no player record under"},
        {with([&](auto& j) {
             j["keys"][Player] = {{"text", "{\"credits\": \"many\"}"}};
         }),
         "the player record does not read"},
        {with([](auto& j) {
             // 4294967296 is 2^32: cut to 32 bits it would become 0 and look like a valid value.
             j["keys"]["ltk"] = {{"int", 4294967296LL}};
         }),
         "\"ltk\" int is not a 32-bit"},
        {with([](auto& j) {
             j["keys"]["ltk"] = {{"int", 1}, {"text", "1"}};
         }),
         "is not an object with one"},
        {with([](auto& j) {
             j["keys"]["ltk"] = {{"blob", 1}};
         }),
         "unknown type \"blob\""},
        {with([](auto& j) {
             j["keys"]["tlk"] = {{"bytes", "***"}};
         }),
         "bytes is not Base64"},
        {std::string(ProgressArchive::MaxBytes + 1, ' '), "more than a progress file holds"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "nests deeper than a progress file"},
        {R"({"format": "velmo progress", "keys": {"x": ")" + std::string(100'000, '[') + R"("}})",
         "no format version"},
        {with([](auto& j) {
             // 2^64 - 1 does not fit a signed 64-bit number either; read as one it would turn into
             // -1 and pass a 32-bit range test.
             j["keys"]["ltk"] = {{"int", 18446744073709551615ULL}};
         }),
         "\"ltk\" int is not a 32-bit"},
        {with([](auto& j) {
             // Well-formed entries are refused too when their type is not the one the game keeps
             // under that key.
             j["keys"]["ltk"] = {{"text", "9"}};
         }),
         "\"ltk\" holds an int in the game, not text"},
        {with([](auto& j) {
             j["keys"]["ltk"] = {{"float", 1e30}};
         }),
         "\"ltk\" holds an int in the game, not float"},
        {with([](auto& j) {
             // Statistics may be an int or a text, as StorePlayer shows with its two entries, but
             // not a float.
             j["keys"]["stats/levels"] = {{"float", 2.5}};
         }),
         "\"stats/levels\" holds an int or a text in the game, not float"},
        {with([](auto& j) {
             j["keys"]["tlk"] = {{"int", 5}};
         }),
         "\"tlk\" holds a text in the game, not int"},
        {with([&](auto& j) {
             j["keys"][Player] = {{"int", 5}};
         }),
         "holds a text in the game, not int"},
        {with([&](auto& j) {
             // From here the record reads well and its values are judged. Both ends of the range
             // are tried: -20 and -1 below it, 2147483644 above the limit of 1000000 though it
             // fits an int.
             j["keys"][Player] = {{"text", RecordText(Player, 3, -20, "en")}};
         }),
         "the player record's \"credits\" is -20, outside 0 to"},
        {with([&](auto& j) {
             j["keys"][Player] = {{"text", RecordText(Player, -1, 20, "en")}};
         }),
         "the player record's \"progression\" is -1"},
        {with([&](auto& j) {
             j["keys"][Player] = {{"text", RecordText(Player, 2147483644, 20, "en")}};
         }),
         "the player record's \"progression\" is 2147483644, outside 0 to 1000000"},
        {R"({"format": "velmo progress", "version": 1, "keys": {"ltk": {"float": 2e308}}})",
         "the file holds a number out of range"},
        {with([&](auto& j) {
             // 1e30 is valid JSON but fits no int, so the record must fail to read instead of
             // giving an arbitrary number of credits.
             j["keys"][Player] = {{"text", R"({"guid":"x","version":3,"credits":1e30})"}};
         }),
         "the player record does not read"},
    };
    MemorySettingsStore mine;
    StorePlayer(mine);
    // The good file holds 4 here. With 9 in the store, even an import that wrote only part of its
    // keys before failing could show in the snapshot.
    mine.SetInt(PersistedKeys::LevelTries, 9);
    const Snapshot before = SnapshotOf(mine);
    for (const auto& [text, reason] : cases) {
        const auto imported = ProgressArchive::Import(mine, text);
        EXPECT_NE(imported.error.find(reason), std::string::npos)
            << text.substr(0, 200) << "\n gave: " << imported.error;
        // Compared after each case. A backup key left behind by a refused import would count as a
        // change too.
        EXPECT_EQ(SnapshotOf(mine), before) << text.substr(0, 200);
    }
}
