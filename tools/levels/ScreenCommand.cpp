/*
 * Screens a range of seeds against one design item. The constructor binds the options to members
 * and states which of them go together; ResolveItem produces the item from a definition file or
 * from the flags; Run checks its shape, passes it to SeedScreening and writes the accepted seeds
 * one per line. Seeds go to standard output or the --out file, while progress, summary and errors
 * go to the error stream, so the list can be piped.
 */
#include "tools/levels/ScreenCommand.h"

#include "core/cli/ValueChecks.h"
#include "engine/io/BoundedFileReader.h"
#include "game/levels/BoardGeneration.h"
#include "game/levels/LevelAssetJson.h"
#include "game/levels/SeedScreening.h"
#include "tools/levels/BoardShape.h"
#include "tools/levels/PairArgument.h"

#include <fmt/format.h>

#include <ostream>
#include <thread>

using Velmo::Common::Cli::ValueChecks;
using Velmo::Common::LevelDesign::GameDesignDefinition;
using Velmo::Common::LevelDesign::LevelAssetJson;

namespace {

// A design definition is a few kilobytes of items.
constexpr std::size_t MaxDefinitionBytes = 1024 * 1024;

std::string ProgressLine(const ScreenProgress& progress) {
    // An empty range counts as 100% done, which avoids dividing by zero; 250 of 1000 seeds gives
    // 25.0%.
    const double share = progress.total > 0 ? 100.0 * static_cast<double>(progress.screened) /
                                                  static_cast<double>(progress.total)
                                            : 100.0;
    return fmt::format("screened {}/{} seeds ({:.1f}%), accepted {}", progress.screened, progress.total,
                       share, progress.outcomes[static_cast<std::size_t>(ScreenOutcome::accepted)]);
}

std::string Summary(const ScreenProgress& progress) {
    std::string text = fmt::format("screened {} seeds:", progress.screened);
    // Casts the index back to a ScreenOutcome, so the enum must run from 0 without gaps up to
    // ScreenOutcomeCount.
    for (std::size_t i = 0; i < ScreenOutcomeCount; ++i) {
        text += fmt::format(" {} {}{}", ToString(static_cast<ScreenOutcome>(i)), progress.outcomes[i],
                            i + 1 < ScreenOutcomeCount ? "," : "");
    }
    return text;
}

}  // namespace

ScreenCommand::ScreenCommand(CLI::App& app)
    : _command(app.add_subcommand("screen",
                                  "Screen a range of seeds for a design item and print the accepted ones.")) {
    auto* definition = _command->add_option("--definition", _definition, "Design definition file (JSON)");
    _command->add_option("--item", _itemIndex, "Index of the item in --definition")
        ->needs(definition)
        ->check(ValueChecks::WholeNumber(0, INT32_MAX));
    // Together with the needs() above, this makes --definition and --item require each other. It
    // has to wait until --item is registered, or the lookup would fail.
    definition->needs(_command->get_option("--item"));
    auto* size = _command->add_option("--size", _size, "Columns x rows, e.g. 7x8 (instead of --definition)");
    _command->add_option("--holes", _holes, "Fewest and most holes, e.g. 6,12")->needs(size);
    size->needs(_command->get_option("--holes"));
    // An item comes from a file or from flags, never a mix. The flags below need --size, so they
    // cannot be used to alter an item of a definition file.
    size->excludes(definition);
    _command->add_option("--max-solution", _flags.maxSolution, "Most solutions allowed")->needs(size);
    _command->add_option("--max-group", _flags.maxEmptyGroupSize, "Largest hole group allowed")->needs(size);
    _command->add_option("--min-inner", _flags.minInnerCount, "Fewest holes away from the border")
        ->needs(size);
    _command->add_flag("--ignore-known-end", _flags.ignoreKnownEnd)->needs(size);
    _command->add_flag("--ignore-simple-path", _flags.ignoreSimplePath)->needs(size);
    _command->add_flag("--ignore-empty-check", _flags.ignoreEmptyCheck)->needs(size);
    _command->add_flag("--ignore-resolution", _flags.ignoreResolutionTest)->needs(size);
    const auto seed = ValueChecks::WholeNumber(INT64_MIN, INT64_MAX);
    _command->add_option("--from", _from, "First seed")->required()->check(seed);
    _command->add_option("--to", _to, "Seed after the last one")->required()->check(seed);
    _command->add_option("--threads", _threads, "Worker threads (default: all cores)")
        ->check(ValueChecks::WholeNumber(0, 1024, "threads"));
    _command->add_option("--limit", _limit, "Stop after this many accepted seeds")
        ->check(ValueChecks::WholeNumber(0, INT64_MAX, "seeds"));
    _command->add_flag("--details", _details, "Also print solutions, holes and the largest hole group");
    _command->add_option("--out", _outPath, "Write the seeds to this file instead of standard output");
}

