#include "tools/levels/CountCommand.h"

#include "core/cli/ValueChecks.h"
#include "game/levels/BacktrackingSolutionCounter.h"
#include "game/levels/BoardText.h"
#include "game/levels/SolutionCounter.h"
#include "game/levels/SolutionSearch.h"
#include "tools/levels/CountProgressLine.h"
#include "tools/levels/PairArgument.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>
#include <vector>

using Velmo::Common::Cli::ValueChecks;

namespace {

// Moves a depth-first search may try before a count with --max falls back to the frontier
// count: a fraction of a second.
constexpr std::uint64_t SearchSteps = std::uint64_t{1} << 25U;

}  // namespace

namespace {

// What the kernel could hand out without swapping, page cache included; the free pages alone
// when it does not say.
std::size_t AvailableBytes() {
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    std::size_t kilobytes = 0;
    std::string unit;
    while (meminfo >> name >> kilobytes >> unit) {
        if (name == "MemAvailable:") return kilobytes << 10U;
    }
    const auto page = static_cast<std::size_t>(std::max(sysconf(_SC_PAGE_SIZE), 1L));
    return static_cast<std::size_t>(std::max(sysconf(_SC_AVPHYS_PAGES), 0L)) * page;
}

}  // namespace

std::size_t CountCommand::DefaultMemoryMB() {
    const auto page = static_cast<std::size_t>(std::max(sysconf(_SC_PAGE_SIZE), 1L));
    const auto total = static_cast<std::size_t>(std::max(sysconf(_SC_PHYS_PAGES), 0L)) * page;
    return std::max<std::size_t>(std::min(total / 4, AvailableBytes() / 2) >> 20U, 64);
}

int CountCommand::DefaultThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 1024U));
}

CountCommand::CountCommand(CLI::App& app)
    : _command(app.add_subcommand("count", "Count the solutions of the boards read from standard input.")) {
    _command->add_flag("--any-start", _anyStart, "Count undirected paths with any two ends");
    _command->add_option("--max", _max, "Stop counting past N and print 'more than N'");
    auto* full = _command->add_option("--full", _full, "Count the W x H rectangle without holes instead");
    _command->add_option("--start", _start, "Start cell X,Y of --full (default 0,0)")->needs(full);
    _command->add_option("--memory", _memoryMB, "Most memory a count may take, in MB")
        ->capture_default_str()
        ->check(ValueChecks::WholeNumber(1, std::int64_t{1} << 30U, "MB"));
    _command->add_option("--threads", _threads, "Threads a count runs on (default: every core)")
        ->capture_default_str()
        ->check(ValueChecks::WholeNumber(1, 1024, "threads"));
    _command->add_option("--method", _method, "frontier (default) or backtrack (the slow reference)")
        ->check(ValueChecks::OneOf({"frontier", "backtrack"}));
}

int CountCommand::Run(ToolStreams& streams) const {
    std::optional<UInt128> cutoff;
    if (!_max.empty()) {
        cutoff = ParseUInt128(_max);
        if (!cutoff)
            throw CLI::ValidationError("--max",
                                       fmt::format("wants a whole number from 0 up, got '{}'", _max));
    }
    std::vector<Board> boards;
    std::vector<std::optional<IntPair>> starts;
    if (!_full.empty()) {
        const auto size = PairArgument::Require("--full", _full, 'x', "7x7");
        if (size.x < 1 || size.y < 1 || static_cast<std::int64_t>(size.x) * size.y > BoardText::MaxCells)
            throw CLI::ValidationError(
                "--full", fmt::format("wants 1 to {} cells, got '{}'", BoardText::MaxCells, _full));
        Board board(size.x, size.y);
        for (std::int32_t x = 0; x < size.x; ++x) {
            for (std::int32_t y = 0; y < size.y; ++y) board.at(x, y) = 1;
        }
        const auto start =
            _start.empty() ? IntPair{0, 0} : PairArgument::Require("--start", _start, ',', "0,0");
        if (!_anyStart && !board.Contains(start))
            throw CLI::ValidationError(
                "--start", fmt::format("wants a cell of the {}x{} board, got '{}'", size.x, size.y, _start));
        boards.push_back(board);
        starts.push_back(_anyStart ? std::nullopt : std::optional(start));
    } else {
        const std::string text{std::istreambuf_iterator<char>(streams.in), std::istreambuf_iterator<char>()};
        std::string error;
        if (!BoardText::Parse(text, boards, error)) {
            streams.err << "error: standard input: " << error << '\n';
            return 1;
        }
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const auto start = SolutionCounter::PlayerStart(boards[i]);
            if (!_anyStart && !start) {
                streams.err << fmt::format(
                    "error: board {}: no start cell (no cell holds 1, or several do); "
                    "use --any-start\n",
                    i + 1);
                return 1;
            }
            starts.push_back(_anyStart ? std::nullopt : start);
        }
    }
    SolutionCounter::Options options;
    options.cutoff = cutoff;
    options.memoryLimit = _memoryMB << 20U;
    options.threads = _threads;
    CountProgressLine line(streams.err, streams.interactive);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        if (cutoff && _method == "frontier") {
            const auto found = SolutionSearch::Search(boards[i], starts[i], *cutoff, SearchSteps);
            if (found.finished) {
                streams.out << (found.exceeded ? "more than " + ToString(*cutoff) : ToString(found.paths))
                            << '\n';
                continue;
            }
        }
        SolutionCount count;
        options.progress = [&line, i](const SolutionCounter::Progress& progress) {
            line.Show(static_cast<int>(i) + 1, progress);
        };
        try {
            count = _method == "backtrack" ? BacktrackingSolutionCounter::Count(boards[i], starts[i], cutoff)
                                           : SolutionCounter::Count(boards[i], starts[i], options);
        } catch (const SolutionCounter::MemoryExceeded& error) {
            line.Finish();
            streams.err << fmt::format("error: board {}: {}\n", i + 1, error.what());
            return 2;
        }
        line.Finish();
        if (count.overflow) {
            streams.err << fmt::format("error: board {}: more than 2^128 - 1 solutions\n", i + 1);
            return 1;
        }
        streams.out << (count.exceeded ? "more than " + ToString(*cutoff) : ToString(count.paths)) << '\n';
    }
    return 0;
}
