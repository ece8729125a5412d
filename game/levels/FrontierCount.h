// One frontier ("broken profile") count of a board's solutions, one cell at a time, its states
// split into shards shared out among a team of threads. `Counts` (FrontierCounts.h) says how the
// numbers of partial paths add up; SolutionCounter is the way in.
#pragma once

#include "game/levels/Board.h"
#include "game/levels/BoardGeneration.h"
#include "game/levels/FrontierStateTable.h"
#include "game/levels/IntPair.h"
#include "game/levels/MemoryBudget.h"
#include "game/levels/WorkerTeam.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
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
//
// A step that has room to spare is taken in one round, each next table sized at once and filled
// while it stays in the cache. Past that, each step keeps its states once: the current step's
// shards are freed as soon as their transitions have been added into the next step's, and the
// transitions wait in per-thread buffers for one round of shards only, so a step holds little
// more than its own states.
template <typename Counts>
class FrontierCount {
public:
    using Key = std::uint64_t;
    using Value = typename Counts::Value;
    using Table = FrontierStateTable<Counts>;

    // Where the count stands after a cell: the cell, the states and the bytes they take.
    using Progress = std::function<void(int row, int rows, int column, int columns, std::size_t states,
                                        std::size_t bytes)>;

    FrontierCount(const Board& board, std::optional<IntPair> start, const Counts& counts,
                  std::size_t memoryLimit, int threads, Progress progress)
        : _progress(std::move(progress)), _budget(memoryLimit), _team(std::max(threads, 1)) {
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
        _counts.assign(members, counts);
        _completed.assign(members, Value{});
        _current.emplace_back(_budget);
        for (std::size_t m = 0; m < members; ++m) _buffers.emplace_back(_budget);
    }

    // The number of paths, added up as `Counts` adds. Throws MemoryBudget::Exhausted.
    Value Run() {
        // Ends on a board whose colours differ by more than one cell can never fit.
        if (_target < -2 || _target > 2) return Value{};
        _current[0].Add(0, _counts[0].One(), _counts[0]);
        for (int r = 0; r < _rows; ++r) {
            for (int c = 0; c < _columns; ++c) {
                StepCell(r, c);
                std::swap(_current, _next);
                if (_progress) _progress(r, _rows, c, _columns, States(), _budget.Used());
            }
        }
        Value completed{};
        for (const auto& member : _completed) _counts[0].AddTo(completed, member);
        return completed;
    }

    // Every thread's counts, as they were left (SaturatingCounts tells of an overflow).
    const std::vector<Counts>& MemberCounts() const { return _counts; }

private:
    static constexpr int EndsShift = 62;
    static constexpr Key PlugMask = (Key{1} << EndsShift) - 1;

    // Below this many states a step adds its transitions straight into one table on the calling
    // thread. Above, the transitions are first sorted into shards of about ShardStates states
    // each, so that adding them up stays within the processor's cache, and the shards are shared
    // out among the threads.
    static constexpr std::size_t ParallelStates = std::size_t{1} << 12U;
    static constexpr std::size_t ShardStates = std::size_t{1} << 11U;
    static constexpr int MaxShardBits = 16;
    // A round steps the states of a run of shards: at least RoundStates per thread, and a step
    // takes at most about MaxRounds rounds, so the buffers stay a small share of the states.
    static constexpr std::size_t RoundStates = std::size_t{1} << 16U;
    static constexpr std::size_t MaxRounds = 8;

    struct Entry {
        Key key;
        Value value;
    };

    // Entries kept for a while, their bytes taken from the count's budget. Not a vector: growing
    // it to a size does not write every entry first.
    class EntryBuffer {
    public:
        explicit EntryBuffer(MemoryBudget& budget) : _budget(&budget) {}
        EntryBuffer(EntryBuffer&& other) noexcept
            : _budget(other._budget),
              _entries(std::move(other._entries)),
              _size(std::exchange(other._size, 0)),
              _capacity(std::exchange(other._capacity, 0)) {}
        EntryBuffer(const EntryBuffer&) = delete;
        EntryBuffer& operator=(const EntryBuffer&) = delete;
        EntryBuffer& operator=(EntryBuffer&&) = delete;
        ~EntryBuffer() { _budget->Release(_capacity * sizeof(Entry)); }

        void Push(Key key, const Value& value) {
            if (_size == _capacity) Reserve(std::max<std::size_t>(_capacity * 2, 256));
            _entries[_size++] = {key, value};
        }
        // Makes it hold `size` entries, whatever they are.
        void Resize(std::size_t size) {
            if (size > _capacity) Reserve(size);
            _size = size;
        }
        void Clear() { _size = 0; }
        // Gives its memory back.
        void Free() {
            _entries.reset();
            _size = 0;
            _budget->Release(std::exchange(_capacity, 0) * sizeof(Entry));
        }
        std::size_t Size() const { return _size; }
        Entry* Data() { return _entries.get(); }
        const Entry* Data() const { return _entries.get(); }

