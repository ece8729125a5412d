// "screen": screens a range of seeds for a design item on all cores and writes the accepted ones.
#pragma once

#include "game/levels/GameDesignDefinition.h"
#include "tools/levels/ToolStreams.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

class ScreenCommand {
public:
    explicit ScreenCommand(CLI::App& app);

    bool Chosen() const { return _command->parsed(); }
    int Run(ToolStreams& streams) const;

private:
    // The item from --definition/--item, or from the item flags.
    bool ResolveItem(Velmo::Common::LevelDesign::GameDesignDefinition::Item& item,
                     ToolStreams& streams) const;

    CLI::App* _command;
    std::string _definition;
    int _itemIndex = -1;
    std::string _size;
    std::string _holes;
    Velmo::Common::LevelDesign::GameDesignDefinition::Item _flags;
    std::int64_t _from = 0;
    std::int64_t _to = 0;
    int _threads = 0;
    std::int64_t _limit = -1;
    bool _details = false;
    std::string _outPath;
};
