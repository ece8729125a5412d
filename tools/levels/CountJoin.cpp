/*
 * Rebuilds exact counts from residues computed by separate runs. Run reads the files line by line,
 * Take files each residue under its board and checks it against those already there, and once all
 * files are read each board's residues are joined into one decimal number. Board numbers must run
 * from 1 without a gap. The first error ends the run with 1, before a single count is printed.
 */
#include "tools/levels/CountJoin.h"

#include "engine/io/BoundedFileReader.h"
#include "game/levels/ResidueJoin.h"
#include "tools/levels/ResidueLine.h"

#include <fmt/format.h>

#include <map>
#include <ostream>
#include <sstream>

namespace {

// Far more than the lines of any count: a residue line is about a hundred bytes.
constexpr std::size_t MaxFileBytes = std::size_t{16} << 20U;

// The first line seen for a board becomes its description, and later lines are compared with it.
struct BoardResidues {
    ResidueLine about;
    // Residue by modulus.
    std::map<std::uint64_t, std::uint64_t> residues;
};

// Adds a line to its board's residues; a message when it does not fit those already there.
std::string Take(const ResidueLine& line, std::map<int, BoardResidues>& boards) {
    // try_emplace leaves an existing entry alone, so the description stays that of the first line.
    // A new board is compared with itself below and passes.
    auto [at, added] = boards.try_emplace(line.board, BoardResidues{line, {}});
    auto& board = at->second;
    if (!board.about.SameCount(line)) {
        return fmt::format(
            "board {}: the files describe different boards ({} start {} bits {} id {} against {} "
            "start {} bits {} id {})",
            line.board, board.about.size, board.about.start, board.about.bits, board.about.id, line.size,
            line.start, line.bits, line.id);
    }
    // The same modulus with the same residue is accepted, so a file given twice does no harm; a
    // different residue is a contradiction.
    const auto [residue, fresh] = board.residues.emplace(line.modulus, line.residue);
    if (!fresh && residue->second != line.residue)
        return fmt::format("board {}: two residues modulo {}", line.board, line.modulus);
    // The Chinese remainder theorem fixes one number below the product only if no two moduli share
    // a factor. Moduli 4 and 6 share 2, so together they tell numbers apart only up to 12, not 24.
    for (const auto& [modulus, value] : board.residues) {
        if (modulus != line.modulus && !ResidueJoin::Coprime(modulus, line.modulus))
            return fmt::format("board {}: moduli {} and {} share a factor", line.board, modulus,
                               line.modulus);
    }
    return {};
}

}  // namespace

int CountJoin::Run(const std::vector<std::string>& files, ToolStreams& streams) {
    std::map<int, BoardResidues> boards;
    for (const auto& file : files) {
        const auto read = Velmo::Engine::BoundedFileReader::Read(file, MaxFileBytes);
        if (!read.Ok()) {
            streams.err << "error: " << read.error << '\n';
            return 1;
        }
        std::istringstream in(read.text);
        std::string text;
        // Blank and '#' lines are skipped but still counted, so the number in a message matches
        // the line in the file.
        for (int number = 1; std::getline(in, text); ++number) {
            if (text.empty() || text[0] == '#') continue;
            std::string error;
            const auto line = ResidueLine::Parse(text, error);
            if (line) error = Take(*line, boards);
            if (!error.empty()) {
                streams.err << fmt::format("error: {}: line {}: {}\n", file, number, error);
                return 1;
            }
        }
    }
    if (boards.empty()) {
        streams.err << "error: --join: the files hold no residue lines\n";
        return 1;
    }
    // Counts are held back until all boards have passed, so a failure leaves no partial output.
    std::vector<std::string> counts;
    // The map is ordered, so its last key is the highest board: with boards 1 and 3 present, the
    // loop stops at 2 and reports it.
    for (int board = 1; board <= boards.rbegin()->first; ++board) {
        const auto at = boards.find(board);
        if (at == boards.end()) {
            streams.err << fmt::format("error: board {}: no residues\n", board);
            return 1;
        }
        std::vector<std::uint64_t> moduli;
        std::vector<std::uint64_t> residues;
        for (const auto& [modulus, residue] : at->second.residues) {
            moduli.push_back(modulus);
            residues.push_back(residue);
        }
        // The moduli's product must exceed 2^bits, which exceeds the count.
        const int bits = at->second.about.bits;
        if (ResidueJoin::ProductBits(moduli) <= bits) {
            streams.err << fmt::format(
                "error: board {}: {} residues are not enough for a count below 2^{}: a residue group is "
                "missing\n",
                board, moduli.size(), bits);
            return 1;
        }
        counts.push_back(ResidueJoin::Decimal(moduli, residues));
    }
    for (const auto& count : counts) streams.out << count << '\n';
    return 0;
}
