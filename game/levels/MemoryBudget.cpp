/*
 * Lock-free byte accounting: one compare-and-swap loop claims the bytes, a second raises the peak.
 */
#include "game/levels/MemoryBudget.h"

bool MemoryBudget::TryReserve(std::size_t bytes) {
    auto used = _used.load(std::memory_order_relaxed);
    do {
        // Subtracting from the limit avoids the wrap-around that used + bytes could have.
        if (bytes > _limit || used > _limit - bytes) return false;
    } while (!_used.compare_exchange_weak(used, used + bytes, std::memory_order_relaxed));
    auto peak = _peak.load(std::memory_order_relaxed);
    while (peak < used + bytes &&
           !_peak.compare_exchange_weak(peak, used + bytes, std::memory_order_relaxed)) {
    }
    return true;
}
