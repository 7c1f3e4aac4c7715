#include <gtest/gtest.h>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/HintSearch.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;

namespace {

// A full board whose blocks are repainted after the build, one letter a cell:
//   R Y G B P O  a plain block        * a colour bomb       h v o x  a horizontal, vertical, rhombus or
//   X bomb (specials carry no colour, so they match nothing)
struct HintBoard {
    BoardWorld w;

    explicit HintBoard(const std::vector<std::string>& paint) {
        std::vector<std::string> cells;
        for (const auto& row : paint) cells.push_back(std::string(row.size(), '.'));
        w.Open(StageDrawing(cells).Build());
        for (int y = 0; y < int(paint.size()); ++y)
            for (int x = 0; x < int(paint[size_t(y)].size()); ++x)
                if (GameBlock* b = w.Normal({x, y})) {
                    const auto [id, colour] = Kind(paint[size_t(y)][size_t(x)]);
                    b->Setting(colour, id, 1, 0);
                    b->ApplySprite();
                }
        w.scene.blocks->ClearPopCondition();
    }

    static std::pair<EID, EColor> Kind(char c) {
        const std::string colours = "RYGBPO";
        if (auto i = colours.find(c); i != std::string::npos) return {EID::NORMAL, EColor(int(i))};
        switch (c) {
            case '*': return {EID::COLOR_BOMB, EColor::NONE};
            case 'h': return {EID::HORIZONTAL, EColor::NONE};
            case 'v': return {EID::VERTICAL, EColor::NONE};
            case 'o': return {EID::RHOMBUS, EColor::NONE};
            case 'x': return {EID::X, EColor::NONE};
            default: return {EID::NORMAL, EColor::ORANGE};
        }
    }

    std::optional<HintInfo> Hint() { return w.scene.blocks->HintCheck(); }
    HintSearch Search() { return HintSearch(*w.scene.blocks, *w.scene.board); }
    Vector2Int CellOf(const engine::Ptr<GameBlock>& b) { return b && b->Tile() ? b->Tile()->Matrix() : Vector2Int{-1, -1}; }
};

// Five colours in a diagonal pattern: no swap matches anywhere.
const std::vector<std::string> kNoMove = {
    "RYGBP",
    "GBPRY",
    "PRYGB",
    "YGBPR",
    "BPRYG",
};

}  // namespace

TEST(HintSearch, NoSwapThatMatchesOrCombinesGivesNothing) {
    HintBoard board(kNoMove);
    EXPECT_FALSE(board.Hint());
}

// What the search recommends when several kinds of move are on offer.
TEST(HintSearch, ChoosesCombinationsAndSpecialsByRank) {
    struct Case {
        const char* what;
        std::vector<std::string> paint;
        ECombine combine;
        EItem item;
    };
    const Case cases[] = {
        {"a colour bomb beside a plain block beats a plain match",
         {"*YGBP", "GBPRY", "PRYYB", "YGBPR", "BPRYG"}, ECombine::RAINBOW_NORMAL, EItem(0)},
        {"a special-making match beats a colour bomb beside a plain block",
         {"*YGBP", "GBYRY", "PYGYY", "YGBPR", "BPRYG"}, ECombine::NONE, EItem::VERTICAL_BOMB},
        {"any other combination beats a special-making match",
         {"RYGBP", "GBYRY", "PYGYY", "YGBPR", "hvRYG"}, ECombine::CROSS, EItem(0)},
        {"two X bombs side by side",
         {"RYGBP", "GBPRY", "PRYGB", "YGBPR", "xxRYG"}, ECombine::X_X, EItem(0)},
        {"a line of three", {"RYGBP", "GBPRY", "PRYYB", "YGBPR", "BPRYG"}, ECombine::NONE, EItem::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HintBoard board(c.paint);
        const auto hint = board.Hint();
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->combine, c.combine);
        EXPECT_EQ(hint->eItem, c.item);
        EXPECT_EQ(hint->moveBlockDirection, OppositeDirection(hint->centerBlockDirection));
        // The move block stands next to the centre block, in the direction it moves from.
        EXPECT_EQ(board.CellOf(hint->moveBlock) + DirectionStep(hint->moveBlockDirection), board.CellOf(hint->centerBlock));
    }
}

TEST(HintSearch, TheLineOfThreeIsTheMoveThatCompletesIt) {
    HintBoard board({"RYGBP", "GBPRY", "PRYYB", "YGBPR", "BPRYG"});
    const auto hint = board.Hint();
    ASSERT_TRUE(hint);
    // Yellow at (4,1) drops into (4,2) beside the two yellows of row 2.
    EXPECT_EQ(board.CellOf(hint->moveBlock), (Vector2Int{4, 1}));
    EXPECT_EQ(hint->moveBlockDirection, EDirection::DOWN);
    EXPECT_EQ(board.CellOf(hint->centerBlock), (Vector2Int{4, 2}));
    std::vector<Vector2Int> cells;
    for (const auto& b : hint->blocks) cells.push_back(board.CellOf(b));
    EXPECT_EQ(cells.size(), 3u);
    for (Vector2Int at : {Vector2Int{2, 2}, Vector2Int{3, 2}, Vector2Int{4, 1}})
        EXPECT_NE(std::find(cells.begin(), cells.end(), at), cells.end());
}

TEST(HintSearch, TwoEqualMovesKeepTheOneFoundFirst) {
    // The same yellow move twice: on the right of row 2 and, lower in board order, on the left of row 3.
    HintBoard board({"RYGBP", "GBPRY", "PRYYB", "RGYYP", "YPRYG"});
    const auto hint = board.Hint();
    ASSERT_TRUE(hint);
    EXPECT_LT(board.CellOf(hint->centerBlock).y, 3);
}

TEST(HintSearch, BlocksOutsideTheWindowAreNeverPartOfAHint) {
    // Two screens across; the only move would pull the yellow at (9,1) into (9,0), right of the window.
    std::vector<std::string> paint;
    const std::string colours = "RYGBP";
    for (int y = 0; y < 9; ++y) {
        std::string row;
        for (int x = 0; x < 18; ++x) row += colours[size_t((x + 2 * y) % 5)];
        paint.push_back(row);
    }
    paint[0][6] = 'O', paint[0][7] = 'Y', paint[0][8] = 'Y', paint[0][9] = 'R', paint[1][9] = 'Y';
    HintBoard board(paint);
    EXPECT_FALSE(board.Hint());
    // Moving the window over the pair makes the move visible.
    board.w.scene.board->preViewMap_leftTopTile_matrix = {7, 0};
    EXPECT_TRUE(board.Hint());
}

TEST(HintSearch, TryingEverySwapFindsWhatTheCaseTreeMisses) {
    // Four reds round a yellow: each single case sees a red beside it and another across, never a move.
    HintBoard board({"GRB", "RYR", "BRG"});
    EXPECT_FALSE(board.Search().CaseTree());
    const auto hint = board.Hint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->combine, ECombine::NONE);
    EXPECT_EQ(hint->eItem, EItem::NONE);
    EXPECT_EQ(board.CellOf(hint->moveBlock), (Vector2Int{1, 0}));
    EXPECT_EQ(hint->moveBlockDirection, EDirection::DOWN);
    EXPECT_EQ(board.CellOf(hint->centerBlock), (Vector2Int{1, 1}));
    ASSERT_EQ(hint->blocks.size(), 3u);
    for (const auto& b : hint->blocks) EXPECT_EQ(b->Color(), EColor::RED);
}
