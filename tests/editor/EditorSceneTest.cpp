#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "blocks/BlockManager.h"
#include "board/GameTile.h"
#include "board/SpecialTileItemList.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "core/StageMapData.h"
#include "editor/EditImageTile.h"
#include "editor/EditorStageScoreController.h"
#include "editor/EditorToggleManager.h"
#include "editor/EditorUI.h"
#include "editor/MapEditor.h"
#include "frontend/DontDestroy.h"
#include "match/CameraWork.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/EditorScene.h"
#include "scenes/Scenes.h"
#include "scenes/SharedServices.h"
#include "scenes/MapFixture.h"
#include "support/BoardFixture.h"

using engine::Vector2;
using engine::Vector2Int;
namespace sd = stagedata;

namespace {

constexpr int kStage = 650;  // an authored one-screen stage whose record the tests replace

// The editor scene in a desktop window, on a stage drawn as text (or an authored one), painted through
// the engine's pointer routing.
struct Editor {
    explicit Editor(const std::optional<StageMapData>& drawn, int stage = kStage) {
        scenes::RegisterAll();
        CameraWork::IsMoving = false;
        engine::GameObject* kept = engine::GameObject::Create(DontDestroy::kObjectName);
        engine::DontDestroyOnLoad(kept);
        scenes::AddKeptServices(*kept);
        DataContainer::GetInstance()->InitData();
        if (drawn) *DataContainer::GetInstance()->GetMapDataOrNULL(stage) = *drawn;
        harness.SetWindowSize({scenes::kEditorWidth, scenes::kEditorHeight});
        StageManager::StageNumber = stage;
        harness.LoadScene(scenes::kEditorSceneName);
        harness.Step(2);
    }
    ~Editor() { StageManager::StageNumber = 0; }

    MapEditor& editor() { return *MapEditor::GetInstance(); }
    EditorToggleManager& panel() { return *editor().editorToggleManager; }
    EditorModel& model() { return editor().Model(); }
    const EditTile& cell(Vector2Int at) { return *model().GetTile(at); }

    Vector2 At(Vector2Int cell) {
        EditImageTile* tile = editor().ShownTile(cell);
        EXPECT_NE(tile, nullptr) << "cell " << cell << " is not on the shown screen";
        const engine::Vector3 p = tile ? tile->transform()->position() : engine::Vector3{};
        return {p.x, p.y};
    }
    // A press on the first cell, a drag over the others and a release on the last.
    void Drag(std::vector<Vector2Int> cells) {
        harness.PressAtScreen(At(cells.front()));
        for (size_t i = 1; i < cells.size(); ++i) harness.DragToScreen(At(cells[i]), 3);
        harness.ReleaseAtScreen(At(cells.back()));
    }
    void Click(Vector2Int cell) { Drag({cell}); }
    void Tool(EID kind, int hp = 1) {
        panel().SetObjectID(kind);
        if (hp != panel().SelectHP) panel().SetHP(hp);
    }
    void CellTool(ETileKind kind) {
        panel().SetException(ExceptionList::IDTILE);
        panel().SetColor(ToInt(kind));
    }

    engine::Harness harness;
};

StageMapData Drawn(std::vector<std::string> cells, std::vector<std::string> blocks = {}, int moves = 20,
                   std::vector<int> missions = {}) {
    boardtest::StageDrawing drawing(cells);
    if (!blocks.empty()) drawing.Blocks(blocks);
    if (!missions.empty()) drawing.Missions(missions);
    StageMapData d = drawing.Build(kStage);
    d.moveCount = moves;
    return d;
}

// Nine by nine NORMAL cells under a row of START cells.
StageMapData Plain() {
    std::vector<std::string> rows(9, ".........");
    rows[0] = "SSSSSSSSS";
    return Drawn(rows);
}

}  // namespace

