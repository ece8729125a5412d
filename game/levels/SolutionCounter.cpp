#include "game/levels/SolutionCounter.h"

#include "game/levels/BoardGeneration.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

// Frontier states. Cells are processed row by row over a grid whose rows are the board's
// longer side. Before cell (r, c), plug c is the edge coming in from the left, plug c + 1 the
// edge coming down from above, plugs below c the downward edges of this row's done cells and
// plugs above c + 1 those of the row above. A plug is 0 (no edge), 1 or 2 (the two ends of a
// path piece whose both ends are still open, matched like brackets), or 3 (a piece whose other
// end is already a path end). Bits 62-63 count the path ends placed so far. Joining two open
// ends of one piece would close a cycle and is never allowed, so the only way to finish is two
// "3" plugs meeting (or one ending) at the last playable cell, with nothing else open.
namespace {

using Key = std::uint64_t;

constexpr UInt128 MaxCount = ~UInt128{0};
constexpr int EndsShift = 62;

struct Saturation {
    UInt128 cap = MaxCount;
    bool overflowed = false;

    UInt128 Sum(UInt128 a, UInt128 b) {
        UInt128 sum = 0;
        if (__builtin_add_overflow(a, b, &sum)) {
            overflowed = true;
            sum = MaxCount;
        }
        return std::min(sum, cap);
    }
};

// Open addressing over a dense entry list, so iteration and clearing cost the entries only.
// Growth stops at a byte limit: wide boards have more states than any machine holds.
class StateTable {
public:
    explicit StateTable(std::size_t memoryLimit) : _slots(1024, 0), _mask(1023), _memoryLimit(memoryLimit) {}

    void Add(Key key, UInt128 value, Saturation& saturation) {
        if ((_keys.size() + 1) * 2 > _slots.size()) Grow();
        auto slot = Slot(key);
        while (_slots[slot] != 0) {
            const auto entry = _slots[slot] - 1;
            if (_keys[entry] == key) {
                _values[entry] = saturation.Sum(_values[entry], value);
                return;
            }
            slot = (slot + 1) & _mask;
        }
        Insert(slot, key, value);
    }

    void Clear() {
        for (const auto slot : _slotOf) _slots[slot] = 0;
        _keys.clear();
        _values.clear();
        _slotOf.clear();
    }

    std::size_t Size() const { return _keys.size(); }
    Key KeyAt(std::size_t i) const { return _keys[i]; }
    UInt128 ValueAt(std::size_t i) const { return _values[i]; }

private:
    std::size_t Slot(Key key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20U) & _mask;
    }

    void Insert(std::size_t slot, Key key, UInt128 value) {
        _slots[slot] = static_cast<std::uint32_t>(_keys.size() + 1);
        _keys.push_back(key);
        _values.push_back(value);
        _slotOf.push_back(slot);
    }

    // Entries stay below half the slots, and their lists are reserved for that many at each
    // growth, so the bytes of a table are known before it grows. Each table is given half the
    // count's memory.
    static constexpr std::size_t BytesPerSlot =
        sizeof(std::uint32_t) + (sizeof(Key) + sizeof(UInt128) + sizeof(std::size_t)) / 2;

    void Grow() {
        const std::size_t slots = _slots.size() * 2;
        // The lists being reserved hold their old and new buffers at once.
        if (slots + slots / 2 > _memoryLimit / BytesPerSlot)
            throw SolutionCounter::MemoryExceeded(_memoryLimit * 2);
        _keys.reserve(slots / 2);
        _values.reserve(slots / 2);
        _slotOf.reserve(slots / 2);
        _slots.assign(slots, 0);
        _mask = _slots.size() - 1;
        for (std::size_t e = 0; e < _keys.size(); ++e) {
            auto slot = Slot(_keys[e]);
            while (_slots[slot] != 0) slot = (slot + 1) & _mask;
            _slots[slot] = static_cast<std::uint32_t>(e + 1);
            _slotOf[e] = slot;
        }
    }

    std::vector<std::uint32_t> _slots;
    std::size_t _mask;
    std::vector<Key> _keys;
    std::vector<UInt128> _values;
    std::vector<std::size_t> _slotOf;
    std::size_t _memoryLimit;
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
    return (key & ((Key{1} << EndsShift) - 1)) | (static_cast<Key>(ends) << EndsShift);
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

class FrontierCount {
public:
    FrontierCount(const Board& board, std::optional<IntPair> start, UInt128 cap, std::size_t memoryLimit)
        : _memoryLimit(memoryLimit) {
        _saturation.cap = cap;
        const bool transpose = board.Width() > board.Height();
        _columns = transpose ? board.Height() : board.Width();
        _rows = transpose ? board.Width() : board.Height();
        _playable.resize(static_cast<std::size_t>(_rows) * static_cast<std::size_t>(_columns));
        for (int r = 0; r < _rows; ++r) {
            for (int c = 0; c < _columns; ++c) {
                const IntPair cell = transpose ? IntPair{r, c} : IntPair{c, r};
                const bool playable = board.at(cell) != BoardGeneration::EmptyValue;
                _playable[Index(r, c)] = playable;
                if (playable) _lastPlayable = static_cast<int>(Index(r, c));
                if (start && cell == *start) _start = static_cast<int>(Index(r, c));
            }
        }
        _freeEnds = start ? 1 : 2;
    }

