/*
 * Exercises the editor's model of a stage without any scene: a record is read into EditorModel,
 * changed through its touch tools or its side panel, then turned back into a record by Write,
 * ApplyData or SaveData. Write only returns the record, ApplyData puts it into the data container,
 * and SaveData also leaves a stage file. Both ApplyData and SaveData refuse a model that has no
 * screen left. The fixture supplies the world with its data container, and most tests start from
 * the small record that OneScreen builds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "EditorWorld.h"
#include "core/StageMapData.h"
#include "editor/EditorModel.h"
#include "core/StageFile.h"
#include "platform/core/Log.h"
#include "platform/services/Json.h"
#include "support/TempDir.h"

using engine::LogCapture;
using engine::Vector2Int;
namespace sd = stagedata;

namespace {

// One screen of NORMAL cells falling down, four colours, one mission.
StageMapData OneScreen(int stageNum = 5) {
    StageMapData d;
    d.stageNum = stageNum;
    d.moveCount = 20;
    // Size 11 is one screen across and one down, which is why exactly 81 cells (9 by 9) follow.
    d.mapSize = 11;
    d.basicBlocks = {sd::PackKind(25, EID::NORMAL, EColor::RED), sd::PackKind(25, EID::NORMAL, EColor::YELLOW),
                     sd::PackKind(25, EID::NORMAL, EColor::GREEN), sd::PackKind(25, EID::NORMAL, EColor::BLUE)};
    d.multimapOrder = {0};
    d.tiles.assign(81, sd::PackTile(ETileKind::NORMAL, EDirection::DOWN));
    d.missions = {sd::PackKind(10, EID::NORMAL, EColor::RED)};
    return d;
}

using Object = std::tuple<int, int, int>;
// Joins the three parallel arrays into raw packed triples in file order, so a comparison checks
// order as well as content. The other two arrays must be at least as long as object_XY.
std::vector<Object> ObjectsOf(const StageMapData& d) {
    std::vector<Object> out;
    for (size_t i = 0; i < d.object_XY.size(); ++i) out.emplace_back(d.object_XY[i], d.object_EtcID[i], d.object_ColorHp[i]);
    return out;
}

// The stage file saved in folder dir.
std::optional<StageMapData> SavedStage(const std::filesystem::path& dir, int stage) {
    // File names are padded to four digits, stage 5 being 0005.json; the two prefixes used here
    // fit stages up to 99.
    std::ifstream in(dir / (std::string(stage < 10 ? "000" : "00") + std::to_string(stage) + ".json"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto json = engine::json::Parse(text, "saved stage");
    StageMapData d;
    // Text that does not parse and a record that cannot be filled both come back as nullopt, so
    // callers assert on the result before they use it.
    if (!json || !FromJson(*json, d, "saved stage")) return std::nullopt;
    return d;
}

class EditorModelTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the world is in place before the model is
    // constructed and outlives it.
    EditorWorld world;
    EditorModel editor;
};

}  // namespace

// Each tunnel end carries its partner's cell in its etc number, and reading must match on that.
// Pairing by position in the list would join the exit at (2, 5) with the entrance at (1, 1).
TEST_F(EditorModelTest, TunnelEndsPairByTheCellsTheyNameNotByTheirOrder) {
    StageMapData d = OneScreen();
    // Exits listed before their entrances and crosswise; one exit and one entrance without a partner.
    sd::AddObject(d, {2, 5}, EID::TUNNEL_EXIT, sd::PackCell(2, 1), ToInt(EColor::NONE), 1);
    sd::AddObject(d, {1, 5}, EID::TUNNEL_EXIT, sd::PackCell(1, 1), ToInt(EColor::NONE), 1);
    sd::AddObject(d, {1, 1}, EID::TUNNEL_ENTRANCE, sd::PackCell(1, 5), ToInt(EColor::YELLOW), 1);
    sd::AddObject(d, {2, 1}, EID::TUNNEL_ENTRANCE, sd::PackCell(2, 5), ToInt(EColor::YELLOW), 1);
    // This exit names (3, 1), where no entrance stands, and the entrance below names (4, 5), where
    // no exit stands. Neither makes the read fail.
    sd::AddObject(d, {3, 5}, EID::TUNNEL_EXIT, sd::PackCell(3, 1), ToInt(EColor::NONE), 1);
    sd::AddObject(d, {4, 1}, EID::TUNNEL_ENTRANCE, sd::PackCell(4, 5), ToInt(EColor::YELLOW), 1);
    LogCapture log;
    ASSERT_TRUE(editor.ReadRecord(d, 5));

    ASSERT_EQ(editor.TunnelExits().size(), 2u);
    // Both true pairs share a column, so the partner of the exit at (x, 5) has to be (x, 1).
    for (const Tunnel& exit : editor.TunnelExits()) EXPECT_EQ(*exit.OppenentTunnel, (Vector2Int{exit.Matrix.x, 1}));
    EXPECT_EQ(editor.TunnelEntrances().size(), 3u);  // the lone entrance stays in the model
    EXPECT_TRUE(log.Contains("tunnel exit at (3, 5) has no entrance"));

    // Written as pairs, exit first, with the entrance's colour as read; the lone entrance is not written.
    const std::vector<Object> expected = {
        {sd::PackCell(2, 5), sd::PackEtcId(sd::PackCell(2, 1), EID::TUNNEL_EXIT), 601},
        {sd::PackCell(2, 1), sd::PackEtcId(sd::PackCell(2, 5), EID::TUNNEL_ENTRANCE), 101},
        {sd::PackCell(1, 5), sd::PackEtcId(sd::PackCell(1, 1), EID::TUNNEL_EXIT), 601},
        {sd::PackCell(1, 1), sd::PackEtcId(sd::PackCell(1, 5), EID::TUNNEL_ENTRANCE), 101},
    };
    // Pairs come out in the order their exits were read. 601 is colour NONE with hit points 1, and
    // 101 is YELLOW with hit points 1.
    EXPECT_EQ(ObjectsOf(editor.Write()), expected);
}

TEST_F(EditorModelTest, RailsBarricadesAndLayersReadAsTheGameMeansThem) {
    StageMapData d = OneScreen();
    // The three arrays are read column by column. A rail at (4, 4) comes twice, then a barricade
    // on the top edge of (3, 3) and one on the left edge of (3, 4), two ices and an oak at (1, 1),
    // and two gears at (2, 2). Repeated ices and gears differ in hit points, to show which one
    // stays.
    d.object_XY = {404, 404, 303, 304, 101, 101, 101, 202, 202};
    d.object_EtcID = {21037, 21037, 33, 1033, ToInt(EID::ICE), ToInt(EID::ICE), ToInt(EID::OAK), ToInt(EID::GEAR),
                      ToInt(EID::GEAR)};
    d.object_ColorHp = {305, 305, 601, 601, 601, 602, 603, 601, 602};
    LogCapture log;
    ASSERT_TRUE(editor.ReadRecord(d, 5));

    ASSERT_EQ(editor.RailPieces().size(), 1u);  // the same piece twice is one piece
    const RailProperty rail = editor.RailPieces()[0].property;
    // From 21037 come order 2, removal flag 1 and kind number 37, the rail; from 305 come power 3
    // and rail kind 5.
    EXPECT_EQ(std::tie(rail.order, rail.isRemove, rail.power, rail.railKind), std::make_tuple(2, true, 3, 5));
    EXPECT_EQ(editor.BarricadesHorizontal(), std::vector<Vector2Int>{Vector2Int(3, 3)});
    EXPECT_EQ(editor.BarricadesVertical(), std::vector<Vector2Int>{Vector2Int(3, 4)});

    // A second object on a taken layer is dropped; another layer of the same cell takes its own object.
    const EditTile& cell = *editor.GetTile({1, 1});
    // Hit points 1 belong to the first ice; the dropped one had 2.
    EXPECT_EQ(cell.GetObjectOrNull(EditorModel::LayerOf(EID::ICE))->HP, 1);
    EXPECT_NE(EditorModel::LayerOf(EID::ICE), EditorModel::LayerOf(EID::OAK));
    EXPECT_TRUE(cell.IsExistBlock(EditorModel::LayerOf(EID::OAK)));
    EXPECT_EQ(log.Count("has no free place"), 2u);  // the second ice and the second gear
    ASSERT_EQ(editor.BigObjects().size(), 1u);
    EXPECT_EQ(editor.BigObjects()[0].second.HP, 1);  // the first big object at a left-top cell stays

    const StageMapData out = editor.Write();
    // Nine entries less the repeated rail, the second ice and the second gear leave six.
    EXPECT_EQ(out.object_XY.size(), 6u);
    EXPECT_TRUE(editor.ApplyData());
}

TEST_F(EditorModelTest, BasicBlocksStayAsReadUntilTheAuthorChangesThem) {
    StageMapData d = OneScreen();
    // The weights are uneven on purpose: an even spread over four colours would give 25 each, so
    // any recalculation would show in the written record.
    d.basicBlocks = {sd::PackKind(30, EID::NORMAL, EColor::RED), sd::PackKind(27, EID::NORMAL, EColor::YELLOW),
                     sd::PackKind(23, EID::NORMAL, EColor::GREEN), sd::PackKind(20, EID::NORMAL, EColor::BLUE)};
    ASSERT_TRUE(editor.ReadRecord(d, 5));
    EditorStagePanel& panel = editor.Panel();
    EXPECT_EQ(panel.GetBlockCount(), 4);
    panel.SetBlockCount(4);  // typing the same count again is no change
    EXPECT_EQ(editor.Write().basicBlocks, d.basicBlocks);

    panel.SetStageBlock(EID::OAK, EColor::NONE, 1, 30, 0);
    panel.SetStageBlockPercent(EID::OAK, 30);
    panel.SetStageBlock(EID::GIFTBOX, EColor::NONE, 1, 20, 0);
    // 100 - 30 - 20 = 50. Row 0 is the NORMAL row.
    EXPECT_EQ(panel.GetStageBlocks()[0]._isPersent, 50);  // NORMAL takes what the others leave
    // The 50 is divided among four colours in whole numbers: 12 each, and the remaining 2 are not
    // handed out.
    const std::vector<int> spread = {sd::PackKind(12, EID::NORMAL, EColor::RED), sd::PackKind(12, EID::NORMAL, EColor::YELLOW),
                                     sd::PackKind(12, EID::NORMAL, EColor::GREEN), sd::PackKind(12, EID::NORMAL, EColor::BLUE),
                                     sd::PackKind(30, EID::OAK, EColor::NONE), sd::PackKind(20, EID::GIFTBOX, EColor::NONE)};
    EXPECT_EQ(editor.Write().basicBlocks, spread);

    panel.SetStageBlockPercent(EID::GIFTBOX, 30);
    EXPECT_EQ(panel.GetStageBlocks()[0]._isPersent, 40);
    // Oak 80 and gift box 30 make 110, so nothing is left to give NORMAL.
    panel.SetStageBlockPercent(EID::OAK, 80);
    EXPECT_TRUE(panel.PercentagesOverflow());
    EXPECT_EQ(panel.GetStageBlocks()[0]._isPersent, 40);  // and keeps its last value

    // With no colours the NORMAL row writes no entry, while the other two keep their own
    // percentages even though these add up to more than 100.
    panel.SetBlockCount(0);
    EXPECT_EQ(editor.Write().basicBlocks,
              (std::vector<int>{sd::PackKind(80, EID::OAK, EColor::NONE), sd::PackKind(30, EID::GIFTBOX, EColor::NONE)}));
}

TEST_F(EditorModelTest, PanelValuesClampToWhatTheFileCanPack) {
    ASSERT_TRUE(editor.ReadRecord(OneScreen(), 5));
    EditorStagePanel& panel = editor.Panel();
    panel.SetMoveCount(123456);
    panel.SetBlockCount(9);
    // An amount is packed as a multiple of 10000, so an unclamped 1000000 would not fit a 32-bit
    // int. The jam is given RED here but is written with colour NONE.
    panel.SetMission(EID::JAM, EColor::RED, 1000000);
    // Hit points have two digits beneath the colour. Unclamped, 250 with colour 6 would pack to
    // 850 and read back as colour 8 with 50; clamped to 99 it gives 699. The etc value -3 is
    // written as 0.
    ASSERT_TRUE(editor.PlaceObject({0, 0}, BlockInfo(EID::ICE, EColor::NONE, 250, -3)));

    const StageMapData out = editor.Write();
    EXPECT_EQ(out.moveCount, EditorStagePanel::kMaxMoveCount);
    // Nine colours were asked for, and six entries are written.
    EXPECT_EQ(out.basicBlocks.size(), 6u);
    EXPECT_EQ(out.missions.back(), sd::PackKind(EditorStagePanel::kMaxMissionCount, EID::JAM, EColor::NONE));
    EXPECT_EQ(ObjectsOf(out).front(), (Object{0, ToInt(EID::ICE), sd::PackColorHp(EColor::NONE, 99)}));
}

TEST_F(EditorModelTest, ScreensSwitchedOnInThePanelSetTheStageSize) {
    ASSERT_TRUE(editor.MapSetting(900));
    EditorStagePanel& panel = editor.Panel();
    for (int s : panel.GetMultiMap()) panel.SwitchScreenOff({s / 10, s % 10});
    struct Case {
        std::vector<int> screens;
        int mapSize;
        size_t cells;
    };
    // The size reaches from the first screen to the farthest one switched on. Screen 11 alone lies
    // one right and one down, so the stage is 2 by 2 with 4 * 81 = 324 cells, though just one
    // screen is in the play order.
    for (const Case& c : {Case{{0, 10}, 21, 162}, Case{{11}, 22, 324}, Case{{0}, 11, 81}}) {
        // Clears what the previous case switched on; otherwise its screens would still count
        // towards the size.
        for (int s : panel.GetMultiMap()) panel.SwitchScreenOff({s / 10, s % 10});
        // The second argument is the screen's place in the play order, counted from 1.
        for (size_t k = 0; k < c.screens.size(); ++k) panel.SetMultiMapSetting(c.screens[k], int(k) + 1);
        ASSERT_TRUE(editor.ApplyData()) << c.mapSize;
        const StageMapData& record = *world.data->GetMapDataOrNULL(900);
        EXPECT_EQ(record.mapSize, c.mapSize);
        EXPECT_EQ(record.tiles.size(), c.cells);
        EXPECT_EQ(record.multimapOrder, c.screens);
    }
}

TEST_F(EditorModelTest, AModelThatWouldNotReadBackIsRefusedAndTheRecordKept) {
    ASSERT_TRUE(editor.MapSetting(900));
    // A copy, not a reference, so the comparisons below would notice a change to the stored
    // record.
    const StageMapData before = *world.data->GetMapDataOrNULL(900);
    // With every screen off, the play order is empty, which makes the model unfit to be applied.
    for (int s : editor.Panel().GetMultiMap()) editor.Panel().SwitchScreenOff({s / 10, s % 10});
    editor.Panel().SetMoveCount(7);
    LogCapture log;
    EXPECT_FALSE(editor.ApplyData());
    EXPECT_TRUE(log.Contains("stage 900 was not applied"));
    // The move count was a sound edit on its own, yet it is held back too: a refusal applies
    // nothing.
    EXPECT_EQ(world.data->GetMapDataOrNULL(900)->moveCount, before.moveCount);
    EXPECT_EQ(world.data->GetMapDataOrNULL(900)->multimapOrder, before.multimapOrder);
}

TEST_F(EditorModelTest, AnUnsoundRecordIsNotReadAndLeavesTheModelEmpty) {
    StageMapData d = OneScreen();
    // A stage without a play order is unsound, and the log names the field at fault.
    d.multimapOrder.clear();
    LogCapture log;
    EXPECT_FALSE(editor.ReadRecord(d, 5));
    EXPECT_TRUE(log.Contains("multimapOrder"));
    // An empty model still answers for its cells, as VOID, so GetTile can be dereferenced here.
    EXPECT_EQ(editor.GetTile({0, 0})->TileKind(), ETileKind::VOID);
    EXPECT_TRUE(editor.Panel().GetMissions().empty());
}

TEST_F(EditorModelTest, EachNewStageKeepsItsOwnEdits) {
    // One model edits both stages in turn, so anything left over from stage 800 could leak into
    // 801.
    for (const auto& [stage, moves] : {std::pair{800, 11}, std::pair{801, 22}}) {
        ASSERT_TRUE(editor.MapSetting(stage));
        editor.Panel().SetMoveCount(moves);
        editor.Panel().SetMission(EID::JAM, EColor::NONE, moves);
        ASSERT_TRUE(editor.ApplyData());
        // Compares pointers: after applying, the edit stage and the stage itself are one and the
        // same record.
        EXPECT_EQ(world.data->GetMapDataOrNULL(DataContainer::kEditStage), world.data->GetMapDataOrNULL(stage));
    }
    // Checked only after both stages are written. If they shared a record, stage 800 would now
    // report 22 moves.
    for (const auto& [stage, moves] : {std::pair{800, 11}, std::pair{801, 22}}) {
        // A fresh model has no edits of its own, so what it shows must come from the container.
        EditorModel again;
        ASSERT_TRUE(again.MapSetting(stage));
        EXPECT_EQ(again.Panel().GetMoveCount(), moves);
        const std::vector<MissionInfo>& missions = again.Panel().GetMissions();
        // Searched by kind, because the stage may hold other missions besides the jam.
        const auto jam = std::find_if(missions.begin(), missions.end(), [](const MissionInfo& m) { return m.eID == EID::JAM; });
        ASSERT_NE(jam, missions.end());
        EXPECT_EQ(jam->MissionCount, moves);
        EXPECT_EQ(again.Write().stageNum, stage);
    }
    EXPECT_NE(world.data->GetMapDataOrNULL(DataContainer::kBaseStage)->moveCount, 11);
}

TEST_F(EditorModelTest, TunnelToolPairsEndsAndRemovesThemInPairs) {
    ASSERT_TRUE(editor.ReadRecord(OneScreen(), 5));
    LogCapture log;
    editor.TouchTunnel({0, 6}, false);  // no entrance waits yet
    EXPECT_TRUE(log.Contains("no tunnel entrance waits"));
    // The flag is true for an entrance and false for an exit. Entrances wait until an exit is
    // placed, and the longest waiting is served first: (1, 6) takes (1, 1), then (2, 6) takes (2,
    // 1).
    editor.TouchTunnel({1, 1}, true);
    editor.TouchTunnel({2, 1}, true);
    editor.TouchTunnel({1, 6}, false);
    editor.TouchTunnel({2, 6}, false);
    ASSERT_EQ(editor.TunnelExits().size(), 2u);
    EXPECT_EQ(*editor.TunnelExits()[1].OppenentTunnel, (Vector2Int{2, 1}));

    editor.TouchTunnel({1, 6}, false);  // an exit touched again goes, and its entrance with it
    EXPECT_FALSE(editor.CheckTunnelExist({1, 1}, true));
    // Removing by cell from the entrance side also takes the exit at (2, 6), just as touching the
    // exit took its entrance.
    editor.RemoveAtMatrix({2, 1});
    EXPECT_TRUE(editor.TunnelEntrances().empty());
    EXPECT_TRUE(editor.TunnelExits().empty());
    EXPECT_TRUE(editor.Write().object_XY.empty());
}

TEST_F(EditorModelTest, RailToolTogglesOneOrderPerCellAndTheEraserTakesThemAll) {
    ASSERT_TRUE(editor.ReadRecord(OneScreen(), 5));
    const RailProperty first{1, false, 1, 2}, second{2, true, 2, 3};
    editor.TouchRail({3, 3}, first);
    editor.TouchRail({3, 3}, second);  // another order shares the cell
    editor.TouchRail({4, 3}, first);
    editor.TouchRail({4, 3}, first);   // the same order again takes it off
    // A rail with power -1 is not laid.
    editor.TouchRail({5, 3}, {1, false, -1, 2});
    // Both remaining pieces are at (3, 3), with orders 1 and 2.
    EXPECT_EQ(editor.RailPieces().size(), 2u);
    EXPECT_FALSE(editor.CheckRailExist({4, 3}, -1));

    // The refusal below depends on the jam standing on the floor layer, so a change of layer stops
    // the test here.
    ASSERT_EQ(EditorModel::LayerOf(EID::JAM), EDepth::FLOOR);
    ASSERT_TRUE(editor.PlaceObject({7, 3}, BlockInfo(EID::JAM, EColor::NONE, 1, 0)));
    editor.TouchRail({7, 3}, first);  // a cell with a floor object takes no rail
    EXPECT_FALSE(editor.CheckRailExist({7, 3}, -1));

    // Rail kind 0 is the eraser. It carries order 1, yet the piece of order 2 goes as well.
    editor.TouchRail({3, 3}, {1, false, 1, 0});
    EXPECT_TRUE(editor.RailPieces().empty());
}

TEST_F(EditorModelTest, SavingWritesTheAppliedStageAndRefusesWhatWouldNotReadBack) {
    testing_support::TempDir dir(true);
    ASSERT_TRUE(editor.ReadRecord(OneScreen(), 5));
    // Lowers the existing red mission to a count of zero. That is worth a log line but does not
    // stop the save.
    editor.Panel().SetMission(EID::NORMAL, EColor::RED, 0);
    editor.Panel().SetMoveCount(31);
    LogCapture log;
    ASSERT_TRUE(editor.SaveData());
    EXPECT_TRUE(log.Contains("Mission Count Zero"));
    const std::optional<StageMapData> saved = SavedStage(dir.path(), 5);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->moveCount, 31);
    EXPECT_EQ(saved->tiles, OneScreen().tiles);

    // From here the model has no screen, so the second save must fail and leave the first file,
    // with its 31 moves, as it was.
    for (int s : editor.Panel().GetMultiMap()) editor.Panel().SwitchScreenOff({s / 10, s % 10});
    editor.Panel().SetMoveCount(44);
    EXPECT_FALSE(editor.SaveData());
    EXPECT_EQ(SavedStage(dir.path(), 5)->moveCount, 31);
}

TEST_F(EditorModelTest, TheBaseStageReadsOverTheModelAndThePanelsRowsAndScreensStay) {
    // A two-screen stage with its own drop-in row; the base stage has one screen of its own.
    StageMapData d = OneScreen(5);
    d.mapSize = sd::PackMapSize(2, 1);
    d.multimapOrder = {0, 10};
    // Cells unlike the ones OneScreen uses, so that those surviving the base stage can be told
    // apart.
    d.tiles.assign(162, sd::PackTile(ETileKind::LADDER, EDirection::LEFT));
    d.basicBlocks.push_back(sd::PackKind(10, EID::OAK, EColor::NONE));
    d.missions = {sd::PackKind(7, EID::JAM, EColor::NONE)};
    ASSERT_TRUE(editor.ReadRecord(d, 5));

    // Brings in the base stage's contents while stage 5 stays the one being edited.
    ASSERT_TRUE(editor.LoadBaseMap(5));
    const StageMapData& base = *world.data->GetMapDataOrNULL(DataContainer::kBaseStage);
    // Within the base stage's screen its cells; beyond it the model's own.
    EXPECT_EQ(sd::PackTile(editor.GetTile({0, 0})->TileKind(), editor.GetTile({0, 0})->DropDirection()), base.tiles[0]);
    // Column 12 is on the second screen, which spans columns 9 to 17, outside the base stage's
    // single screen.
    EXPECT_EQ(editor.GetTile({12, 3})->TileKind(), ETileKind::LADDER);
    EXPECT_EQ(editor.GetTile({12, 3})->DropDirection(), EDirection::LEFT);
    EXPECT_EQ(editor.Panel().GetMultiMap(), (std::vector<int>{0, 10}));
    EXPECT_EQ(editor.MapSize(), (Vector2Int{2, 1}));
    const auto& rows = editor.Panel().GetStageBlocks();
    // The oak row came from stage 5's record, so finding it shows that the panel's rows were not
    // replaced.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const StageBlockInfo& r) { return r.blockInfo.ID == EID::OAK; }));
    // The mission rows are the base stage's alone.
    EXPECT_EQ(editor.Write().missions, base.missions);
    // The edits land in stage 5's own record, never in the base stage's.
    ASSERT_TRUE(editor.ApplyData());
    EXPECT_EQ(world.data->GetMapDataOrNULL(5)->mapSize, sd::PackMapSize(2, 1));
    // The base stage is one screen; a size of two across here would mean that the edits had been
    // written into it.
    EXPECT_NE(world.data->GetMapDataOrNULL(DataContainer::kBaseStage)->mapSize, sd::PackMapSize(2, 1));
}
