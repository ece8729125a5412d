// The frontier states of one step of a solution count and the number of partial paths that
// reach each: open addressing with each key beside its count, so that adding a transition
// touches one cache line. Every byte it grows by is taken from the count's memory budget first.
#pragma once

#include "game/levels/MemoryBudget.h"
#include "game/levels/UInt128.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class FrontierStateTable {
public:
    using Key = std::uint64_t;
    // No state has all bits set: its ends field would count three ends.
    static constexpr Key NoKey = ~Key{0};

    explicit FrontierStateTable(MemoryBudget& budget);
    ~FrontierStateTable();
    FrontierStateTable(FrontierStateTable&& other) noexcept;
    FrontierStateTable(const FrontierStateTable&) = delete;
    FrontierStateTable& operator=(const FrontierStateTable&) = delete;
    FrontierStateTable& operator=(FrontierStateTable&&) = delete;

    // Adds value to the key's count, saturating at cap; sets overflowed when a sum passed 2^128 - 1.
    void Add(Key key, UInt128 value, UInt128 cap, bool& overflowed);
    void Clear();

    std::size_t Size() const { return _size; }
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (const auto& slot : _slots)
            if (slot.key != NoKey) visit(slot.key, slot.value);
    }

private:
    struct Slot {
        Key key;
        UInt128 value;
    };

    // The product's high bits depend on every bit of the key.
    std::size_t SlotOf(Key key) const {
        return static_cast<std::size_t>(((key ^ (key >> 29U)) * 0x9E3779B97F4A7C15ULL) >> _shift);
    }
    static std::size_t BytesFor(std::size_t slots) { return slots * sizeof(Slot); }
    void Grow();

    MemoryBudget* _budget;
    std::vector<Slot> _slots;
    std::size_t _mask = 0;
    unsigned _shift = 0;
    std::size_t _size = 0;
    // What this table took from the budget.
    std::size_t _bytes;
};