TEST(EditorSceneTest, TheSceneShowsTheStagesScreenAndMovesBetweenScreens) {
    // Two screens across: the right one is VOID but for its middle row.
    std::vector<std::string> rows(9, std::string(9, '.') + std::string(9, '#'));
    rows[4] = std::string(18, '.');
    Editor e(Drawn(rows));
    EXPECT_TRUE(StageManager::GetInstance()->isEditorMode);
    EXPECT_EQ(e.editor().ShownTile({0, 0})->TileKind(), ETileKind::NORMAL);
    EXPECT_EQ(e.model().MapSize(), (Vector2Int{2, 1}));

    e.editor().ChangePreMap(10);
    EditImageTile* first = e.editor().editImageTiles[0].get();
    EXPECT_EQ(first->Matrix(), (Vector2Int{9, 0}));
    EXPECT_EQ(first->TileKind(), ETileKind::VOID);
    EXPECT_EQ(e.editor().editImageTiles[80]->Matrix(), (Vector2Int{17, 8}));
    EXPECT_EQ(e.editor().ShownTile({12, 4})->TileKind(), ETileKind::NORMAL);
    // The on-screen cell is drawn by its kind: START and END stand taller than the rest.
    e.editor().ChangePreMap(0);
    e.CellTool(ETileKind::END);
    e.Click({3, 3});
    EXPECT_EQ(e.editor().ShownTile({3, 3})->rectTransform()->sizeDelta().y, 100.f);
    EXPECT_EQ(e.editor().ShownTile({3, 4})->rectTransform()->sizeDelta().y, 80.f);
}

TEST(EditorSceneTest, ADragPaintsEachCellItCrossesOnceAndAReleaseEndsIt) {
    Editor e(Plain());
    e.CellTool(ETileKind::LADDER);
    e.Drag({{1, 3}, {2, 3}, {3, 3}});
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(e.cell({x, 3}).TileKind(), ETileKind::LADDER) << x;
    EXPECT_EQ(e.cell({4, 3}).TileKind(), ETileKind::NORMAL);

    // After the release, passing over a cell paints nothing.
    e.harness.MoveToScreen(e.At({5, 5}));
    e.harness.Step(3);
    EXPECT_EQ(e.cell({5, 5}).TileKind(), ETileKind::NORMAL);

    // Drop directions paint the same way.
    e.panel().SetException(ExceptionList::IDGRAVITY);
    e.panel().SetColor(ToInt(EDirection::LEFT));
    e.Drag({{6, 6}, {6, 7}});
    EXPECT_EQ(e.cell({6, 6}).DropDirection(), EDirection::LEFT);
    EXPECT_EQ(e.cell({6, 7}).DropDirection(), EDirection::LEFT);
    EXPECT_EQ(e.cell({6, 8}).DropDirection(), EDirection::DOWN);
}

TEST(EditorSceneTest, ObjectsArePlacedReplacedAndErasedByPaintingThemAgain) {
    Editor e(Plain());
    e.Tool(EID::JAM);
    e.Click({2, 2});
    ASSERT_NE(e.cell({2, 2}).GetObjectOrNull(EditorModel::LayerOf(EID::JAM)), nullptr);
    // The jam mission follows the board: every NORMAL, START and END cell but the jam's own.
    const auto jam = [&] {
        for (const MissionInfo& m : e.model().Panel().GetMissions())
            if (m.eID == EID::JAM) return m.MissionCount;
        return 0;
    };
    EXPECT_EQ(jam(), 80);
    e.Click({2, 2});
    EXPECT_EQ(e.cell({2, 2}).GetObjectOrNull(EditorModel::LayerOf(EID::JAM)), nullptr);
    EXPECT_EQ(jam(), 0) << "no jam left, no jam mission";

    // Another hit-point count replaces the object on its layer.
    e.Tool(EID::ICE, 1);
    e.Click({4, 4});
    e.Tool(EID::ICE, 3);
    e.Click({4, 4});
    const BlockInfo* ice = e.cell({4, 4}).GetObjectOrNull(EditorModel::LayerOf(EID::ICE));
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->HP, 3);
    EXPECT_EQ(e.editor().ShownTile({4, 4})->objects.size(), 1u) << "one marker for the one object";

    // VOID and LADDER cells take no objects.
    e.CellTool(ETileKind::LADDER);
    e.Click({6, 6});
    e.Tool(EID::ICE, 1);
    e.Click({6, 6});
    EXPECT_TRUE(e.cell({6, 6}).GetObjectDictionary().empty());
}

