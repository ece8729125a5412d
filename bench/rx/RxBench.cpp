// One million ints through select, where and scan: the reactive core against the same chain
// written by hand with std::function callbacks. The reactive case also counts the heap
// allocations made while values flow (allocs_per_value), which must stay at zero.
#include "core/rx/Rx.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

namespace {

// Raised by the replaced operator new, so it counts allocations of the whole process. It is never
// reset; the benchmark takes a difference instead. Relaxed order is enough because no other data
// is published through it.
std::atomic<std::size_t> allocations{0};

constexpr int ValuesPerIteration = 1'000'000;

void* CountedAllocation(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so a request for zero bytes
    // asks for one.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

int Double(int v) {
    return v * 2;
}
bool NotMultipleOfThree(int v) {
    return v % 3 != 0;
}
long Add(long sum, int v) {
    return sum + v;
}

}  // namespace

// The memory comes from malloc, so each replaced delete below must hand it to free.
void* operator new(std::size_t size) {
    return CountedAllocation(size);
}
void* operator new[](std::size_t size) {
    return CountedAllocation(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

static void BM_RxSelectWhereScan(benchmark::State& state) {
    namespace rx = Velmo::Common::Rx;
    rx::Subject<int> values;
    long last = 0;
    auto subscription =
        (values | rx::Select([](int v) { return Double(v); }) |
         rx::Where([](int v) { return NotMultipleOfThree(v); }) | rx::Scan(0L, [](long sum, int v) {
             return Add(sum, v);
         })).Subscribe([&last](long sum) { last = sum; });
    // Read after the chain is built and subscribed, so set-up allocations stay out of the
    // difference.
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        // Values 0, 1, 2, 3, 4 double to 0, 2, 4, 6, 8; 0 and 6 are dropped, and the sums are 2,
        // 6, 14. The sum carries on from one iteration to the next.
        for (int i = 0; i < ValuesPerIteration; ++i) values.OnNext(i);
        benchmark::DoNotOptimize(last);
    }
    // Taken before Dispose and the counter entry, whose own allocations would otherwise be
    // counted.
    const std::size_t during = allocations.load() - before;
    subscription.Dispose();
    const double pushed = static_cast<double>(state.iterations()) * ValuesPerIteration;
    state.counters["allocs_per_value"] = static_cast<double>(during) / pushed;
    state.SetItemsProcessed(state.iterations() * ValuesPerIteration);
}
BENCHMARK(BM_RxSelectWhereScan)->Unit(benchmark::kMillisecond);

static void BM_StdFunctionSelectWhereScan(benchmark::State& state) {
    long last = 0;
    long sum = 0;
    std::function<void(long)> subscriber = [&last](long value) { last = value; };
    // The callbacks are declared from the end of the chain backwards, because each one captures
    // the next by reference.
    std::function<void(int)> scan = [&](int v) {
        sum = Add(sum, v);
        subscriber(sum);
    };
    std::function<void(int)> where = [&](int v) {
        if (NotMultipleOfThree(v)) scan(v);
    };
    std::function<void(int)> select = [&](int v) { where(Double(v)); };
    // The subject's side: a list of observers, here one.
    const std::vector<std::function<void(int)>*> observers{&select};
    for (auto _ : state) {
        for (int i = 0; i < ValuesPerIteration; ++i) {
            for (auto* observer : observers) (*observer)(i);
        }
        // Makes the result observable, so the compiler cannot drop the work as unused.
        benchmark::DoNotOptimize(last);
    }
    state.SetItemsProcessed(state.iterations() * ValuesPerIteration);
}
BENCHMARK(BM_StdFunctionSelectWhereScan)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
