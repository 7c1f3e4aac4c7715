#include <gtest/gtest.h>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DynamicObjectPool.h"
#include "core/ParticleManager.h"
#include "match/StageManager.h"
#include "platform/math/Random.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;

namespace {

std::optional<EColor> Letter(char c) {
    const std::string letters = "RYGBPO";
    const auto i = letters.find(c);
    return i == std::string::npos ? std::nullopt : std::optional<EColor>(EColor(int(i)));
}

// A full board of `width` columns whose blocks are painted after the build: the drawing's letters over a
// background checker of yellow and green, which never matches.
struct PaintedBoard {
    BoardWorld w;

    explicit PaintedBoard(const std::vector<std::string>& paint, int width = 9,
                          std::vector<StageDrawing> stage = {}) {
        StageDrawing drawing = stage.empty() ? StageDrawing(std::vector<std::string>(9, std::string(size_t(width), '.')))
                                             : stage.front();
        w.Open(drawing.Build());
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < width; ++x) {
                GameBlock* b = w.Normal({x, y});
                if (!b) continue;
                const char c = size_t(y) < paint.size() && size_t(x) < paint[size_t(y)].size() ? paint[size_t(y)][size_t(x)] : '.';
                b->Setting(Letter(c).value_or((x + y) % 2 ? EColor::YELLOW : EColor::GREEN), EID::NORMAL, 1, 0);
                b->ApplySprite();
            }
        w.scene.blocks->ClearPopCondition();
        w.scene.stage->PreScore = 0;
    }
    BlockManager& blocks() { return *w.scene.blocks; }
    GameBlock* At(Vector2Int p) { return w.Normal(p); }
    bool Empty(Vector2Int p) { return At(p) == nullptr; }
    int Score() { return w.scene.stage->PreScore; }
    // One search and pop, then time for the flights to land.
    void Resolve(bool settle = true) {
        blocks().ClearPopCondition();
        ASSERT_TRUE(blocks().PopCheck(false));
        blocks().Pop();
        if (settle) w.Step(30);
    }
};

}  // namespace

TEST(MatchPopTest, ALineOfThreePopsWithScoresAndParticles) {
    PaintedBoard b({"", "", "", "", "RRR"});
    auto* pool = DynamicObjectPool::GetInstance();
    const size_t idle = pool->IdleCount(ParticleManager::JewelParticleName(EColor::RED));
    b.Resolve(false);
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(b.Empty({x, 4}));
    EXPECT_FALSE(b.Empty({3, 4}));
    EXPECT_EQ(b.Score(), 150);
    EXPECT_EQ(pool->IdleCount(ParticleManager::JewelParticleName(EColor::RED)), idle - 3);
    EXPECT_TRUE(b.blocks().PopList().empty());
    // The cells took their damage for this phase; the board clears the marks when it ends.
    EXPECT_TRUE(b.w.Tile({0, 4})->IsDamagedThisTurn);
}