    SolutionCount Run() {
        // Two tables live at once: each gets half.
        StateTable current(_memoryLimit / 2);
        StateTable next(_memoryLimit / 2);
        current.Add(0, 1, _saturation);
        for (int r = 0; r < _rows; ++r) {
            for (int c = 0; c < _columns; ++c) {
                next.Clear();
                for (std::size_t s = 0; s < current.Size(); ++s)
                    Step(r, c, current.KeyAt(s), current.ValueAt(s), next);
                std::swap(current, next);
            }
        }
        SolutionCount result;
        result.paths = _completed;
        result.exceeded = _saturation.cap != MaxCount && _completed == _saturation.cap;
        result.overflow = !result.exceeded && _saturation.overflowed && _completed == MaxCount;
        return result;
    }

private:
    std::size_t Index(int r, int c) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(c);
    }
    bool Playable(int r, int c) const { return r < _rows && c < _columns && _playable[Index(r, c)]; }

    void Emit(int c, Key key, UInt128 value, StateTable& next) {
        // After a row's last cell its right plug is empty: shift in the next row's left plug.
        if (c == _columns - 1) key = WithEnds((key & ((Key{1} << EndsShift) - 1)) << 2, Ends(key));
        next.Add(key, value, _saturation);
    }

    // The path closes at this cell: only valid at the last playable cell with nothing else open.
    void Complete(int index, Key rest, UInt128 value) {
        if (index == _lastPlayable && (rest & ((Key{1} << EndsShift) - 1)) == 0) {
            _completed = _saturation.Sum(_completed, value);
        }
    }

    void Step(int r, int c, Key key, UInt128 value, StateTable& next) {
        const int left = Plug(key, c);
        const int up = Plug(key, c + 1);
        const Key base = WithPlug(WithPlug(key, c, 0), c + 1, 0);
        if (!Playable(r, c)) {
            if (left == 0 && up == 0) Emit(c, key, value, next);
            return;
        }
        const int index = static_cast<int>(Index(r, c));
        const bool isStart = index == _start;
        const int ends = Ends(key);
        const bool canEnd = isStart || ends < _freeEnds;
        const Key ended = WithEnds(base, isStart ? ends : ends + 1);
        const bool down = Playable(r + 1, c);
        const bool right = Playable(r, c + 1);

        if (left == 0 && up == 0) {
            if (!isStart && down && right) Emit(c, WithPlug(WithPlug(base, c, 1), c + 1, 2), value, next);
            if (canEnd && down) Emit(c, WithPlug(ended, c, 3), value, next);
            if (canEnd && right) Emit(c, WithPlug(ended, c + 1, 3), value, next);
        } else if (left == 0 || up == 0) {
            const int at = left != 0 ? c : c + 1;
            const int plug = left != 0 ? left : up;
            if (!isStart && down) Emit(c, WithPlug(base, c, plug), value, next);
            if (!isStart && right) Emit(c, WithPlug(base, c + 1, plug), value, next);
            if (!canEnd) return;
            if (plug == 3) {
                Complete(index, ended, value);
            } else {
                Emit(c, WithPlug(ended, Partner(key, at), 3), value, next);
            }
        } else if (!isStart) {
            Join(c, index, key, base, left, up, value, next);
        }
    }

    // Both plugs come in: the cell links two pieces.
    void Join(int c, int index, Key key, Key base, int left, int up, UInt128 value, StateTable& next) {
        if (left == 3 && up == 3) {
            Complete(index, base, value);
        } else if (left == 3 || up == 3) {
            Emit(c, WithPlug(base, Partner(key, left == 3 ? c + 1 : c), 3), value, next);
        } else if (left == 1 && up == 1) {
            Emit(c, WithPlug(base, MatchRight(key, c + 1), 1), value, next);
        } else if (left == 2 && up == 2) {
            Emit(c, WithPlug(base, MatchLeft(key, c), 2), value, next);
        } else if (left == 2 && up == 1) {
            Emit(c, base, value, next);
        }
        // left 1 with up 2 are the two ends of one piece: joining them would close a cycle.
    }

    std::size_t _memoryLimit;
    int _rows = 0;
    int _columns = 0;
    std::vector<bool> _playable;
    int _start = -1;
    int _lastPlayable = -1;
    int _freeEnds = 2;
    Saturation _saturation;
    UInt128 _completed = 0;
};

}  // namespace

SolutionCounter::MemoryExceeded::MemoryExceeded(std::size_t memoryLimit)
    : std::runtime_error(fmt::format("too large to count in {} MB", memoryLimit >> 20U)) {}

SolutionCount SolutionCounter::Count(const Board& board, std::optional<IntPair> start,
                                     std::optional<UInt128> cutoff, std::size_t memoryLimit) {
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
    return FrontierCount(board, start, cap, memoryLimit).Run();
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
