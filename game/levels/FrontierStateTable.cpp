/*
 * Keeps one count per key in a power-of-two array with linear probing. A slot is free when its key
 * is NoKey, so that value must never be added as a key. The table doubles before it gets more than
 * half full, which leaves free slots for each probe to end on.
 */
#include "game/levels/FrontierStateTable.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

constexpr std::size_t FirstSlots = 64;

}  // namespace

FrontierStateTable::FrontierStateTable(MemoryBudget& budget)
    : _budget(&budget), _bytes(BytesFor(FirstSlots)) {
    _budget->Reserve(_bytes);
    _slots.assign(FirstSlots, Slot{NoKey, 0});
    _mask = FirstSlots - 1;
    // SlotOf keeps the product's top bits: 64 slots need 6 of them, so the shift is 58.
    _shift = 64 - static_cast<unsigned>(std::countr_zero(FirstSlots));
}

FrontierStateTable::~FrontierStateTable() {
    // A moved-from table has a null budget and nothing to give back.
    if (_budget != nullptr) _budget->Release(_bytes);
}

FrontierStateTable::FrontierStateTable(FrontierStateTable&& other) noexcept
    : _budget(std::exchange(other._budget, nullptr)),
      _slots(std::move(other._slots)),
      _mask(other._mask),
      _shift(other._shift),
      _size(other._size),
      _bytes(std::exchange(other._bytes, 0)) {}

void FrontierStateTable::Add(Key key, UInt128 value, UInt128 cap, bool& overflowed) {
    // With 32 entries in 64 slots the next Add grows the table, even if its key is already there.
    if ((_size + 1) * 2 > _slots.size()) Grow();
    auto at = SlotOf(key);
    while (_slots[at].key != NoKey) {
        if (_slots[at].key == key) {
            UInt128 sum = 0;
            if (__builtin_add_overflow(_slots[at].value, value, &sum)) {
                overflowed = true;
                sum = ~UInt128{0};
            }
            _slots[at].value = std::min(sum, cap);
            return;
        }
        at = (at + 1) & _mask;
    }
    _slots[at] = {key, std::min(value, cap)};
    ++_size;
}

void FrontierStateTable::Clear() {
    if (_size == 0) return;
    // Slots and their budget share are kept for reuse; old values need no reset, since an
    // insertion overwrites them.
    for (auto& slot : _slots) slot.key = NoKey;
    _size = 0;
}

// Entries stay below half the slots. The old and new slots live at once while they move.
void FrontierStateTable::Grow() {
    const std::size_t slots = _slots.size() * 2;
    const std::size_t grownBytes = BytesFor(slots);
    _budget->Reserve(grownBytes);
    std::vector<Slot> grown(slots, Slot{NoKey, 0});
    std::swap(_slots, grown);
    _mask = slots - 1;
    // Twice the slots need one more hash bit, so each entry must be placed anew.
    --_shift;
    for (const auto& slot : grown) {
        if (slot.key == NoKey) continue;
        auto at = SlotOf(slot.key);
        while (_slots[at].key != NoKey) at = (at + 1) & _mask;
        _slots[at] = slot;
    }
    grown = {};
    _budget->Release(std::exchange(_bytes, grownBytes));
}
