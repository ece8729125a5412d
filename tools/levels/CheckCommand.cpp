/*
 * Binds the check subcommand's options to fields and runs the check, so the command line must be
 * parsed before Run reads them. Run loads the folder's assets, passes them with the chosen options
 * to the asset check and stops at the first problem. A failure writes a message to the error
 * stream and returns 1; a pass prints the list sizes and returns 0.
 */
#include "tools/levels/CheckCommand.h"

#include "core/cli/ValueChecks.h"
#include "game/levels/LevelAssetCheck.h"
#include "game/levels/LevelAssetSet.h"

#include <fmt/format.h>

#include <ostream>

using Velmo::Common::Cli::ValueChecks;
using Velmo::Common::LevelDesign::LevelAssetCheck;
using Velmo::Common::LevelDesign::LevelAssetSet;

CheckCommand::CheckCommand(CLI::App& app)
    : _command(app.add_subcommand("check", "Verify the level lists and design definitions of a folder.")) {
    _command->add_option("--dir", _folder, "Folder of the four level lists (default: the game's)")
        ->capture_default_str();
    _command->add_option("--pool", _cellPool, "Path cells the board scene can lay out")
        ->capture_default_str()
        ->check(ValueChecks::WholeNumber(1, INT32_MAX, "cells"));
    _command->add_flag("--screen", _screen, "Also screen every level again with its item's screening fields");
}

int CheckCommand::Run(ToolStreams& streams) const {
    LevelAssetSet assets;
    std::string error;
    if (!assets.Load(_folder, error)) {
        streams.err << "error: " << error << '\n';
        return 1;
    }
    LevelAssetCheck::Options options;
    options.cellPool = _cellPool;
    options.screen = _screen;
    // An empty result means that no problem was found, so the summary below is printed just for a
    // folder that passed.
    if (const auto problem = LevelAssetCheck::FirstProblem(assets, options)) {
        streams.err << "error: " << *problem << '\n';
        return 1;
    }
    streams.out << fmt::format(
        "ok: {} main levels over {} design items, {} daily puzzles over {} design items\n",
        assets.main.levels.size(), assets.mainDefinition.items.size(), assets.daily.levels.size(),
        assets.dailyDefinition.items.size());
    return 0;
}
