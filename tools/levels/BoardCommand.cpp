/*
 * Prints the boards that the walk of one seed yields. The constructor ties the flags to fields, so
 * Run is for after parsing; it splits the size and hole texts into pairs, checks their bounds and
 * hands the generator a callback that prints. Boards go to the output stream and remarks to the
 * error stream, which keeps the output fit for piping.
 */
#include "tools/levels/BoardCommand.h"

#include "core/cli/ValueChecks.h"
#include "game/levels/BoardGeneration.h"
#include "game/levels/BoardText.h"
#include "tools/levels/BoardShape.h"
#include "tools/levels/PairArgument.h"

#include <fmt/format.h>

#include <cstdint>
#include <ostream>

using Velmo::Common::Cli::ValueChecks;

BoardCommand::BoardCommand(CLI::App& app)
    : _command(app.add_subcommand("board", "Print the board of a seed.")) {
    _command->add_option("--seed", _seed, "Seed of the walk")
        ->required()
        ->check(ValueChecks::WholeNumber(INT32_MIN, INT32_MAX));
    _command->add_option("--size", _size, "Columns x rows, e.g. 5x6")->required();
    _command->add_option("--holes", _holes, "Fewest and most holes, e.g. 2,5")->required();
    _command->add_flag("--enumerate", _enumerate, "Print every candidate board, separated by a blank line");
}

int BoardCommand::Run(ToolStreams& streams) const {
    const auto size = PairArgument::Require("--size", _size, 'x', "5x6");
    const auto holes = PairArgument::Require("--holes", _holes, ',', "2,5");
    BoardShape::RequireFlags(size, holes);
    int printed = 0;
    const auto print = [&](Board& board) {
        // The blank line goes before every board but the first, so none trails after the last.
        if (printed++ > 0) streams.out << '\n';
        streams.out << BoardText::Format(board);
    };
    if (!BoardGeneration::GetBoardArray(_seed, size, holes, print, _enumerate ? 1 : 0)) {
        streams.err << fmt::format(
            "seed {}: the walk dead-ends before reaching {} to {} holes on {}x{}: no board\n", _seed, holes.x,
            holes.y, size.x, size.y);
        return 1;
    }
    // The generator can succeed without calling print. That is remarked on, but still exits with
    // 0.
    if (printed == 0) streams.err << "no candidate board: the walk's stop band is empty\n";
    return 0;
}
