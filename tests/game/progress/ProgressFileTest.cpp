/*
 * Checks the two ways an export of the player's progress can go wrong: a typed name read as a
 * different path, and a write that destroys something which is not an earlier export. A typed text
 * becomes a path through FromTyped. OverwriteProblem and ExportProblem then judge that path,
 * WriteWhole puts the text there and Load reads it back. The functions that judge or write answer
 * with a text, and an empty one means there is no objection. Real files, links and a FIFO in a
 * temporary folder serve as targets.
 */
#include "game/progress/ProgressFile.h"

#include "core/storage/JsonText.h"
#include "engine/store/MemorySettingsStore.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/UserData.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

using Velmo::Common::ProgressArchive;
using Velmo::Common::ProgressFile;

TEST(ProgressFile, TakesAFileNameAsPlayersTypeOrDropIt) {
    // The tilde cases need a known home folder, so HOME is fixed here instead of being taken from
    // the machine that runs the test.
    Velmo::Testing::ScopedEnvironment home("HOME", "/home/ana");
    struct Case {
        const char* typed;
        const char* path;
    };
    // Only a bare ~ or a leading ~/ stands for HOME, so "~ana/x.json" stays as typed. In a file
    // URL %20 becomes a space, but the % in "100%.json" has no two hex digits after it and is
    // kept.
    const Case cases[] = {
        {"  /tmp/progress.json \n", "/tmp/progress.json"},
        {"\"/tmp/my progress.json\"", "/tmp/my progress.json"},
        {"'relative.json'", "relative.json"},
        {"~/velmo-progress.json", "/home/ana/velmo-progress.json"},
        {"~", "/home/ana"},
        {"~ana/x.json", "~ana/x.json"},
        {"file:///tmp/my%20progress.json", "/tmp/my progress.json"},
        {"file://localhost/tmp/a.json", "/tmp/a.json"},
        {"file:///tmp/100%.json", "/tmp/100%.json"},
        {"   ", ""},
        {"\"\"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ProgressFile::FromTyped(c.typed), std::filesystem::path(c.path));
    }
}

TEST(ProgressFile, AnExportIsWrittenWholeAndOnlyOverAnEarlierExport) {
    Velmo::Testing::TempDir dir;
    Velmo::Engine::MemorySettingsStore store;
    Velmo::Common::User::UserData record;
    record.guid = "player-1";
    record.version = Velmo::Common::User::UserData::CurrentVersion;
    store.SetString(Velmo::Common::PersistedKeys::Guid, record.guid);
    store.SetString(record.guid, Velmo::Common::JsonText::Write(record));
    const std::string text = ProgressArchive::Export(store);
    const auto file = dir.Path() / "progress.json";

    EXPECT_EQ(ProgressFile::OverwriteProblem(file), "") << "a free name";
    ASSERT_EQ(ProgressFile::WriteWhole(file, text), "");
    // The text goes through a neighbour with the suffix .partial, and a finished write must leave
    // none of it behind.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "progress.json.partial"));
    const auto loaded = ProgressFile::Load(file);
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    EXPECT_EQ(loaded.text, text);
    EXPECT_EQ(ProgressFile::OverwriteProblem(file), "") << "an earlier export";

    const auto notes = dir.Path() / "notes.txt";
    // A regular file whose content is not an export is protected too, so the answer depends on
    // what the file holds and not just on its kind.
    Velmo::Testing::WriteBytes(notes, "shopping list");
    EXPECT_NE(ProgressFile::OverwriteProblem(notes), "");
    EXPECT_EQ(ProgressFile::OverwriteProblem(dir.Path()), "it is a folder");
    EXPECT_EQ(ProgressFile::WriteWhole(dir.Path(), text), "it is a folder");
    // A missing parent folder is reported, not created.
    EXPECT_NE(ProgressFile::WriteWhole(dir.Path() / "missing" / "progress.json", text), "");
    EXPECT_FALSE(ProgressFile::Load(notes).Ok());
}

TEST(ProgressFile, AnExportNeverReplacesALinkADeviceAFifoOrTheGamesOwnFiles) {
    Velmo::Testing::TempDir dir;
    const auto data = dir.Path() / "data";
    std::filesystem::create_directory(data);
    Velmo::Testing::WriteBytes(data / "settings.sqlite3", "the saved game");
    Velmo::Testing::WriteBytes(dir.Path() / "earlier.json", "kept");
    std::filesystem::create_symlink(dir.Path() / "earlier.json", dir.Path() / "link.json");
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo.json").c_str(), 0600), 0);
    // The link's target does not exist, so opening the partial name without care would create
    // elsewhere.json.
    std::filesystem::create_symlink(dir.Path() / "elsewhere.json", dir.Path() / "out.json.partial");
    struct Case {
        std::filesystem::path file;
        const char* problem;
    };
    const Case cases[] = {
        {dir.Path() / "link.json", "it is a symbolic link"},
        {dir.Path() / "fifo.json", "it is a FIFO"},
        {"/dev/null", "it is a character device"},
        {data / "settings.sqlite3", "it lies in the game's data folder"},
        {data / "new.json", "it lies in the game's data folder"},
        {dir.Path() / "." / "data" / ".." / "data" / "x.json", "it lies in the game's data folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        // A search instead of an exact match lets the message say more than the kind of problem.
        EXPECT_NE(ProgressFile::ExportProblem(c.file, data).find(c.problem), std::string::npos)
            << ProgressFile::ExportProblem(c.file, data);
    }
    EXPECT_EQ(ProgressFile::ExportProblem(dir.Path() / "free.json", data), "");
    // WriteWhole refuses links and FIFOs by itself, so a caller that skipped ExportProblem still
    // cannot write into them.
    EXPECT_EQ(ProgressFile::WriteWhole(dir.Path() / "link.json", "x"), "it is a symbolic link");
    EXPECT_EQ(ProgressFile::WriteWhole(dir.Path() / "fifo.json", "x"), "it is a FIFO");
    EXPECT_NE(ProgressFile::WriteWhole(dir.Path() / "out.json", "x"), "");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "elsewhere.json")) << "written through a link";
    EXPECT_EQ(Velmo::Testing::ReadBytes(dir.Path() / "earlier.json"), "kept");
}
