/*
 * Counts the solutions of boards, or hands files of residue lines over to be joined. Run checks
 * the text options, fills two parallel lists of boards and starts, and counts the boards in order
 * until one gives a non-zero code. CountBoard tries a short search first when a cutoff is set,
 * then uses the frontier counter, or backtracking if that was asked for. Counts go to the output
 * stream, errors and the progress line to the error stream, and unusable option text is thrown as
 * CLI::ValidationError.
 */
#include "tools/levels/CountCommand.h"

#include "core/cli/ValueChecks.h"
#include "game/levels/BacktrackingSolutionCounter.h"
#include "game/levels/BoardText.h"
#include "game/levels/CountModuli.h"
#include "game/levels/SolutionBound.h"
#include "game/levels/SolutionCounter.h"
#include "game/levels/SolutionSearch.h"
#include "tools/levels/CountJoin.h"
#include "tools/levels/CountProgressLine.h"
#include "tools/levels/PairArgument.h"
#include "tools/levels/ResidueLine.h"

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
    // Reads the file as triples of name, number and unit. A line without a unit puts the triples
    // out of step, which does no harm because MemAvailable stands near the top, before such lines.
    // If the file cannot be opened the loop does not run and the free pages are used.
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    std::size_t kilobytes = 0;
    std::string unit;
    while (meminfo >> name >> kilobytes >> unit) {
        if (name == "MemAvailable:") return kilobytes << 10U;
    }
    const auto page = static_cast<std::size_t>(std::max(sysconf(_SC_PAGE_SIZE), 1L));
    // sysconf answers -1 when it cannot tell. Raising that to 0 before the cast keeps it from
    // becoming a huge unsigned size.
    return static_cast<std::size_t>(std::max(sysconf(_SC_AVPHYS_PAGES), 0L)) * page;
}

}  // namespace

std::size_t CountCommand::DefaultMemoryMB() {
    const auto page = static_cast<std::size_t>(std::max(sysconf(_SC_PAGE_SIZE), 1L));
    const auto total = static_cast<std::size_t>(std::max(sysconf(_SC_PHYS_PAGES), 0L)) * page;
    // With 16 GB in the machine and 6 GB available, the smaller of 4 GB and 3 GB gives 3072 MB.
    // The floor of 64 MB also covers a machine whose figures cannot be read and come out as 0.
    return std::max<std::size_t>(std::min(total / 4, AvailableBytes() / 2) >> 20U, 64);
}

int CountCommand::DefaultThreads() {
    // hardware_concurrency may return 0 when the number of cores is unknown; the clamp makes that
    // one thread and stays within the range --threads accepts.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 1024U));
}

CountCommand::CountCommand(CLI::App& app)
    : _command(app.add_subcommand("count", "Count the solutions of the boards read from standard input.")) {
    _command->add_flag("--any-start", _anyStart, "Count undirected paths with any two ends");
    _command->add_option("--max", _max, "Stop counting past N and print 'more than N'");
    auto* full = _command->add_option("--full", _full, "Count the W x H rectangle without holes instead");
    _command->add_option("--start", _start, "Start cell X,Y of --full (default 0,0)")->needs(full);
    // The upper limit leaves room for the later conversion to bytes: 2^30 MB shifted left by 20 is
    // 2^50, which fits a 64-bit size.
    _command->add_option("--memory", _memoryMB, "Most memory a count may take, in MB")
        ->capture_default_str()
        ->check(ValueChecks::WholeNumber(1, std::int64_t{1} << 30U, "MB"));
    _command->add_option("--threads", _threads, "Threads a count runs on (default: every core)")
        ->capture_default_str()
        ->check(ValueChecks::WholeNumber(1, 1024, "threads"));
    auto* method =
        _command->add_option("--method", _method, "frontier (default) or backtrack (the slow reference)")
            ->check(ValueChecks::OneOf({"frontier", "backtrack"}));
    // The range starts at 2, which leaves 0 free to mean that no modulus was given; CountBoard
    // relies on that.
    auto* modulus =
        _command->add_option("--modulus", _modulus, "Print the count modulo P (2 to 2^63) instead")
            ->check(CLI::Range(std::uint64_t{2}, SolutionCounter::MaxModulus));
    auto* residues = _command
                         ->add_option("--residues", _residues,
                                      "Print the K-th of N groups of the residues an exact count is joined "
                                      "from (K/N), for --join")
                         ->excludes(modulus);
    // Joining only reads files, so the options that shape a count are refused beside it.
    // get_option throws for a name that is not registered yet, so this has to come after the
    // options it looks up.
    _command
        ->add_option("--join", _join, "Join the residue lines of --residues runs in these files into counts")
        ->expected(1, -1)
        ->excludes(full, modulus, residues, method, _command->get_option("--max"),
                   _command->get_option("--any-start"), _command->get_option("--memory"),
                   _command->get_option("--threads"));
    modulus->excludes(_command->get_option("--max"));
    residues->excludes(_command->get_option("--max"));
}

