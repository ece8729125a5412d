// The cost of one committed change of the player record on the SQLite settings store, against
// the floor any durable write pays: writing the same bytes to a file and flushing it; and what
// the frame thread alone pays for a change. Both run in
// one folder on the same disk: $VELMO_BENCH_DIR, else a fresh folder under the build's temp dir.
#include "core/config/ApplicationConfig.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "engine/log/Log.h"
#include "engine/store/SqliteSettingsStore.h"
#include "game/user/CreditLedger.h"
#include "game/user/User.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Velmo::Common::PlayerPrefsStream;

class BenchFolder {
public:
    BenchFolder() {
        const char* chosen = std::getenv("VELMO_BENCH_DIR");
        const auto parent =
            chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(parent);
        std::string pattern = (parent / "velmo-user-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed in " + parent.string());
        _path = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

struct Player {
    BenchFolder folder;
    Velmo::Engine::SqliteSettingsStore store{folder.Path()};
    Velmo::Common::PlayerPrefsStream prefs{store};
    // Each credit is announced on it once saved, as in the game.
    Velmo::Common::User::CreditLedger ledger;
    Velmo::Engine::Localization localization{std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n"};
    std::unique_ptr<Velmo::Common::User::User> user;

    Player() {
        Velmo::Common::ApplicationConfig config;
        config.startingCredits = 25;
        user = std::make_unique<Velmo::Common::User::User>(config, localization);
    }
};

// One change of the record made durable: the change and hand-over on the calling thread, the
// commit on the store's writer thread; the CPU of both threads counts.
void BM_RecordCommit(benchmark::State& state) {
    Player player;
    Velmo::Engine::LogCapture log;
    for (auto _ : state) {
        player.user->CreditRewardReceived(1);
        if (!player.store.Flush(std::chrono::seconds(10))) state.SkipWithError("the commit did not finish");
    }
    if (log.Contains(Velmo::Engine::LogLevel::Error, "")) state.SkipWithError(log.AllText().c_str());
}
BENCHMARK(BM_RecordCommit)->UseRealTime()->MeasureProcessCPUTime();

// What a frame pays for a change of the record: serializing it and handing it to the writer.
void BM_RecordHandOver(benchmark::State& state) {
    Player player;
    Velmo::Engine::LogCapture log;
    for (auto _ : state) player.user->CreditRewardReceived(1);
    player.store.Flush(std::chrono::seconds(10));
    if (log.Contains(Velmo::Engine::LogLevel::Error, "")) state.SkipWithError(log.AllText().c_str());
}
BENCHMARK(BM_RecordHandOver);

void BM_WriteFsyncBaseline(benchmark::State& state) {
    Player player;
    const auto bytes = player.store.GetString(player.user->Guid());
    const auto path = player.folder.Path() / "baseline.json";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        state.SkipWithError("cannot create the baseline file");
        return;
    }
    for (auto _ : state) {
        if (::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0) {
            state.SkipWithError("write or fsync failed");
            break;
        }
    }
    ::close(fd);
}
BENCHMARK(BM_WriteFsyncBaseline)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
