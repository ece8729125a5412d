#include "game/levels/SolutionCounter.h"

#include "game/levels/BoardGeneration.h"
#include "game/levels/FrontierStateTable.h"
#include "game/levels/MemoryBudget.h"
#include "game/levels/WorkerTeam.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

// Frontier states. Cells are processed row by row over a grid whose rows are the board's
// longer side. Before cell (r, c), plug c is the edge coming in from the left, plug c + 1 the
// edge coming down from above, plugs below c the downward edges of this row's done cells and
// plugs above c + 1 those of the row above. A plug is 0 (no edge), 1 or 2 (the two ends of a
// path piece whose both ends are still open, matched like brackets), or 3 (a piece whose other
// end is already a path end). Bits 62-63 count the path ends placed so far. Joining two open
// ends of one piece would close a cycle and is never allowed, so the only way to finish is two
// "3" plugs meeting (or one ending) at the last playable cell, with nothing else open.
//
// Colouring the cells like a chessboard prunes states early: a path through every cell
// alternates colours, so its two ends have opposite colours on a board with as many cells of
// each, and both lie on the larger colour otherwise. The colours of the ends placed so far
// follow from a state (each piece's colour balance depends on its ends only), so a state whose
// ends cannot fit is dropped as soon as they are placed.
//
// On a board that is its own mirror image (left to right across the frontier), a state at a row
// boundary and its mirror image have the same number of completions, so they are counted as
// one: the smaller key stands for both. A fixed start off the mirror axis breaks the symmetry
// until it has been passed.
namespace {

using Key = FrontierStateTable::Key;

constexpr UInt128 MaxCount = ~UInt128{0};
constexpr int EndsShift = 62;
constexpr Key PlugMask = (Key{1} << EndsShift) - 1;

// Below this many states a step adds its transitions straight into one table on the calling
// thread. Above, the transitions are first sorted into shards of about ShardStates states each,
// so that adding them up stays within the processor's cache, and the shards are shared out
// among the threads.
constexpr std::size_t ParallelStates = std::size_t{1} << 12U;
constexpr std::size_t ShardStates = std::size_t{1} << 11U;
constexpr int MaxShardBits = 12;

struct Entry {
    Key key;
    UInt128 value;
};

// The transitions one thread made for one shard, kept until the shard's owner adds them up.
class EntryBuffer {
public:
    explicit EntryBuffer(MemoryBudget& budget) : _budget(&budget) {}
    EntryBuffer(EntryBuffer&& other) noexcept
        : _budget(other._budget),
          _entries(std::move(other._entries)),
          _bytes(std::exchange(other._bytes, 0)) {}
    EntryBuffer(const EntryBuffer&) = delete;
    EntryBuffer& operator=(const EntryBuffer&) = delete;
    EntryBuffer& operator=(EntryBuffer&&) = delete;
    ~EntryBuffer() { _budget->Release(_bytes); }

    void Push(Key key, UInt128 value) {
        if (_entries.size() == _entries.capacity()) Grow();
        _entries.push_back({key, value});
    }
    void Clear() { _entries.clear(); }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    void Grow() {
        const std::size_t capacity = std::max<std::size_t>(_entries.capacity() * 2, 256);
        const std::size_t bytes = capacity * sizeof(Entry);
        _budget->Reserve(bytes);
        _entries.reserve(capacity);
        _budget->Release(std::exchange(_bytes, bytes));
    }

