// Board text and level asset parsers on arbitrary input: errors are fine, crashes are not.
#include "game/levels/BoardGeneration.h"
#include "game/levels/BoardText.h"
#include "game/levels/LevelAssetJson.h"
#include "game/levels/SolutionCounter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace Velmo::Common::LevelDesign;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<Board> boards;
    if (BoardText::Parse(text, boards, error)) {
        for (const auto& board : boards) {
            // Small boards only: the count is exact and would take long on big open ones.
            if (board.Cells().size() <= 36)
                SolutionCounter::Count(board, SolutionCounter::PlayerStart(board), UInt128{1000});
            BoardGeneration::CheckEmptyGroup(board, 5);
            BoardGeneration::CheckEnd(board);
        }
    }
    GameDesign design;
    if (LevelAssetJson::ParseGameDesign(text, "fuzz", design, error)) LevelAssetJson::Format(design);
    GameDesignDefinition definition;
    if (LevelAssetJson::ParseGameDesignDefinition(text, "fuzz", definition, error))
        LevelAssetJson::Format(definition);
    return 0;
}