int CountCommand::ReadBoards(ToolStreams& streams, std::vector<Board>& boards,
                             std::vector<std::optional<IntPair>>& starts) const {
    if (!_full.empty()) {
        const auto size = PairArgument::Require("--full", _full, 'x', "7x7");
        // The product is taken in 64 bits: 50000x50000 is 2.5 billion cells, which would overflow
        // 32 bits and could slip under the limit.
        if (size.x < 1 || size.y < 1 || static_cast<std::int64_t>(size.x) * size.y > BoardText::MaxCells)
            throw CLI::ValidationError(
                "--full", fmt::format("wants 1 to {} cells, got '{}'", BoardText::MaxCells, _full));
        Board board(size.x, size.y);
        // Each cell gets the value 1, so the board itself cannot mark a start the way a board read
        // from input does. The start comes from --start instead, or is the cell 0,0.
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
        return 0;
    }
    const std::string text{std::istreambuf_iterator<char>(streams.in), std::istreambuf_iterator<char>()};
    std::string error;
    if (!BoardText::Parse(text, boards, error)) {
        streams.err << "error: standard input: " << error << '\n';
        return 1;
    }
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const auto start = SolutionCounter::PlayerStart(boards[i]);
        // A board without a single clear start is an error only when the start matters; with
        // --any-start the missing value is fine and nullopt is stored.
        if (!_anyStart && !start) {
            streams.err << fmt::format(
                "error: board {}: no start cell (no cell holds 1, or several do); "
                "use --any-start\n",
                i + 1);
            return 1;
        }
        starts.push_back(_anyStart ? std::nullopt : start);
    }
    return 0;
}

int CountCommand::Run(ToolStreams& streams) const {
    // This comes first because a join needs no boards and must not wait for standard input.
    if (!_join.empty()) return CountJoin::Run(_join, streams);
    if (!_residues.empty()) {
        // Checked before input is read, so a bad group is refused before any counting. For N = 3,
        // K may be 1, 2 or 3; 0/3 and 4/3 are refused.
        const auto group = PairArgument::Require("--residues", _residues, '/', "1/3");
        if (group.x < 1 || group.x > group.y)
            throw CLI::ValidationError("--residues",
                                       fmt::format("wants K/N with 1 <= K <= N, got '{}'", _residues));
    }
    if (!_max.empty() && !ParseUInt128(_max))
        throw CLI::ValidationError("--max", fmt::format("wants a whole number from 0 up, got '{}'", _max));
    std::vector<Board> boards;
    std::vector<std::optional<IntPair>> starts;
    if (const int code = ReadBoards(streams, boards, starts); code != 0) return code;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        // Boards are numbered from 1 in messages. Counts printed before a failing board stay
        // printed.
        if (const int code = CountBoard(streams, static_cast<int>(i) + 1, boards[i], starts[i]); code != 0)
            return code;
    }
    return 0;
}

