/*
 * Drives single blocks through falling, bouncing, sliding, tunnels, dragging, highlighting and
 * damage on boards that start out empty. Tests put blocks where they want them with Put, start a
 * movement, then advance it with FixedStep for one block or Step for whole frames. A cell records
 * its block as soon as the movement begins, while the transform catches up later, so the tests
 * check the two separately. A block that is to fall from a cell is first taken off it with
 * RemoveBlock.
 */
#include <gtest/gtest.h>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "match/StageManager.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;
using engine::Vector3;

namespace {

// A board with nothing on it, so tests place exactly the blocks they need.
StageMapData Bare(std::vector<std::string> cells, std::vector<std::string> drops = {}) {
    // Copied before cells is moved away below. Only the size of the rows matters, as every letter
    // is overwritten with the mark for no block.
    std::vector<std::string> keep = cells;
    for (auto& row : keep)
        for (auto& c : row) c = '-';
    return StageDrawing(std::move(cells)).Drops(std::move(drops)).Blocks(std::move(keep)).Build();
}

// The column from END (row 2) to START (row 0) as one drop path.
void AddColumnPath(BoardWorld& w, int x, int rows) {
    std::vector<TileManager::TileRef> path;
    // The path is stored from END to START, so rows are added bottom up: with three rows, y runs
    // 2, 1, 0.
    for (int y = rows - 1; y >= 0; --y) path.emplace_back(w.Tile({x, y}));
    w.scene.board->AddEndToStartPath(std::move(path));
}

// Compares in the plane only; a difference in z between a block and its cell does not count.
float Distance(Vector3 a, Vector3 b) { return (engine::Vector2(a) - engine::Vector2(b)).magnitude(); }

}  // namespace

TEST(GameBlockTest, FallsOnTheFixedStepAndBouncesBackAgainstTheFall) {
    BoardWorld w;
    w.Open(Bare({"...", "...", "..."}));
    GameBlock* b = w.Put({1, 0}, EID::NORMAL, {});
    GameTile* target = w.Tile({1, 1});
    // Put has recorded the block on its cell. It is taken off first, so that only the target holds
    // it during the fall.
    w.Tile({1, 0})->RemoveBlock(b);
    ASSERT_TRUE(b->Drop(target));
    EXPECT_TRUE(b->IsDropMoving());
    EXPECT_FLOAT_EQ(b->Speed(), 5.f) << "a fall starts at the start speed";
    EXPECT_EQ(b->Tile(), target) << "the target cell records the block at once";

    const Vector3 landing = target->GetPosition();
    float lastDistance = Distance(b->transform()->localPosition(), landing);
    int fixedSteps = 0;
    // The limit of 100 makes a block that never lands fail the check below instead of hanging the
    // test.
    while (b->IsDropMoving() && fixedSteps < 100) {
        b->FixedStep();
        ++fixedSteps;
        const float d = Distance(b->transform()->localPosition(), landing);
        // The block may only come closer; the small allowance is for float rounding.
        EXPECT_LE(d, lastDistance + 1e-6f);
        lastDistance = d;
    }
    EXPECT_FALSE(b->IsDropMoving());
    // A squared range of 0.1 is about 0.32 units, so the block snaps onto the cell once it has
    // covered roughly 0.48 of the 0.8 units.
    EXPECT_EQ(fixedSteps, 5) << "0.8 units from 5 per second rising by 11, arriving within the 0.1 squared range";
    EXPECT_EQ(b->transform()->localPosition(), landing) << "snapped onto the cell";
    EXPECT_EQ(b->Speed(), 0.f);
    EXPECT_EQ(b->BounceVector(), (Vector3{0, 0.2f, 0})) << "a fall DOWN bounces up";

    // The bounce runs on frames: out towards the bounce and back onto the cell.
    float highest = 0;
    // The peak is collected over all frames because the block is back on its cell by the end,
    // where a single reading would miss the bounce.
    for (int i = 0; i < 40; ++i) {
        w.Step();
        highest = std::max(highest, b->transform()->localPosition().y - landing.y);
    }
    EXPECT_GT(highest, 0.15f);
    EXPECT_EQ(b->transform()->localPosition(), landing);
}

TEST(GameBlockTest, ASpawnedBlockStartsUpstreamAndBouncesBackTheOtherWay) {
    BoardWorld w;
    w.Open(Bare({"...", "...", "..."}, {"   ", " < ", "   "}));
    GameTile* cell = w.Tile({1, 1});
    // Taken from the block manager and set up by hand instead of with Put, since SetStartTile has
    // to choose the starting position itself.
    GameBlock* b = w.scene.blocks->GetGameBlockOrNull(EID::NORMAL);
    b->Setting(EColor::RED, EID::NORMAL, 1, 0);
    b->SetProperty(nullptr);
    b->SetStartTile(cell);
    const Vector3 start = b->transform()->localPosition();
    // Cells are 0.8 units wide, so 0.8 of a cell is 0.64 units. The block enters from the right
    // because the cell's drop direction is LEFT, and its bounce therefore points right as well.
    EXPECT_NEAR(start.x - cell->GetPosition().x, 0.64f, 1e-5) << "0.8 of a cell to the right of a LEFT cell";
    EXPECT_NEAR(start.y, cell->GetPosition().y, 1e-5);
    w.Step(60);
    EXPECT_FALSE(b->IsDropMoving());
    EXPECT_EQ(b->BounceVector(), (Vector3{0.2f, 0, 0}));
    EXPECT_EQ(b->transform()->localPosition(), cell->GetPosition());
}