    private:
        void Reserve(std::size_t capacity) {
            _budget->Reserve(capacity * sizeof(Entry));
            std::unique_ptr<Entry[]> grown(new Entry[capacity]);
            std::copy(_entries.get(), _entries.get() + _size, grown.get());
            _entries = std::move(grown);
            _budget->Release(std::exchange(_capacity, capacity) * sizeof(Entry));
        }

        MemoryBudget* _budget;
        std::unique_ptr<Entry[]> _entries;
        std::size_t _size = 0;
        std::size_t _capacity = 0;
    };

    // One thread's transitions of one round, then the same sorted by the shard they go to.
    struct MemberBuffer {
        explicit MemberBuffer(MemoryBudget& budget) : made(budget), sorted(budget) {}
        EntryBuffer made;
        EntryBuffer sorted;
        // Transitions per shard while they are made; after sorting, shard s holds
        // sorted[s == 0 ? 0 : ends[s - 1], ends[s]).
        std::vector<std::size_t> ends;
    };

    // Adds a transition straight into the next step's shard.
    struct DirectSink {
        FrontierCount& count;
        std::size_t member;
        void Add(Key key, const Value& value) {
            count._next[count.ShardOf(key)].Add(key, value, count._counts[member]);
        }
    };
    // Keeps a transition for the shard's owner, so that no two threads write one table.
    struct BufferedSink {
        FrontierCount& count;
        std::size_t member;
        void Add(Key key, const Value& value) {
            auto& buffer = count._buffers[member];
            ++buffer.ends[count.ShardOf(key)];
            buffer.made.Push(key, value);
        }
    };

    static int Plug(Key key, int i) { return static_cast<int>((key >> (2 * i)) & 3U); }
    static Key WithPlug(Key key, int i, int value) {
        return (key & ~(Key{3} << (2 * i))) | (static_cast<Key>(value) << (2 * i));
    }
    static int Ends(Key key) { return static_cast<int>(key >> EndsShift); }
    static Key WithEnds(Key key, int ends) {
        return (key & PlugMask) | (static_cast<Key>(ends) << EndsShift);
    }

    // The plug that closes the piece opened (1) at i, skipping "3" plugs.
    static int MatchRight(Key key, int i) {
        int depth = 0;
        for (int j = i;; ++j) {
            const int p = Plug(key, j);
            depth += p == 1 ? 1 : (p == 2 ? -1 : 0);
            if (depth == 0) return j;
        }
    }

    // The plug that opens the piece closed (2) at i.
    static int MatchLeft(Key key, int i) {
        int depth = 0;
        for (int j = i;; --j) {
            const int p = Plug(key, j);
            depth += p == 2 ? 1 : (p == 1 ? -1 : 0);
            if (depth == 0) return j;
        }
    }

    // The partner of the open end at i (1 or 2).
    static int Partner(Key key, int i) { return Plug(key, i) == 1 ? MatchRight(key, i) : MatchLeft(key, i); }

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

    // Sizes the next step's shards to the states of this step.
    void Shard(std::size_t states) {
        _shardBits = states < ParallelStates
                         ? 0
                         : std::min(static_cast<int>(std::bit_width(states / ShardStates)), MaxShardBits);
        const std::size_t shards = std::size_t{1} << static_cast<unsigned>(_shardBits);
        while (_next.size() > shards) _next.pop_back();
        while (_next.size() < shards) _next.emplace_back(_budget);
    }

    void StepCell(int r, int c) {
        const std::size_t states = States();
        Shard(states);
        if (_shardBits == 0) {
            // Small steps keep their tables' slots: allocating them again costs more than the step.
            DirectSink sink{*this, 0};
            for (auto& table : _current) {
                table.ForEach([&](Key key, const Value& value) { Step(r, c, key, value, sink); });
                if (_current.size() == 1)
                    table.Clear();
                else
                    table.Free();
            }
            return;
        }
        // Next step's states per shard, if they change as they did in the last step.
        const std::size_t previous = std::clamp(_previousStates, states / 4, states * 4);
        const std::size_t expected = (previous == 0 ? states : states / previous * states) / _next.size();
        _previousStates = states;
        if (StepRoomy(states)) {
            const auto completed = _completed;
            try {
                _quickBuffers = true;
                StepRound(r, c, 0, _current.size(), expected);
                for (auto& table : _current) table.Free();
                return;
            } catch (const MemoryBudget::Exhausted&) {
                // It did not fit after all: start the step again the lean way.
                _completed = completed;
                for (auto& table : _next) table.Free();
                FreeBuffers();
            }
        }
        // The buffers of a quick step would hold far more than a round needs.
        if (std::exchange(_quickBuffers, false)) FreeBuffers();
        const auto members = static_cast<std::size_t>(_team.Members());
        const std::size_t perRound = std::max(members * RoundStates, states / MaxRounds);
        for (std::size_t from = 0; from < _current.size();) {
            std::size_t to = from;
            for (std::size_t taken = 0; to < _current.size() && taken < perRound; ++to)
                taken += _current[to].Size();
            StepRound(r, c, from, to, 0);
            for (std::size_t shard = from; shard < to; ++shard) _current[shard].Free();
            from = to;
        }
    }

