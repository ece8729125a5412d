/*
 * Screening runs each seed through board generation, the item's predicates and, unless the item
 * turns it off, a solution count, stopping at the first failure. For a range, workers claim
 * fixed-size chunks from an atomic counter, screen them without locking and publish each chunk's
 * results under one mutex. The calling thread meanwhile waits and reports progress, then joins the
 * workers and concatenates the chunks in seed order. An accepted limit ends the work early through
 * a shared stop flag.
 */
#include "game/levels/SeedScreening.h"

#include "game/levels/BoardGeneration.h"
#include "game/levels/SolutionCounter.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

using Velmo::Common::LevelDesign::GameDesignDefinition;

namespace {

// Seeds claimed at a time. Counters are published once per chunk, so reported progress moves in
// steps of up to this size.
constexpr std::int64_t ChunkSeeds = 2048;

// The first failing check names the outcome, so the order affects the statistics as well as the
// cost. CheckEnd rejects on true, the next two checks on false.
ScreenOutcome Predicates(const Board& board, const GameDesignDefinition::Item& item) {
    if (!item.ignoreKnownEnd && BoardGeneration::CheckEnd(board)) return ScreenOutcome::knownEnd;
    if (!item.ignoreSimplePath && !BoardGeneration::CheckSimplePath(board)) return ScreenOutcome::simplePath;
    if (!item.ignoreEmptyCheck && !BoardGeneration::CheckEmptyGroup(board, item.maxEmptyGroupSize)) {
        return ScreenOutcome::emptyGroup;
    }
    if (BoardGeneration::EmptyInnerCount(board) < item.minInnerCount) return ScreenOutcome::innerCount;
    return ScreenOutcome::accepted;
}

// Shared by the workers of one range: chunks are handed out in seed order and their results kept
// per chunk, so the output is the same whichever thread screened which chunk.
class ChunkedScreening {
public:
    // The chunk count rounds up: 5000 seeds give (5000 + 2047) / 2048 = 3 chunks, the last holding
    // 904. An empty range gives none, so workers return at once.
    ChunkedScreening(const GameDesignDefinition::Item& item, const ScreenRequest& request)
        : _item(item),
          _request(request),
          _chunks(static_cast<std::size_t>((request.to - request.from + ChunkSeeds - 1) / ChunkSeeds)),
          _done(_chunks.size(), false) {
        _progress.total = request.to - request.from;
    }

    void Work() {
        while (!_stop.load()) {
            const auto chunk = _next.fetch_add(1);
            if (chunk >= _chunks.size()) return;
            std::vector<ScreenResult> accepted;
            std::array<std::int64_t, ScreenOutcomeCount> outcomes{};
            const auto first = _request.from + static_cast<std::int64_t>(chunk) * ChunkSeeds;
            const auto last = std::min(first + ChunkSeeds, _request.to);
            // The seed stays 64-bit because the excluded end may be 2^31, which no 32-bit seed can
            // reach.
            auto seed = first;
            for (; seed < last && !_stop.load(); ++seed) {
                auto result = SeedScreening::Screen(static_cast<std::int32_t>(seed), _item);
                ++outcomes[static_cast<std::size_t>(result.outcome)];
                if (result.outcome == ScreenOutcome::accepted) accepted.push_back(std::move(result));
            }
            // A chunk cut short by the stop flag reports only the seeds it really screened. Its
            // partial results do no harm: the flag is set only once earlier, complete chunks hold
            // enough.
            Finish(chunk, std::move(accepted), outcomes, seed - first);
        }
    }

    // Waits for the workers, reporting progress now and then when asked to.
    void Wait() {
        std::unique_lock lock(_mutex);
        while (_running > 0) {
            if (_request.progress) {
                _changed.wait_for(lock, std::chrono::milliseconds(200));
                const auto progress = _progress;
                // The callback gets a copy and runs unlocked, so a slow one doesn't block workers
                // in Finish.
                lock.unlock();
                _request.progress(progress);
                lock.lock();
            } else {
                _changed.wait(lock);
            }
        }
        // Every worker has ended by now, so this last report carries the final totals.
        if (_request.progress) _request.progress(_progress);
    }

    void WorkerStarted() {
        const std::lock_guard lock(_mutex);
        ++_running;
    }
    void WorkerEnded() {
        const std::lock_guard lock(_mutex);
        --_running;
        _changed.notify_all();
    }

