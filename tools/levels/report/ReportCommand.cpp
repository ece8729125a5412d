/*
 * Turns events files into a report in one pass: the level lists are loaded first, then every file
 * is streamed through one reader into one aggregator, and the totals are completed with board rows
 * and correlations before anything is written. A failure to load, read or write ends the run with
 * 1 and a message on the error stream, while skipped lines only bring a warning.
 */
#include "tools/levels/report/ReportCommand.h"

#include "game/levels/LevelAssetSet.h"
#include "tools/levels/report/BoardFigures.h"
#include "tools/levels/report/RankCorrelation.h"
#include "tools/levels/report/ReportAggregator.h"
#include "tools/levels/report/ReportEventReader.h"
#include "tools/levels/report/ReportHtmlWriter.h"
#include "tools/levels/report/ReportTextWriter.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>

using Velmo::Common::LevelDesign::LevelAssetSet;

namespace {

// Needs the board rows in place. The three vectors grow together, so the same index means the same
// level in each, and both correlations rest on the same set of levels.
void Correlate(ReportData& data) {
    std::vector<double> solutions;
    std::vector<double> cells;
    std::vector<double> seconds;
    for (const auto& row : data.boards) {
        if (!row.solutionCount || !row.medianSeconds) continue;
        solutions.push_back(*row.solutionCount);
        cells.push_back(row.cells);
        seconds.push_back(*row.medianSeconds);
    }
    data.correlatedLevels = seconds.size();
    data.solutionsCorrelation = RankCorrelation::Spearman(solutions, seconds);
    data.cellsCorrelation = RankCorrelation::Spearman(cells, seconds);
}

}  // namespace

// The options are bound to this object's members and filled when the app parses, so the object
// must stay where it is until then.
ReportCommand::ReportCommand(CLI::App& app)
    : _command(app.add_subcommand("report", "Report per level, day and board from players' events files.")) {
    _command->add_option("events", _events, "events.jsonl files (one per player, or concatenated)")
        ->required();
    _command->add_option("-o,--output", _output, "Write the report as one self-contained HTML page");
    _command->add_flag("--text", _text, "Print the report's tables on standard output");
    _command->add_option("--dir", _folder, "Folder of the level lists the boards come from")
        ->capture_default_str();
}

int ReportCommand::Run(ToolStreams& streams) const {
    // Checked before any file is opened. Both outputs may be asked for together; they are written
    // from the same data.
    if (_output.empty() && !_text)
        throw CLI::ValidationError("report", "give -o FILE for the page or --text");
    LevelAssetSet assets;
    std::string error;
    if (!assets.Load(_folder, error)) {
        streams.err << "error: " << error << '\n';
        return 1;
    }
    ReportAggregator aggregator;
    // One reader for all files, so the skipped count and the first skipped place cover the whole
    // run.
    ReportEventReader reader(aggregator);
    for (const auto& file : _events) {
        if (!reader.Read(file, error)) {
            streams.err << "error: " << error << '\n';
            return 1;
        }
    }
    if (reader.SkippedLines() > 0)
        streams.err << fmt::format("warning: skipped {} damaged or foreign lines; the first is {}\n",
                                   reader.SkippedLines(), reader.FirstSkipped());
    auto data = aggregator.Result();
    data.skippedLines = reader.SkippedLines();
    // The order matters: the board rows take their figures from the finished level rows, and the
    // correlations are computed from the board rows.
    data.boards = BoardFigures::Rows(assets, data.levels);
    Correlate(data);
    if (_text) ReportTextWriter::Write(data, streams.out);
    if (!_output.empty()) {
        std::ofstream page(_output, std::ios::binary | std::ios::trunc);
        if (page) ReportHtmlWriter::Write(data, page);
        // Closing flushes what is still buffered, so a write that fails only at the end, as on a
        // full disk, is caught by the test that follows.
        page.close();
        if (!page) {
            streams.err << fmt::format("error: cannot write {}: {}\n", _output, std::strerror(errno));
            return 1;
        }
    }
    return 0;
}
