// Small helpers for level tests: boards from their text form and design items from a size.
#pragma once

#include "game/levels/Board.h"
#include "game/levels/BoardText.h"
#include "game/levels/GameDesignDefinition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline Board BoardFromText(const std::string& text) {
    std::vector<Board> boards;
    std::string error;
    EXPECT_TRUE(BoardText::Parse(text, boards, error)) << error;
    return boards.empty() ? Board() : boards.front();
}

inline Velmo::Common::LevelDesign::GameDesignDefinition::Item DesignItem(IntPair size, IntPair holes) {
    Velmo::Common::LevelDesign::GameDesignDefinition::Item item;
    item.size = size;
    item.emtpyCellBounds = holes;
    return item;
}
