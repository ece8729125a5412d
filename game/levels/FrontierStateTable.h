// The frontier states of one step of a solution count, or of one shard of it, and the number of
// partial paths that reach each: open addressing with each key beside its count in one flat
// array, so that adding a transition touches one cache line and no state costs an allocation of
// its own. `Counts` says how counts add up (see FrontierCounts.h). Every byte the table grows by
// is taken from the count's memory budget first.
#pragma once

#include "game/levels/MemoryBudget.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <typename Counts>
class FrontierStateTable {
public:
    using Key = std::uint64_t;
    using Value = typename Counts::Value;
    // No state has all bits set: its ends field would count three ends.
    static constexpr Key NoKey = ~Key{0};

    explicit FrontierStateTable(MemoryBudget& budget) : _budget(&budget) {}
    ~FrontierStateTable() { Free(); }
    FrontierStateTable(FrontierStateTable&& other) noexcept
        : _budget(other._budget),
          _slots(std::move(other._slots)),
          _shift(other._shift),
          _size(std::exchange(other._size, 0)),
          _bytes(std::exchange(other._bytes, 0)) {
        other._slots.clear();
    }
    FrontierStateTable(const FrontierStateTable&) = delete;
    FrontierStateTable& operator=(const FrontierStateTable&) = delete;
    FrontierStateTable& operator=(FrontierStateTable&&) = delete;

    // Adds value to the key's count.
    void Add(Key key, const Value& value, Counts& counts) {
        if ((_size + 1) * 4 > _slots.size() * 3) Grow(_slots.empty() ? FirstSlots : _slots.size() * 2);
        const std::size_t mask = _slots.size() - 1;
        auto at = SlotOf(key);
        while (_slots[at].key != NoKey) {
            if (_slots[at].key == key) {
                counts.AddTo(_slots[at].value, value);
                return;
            }
            at = (at + 1) & mask;
        }
        _slots[at] = {key, counts.Start(value)};
        ++_size;
    }

    // Makes room for `states` entries at once, so that the table does not grow by steps.
    void Reserve(std::size_t states) {
        std::size_t slots = FirstSlots;
        while (states * 4 > slots * 3) slots *= 2;
        if (slots > _slots.size()) Grow(slots);
    }

    // Asks for every slot to be brought into the cache, ahead of a run of additions.
    void Prefetch() const {
        const auto* bytes = reinterpret_cast<const char*>(_slots.data());
        for (std::size_t at = 0; at < _slots.size() * sizeof(Slot); at += 64)
            __builtin_prefetch(bytes + at, 1);
    }

    // Empties the table but keeps its slots, for a next step about as large.
    void Clear() {
        if (_size == 0) return;
        for (auto& slot : _slots) slot.key = NoKey;
        _size = 0;
    }

    // Gives its memory back, leaving the table empty.
    void Free() {
        std::vector<Slot>().swap(_slots);
        _size = 0;
        if (_budget != nullptr) _budget->Release(std::exchange(_bytes, 0));
    }

    std::size_t Size() const { return _size; }
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (const auto& slot : _slots)
            if (slot.key != NoKey) visit(slot.key, slot.value);
    }

private:
    struct Slot {
        Key key;
        Value value;
    };
    static constexpr std::size_t FirstSlots = 64;

    // The product's high bits depend on every bit of the key.
    std::size_t SlotOf(Key key) const {
        return static_cast<std::size_t>(((key ^ (key >> 29U)) * 0x9E3779B97F4A7C15ULL) >> _shift);
    }

    // Entries stay below three quarters of the slots. The old and new slots live at once while
    // they move.
    void Grow(std::size_t slots) {
        const std::size_t grownBytes = slots * sizeof(Slot);
        _budget->Reserve(grownBytes);
        std::vector<Slot> grown(slots, Slot{NoKey, Value{}});
        std::swap(_slots, grown);
        _shift = 64U - static_cast<unsigned>(std::countr_zero(slots));
        const std::size_t mask = slots - 1;
        for (const auto& slot : grown) {
            if (slot.key == NoKey) continue;
            auto at = SlotOf(slot.key);
            while (_slots[at].key != NoKey) at = (at + 1) & mask;
            _slots[at] = slot;
        }
        grown = {};
        _budget->Release(std::exchange(_bytes, grownBytes));
    }

    MemoryBudget* _budget;
    std::vector<Slot> _slots;
    unsigned _shift = 64;
    std::size_t _size = 0;
    // What this table took from the budget.
    std::size_t _bytes = 0;
};