    MemoryBudget* _budget;
    std::vector<Entry> _entries;
    std::size_t _bytes = 0;
};

int Plug(Key key, int i) {
    return static_cast<int>((key >> (2 * i)) & 3U);
}
Key WithPlug(Key key, int i, int value) {
    return (key & ~(Key{3} << (2 * i))) | (static_cast<Key>(value) << (2 * i));
}
int Ends(Key key) {
    return static_cast<int>(key >> EndsShift);
}
Key WithEnds(Key key, int ends) {
    return (key & PlugMask) | (static_cast<Key>(ends) << EndsShift);
}

// The plug that closes the piece opened (1) at i, skipping "3" plugs.
int MatchRight(Key key, int i) {
    int depth = 0;
    for (int j = i;; ++j) {
        const int p = Plug(key, j);
        depth += p == 1 ? 1 : (p == 2 ? -1 : 0);
        if (depth == 0) return j;
    }
}

// The plug that opens the piece closed (2) at i.
int MatchLeft(Key key, int i) {
    int depth = 0;
    for (int j = i;; --j) {
        const int p = Plug(key, j);
        depth += p == 2 ? 1 : (p == 1 ? -1 : 0);
        if (depth == 0) return j;
    }
}

// The partner of the open end at i (1 or 2).
int Partner(Key key, int i) {
    return Plug(key, i) == 1 ? MatchRight(key, i) : MatchLeft(key, i);
}

// What one thread gathers while it steps states: where its transitions go, and the paths that
// were completed.
struct MemberTally {
    UInt128 completed = 0;
    bool overflowed = false;
};

class FrontierCount {
public:
    FrontierCount(const Board& board, std::optional<IntPair> start, UInt128 cap,
                  const SolutionCounter::Options& options)
        : _cap(cap), _options(options), _budget(options.memoryLimit), _team(std::max(options.threads, 1)) {
        const bool transpose = board.Width() > board.Height();
        _columns = transpose ? board.Height() : board.Width();
        _rows = transpose ? board.Width() : board.Height();
        _playable.resize(static_cast<std::size_t>(_rows) * static_cast<std::size_t>(_columns));
        _balanceAfter.resize(_playable.size());
        int balance = 0;
        for (int r = 0; r < _rows; ++r) {
            for (int c = 0; c < _columns; ++c) {
                const IntPair cell = transpose ? IntPair{r, c} : IntPair{c, r};
                const bool playable = board.at(cell) != BoardGeneration::EmptyValue;
                _playable[Index(r, c)] = playable;
                if (playable) {
                    _lastPlayable = static_cast<int>(Index(r, c));
                    balance += ColourSign(r, c);
                }
                _balanceAfter[Index(r, c)] = balance;
                if (start && cell == *start) _start = static_cast<int>(Index(r, c));
            }
        }
        _target = 2 * balance;
        _freeEnds = start ? 1 : 2;
        if (MirrorSymmetric()) {
            const bool onAxis = _start >= 0 && 2 * (_start % _columns) == _columns - 1;
            _mirrorFrom = _start < 0 || onAxis ? 0 : _start;
        }
        const auto members = static_cast<std::size_t>(_team.Members());
        _current.emplace_back(_budget);
        _buffers.resize(members);
        _tallies.resize(members);
    }

    SolutionCount Run() {
        SolutionCount result;
        // Ends on a board whose colours differ by more than one cell can never fit.
        if (_target < -2 || _target > 2) return result;
        bool overflowed = false;
        _current[0].Add(0, 1, _cap, overflowed);
        for (int r = 0; r < _rows; ++r) {
            for (int c = 0; c < _columns; ++c) {
                StepCell(r, c);
                std::swap(_current, _next);
                if (_options.progress) _options.progress(ProgressAt(r, c));
            }
        }
        UInt128 completed = 0;
        for (const auto& tally : _tallies) {
            overflowed = overflowed || tally.overflowed;
            if (__builtin_add_overflow(completed, tally.completed, &completed)) {
                overflowed = true;
                completed = MaxCount;
            }
            completed = std::min(completed, _cap);
        }
        result.paths = completed;
        result.exceeded = _cap != MaxCount && completed == _cap;
        result.overflow = !result.exceeded && overflowed && completed == MaxCount;
        return result;
    }

private:
    // Adds a transition straight into the next step's shard.
    struct DirectSink {
        FrontierCount& count;
        MemberTally& tally;
        void Add(Key key, UInt128 value) {
            count._next[count.ShardOf(key)].Add(key, value, count._cap, tally.overflowed);
        }
    };
    // Keeps a transition for the shard's owner, so that no two threads write one table.
    struct BufferedSink {
        FrontierCount& count;
        std::vector<EntryBuffer>& buffers;
        MemberTally& tally;
        void Add(Key key, UInt128 value) { buffers[count.ShardOf(key)].Push(key, value); }
    };