TEST(MatchPopTest, ALineOfFourGathersIntoALineBombOnTheSwappedBlock) {
    struct Case {
        const char* name;
        std::vector<Vector2Int> swapped;  // first, second
        Vector2Int master;
    };
    const std::vector<Case> cases = {
        {"no swap: the shape's choice", {}, {4, 1}},
        {"the dragged block", {{4, 3}, {5, 3}}, {4, 3}},
        {"both in the line: the second wins", {{4, 2}, {4, 0}}, {4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintedBoard b({"....R", "....R", "....R", "....R"});
        if (!c.swapped.empty()) b.blocks().InputSwapBlock(b.At(c.swapped[0]), b.At(c.swapped[1]));
        GameBlock* master = b.At(c.master);
        b.Resolve(false);
        for (int y = 0; y < 4; ++y) {
            const Vector2Int at{4, y};
            if (at != c.master) {
                EXPECT_TRUE(b.At(at)->IsMoving()) << y;
            }
        }
        EXPECT_TRUE(master->IsMasterBlock());
        ASSERT_EQ(b.blocks().ItemList().size(), 1u);
        EXPECT_EQ(b.blocks().ItemList()[0].ID, EID::HORIZONTAL);
        b.w.Step(30);
        for (int y = 0; y < 4; ++y) {
            const Vector2Int at{4, y};
            EXPECT_EQ(b.Empty(at), at != c.master) << y;
        }
        EXPECT_EQ(b.Score(), 150);  // the three that flew in; the master gives none
        b.blocks().CreateSpecialBlock();
        b.blocks().SetNotMasterBlock();
        EXPECT_EQ(b.At(c.master), master);
        EXPECT_EQ(master->ID(), EID::HORIZONTAL);
        EXPECT_EQ(master->Color(), EColor::RED);
        EXPECT_FALSE(master->IsMasterBlock());
        EXPECT_TRUE(master->serventBlocks.empty());
    }
}

TEST(MatchPopTest, SpecialsInTheShapeFireAndAMasterSpecialStaysToBeChanged) {
    PaintedBoard b({"R", "R", "R", "R"});
    b.At({0, 1})->Setting(EColor::RED, EID::VERTICAL, 1, 0);  // the master
    b.At({0, 3})->Setting(EColor::RED, EID::X, 1, 0);         // caught in the shape
    GameBlock* master = b.At({0, 1});
    b.Resolve(false);
    EXPECT_TRUE(b.Empty({0, 3}));  // fired at once instead of flying
    EXPECT_TRUE(b.At({0, 2})->IsMoving());
    b.w.Step(30);
    b.blocks().CreateSpecialBlock();
    EXPECT_EQ(b.At({0, 1}), master);
    EXPECT_EQ(master->ID(), EID::HORIZONTAL);
}

TEST(MatchPopTest, JailedBlocksFreeTheirJailAndNeverCarryTheSpecial) {
    {
        // A plain pop: the jailed middle block stays, unhurt.
        PaintedBoard b({"", "RRR"}, 9, {StageDrawing(std::vector<std::string>(9, std::string(9, '.'))).Object({1, 1}, EID::JAIL)});
        b.Resolve();
        EXPECT_TRUE(b.Empty({0, 1}));
        EXPECT_TRUE(b.Empty({2, 1}));
        ASSERT_FALSE(b.Empty({1, 1}));
        EXPECT_EQ(b.At({1, 1})->Color(), EColor::RED);
    }
    {
        // A line bomb whose master would be jailed is born on the first free plain block instead, and the
        // jailed block does not fly.
        PaintedBoard b({"R", "R", "R", "R"}, 9, {StageDrawing(std::vector<std::string>(9, std::string(9, '.'))).Object({0, 1}, EID::JAIL)});
        GameBlock* free = b.At({0, 0});
        b.Resolve(false);
        EXPECT_FALSE(b.At({0, 1})->IsMoving());
        b.w.Step(30);
        b.blocks().CreateSpecialBlock();
        EXPECT_EQ(b.At({0, 0}), free);
        EXPECT_EQ(free->ID(), EID::HORIZONTAL);
        EXPECT_EQ(b.At({0, 1})->ID(), EID::NORMAL);
        EXPECT_TRUE(b.Empty({0, 2}));
        EXPECT_TRUE(b.Empty({0, 3}));
    }
}

TEST(MatchPopTest, ExplosionHitsScoreTwentyFiveOncePerWave) {
    PaintedBoard b({"R*"});
    GameBlock* plain = b.At({0, 0});
    GameBlock* bomb = b.At({1, 0});
    bomb->Setting(EColor::NONE, EID::COLOR_BOMB, 1, 0);
    plain->BombPop();
    EXPECT_TRUE(b.Empty({0, 0}));
    EXPECT_EQ(b.Score(), 25);
    // The colour bomb gives its points and starts its blast; it leaves when the blast has run.
    b.w.Tile({1, 0})->IsDamagedThisTurn = false;
    bomb->BombPop();
    EXPECT_EQ(b.Score(), 50);
    EXPECT_EQ(b.At({1, 0}), bomb);
    bomb->BombPop();
    EXPECT_EQ(b.Score(), 50);
}

TEST(MatchPopTest, ABlockGoneBetweenSearchAndPopIsLeftOutAndTheRestReadAgain) {
    PaintedBoard b({"RRRR"});
    ASSERT_TRUE(b.blocks().PopCheck(false));
    GameBlock* gone = b.At({3, 0});
    b.w.Tile({3, 0})->RemoveBlock(gone);
    gone->Clear();
    b.blocks().Pop();
    b.w.Step(30);
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(b.Empty({x, 0}));
    EXPECT_EQ(b.Score(), 150);  // three plain pops, nothing for the block that left
    EXPECT_TRUE(b.blocks().ItemList().empty());
}

TEST(MatchPopTest, InPlayOnlyTheWindowMatches) {
    // Two screens side by side; the line reaches from column 6 into the second screen.
    PaintedBoard b({"......RRRR"}, 18);
    b.Resolve();
    for (int x = 6; x <= 8; ++x) EXPECT_TRUE(b.Empty({x, 0}));
    EXPECT_FALSE(b.Empty({9, 0}));
    b.blocks().ClearPopCondition();
    EXPECT_FALSE(b.blocks().PopCheck(false));
}

TEST(MatchPopTest, TheBuildLeavesNoReadyMatchOnAnyScreenAndKeepsFixedColours) {
    // Three colours make ready matches likely everywhere; two screens put half of them off the window.
    const std::vector<std::string> cells(9, std::string(18, '.'));
    std::vector<std::string> fixed(9, std::string(18, ' '));
    fixed[8] = "RRGGRRGGRRGGRRGGRR";
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(uint64_t(seed));
        BoardWorld w;
        w.Open(StageDrawing(cells)
                   .Blocks(fixed)
                   .Spawn(boardtest::PlainSpawn({EColor::RED, EColor::GREEN, EColor::BLUE}))
                   .Build());
        w.scene.blocks->ClearPopCondition();
        EXPECT_FALSE(w.scene.blocks->PopCheck(true));
        EXPECT_EQ(w.Colours()[8], fixed[8]);
    }
}