TEST(EditorSceneTest, MultiCellObjectsFitTheScreenOrRemoveWhatTheirFootprintOverlaps) {
    Editor e(Plain());
    e.Tool(EID::GEAR);
    e.Click({2, 2});
    ASSERT_EQ(e.model().BigObjects().size(), 1u);
    EXPECT_EQ(e.model().BigObjects()[0].first, (Vector2Int{2, 2}));
    // A second gear over the first does not fit: the press removes the one it overlaps.
    e.Click({3, 3});
    EXPECT_TRUE(e.model().BigObjects().empty());
    // A box reaching past the screen's right edge is not placed.
    e.Tool(EID::BIG_SIDE);
    e.Click({8, 4});
    EXPECT_TRUE(e.model().BigObjects().empty());
    e.Click({6, 4});
    ASSERT_EQ(e.model().BigObjects().size(), 1u);
    // Its mission follows the board.
    const auto& missions = e.model().Panel().GetMissions();
    EXPECT_TRUE(std::any_of(missions.begin(), missions.end(),
                            [](const MissionInfo& m) { return m.eID == EID::BIG_SIDE && m.MissionCount == 1; }));
}

TEST(EditorSceneTest, BarricadesToggleOnTheEdgeBetweenTwoCells) {
    Editor e(Plain());
    e.Tool(EID::BARRICADE);
    e.panel().SetColor(ToInt(EDirection::DOWN));
    e.Click({2, 2});
    EXPECT_EQ(e.model().BarricadesHorizontal(), std::vector<Vector2Int>{Vector2Int(2, 3)});
    // The same edge from the cell below, as its top edge, takes it away again.
    e.panel().SetColor(ToInt(EDirection::UP));
    e.Click({2, 3});
    EXPECT_TRUE(e.model().BarricadesHorizontal().empty());
    e.panel().SetColor(ToInt(EDirection::LEFT));
    e.Click({5, 5});
    EXPECT_EQ(e.model().BarricadesVertical(), std::vector<Vector2Int>{Vector2Int(5, 5)});
}

TEST(EditorSceneTest, ACellPaintedVoidTakesWhatStandsOnItAndOnItsEdges) {
    Editor e(Plain());
    e.Tool(EID::BARRICADE);
    e.panel().SetColor(ToInt(EDirection::RIGHT));
    e.Click({4, 4});
    e.Tool(EID::GEAR);
    e.Click({3, 5});
    e.Tool(EID::JAM);
    e.Click({4, 4});
    e.Tool(EID::TUNNEL_ENTRANCE);
    e.Click({4, 4});  // an entrance (the tool's red colour)
    e.panel().SetColor(ToInt(EColor::BLUE));
    e.Click({4, 8});  // its exit
    ASSERT_EQ(e.model().TunnelExits().size(), 1u);

    engine::LogCapture log;
    e.CellTool(ETileKind::VOID);
    e.Click({4, 4});
    e.Click({4, 6});  // under the gear
    EXPECT_TRUE(e.cell({4, 4}).GetObjectDictionary().empty());
    EXPECT_TRUE(e.model().BarricadesVertical().empty());
    EXPECT_TRUE(e.model().BigObjects().empty());
    EXPECT_TRUE(e.model().TunnelEntrances().empty());
    EXPECT_TRUE(e.model().TunnelExits().empty()) << "the partner goes with its end";
    EXPECT_TRUE(log.Contains("went with"));
    EXPECT_TRUE(e.editor().ApplyData());
}

TEST(EditorSceneTest, TunnelsPairInPlacingOrderAndRailsToggleByOrder) {
    Editor e(Plain());
    e.Tool(EID::TUNNEL_ENTRANCE);
    e.panel().SetColor(ToInt(EColor::BLUE));
    e.Click({1, 7});  // an exit with no entrance waiting: refused
    EXPECT_TRUE(e.model().TunnelExits().empty());
    e.panel().SetColor(ToInt(EColor::RED));
    e.Drag({{1, 1}, {2, 1}});
    e.panel().SetColor(ToInt(EColor::BLUE));
    e.Drag({{1, 7}, {2, 7}});
    ASSERT_EQ(e.model().TunnelExits().size(), 2u);
    EXPECT_EQ(*e.model().TunnelExits()[1].OppenentTunnel, (Vector2Int{2, 1}));

    // Rails: two orders share a cell; painting an order again takes only that piece; the eraser takes all.
    e.panel().SetRailKind(3);
    e.Click({5, 5});
    e.panel().SetRailOrder(2);
    e.Click({5, 5});
    EXPECT_EQ(e.model().RailPieces().size(), 2u);
    e.Click({5, 5});
    ASSERT_EQ(e.model().RailPieces().size(), 1u);
    EXPECT_EQ(e.model().RailPieces()[0].property.order, 1);
    e.panel().SetRailKind(0);
    e.Click({5, 5});
    EXPECT_TRUE(e.model().RailPieces().empty());

    // A rail-panel cover kind paints a cover; one below the covers (a gear kind) is refused.
    e.panel().SetRailKind(47);
    EXPECT_EQ(e.editor().PreID(), EID::RAIL_COVER);
    EXPECT_EQ(e.editor().BlockINFO().HP, 1);
    engine::LogCapture log;
    e.panel().SetRailKind(44);
    EXPECT_EQ(e.editor().PreID(), EID::NONE);
    EXPECT_TRUE(log.Contains("names no rail cover"));
}

