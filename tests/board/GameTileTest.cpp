/*
 * Checks the rules by which a single board cell lets blocks swap, fall, match, appear and take
 * hits, and how it draws its border. Tests draw a small board, mostly with every cell empty, put
 * blocks with chosen depths and permissions on it, then question the cell directly. A cell's
 * answer combines its own kind, its barriers and the properties of the blocks on its layers. Spy
 * blocks write the hits they receive into one shared list, which shows both the receiver and the
 * order.
 */
#include <gtest/gtest.h>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/ObstacleBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;

namespace {

BlockProperty Layer(EDepth depth) {
    BlockProperty p;
    p.depth = depth;
    return p;
}

// An obstacle with these flags holds the other blocks of its cell, not just itself. At depth TOP
// it pins the normal block beneath it; at depth FLOOR it also keeps a falling block from entering
// the cell.
BlockProperty Pinning(EDepth depth) {  // lets nothing under it swap or fall
    BlockProperty p = Layer(depth);
    p.moveProperty.AnotherSwap = false;
    p.moveProperty.AnotherDrop = false;
    return p;
}

// Records which hit reached it.
struct SpyBlock : ObstacleBlock {
    // One list is shared by all spies of a test, so its order is the order of the hits. It must be
    // set before a hit arrives, because the overrides write through it without a null check.
    std::vector<std::string>* hits = nullptr;
    void SidePop(EColor, EDirection d) override { hits->push_back(name() + ":side" + std::to_string(ToInt(d))); }
    void BombSidePop() override { hits->push_back(name() + ":bombside"); }
    void BombPop() override { hits->push_back(name() + ":bomb"); }
};

// Puts a spy on the cell at the given depth. Spies differ only in name, depth and Break, so a
// difference in who is hit comes from the layer or the Break flag. The property is set before
// SetTile, so the depth is known when the block joins the cell.
SpyBlock* Spy(BoardWorld&, GameTile* cell, const std::string& name, EDepth depth, std::vector<std::string>* hits,
              bool breaks = true) {
    auto* b = engine::GameObject::Create(name)->AddComponent<SpyBlock>();
    b->hits = hits;
    b->Init();
    b->Setting(EColor::RED, EID::BOX, 1, 0);
    BlockProperty p = Layer(depth);
    p.popProperty.Break = breaks;
    b->SetProperty(&p);
    b->SetTile(cell);
    return b;
}

// A board whose cells stay empty unless a test puts something there.
StageDrawing EmptyBoard(std::vector<std::string> cells) {
    // Every character of the copy becomes '-', which leaves that cell without a starting block.
    // The copy keeps the row lengths, so block rows and cell rows match.
    std::vector<std::string> keep = cells;
    for (auto& row : keep)
        for (auto& c : row) c = '-';
    return StageDrawing(std::move(cells)).Blocks(std::move(keep));
}

}  // namespace

TEST(GameTileTest, SwapPermissionTruthTable) {
    struct Case {
        const char* name;
        bool normal, normalSwaps, pinned, barrierRight;
        EDirection direction;
        bool expected;
    };
    // Columns after the name: a normal block is present, it may swap, a top obstacle pins it, a
    // barrier stands on the right, then the direction asked and the answer. The fourth row is the
    // surprising one: a block whose Swap flag is false still gets true for LEFT, since the flag is
    // read for NONE alone. Pinning refuses both NONE and RIGHT.
    const Case cases[] = {
        {"empty cell", false, true, false, false, EDirection::NONE, false},
        {"plain block", true, true, false, false, EDirection::NONE, true},
        {"block that may not swap", true, false, false, false, EDirection::NONE, false},
        {"only NONE tests the swap flag", true, false, false, false, EDirection::LEFT, true},
        {"pinned under a top obstacle", true, true, true, false, EDirection::NONE, false},
        {"pinned, with a direction", true, true, true, false, EDirection::RIGHT, false},
        {"barrier on the right", true, true, false, true, EDirection::RIGHT, false},
        {"barrier on the right, swap left", true, true, false, true, EDirection::LEFT, true},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps blocks and barriers of one row out of the next.
        BoardWorld w;
        StageDrawing d = EmptyBoard({".........", ".........", "........."});
        // The barrier belongs to the right-hand neighbour {5, 1}, yet it must stop a swap that
        // starts at {4, 1}, so the cell has to look beyond its own objects.
        if (c.barrierRight) d.Object({5, 1}, EID::BARRICADE, 1);
        w.Open(d.Build());
        const Vector2Int at{4, 1};
        if (c.normal) {
            BlockProperty p;
            p.moveProperty.Swap = c.normalSwaps;
            w.Put(at, EID::NORMAL, p);
        }
        if (c.pinned) w.Put(at, EID::ICE, Pinning(EDepth::TOP));
        EXPECT_EQ(w.Tile(at)->IsSwapAble(c.direction), c.expected) << c.name;
    }
}

