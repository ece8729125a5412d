// Generates the levels past the shipped list ahead of play on a worker thread, so the level loop
// finds the next board screened already. Asked from the main thread only; Level blocks only when
// the worker has not reached the level yet.
#pragma once

#include "game/levels/GameDesign.h"
#include "game/levels/GameDesignDefinition.h"
#include "game/levels/Level.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace Velmo::Common::LevelDesign {

class EndlessLevelSource {
public:
    // Levels generated ahead of the one asked for.
    static constexpr std::int32_t Lookahead = 3;
    // The longest LevelAt waits for the worker: far above a level's screening, and the frame
    // thread never hangs on it.
    static constexpr std::chrono::seconds WaitLimit{60};

    // Both assets must outlive the source. `threads` screen each level.
    EndlessLevelSource(const GameDesign& main, const GameDesignDefinition& definition, int threads);
    ~EndlessLevelSource();
    EndlessLevelSource(const EndlessLevelSource&) = delete;
    EndlessLevelSource& operator=(const EndlessLevelSource&) = delete;

    // Queues `levelIndex` and the Lookahead levels after it, from the list's end on.
    void Prefetch(std::int32_t levelIndex);
    // The generated level (see EndlessLevels::Generate), waiting for the worker if need be (at most
    // WaitLimit); nullopt past the levels that can be generated.
    std::optional<Level> LevelAt(std::int32_t levelIndex);

private:
    void Work();

    const GameDesign& _main;
    const GameDesignDefinition& _definition;
    const int _threads;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::set<std::int32_t> _queued;
    std::map<std::int32_t, std::optional<Level>> _done;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace Velmo::Common::LevelDesign