    // Call only after the workers are joined: it moves the results out without locking. The
    // finished prefix can overshoot the limit, for instance 6 + 7 accepted for a limit of 10,
    // hence the trim.
    std::vector<ScreenResult> Results() {
        std::vector<ScreenResult> all;
        for (auto& chunk : _chunks) {
            for (auto& result : chunk) all.push_back(std::move(result));
        }
        if (_request.maxAccepted && all.size() > *_request.maxAccepted) all.resize(*_request.maxAccepted);
        return all;
    }

private:
    void Finish(std::size_t chunk, std::vector<ScreenResult> accepted,
                const std::array<std::int64_t, ScreenOutcomeCount>& outcomes, std::int64_t seeds) {
        const std::lock_guard lock(_mutex);
        _chunks[chunk] = std::move(accepted);
        _done[chunk] = true;
        _progress.screened += seeds;
        for (std::size_t i = 0; i < outcomes.size(); ++i) _progress.outcomes[i] += outcomes[i];
        // Enough once the finished prefix of chunks holds maxAccepted seeds: later chunks
        // cannot come before them.
        while (_prefix < _chunks.size() && _done[_prefix]) _prefixAccepted += _chunks[_prefix++].size();
        if (_request.maxAccepted && _prefixAccepted >= *_request.maxAccepted) _stop.store(true);
    }

    const GameDesignDefinition::Item& _item;
    const ScreenRequest& _request;
    std::vector<std::vector<ScreenResult>> _chunks;
    // Guarded by _mutex even for different chunks, since vector<bool> packs neighbouring flags
    // into shared words.
    std::vector<bool> _done;
    // Chunks below this index are all done. If chunk 1 finishes before chunk 0 it stays 0, then
    // jumps to 2 when chunk 0 arrives.
    std::size_t _prefix = 0;
    std::size_t _prefixAccepted = 0;
    std::atomic<std::size_t> _next{0};
    std::atomic<bool> _stop{false};
    std::mutex _mutex;
    std::condition_variable _changed;
    int _running = 0;
    ScreenProgress _progress;
};

}  // namespace

std::string_view ToString(ScreenOutcome outcome) {
    switch (outcome) {
        case ScreenOutcome::accepted:
            return "accepted";
        case ScreenOutcome::walkFailed:
            return "walk failed";
        case ScreenOutcome::knownEnd:
            return "known end";
        case ScreenOutcome::simplePath:
            return "simple path";
        case ScreenOutcome::emptyGroup:
            return "hole group";
        case ScreenOutcome::innerCount:
            return "inner holes";
        case ScreenOutcome::tooManySolutions:
            return "solutions";
    }
    return "unknown";
}

ScreenResult SeedScreening::Screen(std::int32_t seed, const GameDesignDefinition::Item& item) {
    ScreenResult result;
    result.seed = seed;
    // The outcome still has its default, walkFailed, on this return.
    if (!BoardGeneration::GetBoardArray(seed, item, result.board)) return result;
    result.outcome = Predicates(*result.board, item);
    if (result.outcome != ScreenOutcome::accepted || item.ignoreResolutionTest) return result;
    // A negative limit would become a huge unsigned one in the cast below, so it is settled here.
    if (item.maxSolution < 0) {
        result.outcome = ScreenOutcome::tooManySolutions;
        return result;
    }
    const auto maxSolution = static_cast<UInt128>(item.maxSolution);
    // Counting is capped at maxSolution + 1, enough to tell "too many": with a limit of 3, a board
    // with 50 solutions reports 4.
    const auto count =
        SolutionCounter::Count(*result.board, SolutionCounter::PlayerStart(*result.board), maxSolution);
    result.solutions = count.paths;
    if (count.paths > maxSolution) result.outcome = ScreenOutcome::tooManySolutions;
    return result;
}

std::vector<ScreenResult> SeedScreening::ScreenRange(const GameDesignDefinition::Item& item,
                                                     const ScreenRequest& request) {
    constexpr auto minSeed = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min());
    constexpr auto maxSeed = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max());
    if (request.from < minSeed || request.to > maxSeed + 1 || request.from > request.to) {
        throw std::invalid_argument(
            fmt::format("seed range [{}, {}) is not a range of 32-bit seeds", request.from, request.to));
    }
    // Count throws for such boards, and an exception leaving a worker's thread function would
    // terminate the program, so the width is checked before any thread starts.
    if (!item.ignoreResolutionTest &&
        std::min(item.size.x, item.size.y) > SolutionCounter::MaxFrontierWidth) {
        throw std::invalid_argument(fmt::format("boards of {} are too wide to count", item.size.ToString()));
    }
    ChunkedScreening screening(item, request);
    const int threads = std::max(request.threads, 1);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // Counted before the thread exists; otherwise Wait could see zero running workers and
        // return too early.
        screening.WorkerStarted();
        workers.emplace_back([&screening] {
            screening.Work();
            screening.WorkerEnded();
        });
    }
    screening.Wait();
    // A worker may still be inside WorkerEnded when Wait returns, so joining must come before
    // screening is read or destroyed.
    for (auto& worker : workers) worker.join();
    return screening.Results();
}
