// The committed stage files, block table and tutorials, read the way the game reads them.
#include <gtest/gtest.h>

#include <set>

#include "core/DataContainer.h"
#include "core/StageFile.h"
#include "platform/core/GameObject.h"
#include "platform/testing/Harness.h"

using namespace stagedata;
using engine::Vector2Int;

namespace {

// Loads the committed content once for the whole suite, since reading every stage for each test
// would be repeated work. The tests share these records and must not change them; where a stage is
// validated, a copy is used.
class AuthoredContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        harness = new engine::Harness();
        container = engine::GameObject::Create("Don'tDestroy")->AddComponent<DataContainer>();
        // The capture lives only inside this function, so the texts of warnings and errors are
        // copied to initLog for the first test to examine later.
        engine::LogCapture log;
        container->InitData(1);
        for (const auto& e : log.entries())
            if (e.level >= engine::LogLevel::Warning) initLog.push_back(e.text);
    }
    static void TearDownTestSuite() {
        delete harness;
        harness = nullptr;
    }
    static inline engine::Harness* harness = nullptr;
    static inline DataContainer* container = nullptr;
    static inline std::vector<std::string> initLog;
};

// Tells whether a block may rest on a cell. The range is checked before the tile is indexed, so
// callers may pass cells off the board. A LADDER gives false, which is why Unfed steps over
// ladders before asking.
bool Playable(const StageMapData& d, Vector2Int c) {
    if (c.x < 0 || c.y < 0 || c.x >= Columns(d.mapSize) || c.y >= Rows(d.mapSize)) return false;
    const ETileKind k = TileKindOf(d.tiles[size_t(TileIndex(c.x, c.y, d.mapSize))]);
    return k == ETileKind::NORMAL || k == ETileKind::START || k == ETileKind::END;
}

// Has no range check: the cell must already be known to lie on the board.
ETileKind KindAt(const StageMapData& d, Vector2Int c) { return TileKindOf(d.tiles[size_t(TileIndex(c.x, c.y, d.mapSize))]); }

// Cells that no run from a START cell reaches (following drop directions, tunnels and ladders).
std::vector<Vector2Int> Unfed(const StageMapData& d) {
    // Maps an entrance cell to its exit cell, which is packed in the object's etc value.
    std::map<Vector2Int, Vector2Int> tunnels;
    for (const auto& o : Objects(d))
        if (o.id == EID::TUNNEL_ENTRANCE) tunnels[o.cell] = UnpackCell(o.etc);
    std::set<Vector2Int> reached;
    for (int y = 0; y < Rows(d.mapSize); ++y)
        for (int x = 0; x < Columns(d.mapSize); ++x) {
            Vector2Int cur{x, y};
            if (KindAt(d, cur) != ETileKind::START) continue;
            // insert reports false for a cell already reached, so a run stops where it joins an
            // earlier one, and a loop of drop directions ends too. An END cell is inserted before
            // its kind is tested, so it counts as fed although the run goes no further.
            while (reached.insert(cur).second && KindAt(d, cur) != ETileKind::END) {
                auto t = tunnels.find(cur);
                Vector2Int next = t != tunnels.end() ? t->second
                                                     : cur + DirectionStep(TileDirectionOf(d.tiles[size_t(TileIndex(cur.x, cur.y, d.mapSize))]));
                // Ladders are passed by following their own directions and are never added to
                // reached. A ladder may point off the board, so the range is tested again before
                // each KindAt.
                while (next.x >= 0 && next.y >= 0 && next.x < Columns(d.mapSize) && next.y < Rows(d.mapSize) &&
                       KindAt(d, next) == ETileKind::LADDER)
                    next = next + DirectionStep(TileDirectionOf(d.tiles[size_t(TileIndex(next.x, next.y, d.mapSize))]));
                // The board edge or an unplayable cell ends this run; cells beyond it need another
                // START or a tunnel.
                if (!Playable(d, next)) break;
                cur = next;
            }
        }
    // Collected row by row, so the first entry, which the failure message prints, has the lowest y
    // and then the lowest x.
    std::vector<Vector2Int> out;
    for (int y = 0; y < Rows(d.mapSize); ++y)
        for (int x = 0; x < Columns(d.mapSize); ++x)
            if (Playable(d, {x, y}) && !reached.count({x, y})) out.push_back({x, y});
    return out;
}

}  // namespace

TEST_F(AuthoredContentTest, EveryStageLoadsWithoutAFallbackOrASkippedRecord) {
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(initLog.empty()) << initLog.front();
    for (int n = 1; n <= DataContainer::kStageCount; ++n) {
        // Validation works on a copy, which keeps the shared record unchanged for the other tests.
        StageMapData copy = *container->GetMapDataOrNULL(n);
        EXPECT_EQ(copy.stageNum, n);
        EXPECT_TRUE(ValidateStageMapData(copy, "copy", n)) << n;
        EXPECT_EQ(ObjectCount(copy), copy.object_XY.size()) << n;
    }
}