int CountCommand::CountBoard(ToolStreams& streams, int number, const Board& board,
                             std::optional<IntPair> start) const {
    const auto cutoff = _max.empty() ? std::nullopt : ParseUInt128(_max);
    const bool backtrack = _method == "backtrack";
    if (cutoff && !backtrack) {
        // The search gives up after SearchSteps moves. Its result is used only if it finished;
        // otherwise it is dropped and the frontier count starts afresh.
        const auto found = SolutionSearch::Search(board, start, *cutoff, SearchSteps);
        if (found.finished) {
            streams.out << (found.exceeded ? "more than " + ToString(*cutoff) : ToString(found.paths))
                        << '\n';
            return 0;
        }
    }
    SolutionCounter::Options options;
    options.cutoff = cutoff;
    options.memoryLimit = _memoryMB << 20U;
    options.threads = _threads;
    // Declared before the counting starts because the progress callback keeps a reference to it
    // and must not outlive it.
    CountProgressLine line(streams.err, streams.interactive);
    options.progress = [&line, number](const SolutionCounter::Progress& progress) {
        line.Show(number, progress);
    };
    // The residues of this board's exact count that were asked for, by modulus.
    std::vector<std::uint64_t> moduli;
    std::optional<ResidueLine> about;
    if (_modulus != 0) moduli.push_back(_modulus);
    if (!_residues.empty()) {
        const auto group = PairArgument::Require("--residues", _residues, '/', "1/3");
        // The bound on the size of the count decides how many moduli are needed, and the group
        // picks this run's share of them. Separate runs therefore need the same board and start
        // for their shares to fit together.
        const int bits = SolutionBound::Bits(board, start);
        const auto all = CountModuli::Covering(bits);
        moduli = CountModuli::Group(all, group.x, group.y);
        about = ResidueLine::About(number, board, start, bits);
        // With more groups than moduli some groups are empty: two moduli in three groups leave at
        // least one without work. That is a success, and the line starts with '#' so that a join
        // skips it.
        if (moduli.empty()) {
            streams.out << fmt::format("# board {}: the count needs {} residues, none in group {}\n", number,
                                       all.size(), _residues);
            return 0;
        }
    }
    try {
        std::vector<std::uint64_t> residues;
        if (backtrack) {
            const auto count = BacktrackingSolutionCounter::Count(board, start, cutoff);
            if (moduli.empty()) {
                streams.out << (count.exceeded ? "more than " + ToString(*cutoff) : ToString(count.paths))
                            << '\n';
                return 0;
            }
            // Backtracking yields the whole count, which is then reduced once per modulus. The
            // residues are pushed in the order of the moduli, since the printing below pairs them
            // by index.
            for (const auto modulus : moduli)
                residues.push_back(static_cast<std::uint64_t>(count.paths % modulus));
        } else if (!moduli.empty()) {
            residues = SolutionCounter::CountResidues(board, start, moduli, options);
        } else if (!cutoff) {
            const auto count = SolutionCounter::CountExact(board, start, options);
            // The progress line is cleared before the result is written, or the two could share a
            // line when both streams go to the same terminal.
            line.Finish();
            streams.out << count << '\n';
            return 0;
        } else {
            // Reached only for a frontier count with a cutoff. Overflow is tested before the count
            // is printed, because the number of paths cannot be shown once it no longer fits 128
            // bits.
            const auto count = SolutionCounter::Count(board, start, options);
            line.Finish();
            if (count.overflow) {
                streams.err << fmt::format("error: board {}: more than 2^128 - 1 solutions\n", number);
                return 1;
            }
            streams.out << (count.exceeded ? "more than " + ToString(*cutoff) : ToString(count.paths))
                        << '\n';
            return 0;
        }
        line.Finish();
        for (std::size_t i = 0; i < moduli.size(); ++i) {
            // No description means a plain --modulus run, which prints the bare residue. A
            // --residues run prints a full line that also identifies the board, so that a join can
            // match it with lines of other runs.
            if (!about) {
                streams.out << residues[i] << '\n';
                continue;
            }
            auto residue = *about;
            residue.modulus = moduli[i];
            residue.residue = residues[i];
            streams.out << residue.Format() << '\n';
        }
    } catch (const SolutionCounter::MemoryExceeded& error) {
        // The progress line may still be showing when the count is abandoned, so it is cleared
        // before the message. Code 2 lets a caller tell a lack of memory from the other errors,
        // which return 1.
        line.Finish();
        streams.err << fmt::format("error: board {}: {}\n", number, error.what());
        return 2;
    }
    return 0;
}
