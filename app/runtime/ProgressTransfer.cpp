/*
 * Copies a player's progress between the saved game of a data folder and a separate file. Both
 * directions open their own settings store on the folder for the length of the call, which is why
 * GameRuntime drops its composition before it imports. A step that fails logs its reason and ends
 * the call with a code, and an import counts as done only after the store has flushed.
 */
#include "app/runtime/ProgressTransfer.h"

#include "engine/io/BoundedFileReader.h"
#include "engine/log/Log.h"
#include "engine/store/SqliteSettingsStore.h"
#include "game/progress/ProgressArchive.h"
#include "game/progress/ProgressFile.h"
#include "game/storage/PersistedKeys.h"

#include <chrono>
#include <string>
#include <system_error>

using Velmo::Common::ProgressArchive;
using Velmo::Common::ProgressFile;
using Velmo::Engine::Log;

namespace ProgressTransfer {

namespace {

constexpr int Failed = 1;
constexpr int Refused = 2;
constexpr std::chrono::seconds SaveWait{10};

// The store of the folder, or why it cannot be used: a transfer never starts a new save over one
// that does not open.
bool Usable(const Velmo::Engine::SqliteSettingsStore& store, bool writing) {
    const auto status = store.Status();
    // A folder with no file yet is usable and reads as an empty save; a file that was found but is
    // not the one in use did not open. Writing also needs an Ok status.
    const bool readable = store.IsOnDisk() || !store.FoundFile();
    if (readable && (!writing || status.Ok())) return true;
    Log::Error("cannot use the saved game {}: {}", store.FilePath().string(), status.reason);
    return false;
}

}  // namespace

int Export(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
    std::error_code error;
    // Asked before a store is opened on the folder. An error while looking counts as no saved game
    // too, since exists then returns false.
    if (!std::filesystem::exists(dataDir / Velmo::Engine::SqliteSettingsStore::FileName, error)) {
        Log::Error("{} holds no saved game: there is no progress to export", dataDir.string());
        return Refused;
    }
    if (const std::string problem = ProgressFile::ExportProblem(file, dataDir); !problem.empty()) {
        Log::Error("cannot export the progress to {}: {}", file.string(), problem);
        return Refused;
    }
    Velmo::Engine::SqliteSettingsStore store(dataDir);
    if (!Usable(store, false)) return Failed;
    if (!store.HasKey(Velmo::Common::PersistedKeys::Guid)) {
        Log::Error("the saved game in {} has no player yet: there is no progress to export",
                   dataDir.string());
        return Refused;
    }
    if (const std::string error = ProgressFile::WriteWhole(file, ProgressArchive::Export(store));
        !error.empty()) {
        Log::Error("cannot write the progress to {}: {}", file.string(), error);
        return Failed;
    }
    Log::Info("progress of {} written to {}", dataDir.string(), file.string());
    return 0;
}

Outcome ImportFile(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
    // Read before the store is opened, so an unreadable or oversized file ends the import without
    // touching the data folder.
    const auto read = Velmo::Engine::BoundedFileReader::Read(file, ProgressArchive::MaxBytes);
    if (!read.Ok()) {
        Log::Error("cannot import the progress: {}", read.error);
        return {Refused, read.error, {}};
    }
    Velmo::Engine::SqliteSettingsStore store(dataDir);
    if (!Usable(store, true)) return {Failed, store.Status().reason, {}};
    auto imported = ProgressArchive::Import(store, read.text);
    if (!imported.error.empty()) {
        Log::Error("{} is refused, nothing was changed: {}", file.string(), imported.error);
        return {Refused, std::move(imported.error), {}};
    }
    // Without a flush that succeeds within the ten seconds, the import is reported as failed, even
    // though the archive itself was accepted.
    if (!store.Flush(SaveWait)) {
        Log::Error("the imported progress could not be saved in {}: {}", dataDir.string(),
                   store.Status().reason);
        return {Failed, store.Status().reason, {}};
    }
    Log::Info("progress imported from {}; the previous progress is kept under \"{}\"", file.string(),
              imported.backupKey);
    return {0, {}, std::move(imported.backupKey)};
}

// The reason and the backup key are dropped here, as ImportFile has already logged them.
int Import(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
    return ImportFile(dataDir, file).code;
}

}  // namespace ProgressTransfer