    void FreeBuffers() {
        for (auto& buffer : _buffers) {
            buffer.made.Free();
            buffer.sorted.Free();
        }
    }

    // Whether a step can be taken the quick way: in one round, its next tables sized at once, so
    // that each table is filled while it stays in the cache. That holds every transition in the
    // buffers at once (about two per state, twice over while they are sorted), so it is kept
    // for steps with room to spare; the others go in rounds that free the current tables as
    // they go, for the fewest bytes per state.
    bool StepRoomy(std::size_t states) const {
        const std::size_t need = states * sizeof(Entry) * 8;
        const std::size_t limit = _budget.Limit() / 10 * 9;
        return _budget.Used() <= limit && need <= limit - _budget.Used();
    }

    // Steps the states of the current shards [from, to) into the next step's shards.
    // Next tables are sized for `expected` states each first, unless it is 0.
    void StepRound(int r, int c, std::size_t from, std::size_t to, std::size_t expected) {
        const auto members = static_cast<std::size_t>(_team.Members());
        _team.Run([&](int member) {
            const auto m = static_cast<std::size_t>(member);
            _buffers[m].made.Clear();
            _buffers[m].ends.assign(_next.size(), 0);
            BufferedSink sink{*this, m};
            for (std::size_t shard = from + m; shard < to; shard += members)
                _current[shard].ForEach([&](Key key, const Value& value) { Step(r, c, key, value, sink); });
            SortByShard(_buffers[m]);
        });
        _team.Run([&](int member) {
            const auto m = static_cast<std::size_t>(member);
            for (std::size_t shard = m; shard < _next.size(); shard += members) {
                if (expected != 0) _next[shard].Reserve(expected);
                for (const auto& buffer : _buffers) {
                    const Entry* sorted = buffer.sorted.Data();
                    const std::size_t begin = shard == 0 ? 0 : buffer.ends[shard - 1];
                    for (std::size_t i = begin; i < buffer.ends[shard]; ++i)
                        _next[shard].Add(sorted[i].key, sorted[i].value, _counts[m]);
                }
            }
        });
    }

    // A counting sort of a thread's transitions by the shard they go to.
    void SortByShard(MemberBuffer& buffer) const {
        auto& ends = buffer.ends;
        std::size_t begin = 0;
        for (auto& end : ends) begin += std::exchange(end, begin);
        const std::size_t size = buffer.made.Size();
        buffer.sorted.Resize(size);
        const Entry* made = buffer.made.Data();
        Entry* sorted = buffer.sorted.Data();
        for (std::size_t i = 0; i < size; ++i) sorted[ends[ShardOf(made[i].key)]++] = made[i];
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
    void Emit(int index, int c, Key key, const Value& value, Sink& sink, bool placedEnd) {
        const bool rowEnd = c == _columns - 1;
        // After a row's last cell its right plug is empty: shift in the next row's left plug.
        if (rowEnd) key = WithEnds((key & PlugMask) << 2, Ends(key));
        if (placedEnd && !EndsFit(key, index)) return;
        if (rowEnd && index >= _mirrorFrom) key = std::min(key, Mirror(key));
        sink.Add(key, value);
    }

    // The path closes at this cell: only valid at the last playable cell with nothing else open.
    template <typename Sink>
    void Complete(int index, Key rest, const Value& value, Sink& sink) {
        if (index != _lastPlayable || (rest & PlugMask) != 0) return;
        _counts[sink.member].AddTo(_completed[sink.member], value);
    }

    template <typename Sink>
    void Step(int r, int c, Key key, const Value& value, Sink& sink) {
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
    void Join(int index, int c, Key key, Key base, int left, int up, const Value& value, Sink& sink) {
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
    Progress _progress;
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
    // The next step's shards: 2^bits of them.
    int _shardBits = 0;
    // The cell after which states may stand for their mirror images.
    int _mirrorFrom = std::numeric_limits<int>::max();
    std::vector<Table> _current;
    std::vector<Table> _next;
    std::size_t _previousStates = 0;
    // The buffers were last sized for a quick step.
    bool _quickBuffers = false;
    // Per thread.
    std::vector<Counts> _counts;
    std::vector<Value> _completed;
    std::vector<MemberBuffer> _buffers;
};