TEST(EditorSceneTest, TheSidePanelOffersTheChoicesOfEachKind) {
    Editor e(Plain());
    e.panel().SetObjectID(EID::CLAM);
    ASSERT_FALSE(e.panel().hpOptions.empty());
    EXPECT_EQ(e.panel().hpOptions.front(), 2) << "a clam starts half open";
    EXPECT_EQ(e.editor().BlockINFO().HP, 2);

    e.panel().SetObjectID(EID::DROP_RELIC1);
    ASSERT_EQ(e.panel().colorOptions.size(), 3u);
    e.panel().SetColor(e.panel().colorOptions[1].value);
    EXPECT_EQ(e.editor().PreID(), EID::DROP_RELIC2);
    EXPECT_EQ(e.editor().PreColor(), EColor::RED);

    e.panel().SetObjectID(EID::SPECIAL_TILE);
    e.panel().SetHP(3);
    EXPECT_EQ(e.editor().BlockINFO().ETC, 2);
    // The special cell's drop table is the scene's, changed in place.
    const auto* table = e.panel().DropTable();
    ASSERT_NE(table, nullptr);
    ASSERT_FALSE(table->empty());
    e.panel().ChangeDropTablePercent(0, "35");
    EXPECT_EQ((*SpecialTileItemList::GetInstance()->GetSpecialItems(2))[0].persent, 35);
    e.panel().ChangeDropTablePercent(0, "many");
    EXPECT_EQ((*table)[0].persent, 0) << "a text that is not a number reads as 0";

    e.panel().SetObjectID(EID::GEAR);
    EXPECT_TRUE(e.editor().IsBigMode);
    e.panel().SetException(ExceptionList::IDGRAVITY);
    EXPECT_FALSE(e.editor().IsBigMode);
    EXPECT_EQ(e.editor().Mode(), EEditorMode::GRAVITY);
}

TEST(EditorSceneTest, ListPanelsChangeTheStageAsItIsWritten) {
    Editor e(Plain());
    EditorToggleManager& p = e.panel();
    p.SetObjectID(EID::NORMAL);
    p.SetColor(ToInt(EColor::BLUE));
    p.ItemAdd();
    p.ItemAdd();  // the same kind again sets its count back to 1
    p.SetColor(ToInt(EColor::RED));
    p.ItemAdd();
    p.SetMoveCount("33");
    p.SetBlockCount("4");
    p.SetObjectID(EID::OAK);
    p.StageBlockAdd();
    p.SetStageBlockPercent(EID::OAK, "30");
    ASSERT_TRUE(e.editor().ApplyData());
    const StageMapData& d = *DataContainer::GetInstance()->GetMapDataOrNULL(kStage);
    EXPECT_EQ(d.moveCount, 33);
    const std::vector<sd::PackedKind> missions = sd::Missions(d);
    const int blueAndRed = int(std::count_if(missions.begin(), missions.end(), [](const sd::PackedKind& m) {
        return m.id == EID::NORMAL && m.amount == 1 && (m.color == EColor::BLUE || m.color == EColor::RED);
    }));
    EXPECT_EQ(blueAndRed, 2);
    // Four colours share the seventy the oak leaves.
    int normals = 0;
    for (int v : d.basicBlocks) {
        const sd::PackedKind k = sd::UnpackKind(v);
        if (k.id == EID::OAK) {
            EXPECT_EQ(k.amount, 30);
        }
        if (k.id != EID::NORMAL) continue;
        EXPECT_EQ(k.amount, 17);
        ++normals;
    }
    EXPECT_EQ(normals, 4);

    // A screen switched off empties its cells; the stage shrinks to the screens left on.
    e.editor().SetScreen({1, 0}, true);
    EXPECT_EQ(e.model().MapSize(), (Vector2Int{2, 1}));
    e.editor().SetScreen({0, 0}, false);
    EXPECT_EQ(e.cell({4, 4}).TileKind(), ETileKind::VOID);
    // With no screen left the stage cannot be written: the author is told, and the record stays.
    e.editor().SetScreen({1, 0}, false);
    EXPECT_FALSE(e.editor().ApplyData());
    EXPECT_NE(e.editor().editorUI->statusText->text.find("Not applied"), std::string::npos);
    EXPECT_EQ(DataContainer::GetInstance()->GetMapDataOrNULL(kStage)->moveCount, 33);
}

