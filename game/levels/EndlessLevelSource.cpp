/*
 * Runs one worker thread that turns queued level indices into stored levels. LevelAt queues
 * through Prefetch, then sleeps until Work has stored its index. One mutex guards queue, results
 * and stop flag, and one condition variable announces changes to them. Results are kept, even
 * empty ones, so no index is generated twice.
 */
#include "game/levels/EndlessLevelSource.h"

#include "game/levels/EndlessLevels.h"

#include <algorithm>

namespace Velmo::Common::LevelDesign {

EndlessLevelSource::EndlessLevelSource(const GameDesign& main, const GameDesignDefinition& definition,
                                       int threads)
    : _main(main), _definition(definition), _threads(std::max(threads, 1)), _worker([this] { Work(); }) {}

EndlessLevelSource::~EndlessLevelSource() {
    {
        // Set under the lock, or the worker could miss it between its check and its sleep.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    // A level being generated is finished first.
    _worker.join();
}

void EndlessLevelSource::Prefetch(std::int32_t levelIndex) {
    const auto length = static_cast<std::int64_t>(_main.levels.size());
    // In 64 bits and within the levels there are: a stored progression may be anything.
    const auto first = std::max<std::int64_t>(levelIndex, length);
    const auto last =
        std::min<std::int64_t>(std::int64_t{levelIndex} + Lookahead, length + EndlessLevels::Count() - 1);
    {
        std::lock_guard lock(_mutex);
        for (auto index = first; index <= last; ++index) {
            if (!_done.contains(static_cast<std::int32_t>(index)))
                _queued.insert(static_cast<std::int32_t>(index));
        }
    }
    _changed.notify_all();
}

std::optional<Level> EndlessLevelSource::LevelAt(std::int32_t levelIndex) {
    const auto length = static_cast<std::int64_t>(_main.levels.size());
    if (levelIndex < length || levelIndex - length >= EndlessLevels::Count()) return std::nullopt;
    // Must come before the lock: Prefetch takes the same mutex, which is not recursive.
    Prefetch(levelIndex);
    std::unique_lock lock(_mutex);
    if (!_changed.wait_for(lock, WaitLimit, [&] { return _done.contains(levelIndex); })) return std::nullopt;
    return _done.at(levelIndex);
}

void EndlessLevelSource::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_queued.empty(); });
        if (_stopping) return;
        // Lowest first: the level the player is about to reach.
        const auto index = *_queued.begin();
        lock.unlock();
        auto level = EndlessLevels::Generate(_main, _definition, index, _threads);
        lock.lock();
        // The index stays queued while it is generated, so a Prefetch meanwhile adds no second
        // run.
        _queued.erase(index);
        _done.emplace(index, level);
        _changed.notify_all();
    }
}

}  // namespace Velmo::Common::LevelDesign
