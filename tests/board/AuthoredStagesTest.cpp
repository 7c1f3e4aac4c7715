/*
 * Builds a sample of the stored stages and checks that each comes out whole. RepresentativeStages
 * reads the stage data in a harness of its own and returns stage numbers; the test then opens each
 * number in a fresh BoardWorld and checks the tile count, the filled cells, the links between
 * blocks and tiles, and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "platform/core/Log.h"
#include "support/BoardFixture.h"

namespace {

// Every stage that brings a kind of object, a screen layout or a drop direction not seen before.
std::vector<int> RepresentativeStages() {
    std::vector<int> out;
    // One set serves three kinds of value: object ids as they are, map sizes from 1000 and tile
    // values from 2000. They stay apart as long as ids and sizes are below 1000 and nothing is
    // negative.
    std::set<int> seen;
    engine::Harness h;
    auto* data = engine::GameObject::Create("Data")->AddComponent<DataContainer>();
    for (int n = 1; n <= DataContainer::kStageCount; ++n) {
        data->LoadMapData(n);
        const StageMapData* d = data->GetMapDataOrNULL(n);
        bool fresh = seen.insert(1000 + d->mapSize).second;
        // The |= still runs the insert when fresh is already true, so all values of the stage are
        // recorded.
        for (const auto& o : stagedata::Objects(*d)) fresh |= seen.insert(ToInt(o.id)).second;
        for (int t : d->tiles) fresh |= seen.insert(2000 + t).second;
        if (fresh) out.push_back(n);
    }
    return out;
}

}  // namespace

TEST(AuthoredStagesTest, BuildWholeAndClean) {
    const std::vector<int> stages = RepresentativeStages();
    ASSERT_GT(stages.size(), 20u);
    for (int n : stages) {
        SCOPED_TRACE(n);
        // Capturing starts before the world exists, so messages logged while it is built are
        // checked too.
        engine::LogCapture log;
        boardtest::BoardWorld w;
        w.OpenStored(n);
        const StageMapData* d = DataContainer::GetInstance()->GetMapDataOrNULL(n);
        std::set<engine::Vector2Int> keptEmpty;
        for (const auto& o : stagedata::Objects(*d))
            if (o.id == EID::BLANK || o.id == EID::RELIC_IN_INVISIBLE_BOX) keptEmpty.insert(o.cell);
        TileManager& board = *w.scene.board;
        EXPECT_EQ(int(board.TileCount()), stagedata::Columns(d->mapSize) * stagedata::Rows(d->mapSize));
        for (const auto& ref : board.Tiles()) {
            GameTile* t = ref.get();
            const bool playable = t->TileKind() != ETileKind::VOID && t->TileKind() != ETileKind::LADDER;
            if (playable && !keptEmpty.count(t->Matrix())) {
                EXPECT_NE(t->NormalBlock(), nullptr) << t->Matrix();
            }
        }
        for (GameBlock* b : w.scene.blocks->Blocks()) {
            ASSERT_NE(b->Tile(), nullptr) << EnumName(b->ID());
            const auto on = b->Tile()->Blocks();
            EXPECT_NE(std::find(on.begin(), on.end(), b), on.end()) << EnumName(b->ID()) << " at " << b->Tile()->Matrix();
        }
        for (const auto& e : log.entries()) EXPECT_LT(e.level, engine::LogLevel::Warning) << e.text;
    }
}
