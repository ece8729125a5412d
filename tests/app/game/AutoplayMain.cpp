// Runs one autoplay session in its own process: gameplay_autoplay DATA_DIR LEVELS [record|replay FILE]
// [report] [keyboard]; prints what the game prints.
#include "app/autoplay/AutoplayRun.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: gameplay_autoplay DATA_DIR LEVELS [record FILE | replay FILE] [report]\n";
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
    }
    return RunAutoplay(options, std::cout);
}
