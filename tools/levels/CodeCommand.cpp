/*
 * Turns boards into short shareable codes and back, in one of three modes that Run picks from the
 * parsed options. Encoding a single board works from the options alone, while listing and decoding
 * first load the folder's level assets and return 1 if that fails. A bad entry in those two modes
 * is reported on the error stream and counted, the rest are still handled, and the exit code is 1
 * if there was at least one.
 */
#include "tools/levels/CodeCommand.h"

#include "core/cli/ValueChecks.h"
#include "game/levels/LevelAssetSet.h"
#include "game/levels/LevelCode.h"

#include <fmt/format.h>

#include <ostream>

using Velmo::Common::Cli::ValueChecks;
using Velmo::Common::LevelDesign::GameDesign;
using Velmo::Common::LevelDesign::LevelAssetSet;
using Velmo::Common::LevelDesign::LevelCode;
using Velmo::Common::LevelDesign::LevelCodeData;

namespace {

// The text as given, with anything a terminal would act on shown as '?'.
std::string Printable(const std::string& text) {
    // Works on a copy with one '?' per replaced byte, so the length stays the same: an escape byte
    // followed by "[2J" is shown as "?[2J".
    std::string shown = text;
    for (char& c : shown) {
        // Plain char may be signed, and then a byte such as 0xC3 would be negative and pass for a
        // control character. As unsigned it is 195, so UTF-8 text comes through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) c = '?';
    }
    return shown;
}

const char* ListName(LevelCodeData::List list) {
    return list == LevelCodeData::List::daily ? "daily" : "main";
}

}  // namespace

CodeCommand::CodeCommand(CLI::App& app)
    : _command(app.add_subcommand(
          "code",
          "Print the shareable code of a board (--seed, --item), of every level (--list), or "
          "decode codes.")) {
    _command->add_option("codes", _codes, "Codes to decode");
    auto* seed = _command->add_option("--seed", _seed, "Seed of the board to encode")
                     ->check(ValueChecks::WholeNumber(INT32_MIN, INT32_MAX));
    // The item has a default of 0, so it may be left out; given without --seed it is refused,
    // because there would be no board to encode.
    _command->add_option("--item", _item, "Design item of the board to encode")
        ->capture_default_str()
        ->needs(seed)
        ->check(ValueChecks::WholeNumber(0, LevelCode::MaxDifficultyIndex));
    _command->add_flag("--daily", _daily, "The item is one of the daily-puzzle definition")->needs(seed);
    auto* list = _command->add_flag("--list", _list, "Print the code of every level of the folder's lists");
    _command
        ->add_option("--dir", _folder,
                     "Folder of the four level lists, for --list and decoding (default: the game's)")
        ->capture_default_str();
    seed->excludes(list);
}

int CodeCommand::Run(ToolStreams& streams) const {
    // The seed is an optional, so this asks whether --seed was given and not whether it is
    // non-zero: seed 0 is encoded like the others. The parser has already refused --seed together
    // with --list.
    if (_seed) return Encode(streams);
    if (_list) return List(streams);
    if (_codes.empty())
        throw CLI::ValidationError("code wants codes to decode, --seed to encode one, or --list");
    return Decode(streams);
}

int CodeCommand::Encode(ToolStreams& streams) const {
    const LevelCodeData data{_daily ? LevelCodeData::List::daily : LevelCodeData::List::main, _item, *_seed};
    streams.out << LevelCode::Encode(data).value_or("") << '\n';
    return 0;
}

int CodeCommand::List(ToolStreams& streams) const {
    LevelAssetSet assets;
    std::string error;
    if (!assets.Load(_folder, error)) {
        streams.err << "error: " << error << '\n';
        return 1;
    }
    int unencodable = 0;
    const auto print = [&](const GameDesign& design, LevelCodeData::List list) {
        for (const auto& level : design.levels) {
            const auto code = LevelCode::Encode({list, level.difficultyIndex, level.seed});
            if (!code) {
                streams.err << fmt::format("error: {} level {}: design item {} is past what a code holds\n",
                                           ListName(list), level.levelIndex, level.difficultyIndex);
                // A level that cannot be encoded does not end the listing; the count only decides
                // the exit code.
                ++unencodable;
                continue;
            }
            streams.out << fmt::format("{} {} {}\n", ListName(list), level.levelIndex, *code);
        }
    };
    print(assets.main, LevelCodeData::List::main);
    print(assets.daily, LevelCodeData::List::daily);
    return unencodable == 0 ? 0 : 1;
}

int CodeCommand::Decode(ToolStreams& streams) const {
    LevelAssetSet assets;
    std::string error;
    if (!assets.Load(_folder, error)) {
        streams.err << "error: " << error << '\n';
        return 1;
    }
    int refused = 0;
    for (const std::string& text : _codes) {
        const auto decoded = LevelCode::Decode(text);
        if (!decoded.data) {
            // Text that failed to decode can hold anything, so it goes through Printable before it
            // reaches the terminal.
            streams.err << fmt::format("{}: {}\n", Printable(text), decoded.error);
            ++refused;
            continue;
        }
        const auto& data = *decoded.data;
        const auto& items = data.list == LevelCodeData::List::daily ? assets.dailyDefinition.items
                                                                    : assets.mainDefinition.items;
        // A code can be well formed and still name an item this folder does not define. With 15
        // items the valid indexes are 0 to 14, so index 15 is refused here.
        if (static_cast<std::size_t>(data.difficultyIndex) >= items.size()) {
            streams.err << fmt::format("{}: the {} definition has no design item {}\n", text,
                                       ListName(data.list), data.difficultyIndex);
            ++refused;
            continue;
        }
        streams.out << fmt::format("{}: {} item {} seed {}\n", text, ListName(data.list),
                                   data.difficultyIndex, data.seed);
    }
    return refused == 0 ? 0 : 1;
}
