// "code": prints the shareable code of a board, of every shipped level, or decodes codes.
#pragma once

#include "tools/levels/LevelsFolder.h"
#include "tools/levels/ToolStreams.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CodeCommand {
public:
    explicit CodeCommand(CLI::App& app);

    bool Chosen() const { return _command->parsed(); }
    int Run(ToolStreams& streams) const;

private:
    int Encode(ToolStreams& streams) const;
    int List(ToolStreams& streams) const;
    int Decode(ToolStreams& streams) const;

    CLI::App* _command;
    std::vector<std::string> _codes;
    std::optional<std::int32_t> _seed;
    std::int32_t _item = 0;
    bool _daily = false;
    bool _list = false;
    std::string _folder = LevelsFolder::Default();
};
