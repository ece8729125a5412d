/*
 * Keeps the manual's fixed text as one block of data, from the summary down to the exit codes.
 * LevelsTool hands it to CommandLineConvention::Apply before parsing. The exit codes listed have
 * to agree with what the commands return, so a change to one needs a change to the other.
 */
#include "tools/levels/LevelsToolManual.h"

using Velmo::Common::Cli::ProgramManual;

const ProgramManual& LevelsToolManual::Get() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The braces fill ProgramManual by position: sections must keep this order, and an
    // empty one still needs its braces.
    static const ProgramManual manual{
        "velmo-levels",
        "author and check the level lists of velmo",
        {"velmo never stores a board: each level is a seed and a design item, and the board is generated "
         "from them. velmo-levels prints the board of a seed, counts the solutions of boards, screens seeds "
         "for a design item on every core, builds the four level lists the game ships and checks them, and "
         "prints or decodes the shareable codes of levels.",
         "Without --dir, the commands read and write the level lists of the game's assets: those of "
         "$VELMO_ASSETS, else the installed ones (found from the program's own path), else those of the "
         "source tree a build folder belongs to."},
        {},
        {{"VELMO_ASSETS", "folder of the game's assets: the level lists are its levels/ folder"}},
        {{"/usr/share/velmo/levels/",
          "the installed level lists: gameDesign and DailyPuzzle, each a "
          ".definition.json of design items and a .levels.json of levels"},
         {"build --dir", "the four level lists are written there, and nothing else"},
         {"screen --out", "the accepted seeds, instead of standard output"}},
        {{"0", "done"},
         {"1",
          "the input would not do: a file that cannot be read or written, a board that cannot be "
          "played, a level list that fails its check"},
         {"2",
          "a usage error or a value that will not do (one line names the option and what it wants); "
          "for count, also a count past its --memory"}},
        {"velmo (6)"},
        VELMO_VERSION,
    };
    return manual;
}
