/*
 * Holds the text of the game's manual as one constant object, built on first use and shared by its
 * callers. The text is plain data and is not derived from the code it describes, so a changed key,
 * variable, file name or exit status has to be changed here by hand as well. The status for a
 * failed start or save, for one, has its counterparts in GameComposition, whose constructor throws
 * for a save it cannot open and whose FinishSaving returns false when changes remain unsaved.
 */
#include "app/runtime/GameManual.h"

using Velmo::Common::Cli::ProgramManual;

const ProgramManual& GameManual::Get() {
    // A local static is initialized once, on the first call, even when threads race for it. The
    // values are matched by position: name, summary, description paragraphs, keys, environment,
    // files, exit statuses, related pages, version. Keys, environment, files and statuses are all
    // lists of text pairs, so keep their order: swapped lists could show under the wrong heading.
    // Literals with no comma between them join into one string, so a text split over lines needs
    // its space before the closing quote, and a comma left out merges two entries.
    static const ProgramManual manual{
        "velmo",
        "draw one path through every cell",
        {"A path-drawing puzzle. Each board is a grid of cells with holes: drag from the start cell through "
         "every playable cell, each exactly once. Boards are generated from seeds, so a board can be shared "
         "as a short level code.",
         "Hints cost credits, earned by finishing levels, from a daily bonus and from the videos of a "
         "simulated ad network, which also shows interstitials between levels and a banner. A daily puzzle, "
         "colour themes, reminders and six languages come with it.",
         "velmo opens a window where a display exists and runs headless otherwise; --headless --autoplay N "
         "plays N levels by itself and prints a line per level."},
        {{"arrows, WASD", "draw the path from its end; towards the cell before the end, take it back"},
         {"Z, Ctrl+Z, Backspace", "undo a drag, a run of key moves, a restart or a hint"},
         {"Y, Ctrl+Shift+Z", "redo"},
         {"R", "restart the level"},
         {"H", "buy a hint"},
         {"Tab, Shift+Tab", "move the focus over the buttons"},
         {"Return, Space", "press the focused button"},
         {"Escape", "go back"},
         {"Ctrl+V", "paste into a text field"},
         {"F11", "toggle full screen"}},
        {{"DISPLAY, WAYLAND_DISPLAY", "without either, velmo runs headless"},
         {"VELMO_ASSETS", "folder of the game's assets, instead of the installed ones"},
         {"VELMO_FONT", "TrueType font of the labels, instead of DejaVu Sans"},
         {"VELMO_ADS_FILL_RATE, VELMO_ADS_ERROR_RATE, VELMO_ADS_ERROR_CODES, VELMO_ADS_NO_FILL_CODE, "
          "VELMO_ADS_LOAD_LATENCY_MS, VELMO_ADS_VIDEO_LENGTH_MS, VELMO_ADS_BANNER_HEIGHT_FRACTION, "
          "VELMO_ADS_NETWORKS, VELMO_ADS_SEED",
          "the simulated ad network's fields of config/ads.json"},
         {"VELMO_ANALYTICS_SINK, VELMO_ANALYTICS_URL, VELMO_ANALYTICS_KEY",
          "where analytics events go: file (the default), http, log or off; the upload address and key"},
         {"VELMO_REMOTE_CONFIG_URL", "address of the remote configuration"},
         {"VELMO_<FIELD>",
          "any other field of the application configuration, in capitals with underscores "
          "(startingCredits is VELMO_STARTING_CREDITS)"},
         {"XDG_DATA_HOME, HOME",
          "the default data folder is $XDG_DATA_HOME/velmo, else ~/.local/share/velmo"},
         {"XDG_CONFIG_HOME",
          "the player's application configuration is $XDG_CONFIG_HOME/velmo/application.json"},
         {"XDG_CACHE_HOME", "the remote configuration's cache, when no --data-dir is given"},
         {"LANGUAGE, LC_ALL, LC_MESSAGES, LANG", "a new player's language"}},
        {{"$XDG_DATA_HOME/velmo/",
          "the data folder (or the --data-dir folder); velmo writes only there and to "
          "the files its options name"},
         {"settings.sqlite3", "the saved game: progress, credits, preferences and statistics"},
         {"velmo.lock", "held while a game runs, so that a second game does not play from the same save"},
         {"events.jsonl, events.1.jsonl", "the analytics events, one JSON object a line"},
         {"analytics-queue.jsonl", "the events waiting for upload, with the http sink"},
         {"remote_config.json",
          "the last fetched remote configuration (in $XDG_CACHE_HOME/velmo/ without "
          "--data-dir)"},
         {"$XDG_CONFIG_HOME/velmo/application.json",
          "read, never written: the player's application "
          "configuration"},
         {"/usr/share/velmo/", "the installed assets: level lists, configuration, translations, themes"}},
        {{"0", "the game ran and its play was saved"},
         {"1", "the game could not start, or its play could not be saved"},
         {"2", "a usage error or a value that will not do: one line names the option and what it wants"}},
        {"velmo-levels (6)"},
        VELMO_VERSION,
    };
    // The reference stays valid until static objects are destroyed at exit, so callers need no
    // copy.
    return manual;
}
