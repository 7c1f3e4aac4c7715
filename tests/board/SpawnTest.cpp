/*
 * Checks which block a START cell receives from CreateBlock: an entry of the special item table
 * the cell names, or a block from the stage's own mix. SpawnColumn opens a one-column stage and
 * then hands its tables to the shared SpecialTileItemList. Roll runs one pass of creation, notes
 * what came and frees the START cell for the next pass. Tests that count outcomes over many rolls
 * seed the random generator first, so that their counts repeat.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "blocks/BlockManager.h"
#include "blocks/DummyObject.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/SpecialTileItemList.h"
#include "board/TileManager.h"
#include "match/StageManager.h"
#include "platform/math/Random.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;

namespace {

// The percentage is the entry's chance in 100. With the default NONE the block takes a colour of
// the stage's mix, while a named colour is kept.
SpecialItemStatus Entry(EID id, int persent, EColor color = EColor::NONE) {
    return {BlockInfo(id, color, 1, 0), persent};
}

// One column whose START cell is special cell `table`; the stage spawns red and blue and wants 30 red,
// so it is not won.
struct SpawnColumn {
    BoardWorld w;
    GameTile* start = nullptr;

    // The table number is an index into the list given as `tables`: 3 needs a list of at least
    // four. The red mission is added behind the caller's own.
    SpawnColumn(int table, std::vector<int> missions = {}, std::vector<SpecialItemList> tables = {}) {
        missions.push_back(stagedata::PackKind(30, EID::NORMAL, EColor::RED));
        w.Open(StageDrawing({"S", ".", ".", ".", "E"})
                   .Blocks({"-", "-", "-", "-", "-"})
                   .Spawn(boardtest::PlainSpawn({EColor::RED, EColor::BLUE}))
                   .Missions(missions)
                   .Object({0, 0}, EID::SPECIAL_TILE, table)
                   .Build());
        start = w.Tile({0, 0});
        // The list is shared by the whole process, so every SpawnColumn replaces it, even with an
        // empty one; otherwise the tables of an earlier test would still apply.
        SpecialTileItemList::GetInstance()->specialItemLists = std::move(tables);
    }
    TileManager& board() { return *w.scene.board; }

    // One pass of new blocks; the START cell's new block, taken off the board again unless kept.
    struct Made {
        EID id;
        EColor color;
        bool overlay;
    };
    // The result is a copy of the block's values taken before Clear, so it stays valid once the
    // block is gone. An empty START cell gives NONE for both id and colour.
    Made Roll(bool keep = false) {
        board().CreateBlock();
        GameBlock* b = start->NormalBlock();
        if (!b) return {EID::NONE, EColor::NONE, false};
        const Made made{b->ID(), b->Color(), b->gameObject()->GetComponentInChildren<DummyObject>() != nullptr};
        if (keep) {
            // It falls down the column, as the drop state would let it.
            for (int i = 0; i < 8; ++i) {
                // Each round starts a drop if one is due and gives it 15 steps. The rounds have to
                // move the block off the START cell, or the next pass could not put one there.
                if (board().DropCheck()) board().Drop();
                w.Step(15);
            }
        } else {
            start->RemoveBlock(b);
            b->Clear();
        }
        return made;
    }
};

}  // namespace

TEST(SpawnTest, AGeneralTableGivesItsEntriesByChanceAndTheStagesOwnBlockOtherwise) {
    engine::Random::InitState(3);
    // Four tables make index 3 exist; those at 0 to 2 stay empty.
    std::vector<SpecialItemList> tables(4);
    tables[3].specialItemStatuses = {Entry(EID::HORIZONTAL, 30)};
    SpawnColumn c(3, {}, tables);
    std::map<EID, int> made;
    for (int i = 0; i < 200; ++i) {
        const auto m = c.Roll();
        ++made[m.id];
        EXPECT_TRUE(m.color == EColor::RED || m.color == EColor::BLUE) << "in a colour the mix drew";
    }
    // 30 in 100 over 200 rolls gives 60, and 40 to 80 is accepted. The sum after it shows that no
    // third kind came.
    EXPECT_NEAR(made[EID::HORIZONTAL], 60, 20);
    EXPECT_EQ(made[EID::HORIZONTAL] + made[EID::NORMAL], 200);
}

TEST(SpawnTest, AnEntryKeepsItsFixedColourAndAColourBombIsColourlessWithItsOverlay) {
    std::vector<SpecialItemList> tables(4);
    // Green is not in the stage's mix of red and blue, so it can come from the entry alone.
    tables[0].specialItemStatuses = {Entry(EID::VERTICAL, 100, EColor::GREEN)};
    tables[3].specialItemStatuses = {Entry(EID::COLOR_BOMB, 100, EColor::RED)};
    {
        SpawnColumn c(0, {}, tables);
        const auto m = c.Roll();
        EXPECT_EQ(m.id, EID::VERTICAL);
        EXPECT_EQ(m.color, EColor::GREEN);
    }
    SpawnColumn c(3, {}, tables);
    const auto m = c.Roll();
    EXPECT_EQ(m.id, EID::COLOR_BOMB);
    EXPECT_EQ(m.color, EColor::NONE);
    EXPECT_TRUE(m.overlay);
}

TEST(SpawnTest, ATableNumberWithoutATableAndAWonStageGiveTheStagesOwnBlock) {
    {
        SpawnColumn missing(7);
        EXPECT_EQ(missing.Roll().id, EID::NORMAL);
    }

    std::vector<SpecialItemList> tables(1);
    tables[0].specialItemStatuses = {Entry(EID::VERTICAL, 100)};
    SpawnColumn won(0, {}, tables);
    // Thirty reds meet the one mission of this column, which wins the stage. The entry's chance of
    // 100 must then no longer count.
    for (int i = 0; i < 30; ++i) won.w.scene.stage->CollectMission(EID::NORMAL, EColor::RED, nullptr, 0);
    ASSERT_TRUE(won.w.scene.stage->IsStageClear());
    EXPECT_EQ(won.Roll().id, EID::NORMAL);
}

// The DROP_RELIC3 entry of a relic table weighs more with every move without one, and is certain from the
// fifth; no more drop while half the mission's remaining count stands on the board.
TEST(SpawnTest, TheRelicTableWeighsTheThirdRelicByMovesWithoutOneAndCapsHowManyStand) {
    engine::Random::InitState(9);
    std::vector<SpecialItemList> tables(2);
    tables[1].specialItemStatuses = {Entry(EID::DROP_RELIC3, 10)};
    // With 20 wanted the limit is 10 standing relics. It is not met in the first part, because
    // Roll takes each block off again.
    const int relics = stagedata::PackKind(20, EID::DROP_RELIC3, EColor::NONE);
    {
        SpawnColumn c(1, {relics}, tables);
        auto& stage = *c.w.scene.stage;
        int made = 0;
        // GetDropRelicCount counts moves since the last relic, not relics. It is topped up to 3
        // before each roll, so the weight is 40 every time: 200 rolls give about 80, and 60 to 100
        // is accepted.
        for (int i = 0; i < 200; ++i) {
            while (c.board().GetDropRelicCount() < 3) stage.Move();
            if (c.Roll().id == EID::DROP_RELIC3) {
                ++made;
                EXPECT_EQ(c.board().GetDropRelicCount(), 0);
            }
        }
        EXPECT_NEAR(made, 80, 20) << "weight 10 + 30 after three moves";
        for (int i = 0; i < 20; ++i) {
            while (c.board().GetDropRelicCount() < 5) stage.Move();
            EXPECT_EQ(c.Roll().id, EID::DROP_RELIC3) << "certain after five moves";
        }
    }
    // Six wanted puts the limit at 3. These relics are kept, so they stay in the column and count
    // towards it.
    SpawnColumn c(1, {stagedata::PackKind(6, EID::DROP_RELIC3, EColor::NONE)}, tables);
    for (int i = 0; i < 3; ++i) {
        while (c.board().GetDropRelicCount() < 5) c.w.scene.stage->Move();
        EXPECT_EQ(c.Roll(true).id, EID::DROP_RELIC3);
    }
    while (c.board().GetDropRelicCount() < 5) c.w.scene.stage->Move();
    EXPECT_EQ(c.Roll().id, EID::NORMAL) << "three stand: half of six";
    // The pass held back by the limit also sets the count of moves to 0, although no relic came.
    EXPECT_EQ(c.board().GetDropRelicCount(), 0);
}

TEST(SpawnTest, NewBlocksTakeOnlyTheColoursTheStageUses) {
    engine::Random::InitState(4);
    BoardWorld w;
    w.Open(StageDrawing({"S", "E"})
               .Blocks({"-", "-"})
               .Spawn(boardtest::PlainSpawn({EColor::BLUE, EColor::PURPLE}))
               .Build());
    GameTile* start = w.Tile({0, 0});
    std::map<EColor, int> seen;
    for (int i = 0; i < 100; ++i) {
        w.scene.board->CreateBlock();
        GameBlock* b = start->NormalBlock();
        // A fatal check, because the block is used on the next line.
        ASSERT_NE(b, nullptr);
        ++seen[b->Color()];
        // The cell is emptied after each pass; a block left there would keep the next one from
        // being made.
        start->RemoveBlock(b);
        b->Clear();
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[EColor::BLUE], 0);
    EXPECT_GT(seen[EColor::PURPLE], 0);
}
