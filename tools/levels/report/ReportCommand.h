// "report": reads players' events files and writes what a level designer asks of them, per
// level, per day and per board, as a self-contained HTML page (-o) or as plain tables (--text).
#pragma once

#include "tools/levels/ToolStreams.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

class ReportCommand {
public:
    explicit ReportCommand(CLI::App& app);

    bool Chosen() const { return _command->parsed(); }
    int Run(ToolStreams& streams) const;

private:
    CLI::App* _command;
    std::vector<std::string> _events;
    std::string _output;
    bool _text = false;
    std::string _folder = "assets/levels";
};
