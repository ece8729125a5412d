/*
 * Checks the short codes that stand for a board by its list, design item and seed. Boards from the
 * shipped lists and some extreme values are encoded and decoded again, and then codes are damaged
 * to see that decoding refuses them. Decoding gives either the data or an error text, and the
 * tests read both. The helpers turn shipped levels into code data, encode with a check for
 * failure, and repair the last character of an altered code.
 */
#include "game/levels/LevelAssetSet.h"
#include "game/levels/LevelCode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace Velmo::Common::LevelDesign;
using List = LevelCodeData::List;

namespace {

// Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. A
// failed load is still recorded as a failure, even when the loops over the boards then have
// nothing to do.
std::vector<LevelCodeData> ShippedBoards() {
    LevelAssetSet assets;
    std::string error;
    EXPECT_TRUE(assets.Load(std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "levels", error)) << error;
    std::vector<LevelCodeData> boards;
    for (const Level& level : assets.main.levels)
        boards.push_back({List::main, level.difficultyIndex, level.seed});
    for (const Level& level : assets.daily.levels)
        boards.push_back({List::daily, level.difficultyIndex, level.seed});
    return boards;
}

std::string CodeOf(const LevelCodeData& data) {
    const auto code = LevelCode::Encode(data);
    EXPECT_TRUE(code.has_value());
    // An encoding failure has been recorded above; the empty fallback avoids reading an optional
    // without a value.
    return code.value_or("");
}

// The one text that passes the check once `code`'s last character is replaced.
std::string WithFittingCheck(std::string code) {
    // Tries the symbols in the last place until decoding succeeds or complains about something
    // other than the check character. The code must not be empty, since its last character is
    // overwritten.
    for (const char symbol : LevelCode::Alphabet) {
        code.back() = symbol;
        const auto decoded = LevelCode::Decode(code);
        if (decoded.data || decoded.error.find("check character") == std::string::npos) return code;
    }
    ADD_FAILURE() << "no check character fits " << code;
    return code;
}

}  // namespace

TEST(LevelCodeTest, EveryShippedBoardRoundTripsThroughItsCode) {
    const auto boards = ShippedBoards();
    // Without this, an empty list would let the loop pass having tested nothing.
    ASSERT_FALSE(boards.empty());
    for (const LevelCodeData& board : boards) {
        const std::string code = CodeOf(board);
        ASSERT_EQ(code.size(), LevelCode::Length);
        const auto decoded = LevelCode::Decode(code);
        ASSERT_TRUE(decoded.data) << code << ": " << decoded.error;
        EXPECT_EQ(*decoded.data, board) << code;
    }
}

TEST(LevelCodeTest, TheExtremesOfSeedItemAndListRoundTrip) {
    // Covers both lists, the item indices 0 and 255, and seeds at both ends of the 32-bit range,
    // with -1 as the value that has all bits set.
    for (const LevelCodeData board :
         {LevelCodeData{List::main, 0, 0}, LevelCodeData{List::daily, 255, -1},
          LevelCodeData{List::main, 7, INT32_MIN}, LevelCodeData{List::daily, 0, INT32_MAX}}) {
        const auto decoded = LevelCode::Decode(CodeOf(board));
        ASSERT_TRUE(decoded.data) << decoded.error;
        EXPECT_EQ(*decoded.data, board);
    }
}

TEST(LevelCodeTest, EverySingleChangedCharacterIsCaught) {
    for (const LevelCodeData& board : ShippedBoards()) {
        const std::string code = CodeOf(board);
        for (std::size_t i = 0; i < code.size(); ++i) {
            for (const char symbol : LevelCode::Alphabet) {
                // Putting the same symbol back gives the valid code again, which would rightly
                // decode.
                if (symbol == code[i]) continue;
                std::string typo = code;
                typo[i] = symbol;
                EXPECT_FALSE(LevelCode::Decode(typo).data) << code << " -> " << typo;
            }
        }
    }
}

TEST(LevelCodeTest, EverySwapOfNeighboursIsCaught) {
    for (const LevelCodeData& board : ShippedBoards()) {
        const std::string code = CodeOf(board);
        for (std::size_t i = 0; i + 1 < code.size(); ++i) {
            // Swapping two equal characters changes nothing, so there is no error to catch.
            if (code[i] == code[i + 1]) continue;
            std::string swapped = code;
            std::swap(swapped[i], swapped[i + 1]);
            EXPECT_FALSE(LevelCode::Decode(swapped).data) << code << " -> " << swapped;
        }
    }
}

TEST(LevelCodeTest, TypedCodesMayBeLowerCaseAndPadded) {
    const LevelCodeData board{List::main, 3, 500000235};
    std::string code = CodeOf(board);
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto decoded = LevelCode::Decode("  " + code + "\n");
    ASSERT_TRUE(decoded.data) << decoded.error;
    EXPECT_EQ(*decoded.data, board);
}

TEST(LevelCodeTest, BadTextIsRefusedWithItsReason) {
    const std::string code = CodeOf({List::main, 3, 42});
    std::string newer = code;
    // The first character carries the format. Changing it or the second one also breaks the check
    // character, so both texts go through WithFittingCheck below to reach the later error.
    newer[0] = '2';
    std::string pastTheLists = code;
    pastTheLists[1] = 'Y';
    // Positions in the messages count from 1: five characters are kept, so the bad one is at
    // position 6. A NUL is reported by its byte value, and a dash is refused like other foreign
    // characters.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "has 11 letters and digits, this one has 0"},
        {code.substr(0, 10), "this one has 10"},
        {code + "0", "this one has 12"},
        {code.substr(0, 5) + "O" + code.substr(6), "'O' at position 6 is not a symbol"},
        {code.substr(0, 5) + "-" + code.substr(6), "'-' at position 6"},
        {code.substr(0, 5) + std::string(1, '\0') + code.substr(6), "byte 0x00 at position 6"},
        {WithFittingCheck(newer), "the code is of format 2, and this game reads format 1 only"},
        {WithFittingCheck(pastTheLists), "names no board"},
    };
    for (const auto& [text, reason] : cases) {
        const auto decoded = LevelCode::Decode(text);
        EXPECT_FALSE(decoded.data) << text;
        EXPECT_NE(decoded.error.find(reason), std::string::npos) << text << ": " << decoded.error;
    }
}

TEST(LevelCodeTest, AnItemOutsideTheCodeRangeHasNoCode) {
    // -1 and one past the maximum are the nearest indices outside the range; for both, encoding
    // gives no value.
    EXPECT_FALSE(LevelCode::Encode({List::main, -1, 5}));
    EXPECT_FALSE(LevelCode::Encode({List::main, LevelCode::MaxDifficultyIndex + 1, 5}));
}