TEST(GameTileTest, FallOutAndFallInTruthTable) {
    BoardWorld w;
    // Column 0 plain; column 1 a barrier under row 0; column 2 a staying block below; column 3 pinned.
    w.Open(EmptyBoard({"....S", ".....", "....E"}).Object({1, 1}, EID::BARRICADE, 0).Build());
    for (int x = 0; x < 4; ++x) w.Put({x, 0}, EID::NORMAL, {});
    w.Put({2, 1}, EID::NORMAL, {});
    w.Put({3, 0}, EID::ICE, Pinning(EDepth::TOP));
    // No normal block stands in {0, 2}; the floor's flags alone must make the cell refuse a
    // falling block.
    w.Put({0, 2}, EID::JAM, Pinning(EDepth::FLOOR));

    EXPECT_TRUE(w.Tile({0, 0})->IsDropAble(EDirection::DOWN));
    EXPECT_TRUE(w.Tile({0, 0})->IsDropAble(EDirection::NONE));
    EXPECT_FALSE(w.Tile({1, 0})->IsDropAble(EDirection::DOWN)) << "barrier below";
    EXPECT_TRUE(w.Tile({1, 0})->IsDropAble(EDirection::NONE)) << "NONE asks only the blocks";
    EXPECT_FALSE(w.Tile({2, 0})->IsDropAble(EDirection::DOWN)) << "a staying block below";
    // The block still stands in {2, 1}. Marking it as dropped is enough to let the one above
    // follow, so a whole column can move together.
    w.Normal({2, 1})->IsDropped = true;
    EXPECT_TRUE(w.Tile({2, 0})->IsDropAble(EDirection::DOWN)) << "a block that will leave";
    EXPECT_FALSE(w.Tile({3, 0})->IsDropAble(EDirection::NONE)) << "pinned by a top obstacle";
    EXPECT_FALSE(w.Tile({0, 0})->IsDropAble(EDirection::UP)) << "no cell above";
    EXPECT_FALSE(w.Tile({4, 1})->IsDropAble(EDirection::DOWN)) << "nothing to drop";

    EXPECT_TRUE(w.Tile({4, 1})->IsDroppedAble()) << "an empty NORMAL cell";
    EXPECT_TRUE(w.Tile({4, 2})->IsDroppedAble()) << "an empty END cell";
    EXPECT_FALSE(w.Tile({4, 0})->IsDroppedAble()) << "a START cell never";
    EXPECT_FALSE(w.Tile({0, 2})->IsDroppedAble()) << "a floor that holds everything";
}

TEST(GameTileTest, LaddersPassAFallOnAndALoopOfLaddersIsNoTarget) {
    BoardWorld w;
    // Column 0 has two ladders that both lead down to {0, 3}. In column 1 the ladder at {1, 1}
    // leads down and the one at {1, 2} leads up, so they send a block back and forth.
    w.Open(EmptyBoard({"...", "LL.", "LL.", "..."}).Drops({"   ", "vv ", "v^ ", "   "}).Build());
    GameBlock* b = w.Put({0, 0}, EID::NORMAL, {});
    ASSERT_TRUE(w.Tile({0, 0})->IsDropAble(EDirection::DOWN));
    w.Tile({0, 0})->Drop();
    // No frame has run since Drop(), so the block belongs to its target cell at once.
    EXPECT_EQ(b->Tile(), w.Tile({0, 3})) << "lands on the first cell past the ladders";
    EXPECT_TRUE(b->IsTunnel()) << "and passes them like a tunnel";
    EXPECT_EQ(w.Tile({0, 0})->NormalBlock(), nullptr);

    // Column 1: two ladders that point at each other; void cells that do the same end as well.
    GameBlock* c = w.Put({1, 0}, EID::NORMAL, {});
    EXPECT_EQ(GameTile::PassLadders(w.Tile({1, 1})), nullptr);
    EXPECT_EQ(GameTile::PassCells(w.Tile({0, 1}), ETileKind::LADDER), w.Tile({0, 3}));
    EXPECT_FALSE(w.Tile({1, 0})->IsDropAble(EDirection::DOWN));
    // Drop() without a target must leave the block where it is, not lose it in the loop.
    w.Tile({1, 0})->Drop();
    EXPECT_EQ(c->Tile(), w.Tile({1, 0}));
}

