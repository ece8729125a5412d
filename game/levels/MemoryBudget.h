// The bytes a count may hold at once, shared by every table and buffer of its threads. A
// reservation past the limit fails instead of letting the machine swap.
#pragma once

#include <atomic>
#include <cstddef>
#include <stdexcept>

class MemoryBudget {
public:
    class Exhausted : public std::runtime_error {
    public:
        Exhausted() : std::runtime_error("memory budget exhausted") {}
    };

    explicit MemoryBudget(std::size_t limit) : _limit(limit) {}

    // False, reserving nothing, when the bytes do not fit.
    bool TryReserve(std::size_t bytes);
    // Throws Exhausted instead of answering false.
    void Reserve(std::size_t bytes) {
        if (!TryReserve(bytes)) throw Exhausted();
    }
    void Release(std::size_t bytes) { _used.fetch_sub(bytes, std::memory_order_relaxed); }

    std::size_t Limit() const { return _limit; }
    std::size_t Used() const { return _used.load(std::memory_order_relaxed); }
    std::size_t Peak() const { return _peak.load(std::memory_order_relaxed); }

private:
    std::size_t _limit;
    std::atomic<std::size_t> _used{0};
    std::atomic<std::size_t> _peak{0};
};
