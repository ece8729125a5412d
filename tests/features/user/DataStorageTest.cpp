/*
 * Checks that records survive a trip to a file or to the preferences store, and how each route
 * reports trouble. Saving to a file throws, while loading from one logs a warning and returns
 * nothing. Saving to the store returns whether it was committed, and loading from it gives a state
 * along with the value. The file tests share one static folder setting, which the fixture points
 * at a temporary folder.
 */
#include "core/storage/DataStorage.h"
#include "engine/log/Log.h"
#include "game/user/UserData.h"
#include "tests/features/user/UserTestSupport.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Velmo::Common;
using ::testing::HasSubstr;
using Velmo::Common::User::UserData;
using Velmo::Engine::LogCapture;
using Velmo::Engine::LogLevel;
using Velmo::Testing::ReadBytes;
using Velmo::Testing::TempDir;
using Velmo::Testing::WriteBytes;

namespace {

// The folder setting is static and would outlast a test, so the destructor clears it. The
// temporary folder is a member and therefore exists before the constructor body reads its path.
class DataStorageTest : public UserTest::PrefsTest {
protected:
    DataStorageTest() { DataStorage::SAVING_LOCATION = _dir.Path(); }
    ~DataStorageTest() override { DataStorage::SAVING_LOCATION.clear(); }

    const std::filesystem::path& Dir() const { return _dir.Path(); }

    static UserData Record() {
        UserData data;
        data.guid = "a2c4e6f8-0000-4000-8000-000000000001";
        data.version = 3;
        data.credits = 12;
        data.language = "en";
        data.dailyPuzzleDone = -1;
        return data;
    }

private:
    TempDir _dir;
};

TEST_F(DataStorageTest, FilesAreNamedAfterTheFolderTheNameAndTheMethod) {
    EXPECT_EQ(DataStorage::FilePath("profile", StorageMethod::Json), Dir() / "profile.json");
    EXPECT_EQ(DataStorage::FilePath("profile", StorageMethod::Xml), Dir() / "profile.xml");
    EXPECT_EQ(DataStorage::FilePath("profile", StorageMethod::Binary), Dir() / "profile.binary");
}

TEST_F(DataStorageTest, AJsonFileIsPrettyPrintedReplacedWholeAndReadBack) {
    auto data = Record();
    DataStorage::SaveToFile("profile", data, StorageMethod::Json);
    // The second save differs in one field, so the checks below can tell a replaced file from one
    // left as it was.
    data.credits = 13;
    DataStorage::SaveToFile("profile", data, StorageMethod::Json);

    const auto text = ReadBytes(Dir() / "profile.json");
    // The match includes the line breaks and the indent of four spaces, so it fails if the file is
    // written on a single line.
    EXPECT_THAT(text, HasSubstr("\n    \"credits\": 13,\n"));
    EXPECT_EQ(DataStorage::LoadFromFile<UserData>("profile", StorageMethod::Json), data);
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(Dir()), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left beside it";
}

TEST_F(DataStorageTest, AFileThatCannotBeReadGivesNothingAndAWarning) {
    WriteBytes(Dir() / "damaged.json", "{\"credits\": ");
    // This is valid JSON with text where a number belongs, so it gets past the parser and fails
    // only when the record is filled.
    WriteBytes(Dir() / "other.json", "{\"credits\": \"many\"}");
    struct Case {
        const char* name;
        StorageMethod method;
        const char* cause;
    };
    // "missing" has no file at all, and StorageMethod{7} lies outside the named methods. Each must
    // give a warning with its own cause instead of an exception.
    for (const auto& [name, method, cause] :
         {Case{"missing", StorageMethod::Json, "No such file or directory"},
          Case{"damaged", StorageMethod::Json, "parse error"},
          Case{"other", StorageMethod::Json, "instead of an integer"},
          Case{"profile", StorageMethod::Xml, "the xml method is not supported"},
          Case{"profile", StorageMethod::Binary, "the binary method is not supported"},
          Case{"profile", StorageMethod{7}, "unknown storage method 7"}}) {
        // A new capture for each case, so the count of one line covers that load alone.
        LogCapture log;
        EXPECT_FALSE(DataStorage::LoadFromFile<UserData>(name, method).has_value()) << name;
        ASSERT_EQ(log.Lines().size(), 1u) << log.AllText();
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_THAT(log.Lines()[0].text, HasSubstr("File reading error: "));
        EXPECT_THAT(log.Lines()[0].text, HasSubstr(cause));
    }
}

TEST_F(DataStorageTest, WriteErrorsReachTheCaller) {
    EXPECT_THROW(DataStorage::SaveToFile("profile", Record(), StorageMethod::Xml), DataStorageError);
    EXPECT_THROW(DataStorage::SaveToFile("profile", Record(), StorageMethod::Binary), DataStorageError);
    WriteBytes(Dir() / "file", "not a folder");
    // The location is now an ordinary file, so no file can be created beneath it and the save has
    // to fail.
    DataStorage::SAVING_LOCATION = Dir() / "file";
    EXPECT_THROW(DataStorage::SaveToFile("profile", Record(), StorageMethod::Json), DataStorageError);
}

TEST_F(DataStorageTest, ARecordUnderAKeyIsCommittedAndReadsBackWithItsState) {
    ASSERT_TRUE(DataStorage::SaveToPrefs("key", Record()));
    // Compares the committed copy with the live one, which shows that saving also commits and does
    // not just set the value.
    EXPECT_EQ(store.Saved().GetString("key", ""), store.GetString("key"));
    auto loaded = DataStorage::LoadFromPrefs<UserData>("key");
    EXPECT_EQ(loaded.state, StoredRecord<UserData>::State::Loaded);
    EXPECT_EQ(loaded.value, Record());

    EXPECT_EQ(DataStorage::LoadFromPrefs<UserData>("absent").state, StoredRecord<UserData>::State::Absent);
    store.SetString("empty", "");
    EXPECT_EQ(DataStorage::LoadFromPrefs<UserData>("empty").state, StoredRecord<UserData>::State::Absent);

    store.SetString("damaged", "{\"guid\":");
    const auto damaged = DataStorage::LoadFromPrefs<UserData>("damaged");
    EXPECT_EQ(damaged.state, StoredRecord<UserData>::State::Unreadable);
    // An unreadable record hands back its raw text and the parser's message, so a caller can tell
    // damage from absence and still has the stored text.
    EXPECT_EQ(damaged.bytes, "{\"guid\":");
    EXPECT_THAT(damaged.error, HasSubstr("parse error"));
}

TEST_F(DataStorageTest, ARecordThatCannotBeCommittedReportsFailure) {
    // Makes the store's commit fail. The caller then gets false and an error in the log, not an
    // exception as with files.
    store.SetSaveFails(true);
    LogCapture log;
    EXPECT_FALSE(DataStorage::SaveToPrefs("key", Record()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Saving the record under \"key\" failed"));
}

}  // namespace