    std::size_t Index(int r, int c) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(c);
    }
    bool Playable(int r, int c) const { return r < _rows && c < _columns && _playable[Index(r, c)]; }
    static int ColourSign(int r, int c) { return ((r + c) & 1) == 0 ? 1 : -1; }
    std::size_t ShardOf(Key key) const {
        return _shardBits == 0 ? 0
                               : static_cast<std::size_t>((key * 0xD6E8FEB86659FD93ULL) >> (64 - _shardBits));
    }
    std::size_t States() const {
        std::size_t states = 0;
        for (const auto& table : _current) states += table.Size();
        return states;
    }

    SolutionCounter::Progress ProgressAt(int r, int c) const {
        SolutionCounter::Progress progress;
        progress.row = r;
        progress.rows = _rows;
        progress.column = c;
        progress.columns = _columns;
        progress.states = States();
        progress.bytes = _budget.Used();
        return progress;
    }

    // Sizes the next step's tables and every thread's buffers to the shards of this step.
    void Shard(std::size_t states) {
        _shardBits = states < ParallelStates
                         ? 0
                         : std::min(static_cast<int>(std::bit_width(states / ShardStates)), MaxShardBits);
        const std::size_t shards = std::size_t{1} << static_cast<unsigned>(_shardBits);
        while (_next.size() > shards) _next.pop_back();
        while (_next.size() < shards) _next.emplace_back(_budget);
        if (_shardBits == 0) return;
        for (auto& buffers : _buffers) {
            while (buffers.size() > shards) buffers.pop_back();
            while (buffers.size() < shards) buffers.emplace_back(_budget);
        }
    }

    void StepCell(int r, int c) {
        const auto members = static_cast<std::size_t>(_team.Members());
        Shard(States());
        if (_shardBits == 0) {
            _next[0].Clear();
            DirectSink sink{*this, _tallies[0]};
            for (const auto& table : _current)
                table.ForEach([&](Key key, UInt128 value) { Step(r, c, key, value, sink); });
            return;
        }
        _team.Run([&](int member) {
            const auto m = static_cast<std::size_t>(member);
            auto& buffers = _buffers[m];
            for (auto& buffer : buffers) buffer.Clear();
            BufferedSink sink{*this, buffers, _tallies[m]};
            for (std::size_t shard = m; shard < _current.size(); shard += members) {
                _current[shard].ForEach([&](Key key, UInt128 value) { Step(r, c, key, value, sink); });
            }
        });
        _team.Run([&](int member) {
            const auto m = static_cast<std::size_t>(member);
            for (std::size_t shard = m; shard < _next.size(); shard += members) {
                _next[shard].Clear();
                for (const auto& buffers : _buffers)
                    for (const auto& entry : buffers[shard].Entries())
                        _next[shard].Add(entry.key, entry.value, _cap, _tallies[m].overflowed);
            }
        });
    }

    int EndsPlaced(Key key, int index) const {
        const int ends = Ends(key);
        return ends + (_start >= 0 && _start <= index ? 1 : 0);
    }

    // Whether the ends placed so far, read from the state after cell `index`, can belong to one
    // path through every cell.
    bool EndsFit(Key key, int index) const {
        const int placed = EndsPlaced(key, index);
        if (placed == 0) return true;
        const int next = index + 1;
        const int r = next / _columns;
        const int c = next % _columns;
        int plugs = 0;
        for (int j = 0; j <= _columns; ++j) {
            if (Plug(key, j) == 0) continue;
            plugs += ColourSign(r, j == c ? j + 1 : j);
        }
        const int ends = 2 * _balanceAfter[static_cast<std::size_t>(index)] - plugs;
        if (placed == 2) return ends == _target;
        if (_start > index) return ends + ColourSign(_start / _columns, _start % _columns) == _target;
        return _target - ends == 1 || _target - ends == -1;
    }