TEST(GameTileTest, MatchAndNewBlockPermissions) {
    BoardWorld w;
    w.Open(EmptyBoard({"....."}).Build());
    EXPECT_TRUE(w.Tile({0, 0})->IsPopAble()) << "empty";
    EXPECT_TRUE(w.Tile({0, 0})->IsCreateBlock()) << "empty";

    w.Put({1, 0}, EID::NORMAL, {});
    EXPECT_TRUE(w.Tile({1, 0})->IsPopAble());
    EXPECT_FALSE(w.Tile({1, 0})->IsCreateBlock()) << "a normal block stands there";

    // Both flags are off on purpose: the block neither pops by colour nor lets others in its cell
    // pop.
    BlockProperty still = Layer(EDepth::TOP);
    still.popProperty.AnotherPop = false;
    still.popProperty.ColorPop = false;
    w.Put({2, 0}, EID::BOX, still);
    EXPECT_FALSE(w.Tile({2, 0})->IsPopAble()) << "a block that neither pops nor lets pop";

    w.Put({3, 0}, EID::ICE, Layer(EDepth::TOP));
    EXPECT_FALSE(w.Tile({3, 0})->IsCreateBlock()) << "ice stops new blocks";
    w.Put({4, 0}, EID::JAM, Layer(EDepth::FLOOR));
    EXPECT_TRUE(w.Tile({4, 0})->IsCreateBlock()) << "jam does not";

    GameBlock* moving = w.Put({0, 0}, EID::NORMAL, {});
    // A start tile marks the block as falling. The same cell allowed a match while it was empty,
    // so the refusal comes from the moving block.
    moving->SetStartTile(w.Tile({0, 0}));
    EXPECT_FALSE(w.Tile({0, 0})->IsPopAble()) << "a falling block";
}

TEST(GameTileTest, HitsGoToTheHighestLayerOnce) {
    BoardWorld w;
    w.Open(EmptyBoard({"...", "...", "..."}).Build());
    std::vector<std::string> hits;
    GameTile* centre = w.Tile({1, 1});
    Spy(w, centre, "floor", EDepth::FLOOR, &hits);
    Spy(w, centre, "normal", EDepth::NORMAL, &hits);
    Spy(w, centre, "top", EDepth::TOP, &hits);
    // A layer holds one block, so "top" is gone from the cell and must not show up in the list.
    Spy(w, centre, "secondtop", EDepth::TOP, &hits);  // replaces the first on its layer

    centre->SidePop(EColor::RED, EDirection::LEFT);
    centre->BombSidePop();
    centre->BombPop();
    centre->RegisterFloorPop();
    // The first three hits stop at the top layer and do not reach "normal" or "floor". The floor
    // pop goes straight to the floor layer although two blocks lie above it, and arrives there as
    // a bomb hit.
    EXPECT_EQ(hits, (std::vector<std::string>{"secondtop:side1", "secondtop:bombside", "secondtop:bomb", "floor:bomb"}));

    hits.clear();
    // The flag makes the cell ignore side, bomb-side and bomb hits for the turn, so three of the
    // four calls below leave no entry.
    centre->IsDamagedThisTurn = true;
    centre->SidePop(EColor::RED, EDirection::LEFT);
    centre->BombSidePop();
    centre->BombPop();
    centre->RegisterFloorPop();
    EXPECT_EQ(hits, (std::vector<std::string>{"floor:bomb"})) << "a damaged cell takes only floor hits";

    // Side pops go to the four neighbours, DOWN, LEFT, RIGHT, UP, naming the way from the popped cell.
    hits.clear();
    Spy(w, w.Tile({1, 2}), "down", EDepth::NORMAL, &hits);
    Spy(w, w.Tile({0, 1}), "left", EDepth::NORMAL, &hits);
    Spy(w, w.Tile({2, 1}), "right", EDepth::NORMAL, &hits);
    Spy(w, w.Tile({1, 0}), "up", EDepth::NORMAL, &hits);
    // The centre is still marked as damaged here. That stops hits on the cell itself, not the side
    // pops it sends to its neighbours.
    centre->RegisterSidePop(EColor::BLUE);
    // The digit is the direction as a number: UP 0, LEFT 1, RIGHT 2, DOWN 3. The lower neighbour
    // therefore gets 3, the way from the centre to it.
    EXPECT_EQ(hits, (std::vector<std::string>{"down:side3", "left:side1", "right:side2", "up:side0"}));

    hits.clear();
    Spy(w, w.Tile({0, 0}), "unbreakable", EDepth::FLOOR, &hits, false);
    w.Tile({0, 0})->RegisterFloorPop();
    EXPECT_TRUE(hits.empty()) << "a floor hit needs a floor that breaks";
}