// Fills the item from whichever source was given. A file that cannot be read or parsed prints an
// error and returns false, which Run turns into exit code 1; a missing or unusable option value
// throws CLI::ValidationError, which LevelsTool reports as a usage error.
bool ScreenCommand::ResolveItem(GameDesignDefinition::Item& item, ToolStreams& streams) const {
    if (_definition.empty()) {
        if (_size.empty())
            throw CLI::ValidationError("screen wants --definition and --item, or --size and --holes");
        // The limit and ignore options were written straight into _flags, which keeps its defaults
        // for those not given. Size and holes arrive as text and are parsed into the copy.
        item = _flags;
        item.size = PairArgument::Require("--size", _size, 'x', "7x8");
        item.emtpyCellBounds = PairArgument::Require("--holes", _holes, ',', "6,12");
        BoardShape::RequireFlags(item.size, item.emtpyCellBounds);
        return true;
    }
    const auto read = Velmo::Engine::BoundedFileReader::Read(_definition, MaxDefinitionBytes);
    if (!read.Ok()) {
        streams.err << "error: " << read.error << '\n';
        return false;
    }
    GameDesignDefinition definition;
    std::string error;
    if (!LevelAssetJson::ParseGameDesignDefinition(read.text, _definition, definition, error)) {
        streams.err << "error: " << error << '\n';
        return false;
    }
    // The upper bound depends on the file, so the check at registration could not cover it: with
    // 12 items, 0 to 11 pass and 12 throws. The -1 that stands for no index is refused as well.
    if (_itemIndex < 0 || static_cast<std::size_t>(_itemIndex) >= definition.items.size())
        throw CLI::ValidationError("--item",
                                   fmt::format("wants an item of {}, 0 to {}, got '{}'", _definition,
                                               static_cast<int>(definition.items.size()) - 1, _itemIndex));
    item = definition.items[static_cast<std::size_t>(_itemIndex)];
    return true;
}

int ScreenCommand::Run(ToolStreams& streams) const {
    GameDesignDefinition::Item item;
    if (!ResolveItem(item, streams)) return 1;
    // An item from a definition file has not been through RequireFlags, so its shape is checked
    // here before any seed is screened.
    if (const auto problem = BoardShape::Problem(item.size, item.emtpyCellBounds)) {
        streams.err << "error: " << *problem << '\n';
        return 1;
    }
    ScreenRequest request;
    request.from = _from;
    request.to = _to;
    // 0 stands for all cores; hardware_concurrency may itself return 0 when the number is unknown,
    // hence the floor of one.
    request.threads =
        _threads > 0 ? _threads : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    // Negative means --limit was not given, and the request keeps its own default; an explicit 0
    // is passed on.
    if (_limit >= 0) request.maxAccepted = static_cast<std::size_t>(_limit);
    ScreenProgress last;
    // The latest progress is kept for the summary even when nothing is drawn. The carriage return
    // restarts the line and the escape sequence clears its remainder, so a shorter text leaves no
    // old characters behind.
    request.progress = [&](const ScreenProgress& progress) {
        last = progress;
        if (streams.interactive) streams.err << '\r' << ProgressLine(progress) << "\x1b[K" << std::flush;
    };
    const auto accepted = SeedScreening::ScreenRange(item, request);
    // Clears the progress line so that the summary does not start behind its remains.
    if (streams.interactive) streams.err << "\r\x1b[K";
    streams.err << Summary(last) << '\n';

    std::ofstream file;
    if (!_outPath.empty()) {
        file.open(_outPath, std::ios::binary | std::ios::trunc);
        if (!file) {
            streams.err << fmt::format("error: {}: cannot be written\n", _outPath);
            return 1;
        }
    }
    std::ostream& out = _outPath.empty() ? streams.out : file;
    for (const auto& result : accepted) {
        out << result.seed;
        if (_details) {
            // A result without a solution count prints a dash, which keeps the fields of the line
            // in place.
            const auto solutions = result.solutions ? ToString(*result.solutions) : std::string("-");
            out << fmt::format(
                " solutions {} holes {} largestGroup {}", solutions,
                BoardGeneration::EmptyCount(*result.board),
                BoardGeneration::MaxGroupSize(*result.board, result.board->Width() * result.board->Height()));
        }
        out << '\n';
    }
    // Buffered output may fail only when it is flushed, for example on a full disk. The test also
    // catches earlier failures, since the stream keeps its error state.
    if (!out.flush()) {
        streams.err << "error: the seeds could not be written\n";
        return 1;
    }
    return 0;
}