TEST_F(AuthoredContentTest, EveryStageIsPlayableByConstruction) {
    // Kinds allowed as the first mission of a stage with several screens; stages with one screen
    // are not held to this list.
    const std::set<EID> screenKinds{EID::GOLD,      EID::RELIC_IN_INVISIBLE_BOX, EID::GLASS_COLOR,
                                    EID::CLAM,      EID::TURN_BOX,               EID::BIG_SIDE,
                                    EID::TABLET,    EID::DROP_RELIC1,            EID::DROP_RELIC2};
    for (int n = 1; n <= DataContainer::kStageCount; ++n) {
        SCOPED_TRACE(n);
        const StageMapData& d = *container->GetMapDataOrNULL(n);
        EXPECT_TRUE(Unfed(d).empty()) << "first unfed cell " << Unfed(d).front();

        // Play colours come from plain blocks with a positive amount. A packed value such as
        // 200003 is amount 20, kind 0 and colour 3, while 200031 is kind 3 and adds no colour.
        std::set<int> colours;
        for (int v : d.basicBlocks)
            if (UnpackKind(v).id == EID::NORMAL && UnpackKind(v).amount > 0) colours.insert(ToInt(UnpackKind(v).color));
        ASSERT_GE(colours.size(), 3u);
        // Distinct colours whose highest number is one less than their count leave no gap: {0,1,2}
        // gives 2 and 2, but {0,1,3} gives 3 against 2 and fails, because a draw could then yield
        // colour 2, which the stage doesn't list.
        EXPECT_EQ(*colours.rbegin(), int(colours.size()) - 1);  // random colours are drawn from 0 upwards

        const auto missions = Missions(d);
        ASSERT_FALSE(missions.empty());
        for (const auto& m : missions) {
            EXPECT_GT(m.amount, 0);
            if (m.id == EID::NORMAL) {
                // A mission for a colour the stage doesn't list among its blocks could not be
                // relied on to be finishable.
                EXPECT_TRUE(colours.count(ToInt(m.color)));
            }
        }
        if (d.multimapOrder.size() > 1) {
            EXPECT_TRUE(screenKinds.count(missions.front().id)) << EnumName(missions.front().id);
        }

        // At most one object per layer on a cell, barriers, tunnels and rails aside; coloured boxes in play colours.
        std::set<std::pair<Vector2Int, EDepth>> taken;
        for (const auto& o : Objects(d)) {
            if (o.id == EID::BARRICADE || o.id == EID::RAIL || o.id == EID::TUNNEL_ENTRANCE || o.id == EID::TUNNEL_EXIT)
                continue;
            // Kinds without a row in the block table, such as plain blocks, are counted on the
            // NORMAL layer.
            const BlockProperty* row = container->GetObstacleDataOrNULL(o.id);
            const EDepth depth = row ? row->depth : EDepth::NORMAL;
            // insert reports false for a second object on the same cell and layer. A JAIL on TOP
            // over a block on NORMAL passes, while two boxes on one cell fail.
            EXPECT_TRUE(taken.insert({o.cell, depth}).second) << o.cell << " " << EnumName(o.id);
            EXPECT_TRUE(Playable(d, o.cell)) << o.cell;
            if (o.id == EID::BOX_COLOR || o.id == EID::GLASS_COLOR) {
                EXPECT_TRUE(colours.count(o.color));
            }
        }
    }
}

TEST_F(AuthoredContentTest, FeaturesArriveAFewAtATime) {
    // The kinds a stage uses for the first time: never more than two new ones in one stage.
    std::set<EID> seen;
    int multiScreen = 0;
    for (int n = 1; n <= DataContainer::kStageCount; ++n) {
        const StageMapData& d = *container->GetMapDataOrNULL(n);
        std::set<EID> fresh;
        for (const auto& o : Objects(d))
            if (!seen.count(o.id)) fresh.insert(o.id);
        // These four kinds are free of the limit. They are erased before fresh is merged into
        // seen, so they turn up as new in each stage that has them, are dropped again, and don't
        // help to reach the total of 30 below.
        fresh.erase(EID::NORMAL);
        fresh.erase(EID::TUNNEL_EXIT);
        fresh.erase(EID::TABLET_FLOOR);
        fresh.erase(EID::GEAR_CORE);
        EXPECT_LE(fresh.size(), 2u) << "stage " << n;
        seen.insert(fresh.begin(), fresh.end());
        if (n < 60) {
            EXPECT_EQ(d.multimapOrder.size(), 1u) << n;
        }
        multiScreen += d.multimapOrder.size() > 1;
    }
    EXPECT_GE(seen.size(), 30u);
    EXPECT_GT(multiScreen, 20);
}

