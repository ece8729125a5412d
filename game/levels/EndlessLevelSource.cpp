/*
 * Runs level generation on one worker thread that takes indices from an ordered queue and stores
 * the results in a map. One mutex guards both containers and the stop flag. One condition variable
 * serves both directions: it wakes the worker for new work and a waiting caller for a finished
 * level.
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
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // The worker looks at _stopping only between levels, so the join can last as long as the
    // generation under way.
    _changed.notify_all();
    _worker.join();
}

void EndlessLevelSource::Prefetch(std::int32_t levelIndex) {
    const auto first = std::max(levelIndex, static_cast<std::int32_t>(_main.levels.size()));
    {
        std::lock_guard lock(_mutex);
        for (auto index = first; index <= levelIndex + Lookahead; ++index) {
            if (!_done.contains(index)) _queued.insert(index);
        }
    }
    _changed.notify_all();
}

std::optional<Level> EndlessLevelSource::LevelAt(std::int32_t levelIndex) {
    if (levelIndex < static_cast<std::int32_t>(_main.levels.size())) return std::nullopt;
    Prefetch(levelIndex);
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _done.contains(levelIndex); });
    return _done.at(levelIndex);
}

void EndlessLevelSource::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_queued.empty(); });
        if (_stopping) return;
        // Lowest first: the level the player is about to reach.
        const auto index = *_queued.begin();
        // Generation runs unlocked so that callers can queue meanwhile; the index stays in _queued
        // until its result is stored, so a repeated request does not start it again.
        lock.unlock();
        auto level = EndlessLevels::Generate(_main, _definition, index, _threads);
        lock.lock();
        _queued.erase(index);
        // An empty result is stored as well, so a failed index still ends the wait and is not
        // retried.
        _done.emplace(index, level);
        _changed.notify_all();
    }
}

}  // namespace Velmo::Common::LevelDesign
