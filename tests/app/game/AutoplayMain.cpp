// Runs one autoplay session in its own process: gameplay_autoplay DATA_DIR LEVELS [record|replay FILE]
// [report] [clock LOCAL_TIME] [hint N] [keyboard]; prints what the game prints.
#include "app/autoplay/AutoplayRun.h"
#include "app/runtime/GameClock.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr
            << "usage: gameplay_autoplay DATA_DIR LEVELS [record FILE | replay FILE] [report] [hint N]\n";
        return 2;
    }
    AutoplayRunOptions options;
    options.dataDir = argv[1];
    options.levels = std::stoi(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "report") options.frameReport = true;
        if (word == "keyboard") options.keyboard = true;
        if (word == "record" && i + 1 < argc) options.record = argv[++i];
        if (word == "replay" && i + 1 < argc) options.replay = argv[++i];
        if (word == "clock" && i + 1 < argc) {
            std::string error;
            if (!(options.clockStart = GameClock::ParseLocal(argv[++i], error))) {
                std::cerr << error << "\n";
                return 2;
            }
        }
        if (word == "hint" && i + 1 < argc) options.hintOnLevel = std::stoi(argv[++i]);
    }
    return RunAutoplay(options, std::cout);
}