TEST_F(AuthoredContentTest, BlockTableRowsBehaveAsTheirKinds) {
    // Gives a copy of the row, or a default one when the kind has none, so a missing row is
    // reported by name and the checks after it still run without following a null pointer. ASSERT
    // can't be used here because the lambda returns a value.
    auto row = [&](EID id) {
        const BlockProperty* p = container->GetObstacleDataOrNULL(id);
        EXPECT_NE(p, nullptr) << EnumName(id);
        return p ? *p : BlockProperty{};
    };
    // Obstacles that must never match.
    for (EID id : {EID::BOX, EID::OAK, EID::ICE, EID::LAVA, EID::BOX_COLOR, EID::GLASS_COLOR, EID::METAL_BOX,
                   EID::CLAM, EID::TURN_BOX, EID::SHIELD, EID::BANDAGE, EID::ACTINIARIA, EID::BIG_SIDE,
                   EID::DROP_RELIC1, EID::RELIC_IN_INVISIBLE_BOX}) {
        const auto p = row(id);
        // Both flags must be off: ColorPop lets the piece itself match, and AnotherPop lets a
        // block sharing its cell match.
        EXPECT_FALSE(p.popProperty.ColorPop || p.popProperty.AnotherPop) << EnumName(id);
    }
    // Coloured obstacles that match and fall like blocks.
    for (EID id : {EID::TIMEBOMB_ICE, EID::TIMEBOMB_LAVA, EID::GIFTBOX, EID::CHAMELEON}) {
        const auto p = row(id);
        EXPECT_TRUE(p.popProperty.ColorPop && p.moveProperty.Swap && p.moveProperty.Drop) << EnumName(id);
        EXPECT_EQ(p.depth, EDepth::NORMAL);
    }
    // A jail pins its block yet lets it match, and pops in its place.
    EXPECT_EQ(row(EID::JAIL).depth, EDepth::TOP);
    EXPECT_TRUE(row(EID::JAIL).popProperty.AnotherPop && row(EID::JAIL).popProperty.ColorPop);
    // The jail holds what shares its cell in place, so it may be neither swapped nor dropped while
    // the jail is there.
    EXPECT_FALSE(row(EID::JAIL).moveProperty.AnotherSwap || row(EID::JAIL).moveProperty.AnotherDrop);
    // Floors let everything above them move and match; the jam is never broken by a floor hit.
    for (EID id : {EID::JAM, EID::GOLD, EID::TABLET_FLOOR, EID::GEAR}) {
        const auto p = row(id);
        EXPECT_EQ(p.depth, EDepth::FLOOR) << EnumName(id);
        EXPECT_TRUE(p.moveProperty.AnotherDrop && p.moveProperty.AnotherSwap && p.popProperty.AnotherPop);
    }
    EXPECT_FALSE(row(EID::JAM).popProperty.Break);
    EXPECT_TRUE(row(EID::SHIELD).popProperty.AntiBomb);
    EXPECT_TRUE(row(EID::BOX_COLOR).popProperty.SideColorPop && !row(EID::BOX_COLOR).popProperty.SidePop);
    EXPECT_FALSE(row(EID::METAL_BOX).popProperty.SidePop || row(EID::METAL_BOX).popProperty.SideBombPop);
    EXPECT_EQ(row(EID::TABLET).depth, EDepth::TABLET);
    EXPECT_EQ(row(EID::BARRICADE).depth, EDepth::BARRICADE);
    // Plain and special blocks have no row.
    for (int id = 0; id <= 6; ++id) EXPECT_EQ(container->GetObstacleDataOrNULL(id), nullptr) << id;
}

TEST_F(AuthoredContentTest, FirstStagesTeachASwapThatMatches) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const auto* chapters = container->GetTutorialDataListOrNull(n);
        ASSERT_NE(chapters, nullptr);
        const auto& c = chapters->pracTutoDatas.front();
        EXPECT_EQ(c.condition, ETutorialCondition::SWAP);
        // Swap the fixed blocks as asked and look for a line of three of one colour.
        const StageMapData& d = *container->GetMapDataOrNULL(n);
        // Colour by cell for the objects the stage file places; cells filled at random are absent,
        // so the lesson can't depend on luck.
        std::map<Vector2Int, int> fixed;
        for (const auto& o : Objects(d)) fixed[o.cell] = o.color;
        const Vector2Int a = c.SwapCell(), b = a + DirectionStep(c.swapDirection);
        // Both ends of the swap must hold placed blocks. Without this check, operator[] below
        // would quietly add a missing cell with colour 0.
        ASSERT_TRUE(fixed.count(a) && fixed.count(b));
        std::swap(fixed[a], fixed[b]);
        // After the swap, b holds the colour that stood on a, and the line is sought through b.
        const int colour = fixed[b];
        int run = 1;
        // Counts sideways only: run starts at 1 for b itself, then grows to the right and to the
        // left until a cell has no placed block or another colour.
        for (Vector2Int p = b + Vector2Int{1, 0}; fixed.count(p) && fixed[p] == colour; p = p + Vector2Int{1, 0}) ++run;
        for (Vector2Int p = b - Vector2Int{1, 0}; fixed.count(p) && fixed[p] == colour; p = p - Vector2Int{1, 0}) ++run;
        // The line asked for grows with the stage: three blocks in stage 1, four in stage 2 and
        // five in stage 3.
        EXPECT_GE(run, 3 + (n - 1));
    }
    int withTutorial = 0;
    // A stage without a tutorial gives -1, so the comparison adds 1 only for stages that have one.
    for (int n = 1; n <= DataContainer::kStageCount; ++n) withTutorial += container->GetTutorialNumber(n) >= 0;
    EXPECT_GE(withTutorial, 30);
}
