/*
 * Fixes the stored text form of a player record and the way older or damaged records are handled.
 * Reading and migrating are separate steps: JsonText::Read turns text into a UserData or throws
 * with the cause, and VersionUpdate then brings the record to the current version in memory.
 * Fixture files stand for records of several versions and for damaged ones, and the parameter
 * tables pair each file with the expected result.
 */
#include "core/storage/JsonText.h"
#include "game/user/UserData.h"
#include "tests/features/user/UserTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using ::testing::HasSubstr;
using UserTest::ReadFixture;
using Velmo::Common::JsonText;
using Velmo::Common::User::UserData;

namespace {

// Sets all nine members to values other than zero, so a member lost in writing or reading shows up
// in the comparison. The credits are the largest 32-bit int, and dailyPuzzleDone is above 2^53,
// where a detour through a double would lose the final 1.
UserData FullRecord() {
    UserData data;
    data.guid = "3d0c9c55-9b0e-4a59-8f61-5b2f0d6c1e7a";
    data.version = 3;
    data.progression = 140;
    data.credits = 2147483647;
    data.language = "pt";
    data.hintUsed = 6;
    data.dailyPuzzleDone = 638'500'000'000'000'001;
    data.dailyPuzzleId = 17;
    data.dailyPuzzleHintUsed = 2;
    return data;
}

TEST(RecordFormat, ARecordIsJsonWithItsMembersByNameAndReadsBackUnchanged) {
    const auto data = FullRecord();
    const auto text = JsonText::Write(data);
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json.at("guid"), data.guid);
    EXPECT_EQ(json.at("dailyPuzzleDone"), data.dailyPuzzleDone);
    // A member added to or dropped from the written form changes this count, even if the round
    // trip below still succeeds.
    EXPECT_EQ(json.size(), 9u);
    EXPECT_EQ(JsonText::Read<UserData>(text), data);
}

// Reading alone does not migrate: the version stays 1 or 4 as stored, and an absent
// dailyPuzzleDone is 0 here, while VersionUpdate later makes it -1.
TEST(RecordFormat, MembersAnOlderRecordLacksReadAsZeroAndUnknownOnesAreIgnored) {
    const auto v1 = JsonText::Read<UserData>(ReadFixture("v1.json"));
    EXPECT_EQ(v1.version, 1);
    EXPECT_EQ(v1.credits, 40);
    EXPECT_EQ(v1.dailyPuzzleDone, 0);
    EXPECT_EQ(v1.dailyPuzzleId, 0);
    EXPECT_EQ(v1.dailyPuzzleHintUsed, 0);

    const auto later = JsonText::Read<UserData>(ReadFixture("v4_later.json"));
    EXPECT_EQ(later.version, 4);
    EXPECT_EQ(later.progression, 80);
}

// The cause is a piece of the exception's message, so the rest of the wording may change without
// breaking the test.
struct Damaged {
    const char* fixture;
    const char* cause;
};

class DamagedRecord : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedRecord, DoesNotReadAsARecordAndSaysWhy) {
    try {
        // The result is dropped on purpose: only the exception counts, and reaching the next
        // statement is the failure.
        JsonText::Read<UserData>(ReadFixture(std::string("damaged/") + GetParam().fixture));
        FAIL() << "read as a record";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().cause));
    }
}

// The first three are not JSON at all; the others parse but break a rule on a member or on the
// outer type. For example, 3000000000 is an integer but exceeds 2147483647, the largest int, so it
// is refused instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, DamagedRecord,
    ::testing::Values(Damaged{"truncated.json", "parse error"}, Damaged{"not_json.txt", "parse error"},
                      Damaged{"binary.bin", "parse error"},
                      Damaged{"credits_text.json", "\"credits\" is string instead of an integer"},
                      Damaged{"guid_number.json", "\"guid\" is number instead of a text"},
                      Damaged{"credits_out_of_range.json", "\"credits\" = 3000000000 is out of range"},
                      Damaged{"progression_fraction.json", "\"progression\" is number instead of an integer"},
                      Damaged{"daily_null.json", "\"dailyPuzzleDone\" is null instead of an integer"},
                      Damaged{"array.json", "the record is array instead of an object"}));

// The expected state after VersionUpdate; `changed` is its return value, which tells the caller
// whether the record was altered.
struct Migration {
    const char* fixture;
    int hintUsed;
    std::int64_t dailyPuzzleDone;
    int dailyPuzzleId;
    int dailyPuzzleHintUsed;
    bool changed;
};

class VersionUpdate : public ::testing::TestWithParam<Migration> {};

// The identifier, progression, credits and language must come through untouched, hence the copy
// taken before. The second call must return false, so migrating a record again does nothing.
TEST_P(VersionUpdate, BringsTheRecordToVersionThreeKeepingWhatItsVersionHad) {
    const auto& expected = GetParam();
    auto data = JsonText::Read<UserData>(ReadFixture(expected.fixture));
    const auto before = data;
    EXPECT_EQ(data.VersionUpdate(), expected.changed);
    EXPECT_EQ(data.version, UserData::CurrentVersion);
    EXPECT_EQ(data.hintUsed, expected.hintUsed);
    EXPECT_EQ(data.dailyPuzzleDone, expected.dailyPuzzleDone);
    EXPECT_EQ(data.dailyPuzzleId, expected.dailyPuzzleId);
    EXPECT_EQ(data.dailyPuzzleHintUsed, expected.dailyPuzzleHintUsed);
    EXPECT_EQ(data.guid, before.guid);
    EXPECT_EQ(data.progression, before.progression);
    EXPECT_EQ(data.credits, before.credits);
    EXPECT_EQ(data.language, before.language);
    EXPECT_FALSE(data.VersionUpdate());
}

// For v1.json dailyPuzzleDone goes from 0, as read, to -1. A version 3 record is left alone and
// reports no change, while a version 4 record is brought down to 3 and counts as changed.
INSTANTIATE_TEST_SUITE_P(Fixtures, VersionUpdate,
                         ::testing::Values(Migration{"v1.json", 0, -1, 0, 0, true},
                                           Migration{"v2.json", 2, -1, 0, 0, true},
                                           Migration{"no_version.json", 1, -1, 0, 0, true},
                                           Migration{"v3.json", 4, 638412345678901234, 9, 1, false},
                                           Migration{"v4_later.json", 1, -1, 3, 2, true}));

}  // namespace