TEST(GameBlockTest, DoesNotLandWhileItsPathStillFalls) {
    BoardWorld w;
    w.Open(Bare({"S", ".", "E"}));
    AddColumnPath(w, 0, 3);
    GameBlock* b = w.Put({0, 0}, EID::NORMAL, {});
    w.Tile({0, 0})->RemoveBlock(b);
    ASSERT_TRUE(b->Drop(w.Tile({0, 1})));
    w.Step(30);
    // Having no destinations left is not enough to count as landed: the block has reached (0, 1)
    // but stays in its falling state while the path below can still take it.
    EXPECT_TRUE(b->IsDropMoving()) << "the END cell below is open: it waits for the next step of the fall";
    EXPECT_TRUE(b->Destinations().empty());
    EXPECT_TRUE(b->IsDropAbleMaybe());

    // The next fall step arrives and the block lands at the bottom.
    w.Tile({0, 1})->Drop();
    EXPECT_EQ(b->Tile(), w.Tile({0, 2}));
    // (0, 2) is the END of the path with nothing further to fall to, so this time the block does
    // land.
    w.Step(30);
    EXPECT_FALSE(b->IsDropMoving());
    EXPECT_FALSE(b->IsDropAbleMaybe());
}

TEST(GameBlockTest, DropRefusesATakenCellASlideAndATunnelPass) {
    BoardWorld w;
    w.Open(Bare({"...", "...", "..."}));
    GameBlock* a = w.Put({0, 0}, EID::NORMAL, {});
    w.Put({0, 1}, EID::NORMAL, {});
    // Set beforehand so that the check after the refusal proves Drop clears the flag, and not
    // merely that it was never set.
    a->IsDropped = true;
    EXPECT_FALSE(a->Drop(w.Tile({0, 1}))) << "a cell with a normal block";
    EXPECT_FALSE(a->IsDropped);
    EXPECT_EQ(a->Tile(), w.Tile({0, 0}));

    GameBlock* c = w.Put({2, 0}, EID::NORMAL, {});
    ASSERT_TRUE(c->Move(w.Tile({2, 1})));
    EXPECT_TRUE(c->IsMoving());
    // The target (2, 2) is empty, so the slide is the only reason left for the refusal.
    EXPECT_FALSE(c->Drop(w.Tile({2, 2}))) << "while sliding";
    w.Step(10);
    EXPECT_FALSE(c->IsMoving());
    EXPECT_EQ(c->transform()->localPosition(), w.Tile({2, 1})->GetPosition());

    GameBlock* t = w.Put({1, 0}, EID::NORMAL, {});
    // Entered without RemoveBlock first: unlike a fall, the tunnel pass clears the old cell
    // itself, as the last check of this test shows.
    ASSERT_TRUE(t->EnterTunnel(w.Tile({1, 2}), EDirection::NONE, EDirection::NONE));
    EXPECT_FALSE(t->Drop(w.Tile({1, 1}))) << "while passing a tunnel";
    w.Step(10);
    EXPECT_FALSE(t->IsTunnel());
    EXPECT_EQ(w.Tile({1, 0})->NormalBlock(), nullptr) << "the pass takes it off the cell left behind";
}

// A tunnel state that outlived Clear would make the reused block refuse every fall, just as Drop
// refuses during a pass.
TEST(GameBlockTest, ABlockClearedInsideATunnelFallsAgainOnceReused) {
    BoardWorld w;
    w.Open(Bare({"...", "...", "..."}));
    GameBlock* t = w.Put({1, 0}, EID::NORMAL, {});
    ASSERT_TRUE(t->EnterTunnel(w.Tile({1, 2}), EDirection::NONE, EDirection::NONE));
    // The object's address is kept as its identity, to recognise it when the pool hands it out
    // again.
    engine::GameObject* object = t->gameObject();
    t->Clear();
    // The pool hands out the copy given back earliest: take blocks until the cleared one comes back.
    GameBlock* again = nullptr;
    for (int i = 0; i < 500 && (!again || again->gameObject() != object); ++i) {
        // Each block that is not the wanted one goes back before the next Put, which keeps (0, 0)
        // free for it.
        if (again) again->Clear();
        again = w.Put({0, 0}, EID::NORMAL, {});
    }
    ASSERT_TRUE(again && again->gameObject() == object);
    EXPECT_FALSE(again->IsTunnel());
    w.Tile({0, 0})->RemoveBlock(again);
    EXPECT_TRUE(again->Drop(w.Tile({0, 1})));
}