TEST(GameTileTest, JamSpreadsOnlyWhereItMay) {
    BoardWorld w;
    w.Open(EmptyBoard({"..#"}).Build());
    w.Put({1, 0}, EID::BOX, Layer(EDepth::NORMAL));

    w.Tile({0, 0})->RegisterJamPop();
    w.Tile({1, 0})->RegisterJamPop();
    w.Tile({2, 0})->RegisterJamPop();
    GameBlock* jam = w.Tile({0, 0})->GetBlockOrNULL(EDepth::FLOOR);
    ASSERT_NE(jam, nullptr);
    EXPECT_EQ(jam->ID(), EID::JAM);
    EXPECT_TRUE(w.Tile({0, 0})->IsFreeJam());
    EXPECT_EQ(w.Tile({1, 0})->GetBlockOrNULL(EDepth::FLOOR), nullptr) << "jam never spreads onto a box";
    EXPECT_FALSE(w.Tile({2, 0})->HasBlocks()) << "nor onto a void cell";

    // Comparing the block count of the whole board also catches a second jam block that was
    // created but not placed in the cell.
    const size_t before = w.scene.blocks->BlockCount();
    w.Tile({0, 0})->RegisterJamPop();
    EXPECT_EQ(w.scene.blocks->BlockCount(), before) << "a cell holds jam once";
}

TEST(GameTileTest, BorderShowsTheOpenSidesAndTheirCorners) {
    BoardWorld w;
    w.Open(StageDrawing({"..", ".#"}).Build());
    auto shown = [&](Vector2Int at) {
        std::string s;
        // A piece that was not made and a piece that is switched off both read as '0'.
        for (const auto& line : w.Tile(at)->lines) s += (line && line->activeSelf()) ? '1' : '0';
        return s;
    };
    // Order: top, left, right, bottom, top-left, top-right, bottom-left, bottom-right.
    EXPECT_EQ(shown({0, 0}), "11001000");
    EXPECT_EQ(shown({1, 0}), "10110101") << "the void cell below opens the bottom";
    EXPECT_EQ(shown({0, 1}), "01110011");
    EXPECT_EQ(shown({1, 1}), "00000000") << "a void cell draws no border";
    EXPECT_FALSE(w.Tile({0, 0})->lines[GameTile::RIGHT]) << "unused pieces are dropped in the game";
    size_t pieces = 0;
    for (engine::Transform* c : w.Tile({0, 0})->transform()->children())
        if (c->gameObject()->name.starts_with("Line")) ++pieces;
    EXPECT_EQ(pieces, 3u) << "and never built: only the shown pieces were made";
}

TEST(GameTileTest, AChainOfVoidCellsThatLeadsBackIsNoTarget) {
    BoardWorld w;
    // The void cell {1, 0} leads down to {1, 1}, which leads up again, so no real cell is ever
    // reached.
    w.Open(EmptyBoard({".#.", ".#.", "..."}).Drops({" v ", " ^ ", "   "}).Build());
    int passed = 0;
    EXPECT_EQ(GameTile::PassCells(w.Tile({1, 0}), ETileKind::VOID, &passed), nullptr);
    // The chain has two cells; a count above 2 shows that the walk revisited them and was ended by
    // its limit, not by noticing the repeat.
    EXPECT_GT(passed, 2) << "it went round until the bound";
    EXPECT_EQ(GameTile::PassCells(w.Tile({1, 2}), ETileKind::VOID), w.Tile({1, 2})) << "not void: itself";
}
