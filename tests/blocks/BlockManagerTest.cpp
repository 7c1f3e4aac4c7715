/*
 * Checks how blocks are made, registered, recycled and looked up by kind. GetGameBlockOrNull
 * chooses a template, adds the new block to the registry and hands it over without a kind; Setting
 * then gives it one. Clear takes the block off the registry, and a plain block goes back to the
 * pool to be handed out again. The templates are shared by the whole program, so a test that
 * replaces one has to put it back.
 */
#include <gtest/gtest.h>

#include "blocks/AnimEventListener.h"
#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "blocks/BombTimer.h"
#include "blocks/GameBlock.h"
#include "blocks/GearCore.h"
#include "blocks/NormalBlock.h"
#include "blocks/ObstacleBlock.h"
#include "board/GameTile.h"
#include "core/DynamicObjectPool.h"
#include "platform/core/Template.h"
#include "scenes/ObstacleTemplates.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;

TEST(BlockManagerTest, TheFactoryChoosesTheTemplateByKind) {
    struct Case {
        EID id;
        const char* name;
        bool reuse;
    };
    const Case cases[] = {
        {EID::NORMAL, "NormalBlock", true},      {EID::COLOR_BOMB, "NormalBlock", true},
        {EID::FISH, "NormalBlock", true},        {EID::OAK, "Dice", true},
        {EID::BANDAGE, "Cloud", true},           {EID::GIFTBOX, "GiftBox", true},
        {EID::CHAMELEON, "ChameleonBlock", true}, {EID::RELIC_IN_INVISIBLE_BOX, "DuckPond", true},
        {EID::GEAR_CORE, "GearCore", true},      {EID::ACTINIARIA, "Actiniaria", true},
        {EID::CLAM, "Clam", true},               {EID::TURN_BOX, "TurnBox", true},
        {EID::ICE, "ObstacleBlock", false},      {EID::JAM, "ObstacleBlock", false},
        {EID::TIMEBOMB_ICE, "ObstacleBlock", false},
    };
    BoardWorld w;
    for (const Case& c : cases) {
        GameBlock* b = w.scene.blocks->GetGameBlockOrNull(c.id);
        ASSERT_NE(b, nullptr) << EnumName(c.id);
        EXPECT_EQ(b->gameObject()->name, c.name) << EnumName(c.id);
        // Starts as the opposite of what is expected, so the check passes only if the call really
        // writes the flag.
        bool reuse = !c.reuse;
        // The second argument says whether the kind has a table row; here every kind after FISH in
        // the enum is taken to have one.
        BlockManager::BlockTemplateName(c.id, c.id > EID::FISH, &reuse);
        EXPECT_EQ(reuse, c.reuse) << EnumName(c.id);
    }
    EXPECT_EQ(BlockManager::BlockTemplateName(EID::NORMAL, true), "ObstacleBlock")
        << "a table row would make even a plain kind an obstacle";
    // None of the blocks was cleared, so the count equals the number of rows, including those that
    // share a template.
    EXPECT_EQ(w.scene.blocks->BlockCount(), std::size(cases)) << "every block made is registered";
}

TEST(BlockManagerTest, BlocksAreMadeUnsetRegisteredAndReusedAfterClear) {
    BoardWorld w;
    BlockManager& m = *w.scene.blocks;
    GameBlock* bomb = m.GetGameBlockOrNull(EID::TIMEBOMB_LAVA);
    ASSERT_NE(bomb, nullptr);
    EXPECT_NE(bomb->gameObject()->GetComponentInChildren<BombTimer>(), nullptr) << "time bombs carry a label";
    EXPECT_EQ(bomb->ID(), EID::NONE) << "the caller sets the block up";

    GameBlock* plain = m.GetGameBlockOrNull(EID::NORMAL);
    plain->Setting(EColor::GREEN, EID::NORMAL, 1, 0);
    plain->Clear();
    // Only the plain block has left the registry; the time bomb is still in it.
    EXPECT_EQ(m.BlockCount(), 1u);
    EXPECT_EQ(plain->ID(), EID::NONE);
    EXPECT_FALSE(plain->gameObject()->activeSelf()) << "back in the pool, idle";
    // Taking one copy left 80 idle, and Clear brought it back.
    EXPECT_EQ(w.scene.pool->IdleCount("NormalBlock"), 81u) << "the copies made in advance, with it at the end";

    bomb->Clear();
    w.Step();
    // Passing true searches inactive objects as well, so a label that was merely switched off
    // would still be found.
    EXPECT_EQ(bomb->gameObject()->GetComponentInChildren<BombTimer>(true), nullptr) << "the label is destroyed";

    // A template that carries no block makes nothing.
    engine::Templates::Register("ObstacleBlock", [](engine::GameObject&) {});
    // The replaced template builds an object without a GameBlock. The call must return null and
    // register nothing, and with both earlier blocks cleared the count is zero.
    EXPECT_EQ(m.GetGameBlockOrNull(EID::ICE), nullptr);
    EXPECT_EQ(m.BlockCount(), 0u);
    // Puts the real templates back; otherwise later tests in the same run would get null for
    // obstacles of this template.
    scenes::RegisterObstacleTemplates(nullptr);
}