TEST(EditorSceneTest, StagesStayWithinTheFirstAndTheLast) {
    Editor e(std::nullopt, 1);
    e.editor().PreStage();
    e.harness.Step(2);
    EXPECT_EQ(StageManager::StageNumber, 1);
    ASSERT_NE(MapEditor::GetInstance(), nullptr);
    EXPECT_EQ(MapEditor::GetInstance()->Model().StageNumber(), 1);
    e.editor().GoStage(MapEditor::LastStage());
    e.harness.Step(2);
    e.editor().NextStage();
    e.harness.Step(2);
    EXPECT_EQ(StageManager::StageNumber, MapEditor::LastStage());
}

TEST(EditorSceneTest, AppliedEditsSurviveTheSceneComingBack) {
    Editor e(Plain());
    e.CellTool(ETileKind::LADDER);
    e.Click({3, 3});
    e.editor().ChangePreMap(0);  // a screen change applies the model
    e.editor().ReturnStage();
    e.harness.Step(2);
    EXPECT_EQ(MapEditor::GetInstance()->Model().GetTile({3, 3})->TileKind(), ETileKind::LADDER);
}

namespace {

// A test play of a small board: three reds to collect, the one red line a swap away.
struct TestPlay : Editor {
    explicit TestPlay(int moves = 6, int reds = 3)
        : Editor(Drawn({".....", ".....", ".....", "....."}, {"RRGRY", "GBYBP", "YGBYG", "PYPGB"}, moves,
                       {sd::PackKind(reds, EID::NORMAL, EColor::RED)})) {}
    explicit TestPlay(const StageMapData& stage) : Editor(stage) {}
    std::string_view State() { return LogicManager::GetInstance()->GetStateName(); }
    bool Turn() {
        return harness.RunUntil([this] { return State() == "WAITUSERINPUT" && BlockManager::GetInstance()->IsSwapAble; }, 600);
    }
    void Swap(Vector2Int from, Vector2Int to) {
        auto* board = TileManager::GetInstance();
        harness.PressAt(board->GetTileOrNull(from)->transform()->position());
        harness.DragTo(board->GetTileOrNull(to)->transform()->position(), 3);
        harness.Release();
    }
    bool Shown(const engine::Ptr<engine::GameObject>& g) { return g && g->activeSelf(); }
};

}  // namespace

TEST(EditorSceneTest, ATestPlayRunsTheRealMatchAndReportsItsResultToTheEditor) {
    TestPlay e;
    e.editor().StartGameTest();
    e.editor().StartGameTest();  // a second start while it runs changes nothing
    ASSERT_TRUE(e.Turn());
    e.Swap({3, 0}, {2, 0});
    EditorUI& look = *e.editor().editorUI;
    ASSERT_TRUE(e.harness.RunUntil([&] { return e.Shown(look.victoryPopup); }, 3000));
    EXPECT_FALSE(e.Shown(look.failPopup));
    EXPECT_FALSE(e.Shown(e.editor().editUseObjects.front())) << "the editor's own objects make way for the board";

    e.editor().StopGameTest();
    e.editor().StopGameTest();  // and a second stop nothing
    EXPECT_FALSE(e.Shown(look.victoryPopup));
    EXPECT_TRUE(e.Shown(e.editor().editUseObjects.front()));
    EXPECT_EQ(TileManager::GetInstance()->TileCount(), 0);
    EXPECT_EQ(e.editor().PreID(), EID::NONE) << "the next click paints nothing until a tool is chosen";
    EXPECT_EQ(StageManager::GetInstance()->scoreLevel, 0);
    // The model is where the author left it.
    EXPECT_EQ(e.cell({0, 0}).TileKind(), ETileKind::NORMAL);
}