// The range is exclusive: 0.5 gives no direction, 0.6 does. The horizontal part is judged first,
// so (0.6, 0.9) is RIGHT and (-0.7, -3) is LEFT even though the vertical part is larger.
TEST(GameBlockTest, DragTurnsIntoASwapDirection) {
    struct Case {
        engine::Vector2 delta;
        EDirection expected;
    };
    const Case cases[] = {
        {{0.6f, 0}, EDirection::RIGHT},  {{-0.6f, 0}, EDirection::LEFT}, {{0, 0.6f}, EDirection::UP},
        {{0, -0.6f}, EDirection::DOWN},  {{0.5f, 0}, EDirection::NONE},  {{0, -0.5f}, EDirection::NONE},
        {{0.6f, 0.9f}, EDirection::RIGHT}, {{-0.7f, -3.f}, EDirection::LEFT}, {{0.3f, -0.2f}, EDirection::NONE},
    };
    for (const Case& c : cases) EXPECT_EQ(GameBlock::DragDirection(c.delta, 0.5f), c.expected) << c.delta;
}

TEST(GameBlockTest, ADragPastTheRangeSwapsWithTheNeighbour) {
    BoardWorld w;
    w.Open(Bare({"...", "...", "..."}));
    GameBlock* a = w.Put({1, 1}, EID::NORMAL, {}, EColor::RED);
    GameBlock* b = w.Put({2, 1}, EID::NORMAL, {}, EColor::BLUE);
    // A drag only leads to a swap while the block manager allows it, so the test switches that on
    // itself.
    w.scene.blocks->IsSwapAble = true;

    engine::PointerEventData e;
    e.position = {100, 100};
    // With the hammer chosen, a press belongs to the booster and must not begin a drag.
    w.scene.stage->ClickItemButton(ToInt(EUseItem::HAMMER));
    a->PressDown(e);
    EXPECT_FALSE(a->IsMouseDown()) << "a booster is waiting for its tap";
    w.scene.stage->ClickItemButton(ToInt(EUseItem::HAMMER));  // the second press puts it back

    a->PressDown(e);
    // 0.4 from the press point keeps the press waiting; the full unit further down passes the
    // range and starts the swap to the right.
    e.position = {100.4f, 100};
    a->PressDrag(e);
    EXPECT_TRUE(a->IsMouseDown()) << "still within the range";
    e.position = {101, 100};
    a->PressDrag(e);
    EXPECT_FALSE(a->IsMouseDown());
    // Two blocks are on the move. The count is back at 0 once both have arrived.
    EXPECT_EQ(w.scene.blocks->SwapCount(), 2);
    EXPECT_EQ(w.scene.blocks->FirstBlock(), a);
    EXPECT_EQ(w.scene.blocks->SecondBlock(), b);
    EXPECT_TRUE(w.Tile({1, 1})->IsSwap);

    w.Step(30);
    EXPECT_EQ(w.scene.blocks->SwapCount(), 0);
    // Red and blue form no match here, yet both keep their new cells.
    EXPECT_EQ(w.Normal({2, 1}), a);
    EXPECT_EQ(w.Normal({1, 1}), b);
    EXPECT_FALSE(w.Tile({1, 1})->IsSwap) << "the swap marks are reset when the movement ends";
}

TEST(GameBlockTest, HighlightLiftsAboveTheMaskAndBack) {
    BoardWorld w;
    w.Open(Bare({"."}));
    BlockProperty top;
    top.depth = EDepth::TOP;
    GameBlock* b = w.Put({0, 0}, EID::ICE, top);
    b->SetHighlight(true);
    // The highlight adds 1000 to the sorting order of 600, ignores the mask and moves the object
    // to layer 5. Switching it off has to restore all three.
    EXPECT_EQ(b->Renderer()->sortingOrder, 1600);
    EXPECT_EQ(b->Renderer()->maskInteraction, engine::SpriteMaskInteraction::None);
    EXPECT_EQ(b->gameObject()->layer, 5);
    b->SetHighlight(false);
    EXPECT_EQ(b->Renderer()->sortingOrder, 600);
    EXPECT_EQ(b->Renderer()->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(b->gameObject()->layer, 0);
}

TEST(GameBlockTest, BombHitsOncePerWaveAndDamageMarksTheCell) {
    BoardWorld w;
    w.Open(Bare({"..."}));
    BlockProperty floor;
    floor.depth = EDepth::FLOOR;
    GameBlock* gold = w.Put({0, 0}, EID::GOLD, floor, EColor::NONE, 3);
    gold->BombPop();
    // Nothing ends the wave between the two calls, so the second has no effect and the gold goes
    // from 3 to 2, not to 1.
    gold->BombPop();
    EXPECT_EQ(gold->HP(), 2) << "one hit per wave";
    EXPECT_FALSE(w.Tile({0, 0})->IsDamagedThisTurn) << "gold never marks its cell";

    GameBlock* plain = w.Put({1, 0}, EID::NORMAL, {}, EColor::RED, 2);
    // 5 damage against 2 hit points would leave -3; the result stops at 0.
    plain->Attacked(5, false);
    EXPECT_EQ(plain->HP(), 0) << "never below 0";
    EXPECT_TRUE(w.Tile({1, 0})->IsDamagedThisTurn);
}