    bool MirrorSymmetric() const {
        for (int r = 0; r < _rows; ++r) {
            for (int c = 0; c < _columns / 2; ++c)
                if (_playable[Index(r, c)] != _playable[Index(r, _columns - 1 - c)]) return false;
        }
        return true;
    }

    // A state at the start of a row seen in the mirror: plug j (the downward edge of column
    // j - 1) trades places with plug columns + 1 - j, and each open piece's two ends swap roles.
    Key Mirror(Key key) const {
        Key mirrored = key & ~PlugMask;
        for (int j = 1; j <= _columns; ++j) {
            const int plug = Plug(key, j);
            mirrored = WithPlug(mirrored, _columns + 1 - j, plug == 3 || plug == 0 ? plug : 3 - plug);
        }
        return mirrored;
    }

    template <typename Sink>
    void Emit(int index, int c, Key key, UInt128 value, Sink& sink, bool placedEnd) {
        const bool rowEnd = c == _columns - 1;
        // After a row's last cell its right plug is empty: shift in the next row's left plug.
        if (rowEnd) key = WithEnds((key & PlugMask) << 2, Ends(key));
        if (placedEnd && !EndsFit(key, index)) return;
        if (rowEnd && index >= _mirrorFrom)
            key = std::min(key, Mirror(key));
        sink.Add(key, value);
    }

    // The path closes at this cell: only valid at the last playable cell with nothing else open.
    template <typename Sink>
    void Complete(int index, Key rest, UInt128 value, Sink& sink) {
        if (index != _lastPlayable || (rest & PlugMask) != 0) return;
        auto& tally = sink.tally;
        if (__builtin_add_overflow(tally.completed, value, &tally.completed)) {
            tally.overflowed = true;
            tally.completed = MaxCount;
        }
        tally.completed = std::min(tally.completed, _cap);
    }

    template <typename Sink>
    void Step(int r, int c, Key key, UInt128 value, Sink& sink) {
        const int left = Plug(key, c);
        const int up = Plug(key, c + 1);
        const Key base = WithPlug(WithPlug(key, c, 0), c + 1, 0);
        const int index = static_cast<int>(Index(r, c));
        if (!Playable(r, c)) {
            if (left == 0 && up == 0) Emit(index, c, key, value, sink, false);
            return;
        }
        const bool isStart = index == _start;
        const int ends = Ends(key);
        const bool canEnd = isStart || ends < _freeEnds;
        const Key ended = WithEnds(base, isStart ? ends : ends + 1);
        const bool down = Playable(r + 1, c);
        const bool right = Playable(r, c + 1);

        if (left == 0 && up == 0) {
            if (!isStart && down && right)
                Emit(index, c, WithPlug(WithPlug(base, c, 1), c + 1, 2), value, sink, false);
            if (canEnd && down) Emit(index, c, WithPlug(ended, c, 3), value, sink, true);
            if (canEnd && right) Emit(index, c, WithPlug(ended, c + 1, 3), value, sink, true);
        } else if (left == 0 || up == 0) {
            const int at = left != 0 ? c : c + 1;
            const int plug = left != 0 ? left : up;
            if (!isStart && down) Emit(index, c, WithPlug(base, c, plug), value, sink, false);
            if (!isStart && right) Emit(index, c, WithPlug(base, c + 1, plug), value, sink, false);
            if (!canEnd) return;
            if (plug == 3) {
                Complete(index, ended, value, sink);
            } else {
                Emit(index, c, WithPlug(ended, Partner(key, at), 3), value, sink, true);
            }
        } else if (!isStart) {
            Join(index, c, key, base, left, up, value, sink);
        }
    }

