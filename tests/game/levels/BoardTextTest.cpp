/*
 * Checks the text form of boards in both directions: formatting one board, and parsing a text that
 * may hold several. Parsing reports failure by its return value and puts the reason in the error
 * string, so the failure tests look for a fragment of that reason. The limits on token quoting and
 * board size are covered too.
 */
#include "game/levels/BoardText.h"

#include <gtest/gtest.h>

TEST(BoardText, FormatIsRowsOfSpaceSeparatedValues) {
    Board board(3, 2);
    board.at(0, 0) = 1;
    board.at(2, 0) = 99;
    board.at(1, 1) = 12;
    EXPECT_EQ(BoardText::Format(board), "1 0 99\n0 12 0\n");
}

TEST(BoardText, ParsesBoardsSeparatedByBlankLines) {
    std::vector<Board> boards;
    std::string error;
    // One input mixes a CRLF ending, a tab between cells and two blank lines in a row, one of them
    // holding spaces. The run of blank lines separates once and adds no empty board.
    ASSERT_TRUE(BoardText::Parse("1 2\r\n99 3\n\n  \n1\t99\n", boards, error)) << error;
    ASSERT_EQ(boards.size(), 2U);
    EXPECT_EQ(BoardText::Format(boards[0]), "1 2\n99 3\n");
    EXPECT_EQ(boards[1].Width(), 2);
    EXPECT_EQ(boards[1].at(1, 0), 99);
}

TEST(BoardText, RejectsMalformedInputNamingTheLine) {
    struct Case {
        std::string text;
        std::string error;
    };
    // The NUL case passes its length of 5, because a plain literal would end at the NUL. A token
    // of 300 bytes is quoted as its first 32 and its size, while one of exactly 32 is quoted
    // whole, here also without a final newline.
    const Case cases[] = {
        {"", "no board in the input"},
        {"\n \n", "no board in the input"},
        {"1 2\n3\n", "line 2: row has 1 cells"},
        {"1 x\n", "line 1: 'x' is not a cell value"},
        {"1 -2\n", "line 1: '-2' is not a cell value"},
        {"1 99999999999\n", "'99999999999' is not a cell value"},
        {"1 2.5\n", "'2.5' is not a cell value"},
        {std::string("1\0 2\n", 5), "is not a cell value"},
        {std::string(300, '1') + "\n",
         "line 1: '" + std::string(32, '1') + "...' (300 bytes) is not a cell value"},
        {"1 " + std::string(32, 'a'), "line 1: '" + std::string(32, 'a') + "' is not a cell value"},
    };
    for (const auto& c : cases) {
        std::vector<Board> boards;
        std::string error;
        EXPECT_FALSE(BoardText::Parse(c.text, boards, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(BoardText, AHugeTokenIsQuotedCutInTheError) {
    std::vector<Board> boards;
    std::string error;
    EXPECT_FALSE(BoardText::Parse("1 " + std::string(1 << 20, 'x') + "\n", boards, error));
    // The failure messages are cut as well, so a regression does not print a megabyte.
    EXPECT_LT(error.size(), 200U) << error.substr(0, 200);
    EXPECT_NE(error.find("(1048576 bytes)"), std::string::npos) << error.substr(0, 200);
}

TEST(BoardText, RejectsBoardsBeyondTheSizeLimits) {
    std::string wide;
    for (int i = 0; i < BoardText::MaxSide + 1; ++i) wide += "1 ";
    std::string tall;
    for (int i = 0; i < BoardText::MaxSide + 1; ++i) tall += "1\n";
    for (const auto& text : {wide, tall}) {
        std::vector<Board> boards;
        std::string error;
        EXPECT_FALSE(BoardText::Parse(text, boards, error));
        EXPECT_NE(error.find("more than"), std::string::npos) << error;
    }
    // 70 x 70 = 4900 cells must fail with a different message from the one for too many cells
    // along a side.
    std::string square;
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < 70; ++x) square += "1 ";
        square += "\n";
    }
    std::vector<Board> boards;
    std::string error;
    EXPECT_FALSE(BoardText::Parse(square, boards, error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}