TEST(BlockManagerTest, AHandleToAClearedBlockIsDeadAfterThePoolReusesTheBlock) {
    BoardWorld w;
    BlockManager& m = *w.scene.blocks;
    GameBlock* plain = m.GetGameBlockOrNull(EID::NORMAL);
    plain->Setting(EColor::RED, EID::NORMAL, 1, 0);
    // Taken while the block is in use. Clear has to kill this handle even though the object lives
    // on in the pool, since the same address will soon stand for another block.
    const engine::Ptr<GameBlock> stale(plain);
    plain->Clear();
    EXPECT_FALSE(stale);

    // The pool reuses first in, first out: the cleared block comes back last.
    GameBlock* again = nullptr;
    // The idle count is read once, before the loop, and each pass takes one copy. The last one
    // taken is therefore the block that was returned last.
    for (size_t n = w.scene.pool->IdleCount("NormalBlock"); n > 0; --n) again = m.GetGameBlockOrNull(EID::NORMAL);
    ASSERT_EQ(again, plain);
    again->Setting(EColor::BLUE, EID::NORMAL, 1, 0);
    EXPECT_FALSE(stale) << "a handle from before never sees the new block";
    // A handle made now from the same pointer is alive, so handles tell the two uses of one object
    // apart.
    EXPECT_TRUE(engine::Ptr<GameBlock>(again));
    ASSERT_NE(again->Renderer(), nullptr);
    EXPECT_EQ(again->Renderer(), again->gameObject()->GetComponent<engine::SpriteRenderer>())
        << "the reused block still draws through its own renderer";
}

TEST(BlockManagerTest, KindTablesAndQueries) {
    BoardWorld w;
    w.Open(StageDrawing({"...", "..."}).Blocks({"RRR", "GGG"}).Build());
    BlockManager& m = *w.scene.blocks;
    EXPECT_EQ(m.GetBlockKind(EID::NORMAL), EBlockKind::NORMAL);
    EXPECT_EQ(m.GetBlockKind(EID::FISH), EBlockKind::BOMB);
    EXPECT_EQ(m.GetBlockKind(EID::BIG_SIDE_COLOR), EBlockKind::OBSTACLE);
    for (EID none : {EID::CHAMELEON, EID::GIFTBOX, EID::TURN_BOX, EID::GOLD, EID::JAM})
        EXPECT_EQ(m.GetBlockKind(none), EBlockKind::NONE) << EnumName(none);
    EXPECT_EQ(m.GetBigObjSize(EID::GEAR), (engine::Vector2Int{3, 3}));
    EXPECT_EQ(m.GetBigObjSize(EID::TABLET), (engine::Vector2Int{0, 0}));
    EXPECT_TRUE(m.IsBigBlock(EID::BIG_SIDE_DIRECTION));
    EXPECT_FALSE(m.IsBigBlock(EID::TABLET));
    EXPECT_EQ(m.CombineOf(4352), ECombine::RAINBOW_NORMAL);
    EXPECT_EQ(m.CombineOf(8192), ECombine::NONE);

    // Two rows of three plain blocks make six, and both queries must agree on it.
    EXPECT_EQ(m.GetBlocksToUseID(EID::NORMAL).size(), 6u);
    EXPECT_EQ(m.GetCountToUseIDandPreview(EID::NORMAL), 6);
    EXPECT_TRUE(m.IsMovingEnd());
    EXPECT_FALSE(m.IsDropMoving());
    EXPECT_FALSE(m.IsActiveBomb());

    // Two specials named for one cell: only the first is queued.
    GameBlock* b = w.Normal({0, 0});
    // Both items are built from the same block and so name the same cell. The first one added
    // wins: the list holds one item, and the block becomes a RHOMBUS, not an X.
    ItemInfo first(b), second(b);
    first.ID = EID::RHOMBUS;
    second.ID = EID::X;
    m.AddCreateItem(first);
    m.AddCreateItem(second);
    ASSERT_EQ(m.ItemList().size(), 1u);
    m.CreateSpecialBlock();
    // The special is made in place: the same block object changes its kind, and the queue is empty
    // afterwards.
    EXPECT_EQ(b->ID(), EID::RHOMBUS);
    EXPECT_TRUE(m.IsActiveBomb());
    EXPECT_TRUE(m.ItemList().empty());
}

TEST(BlockManagerTest, AnEmptyRegistryIsAtRest) {
    BoardWorld w;
    // No stage is opened, so there are no blocks at all. With nothing to wait for, movement must
    // count as ended, or a wait on it would never finish.
    EXPECT_TRUE(w.scene.blocks->IsMovingEnd());
    EXPECT_FALSE(w.scene.blocks->IsDropMoving());
}
