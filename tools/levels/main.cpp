// velmo-levels: prints, counts and screens boards, and builds and checks the shipped level lists.
#include "tools/levels/LevelsTool.h"

#include <iostream>

int main(int argc, char** argv) {
    LevelsTool tool(std::cin, std::cout, std::cerr);
    return tool.Run(argc, argv);
}