    // Both plugs come in: the cell links two pieces.
    template <typename Sink>
    void Join(int index, int c, Key key, Key base, int left, int up, UInt128 value, Sink& sink) {
        if (left == 3 && up == 3) {
            Complete(index, base, value, sink);
        } else if (left == 3 || up == 3) {
            Emit(index, c, WithPlug(base, Partner(key, left == 3 ? c + 1 : c), 3), value, sink, false);
        } else if (left == 1 && up == 1) {
            Emit(index, c, WithPlug(base, MatchRight(key, c + 1), 1), value, sink, false);
        } else if (left == 2 && up == 2) {
            Emit(index, c, WithPlug(base, MatchLeft(key, c), 2), value, sink, false);
        } else if (left == 2 && up == 1) {
            Emit(index, c, base, value, sink, false);
        }
        // left 1 with up 2 are the two ends of one piece: joining them would close a cycle.
    }

    UInt128 _cap;
    const SolutionCounter::Options& _options;
    MemoryBudget _budget;
    WorkerTeam _team;
    int _rows = 0;
    int _columns = 0;
    std::vector<bool> _playable;
    // Cells of the first colour minus cells of the second among the playable cells up to each.
    std::vector<int> _balanceAfter;
    int _target = 0;
    int _start = -1;
    int _lastPlayable = -1;
    int _freeEnds = 2;
    // This step's shards: 2^bits of them.
    int _shardBits = 0;
    // The cell after which states may stand for their mirror images.
    int _mirrorFrom = std::numeric_limits<int>::max();
    std::vector<FrontierStateTable> _current;
    std::vector<FrontierStateTable> _next;
    // Per thread, per shard of the next step.
    std::vector<std::vector<EntryBuffer>> _buffers;
    std::vector<MemberTally> _tallies;
};

}  // namespace

SolutionCounter::MemoryExceeded::MemoryExceeded(std::size_t memoryLimit)
    : std::runtime_error(fmt::format("too large to count in {} MB", memoryLimit >> 20U)) {}

SolutionCount SolutionCounter::Count(const Board& board, std::optional<IntPair> start,
                                     std::optional<UInt128> cutoff, std::size_t memoryLimit) {
    Options options;
    options.cutoff = cutoff;
    options.memoryLimit = memoryLimit;
    return Count(board, start, options);
}

SolutionCount SolutionCounter::Count(const Board& board, std::optional<IntPair> start,
                                     const Options& options) {
    const auto& cutoff = options.cutoff;
    if (start && (!board.Contains(*start) || board.at(*start) == BoardGeneration::EmptyValue)) {
        throw std::invalid_argument(
            fmt::format("start {} is not a playable cell of the board", start->ToString()));
    }
    if (std::min(board.Width(), board.Height()) > MaxFrontierWidth) {
        throw std::invalid_argument(fmt::format("a {}x{} board is too wide to count (narrower side above {})",
                                                board.Width(), board.Height(), MaxFrontierWidth));
    }
    const auto playable = board.Cells().size() - static_cast<std::size_t>(BoardGeneration::EmptyCount(board));
    const UInt128 cap = cutoff && *cutoff != MaxCount ? *cutoff + 1 : MaxCount;
    if (playable <= 1) {
        SolutionCount result;
        result.paths = std::min<UInt128>(playable, cap);
        result.exceeded = cutoff && result.paths > *cutoff;
        return result;
    }
    try {
        return FrontierCount(board, start, cap, options).Run();
    } catch (const MemoryBudget::Exhausted&) {
        throw MemoryExceeded(options.memoryLimit);
    }
}

std::optional<IntPair> SolutionCounter::PlayerStart(const Board& board) {
    std::optional<IntPair> start;
    std::optional<IntPair> only;
    int playable = 0;
    for (std::int32_t x = 0; x < board.Width(); ++x) {
        for (std::int32_t y = 0; y < board.Height(); ++y) {
            const auto value = board.at(x, y);
            if (value == BoardGeneration::EmptyValue) continue;
            ++playable;
            only = IntPair{x, y};
            if (value != BoardGeneration::StartValue) continue;
            if (start) return std::nullopt;
            start = IntPair{x, y};
        }
    }
    if (!start && playable == 1) return only;
    return start;
}