TEST(EditorSceneTest, ALostTestPlayShowsTheFailResult) {
    TestPlay e(1, 10);
    e.editor().StartGameTest();
    ASSERT_TRUE(e.Turn());
    e.Swap({3, 0}, {2, 0});
    EditorUI& look = *e.editor().editorUI;
    ASSERT_TRUE(e.harness.RunUntil([&] { return e.Shown(look.failPopup); }, 3000));
    EXPECT_FALSE(e.Shown(look.victoryPopup));
    e.editor().StopGameTest();
    EXPECT_FALSE(e.Shown(look.failPopup));
    EXPECT_EQ(StageManager::GetInstance()->stageFailNumber, 0);
}

TEST(EditorSceneTest, ATestPlayStoppedMidCameraMoveLeavesTheNextOneItsTurn) {
    // Two screens, so the opening camera run travels; the second play has one screen and no run of its
    // own that could hide a camera flag left over from the first.
    std::vector<std::string> rows(4, std::string(18, '.'));
    std::vector<std::string> blocks = {"RRGRY", "GBYBP", "YGBYG", "PYPGB"};
    for (auto& row : blocks) row += std::string(13, '*');
    TestPlay e(Drawn(rows, blocks, 6, {sd::PackKind(30, EID::NORMAL, EColor::RED)}));
    e.editor().StartGameTest();
    ASSERT_TRUE(e.harness.RunUntil([] { return CameraWork::IsMoving; }, 600));
    e.editor().StopGameTest();
    e.harness.Step(120);
    EXPECT_EQ(e.State(), "") << "the cut move hands nothing on";

    e.editor().SetScreen({1, 0}, false);
    e.editor().StartGameTest();
    ASSERT_TRUE(e.Turn());
    e.Swap({3, 0}, {2, 0});
    EXPECT_TRUE(e.harness.RunUntil([] { return StageManager::GetInstance()->PreMoveCount == 5; }, 300));
}

TEST(EditorSceneTest, TheMapsEditorButtonOpensTheEditorOnTheStageTheMapOffers) {
    maptest::MapWorld map("312");  // three stages cleared: the map offers stage 4
    engine::GameObject* button = engine::GameObject::Find("EditorButton");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::ui::Button>()->Press();
    map.harness.Step(3);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), scenes::kEditorSceneName);
    ASSERT_NE(MapEditor::GetInstance(), nullptr);
    EXPECT_EQ(MapEditor::GetInstance()->Model().StageNumber(), 4);
    StageManager::StageNumber = 0;
}

// The star scores take what the author types into each field; an empty or broken entry keeps the score.
TEST(EditorSceneTest, StarScoresKeepWhatIsTypedIntoTheirFields) {
    Editor e(Plain());
    auto* scores = engine::FindObjectOfType<EditorStageScoreController>();
    ASSERT_NE(scores, nullptr);
    auto type = [&](int member, const std::string& text) {
        engine::ui::InputField* field = scores->fields[size_t(member)].get();
        const engine::Vector3 p = field->transform()->position();
        e.harness.PressAtScreen({p.x, p.y});
        e.harness.ReleaseAtScreen({p.x, p.y});
        ASSERT_TRUE(field->isFocused()) << "star score " << member + 1;
        for (size_t i = field->text().size(); i > 0; --i) {
            e.harness.KeyDown(engine::KeyCode::Backspace);
            e.harness.KeyUp(engine::KeyCode::Backspace);
        }
        if (!text.empty()) e.harness.TypeText(text);
        e.harness.KeyDown(engine::KeyCode::Return);
        e.harness.KeyUp(engine::KeyCode::Return);
        e.harness.Step();
    };
    type(0, "1500");
    type(2, "9000");
    EXPECT_EQ(scores->GetScores(), (std::array<int, 3>{1500, 0, 9000}));
    type(2, "");
    EXPECT_EQ(scores->GetScores()[2], 9000);
    scores->SetScore(1, 4200);
    scores->SetScore(3, 1);  // not a member: nothing
    EXPECT_EQ(scores->fields[1]->text(), "4200");
    EXPECT_EQ(scores->GetScores(), (std::array<int, 3>{1500, 4200, 9000}));
}
