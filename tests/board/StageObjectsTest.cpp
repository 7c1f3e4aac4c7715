/*
 * Checks how the board turns the object records of a stage into blocks, cell marks, barriers,
 * tunnels, rails and objects larger than a cell. Records are added to a built stage before Open,
 * which reads them together and then fills the free cells with plain blocks. The tests look at the
 * outcome through the cells and the TileManager's lists. Those about refused records or an
 * impossible fill also capture the log, because the board reports such cases there and carries on.
 */
#include <gtest/gtest.h>

#include <functional>

#include "blocks/BigObject.h"
#include "blocks/BlockManager.h"
#include "blocks/BombTimer.h"
#include "blocks/DummyObject.h"
#include "blocks/GameBlock.h"
#include "blocks/Gear.h"
#include "blocks/GearCore.h"
#include "blocks/Tablet.h"
#include "board/GameTile.h"
#include "board/Rail.h"
#include "board/TileManager.h"
#include "platform/core/Log.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;

namespace {

// One screen of 81 ordinary cells, the ground on which a test places its records.
const std::vector<std::string> kScreen(9, std::string(9, '.'));

// An object in its stored form, with the numbers still packed, so that the decoding itself is
// under test.
struct Record {
    Vector2Int cell;
    // The last three digits are the kind and the digits before them its extra value: 7021 is kind
    // 21 with the value 7, and 33 is kind 33 with 0.
    int etcId;
    // For blocks this is colour x 100 + hit points: 301 is blue with 1, and 602 is colour NONE
    // with 2. A rail piece uses the same digits for its power and kind.
    int colorHp;
};

// The three lists run in parallel, and one index across them makes one object. All three must grow
// together, or later records would be read with another's values.
void AddRecord(StageMapData& d, const Record& r) {
    d.object_XY.push_back(stagedata::PackCell(r.cell));
    d.object_EtcID.push_back(r.etcId);
    d.object_ColorHp.push_back(r.colorHp);
}

// Looks at direct children alone and returns the first with that name, or null if there is none.
engine::GameObject* ChildNamed(GameTile* cell, std::string_view name) {
    for (engine::Transform* c : cell->transform()->children())
        if (c->gameObject()->name == name) return c->gameObject();
    return nullptr;
}

// The limit applies to the squared length, so points less than 0.001 apart count as equal.
bool Near(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude() < 1e-6f; }

}  // namespace

// Every object kind of a stage file, as stored, and what the board makes of it.
TEST(StageObjectsTest, DecodesEveryObjectKind) {
    // The check runs after the stage has been opened. It returns nothing, as the fatal assertions
    // inside need; when one fails it leaves that check, and the next case still runs.
    struct Case {
        const char* name;
        std::vector<Record> records;
        std::function<void(BoardWorld&)> check;
    };
    const Case cases[] = {
        {"BLANK keeps its cell empty", {{{4, 0}, 7, 601}},
         [](BoardWorld& w) { EXPECT_EQ(w.Normal({4, 0}), nullptr); }},
        {"a plain block with colour NONE gets a stage colour", {{{1, 1}, 0, 601}},
         [](BoardWorld& w) { EXPECT_NE(w.Normal({1, 1})->Color(), EColor::NONE); }},
        {"a plain block keeps a stored colour", {{{1, 1}, 0, 101}},
         [](BoardWorld& w) { EXPECT_EQ(w.Normal({1, 1})->Color(), EColor::YELLOW); }},
        {"a line bomb", {{{2, 2}, 2, 301}},
         [](BoardWorld& w) {
             // 301 splits into colour 3, which is blue, and 1 hit point.
             EXPECT_EQ(w.Normal({2, 2})->ID(), EID::VERTICAL);
             EXPECT_EQ(w.Normal({2, 2})->Color(), EColor::BLUE);
         }},
        {"a rhombus bomb draws through its overlay", {{{2, 2}, 3, 1}},
         [](BoardWorld& w) {
             GameBlock* b = w.Normal({2, 2});
             auto* overlay = b->gameObject()->GetComponentInChildren<DummyObject>();
             ASSERT_NE(overlay, nullptr);
             EXPECT_EQ(overlay->gameObject()->name, "CircleBombDummy");
             // The block's own sprite must be empty, since the overlay does the drawing.
             EXPECT_EQ(b->Renderer()->sprite, nullptr);
         }},
        {"a colour bomb is colourless, with its overlay", {{{2, 2}, 5, 301}},
         [](BoardWorld& w) {
             GameBlock* b = w.Normal({2, 2});
             // The record stores blue, 301, but the kind overrides it.
             EXPECT_EQ(b->Color(), EColor::NONE);
             auto* overlay = b->gameObject()->GetComponentInChildren<DummyObject>();
             ASSERT_NE(overlay, nullptr);
             EXPECT_EQ(overlay->gameObject()->name, "RainbowDummy");
         }},
        {"an obstacle on its layer over the fill", {{{3, 3}, 8, 602}},
         [](BoardWorld& w) {
             // The ice lies on the TOP layer and leaves the NORMAL one free, which is why the fill
             // still adds a block there.
             GameBlock* ice = w.Tile({3, 3})->GetBlockOrNULL(EDepth::TOP);
             ASSERT_NE(ice, nullptr);
             EXPECT_EQ(ice->ID(), EID::ICE);
             EXPECT_EQ(ice->HP(), 2);
             EXPECT_NE(w.Normal({3, 3}), nullptr) << "the fill still puts a block under the ice";
         }},
        {"a block under a top obstacle stays on its cell", {{{3, 3}, 0, 201}, {{3, 3}, 44, 601}},
         [](BoardWorld& w) {
             ASSERT_NE(w.Normal({3, 3}), nullptr);
             EXPECT_EQ(w.Normal({3, 3})->Color(), EColor::GREEN);
             EXPECT_EQ(w.Tile({3, 3})->GetBlockOrNULL(EDepth::TOP)->ID(), EID::JAIL);
             // One stored block and 80 filled ones make 81. A count of 82 would mean that the fill
             // overlooked the stored block.
             EXPECT_EQ(w.scene.blocks->GetBlocksToUseID(EID::NORMAL).size(), 81u) << "no second block filled in";
         }},
        {"a time bomb carries its turn label", {{{0, 0}, 7021, 201}},
         [](BoardWorld& w) {
             GameBlock* b = w.Normal({0, 0});
             // The 7 in front of 021 is the number of turns, which the label shows as text.
             EXPECT_EQ(b->ETC(), 7);
             auto* label = b->gameObject()->GetComponentInChildren<BombTimer>();
             ASSERT_NE(label, nullptr);
             EXPECT_EQ(label->Text(), "7");
         }},
        {"a special cell and its marker upstream", {{{4, 4}, 3015, 602}},
         [](BoardWorld& w) {
             GameTile* t = w.Tile({4, 4});
             EXPECT_TRUE(t->IsSpecialTile);
             EXPECT_EQ(t->SpecialTileValue, 3);
             ASSERT_EQ(w.scene.board->EtcObjects().size(), 1u);
             // The marker is not a child of the cell, so its position is compared with the cell's
             // own plus 0.7 upwards, the side from which blocks come when they drop down.
             const engine::Vector3 marker = w.scene.board->EtcObjects()[0]->transform()->localPosition();
             EXPECT_TRUE(Near(marker, t->GetPosition() + engine::Vector3{0, 0.7f, 0})) << marker;
         }},
        {"a relic target with its arrow", {{{5, 8}, 27, 601}},
         [](BoardWorld& w) {
             EXPECT_TRUE(w.Tile({5, 8})->IsRelicTarget);
             engine::GameObject* arrow = ChildNamed(w.Tile({5, 8}), "Arrow");
             ASSERT_NE(arrow, nullptr);
             // The arrow is a child of the cell, so its offset is measured from the cell's centre.
             EXPECT_TRUE(Near(arrow->transform()->localPosition(), {0, -0.3f, 0}));
         }},
        {"barriers on the top and on the left edge", {{{3, 5}, 33, 601}, {{6, 2}, 1033, 601}},
         [](BoardWorld& w) {
             TileManager& b = *w.scene.board;
             // A barrier belongs to an edge shared by two cells, so it must be found from both
             // sides: the top of {3, 5} is the bottom of {3, 4}. The value 1 in 1033 moves it to
             // the left edge, shared by {6, 2} and {5, 2}.
             EXPECT_TRUE(b.CheckBarricade({3, 5}, EDirection::UP));
             EXPECT_TRUE(b.CheckBarricade({3, 4}, EDirection::DOWN));
             EXPECT_TRUE(b.CheckBarricade({6, 2}, EDirection::LEFT));
             EXPECT_TRUE(b.CheckBarricade({5, 2}, EDirection::RIGHT));
             EXPECT_FALSE(b.CheckBarricade({3, 5}, EDirection::DOWN));
             EXPECT_FLOAT_EQ(b.HorizontalBarricadeOrNull({3, 5})->transform()->localRotation(), 90.f);
         }},
        {"a tunnel pair names each other", {{{2, 3}, 705034, 1}, {{7, 5}, 203035, 601}},
         [](BoardWorld& w) {
             // The extra value is the partner's cell as column x 100 + row: 705 in the entrance's
             // record is {7, 5}, and 203 in the exit's is {2, 3}. Both ends are listed as tunnels,
             // which makes two.
             EXPECT_EQ(w.Tile({2, 3})->ExitTile(), w.Tile({7, 5}));
             EXPECT_EQ(w.Tile({7, 5})->EntranceTile(), w.Tile({2, 3}));
             EXPECT_EQ(w.scene.board->Tunnels().size(), 2u);
             EXPECT_TRUE(Near(ChildNamed(w.Tile({2, 3}), "TunnelEntrance")->transform()->localPosition(),
                              {0, -0.18f, 0}));
         }},
        {"a rail piece unpacks order, removal, power and kind", {{{1, 1}, 21037, 305}},
         [](BoardWorld& w) {
             ASSERT_EQ(w.scene.board->Rails().size(), 1u);
             // From 21037 the value 21 gives order 2 and removal 1; from 305 come power 3 and kind
             // 5, whose way onwards is DOWN.
             const RailProperty p = w.scene.board->Rails()[0]->RailProperty().property;
             EXPECT_EQ(p.order, 2);
             EXPECT_TRUE(p.isRemove);
             EXPECT_EQ(p.power, 3);
             EXPECT_EQ(p.railKind, 5);
             EXPECT_EQ(w.scene.board->Rails()[0]->NextDirection(), EDirection::DOWN);
         }},
        {"a relic in an invisible box gets no plain block", {{{6, 6}, 39, 2}},
         [](BoardWorld& w) {
             // Unlike ice, this box on the TOP layer keeps the fill from adding a plain block
             // beneath it.
             EXPECT_EQ(w.Normal({6, 6}), nullptr);
             EXPECT_EQ(w.Tile({6, 6})->GetBlockOrNULL(EDepth::TOP)->ID(), EID::RELIC_IN_INVISIBLE_BOX);
         }},
        {"a two-by-two box and its part blocks, column by column", {{{1, 1}, 16, 602}},
         [](BoardWorld& w) {
             ASSERT_EQ(w.scene.board->BigObjects().size(), 1u);
             BigObject* box = w.scene.board->BigObjects()[0];
             EXPECT_EQ(box->ID, EID::BIG_SIDE);
             EXPECT_EQ(box->LeftTopPosition(), (Vector2Int{1, 1}));
             std::vector<Vector2Int> cells;
             for (GameBlock* part : w.scene.board->BigObjectParts(box)) cells.push_back(part->Tile()->Matrix());
             // The parts are listed with the row changing fastest, and this comparison depends on
             // that order.
             EXPECT_EQ(cells, (std::vector<Vector2Int>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
             // Neighbouring cells are 0.8 apart, so the middle of two by two lies half a cell,
             // 0.4, right of and below the first cell.
             EXPECT_TRUE(Near(box->transform()->localPosition(), {0.4f, -0.4f, 0}));
         }},
        {"a gear turning counter-clockwise, its core at the centre", {{{3, 3}, 1041, 601}},
         [](BoardWorld& w) {
             ASSERT_EQ(w.scene.board->Gears().size(), 1u);
             Gear* gear = w.scene.board->Gears()[0].get();
             EXPECT_FALSE(gear->IsClockwise());
             // The gear covers 3 x 3 = 9 cells. Its ring leaves out the centre {4, 4}, where the
             // core stands, and so has 8.
             EXPECT_EQ(w.scene.board->BigObjectParts(gear).size(), 9u);
             auto* core = dynamic_cast<GearCore*>(w.Normal({4, 4}));
             ASSERT_NE(core, nullptr);
             EXPECT_EQ(core->GetGear(), gear);
             ASSERT_EQ(gear->Tiles().size(), 8u);
             EXPECT_EQ(gear->Tiles().front()->Matrix(), (Vector2Int{3, 4})) << "the ring runs the other way";
         }},
        {"a tablet turned a quarter covers its size swapped", {{{0, 0}, 1043, 603}},
         [](BoardWorld& w) {
             ASSERT_EQ(w.scene.board->Tablets().size(), 1u);
             Tablet* t = w.scene.board->Tablets()[0].get();
             // The 1 in 1043 is a quarter turn, and 3 in the hit point digits picks the size 3 by
             // 2, which becomes 2 wide and 3 high. The middle then lies half a cell to the right
             // and a whole cell down: 0.4 and -0.8.
             EXPECT_EQ(t->Size(), (Vector2Int{2, 3})) << "kind 3 is 3 by 2";
             EXPECT_FLOAT_EQ(t->transform()->localRotation(), 90.f);
             EXPECT_TRUE(Near(t->transform()->localPosition(), {0.4f, -0.8f, 0}));
         }},
        {"an unturned tablet is turned half round", {{{0, 0}, 43, 602}},
         [](BoardWorld& w) {
             EXPECT_FLOAT_EQ(w.scene.board->Tablets()[0]->transform()->localRotation(), 180.f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps the objects of one from showing up in the lists of the
        // next.
        BoardWorld w;
        StageMapData d = StageDrawing(kScreen).Build();
        // The records have to be in the data before Open, which builds the board from it.
        for (const Record& r : c.records) AddRecord(d, r);
        w.Open(d);
        c.check(w);
    }
}

// A special cell's marker sits on the edge its blocks come in from and faces the way they drop.
TEST(StageObjectsTest, SpecialCellMarkerSitsUpstreamOfEachDrop) {
    struct Case {
        Vector2Int cell;
        engine::Vector3 offset;
        float turn;
    };
    const Case cases[] = {{{0, 4}, {0, -0.7f, 0}, 180.f},   // dropping up
                          {{2, 4}, {0.7f, 0, 0}, 270.f},    // dropping left
                          {{4, 4}, {-0.7f, 0, 0}, 90.f},    // dropping right
                          {{6, 4}, {0, 0.7f, 0}, 0.f}};     // dropping down
    std::vector<std::string> drops(9, std::string(9, 'v'));
    // The four cells under test stand at columns 0, 2, 4 and 6 of this row, one for each
    // direction; the rows around it drop down.
    drops[4] = "^.<.>.v..";
    StageDrawing drawing = StageDrawing(kScreen).Drops(drops);
    // The cells are added in the order of the cases, so that marker i can be compared with case i
    // below.
    for (const Case& c : cases) drawing.Object(c.cell, EID::SPECIAL_TILE, 3);
    BoardWorld w;
    w.Open(drawing.Build());
    const auto& markers = w.scene.board->EtcObjects();
    // Fatal, since the loop indexes the markers by case number.
    ASSERT_EQ(markers.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const engine::Transform* m = markers[i]->transform();
        EXPECT_TRUE(Near(m->localPosition(), w.Tile(cases[i].cell)->GetPosition() + cases[i].offset)) << m->localPosition();
        EXPECT_FLOAT_EQ(m->localRotation(), cases[i].turn);
    }
}

TEST(StageObjectsTest, RecordsOffTheBoardAndSecondBarriersAreSkippedWithALogLine) {
    // The capture must exist before Open, because the messages are written while the board is
    // built.
    engine::LogCapture log;
    BoardWorld w;
    StageMapData d = StageDrawing({"....", "....", "....", "...."}).Build();
    AddRecord(d, {{12, 0}, 9, 601});     // a box outside the grid
    AddRecord(d, {{8, 8}, 16, 601});     // a two-by-two box reaching past the grid's corner
    AddRecord(d, {{1, 1}, 33, 601});
    AddRecord(d, {{1, 1}, 33, 601});     // the same top edge again
    AddRecord(d, {{0, 0}, 1200034, 1});  // an entrance whose exit lies outside the grid
    w.Open(d);
    EXPECT_TRUE(log.Contains("off the board", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("second barrier", engine::LogLevel::Warning));
    EXPECT_EQ(w.scene.board->BigObjects().size(), 0u) << "nothing placed half on the board";
    // The value 1200 names column 12, row 0, which a board four cells wide does not have, so the
    // entrance gets no exit.
    EXPECT_EQ(w.Tile({0, 0})->ExitTile(), nullptr);
    EXPECT_NE(w.scene.board->HorizontalBarricadeOrNull({1, 1}), nullptr) << "the first barrier stays";
}

TEST(StageObjectsTest, FillLeavesCellsEmptyWhenNoPlainBlockHasWeight) {
    engine::LogCapture log;
    BoardWorld w;
    // The first number of PackKind is the weight. Red plain blocks have 0, and the entry with
    // weight 30 is a bomb, which the fill does not use, so nothing is left to draw from.
    w.Open(StageDrawing({"...", "..."}).Spawn({stagedata::PackKind(0, EID::NORMAL, EColor::RED),
                                              stagedata::PackKind(30, EID::RHOMBUS, EColor::BLUE)})
               .Build());
    EXPECT_TRUE(log.Contains("no plain block", engine::LogLevel::Error));
    EXPECT_EQ(w.Normal({0, 0}), nullptr);
    EXPECT_EQ(w.scene.blocks->BlockCount(), 0u);
}

TEST(StageObjectsTest, RailLinesFormByOrderOfFirstAppearance) {
    BoardWorld w;
    StageMapData d = StageDrawing(kScreen).Build();
    // Orders 3, 1, 3: a line of order 3 with two pieces, then one of order 1.
    stagedata::AddObject(d, {0, 0}, EID::RAIL, stagedata::PackRailEtc(3, false), 1, 2);
    // The extra value packs the order and the removal flag; the next two numbers are the piece's
    // power, 2 here, and its kind.
    stagedata::AddObject(d, {5, 5}, EID::RAIL, stagedata::PackRailEtc(1, false), 2, 2);
    stagedata::AddObject(d, {1, 0}, EID::RAIL, stagedata::PackRailEtc(3, false), 2, 2);
    w.Open(d);
    const auto& lines = w.scene.board->RailUnions();
    ASSERT_EQ(lines.size(), 2u);
    // The lines are not sorted by their number: order 3 comes first because its first piece was
    // read before that of order 1. The third record joins that line instead of starting another.
    EXPECT_EQ(lines[0].Order(), 3);
    EXPECT_EQ(lines[0].Rails().size(), 2u);
    EXPECT_FALSE(lines[0].IsCircle());
    // The two pieces have the powers 1 and 2, and the second does not change the line's.
    EXPECT_EQ(lines[0].Power(), 1) << "the power of the line's first piece";
    EXPECT_EQ(lines[1].Order(), 1);
    EXPECT_EQ(lines[1].Power(), 2);
}

TEST(StageObjectsTest, LavaAndBandageCountersSumTheirHitPoints) {
    BoardWorld w;
    StageMapData d = StageDrawing(kScreen).Build();
    AddRecord(d, {{0, 0}, 13, 602});
    AddRecord(d, {{1, 0}, 13, 601});
    AddRecord(d, {{2, 0}, 14, 603});
    w.Open(d);
    // The counters add hit points and not cells: two lava cells with 2 and 1 give 3, and a single
    // bandage with 3 also gives 3.
    EXPECT_EQ(w.scene.board->LavaCount(), 3);
    EXPECT_EQ(w.scene.board->BandageCount(), 3);
}

TEST(StageObjectsTest, ASecondObjectOnATakenLayerIsSkipped) {
    engine::LogCapture log;
    BoardWorld w;
    StageMapData d = StageDrawing(kScreen).Build();
    AddRecord(d, {{1, 1}, 9, 602});  // a box of 2 hit points
    AddRecord(d, {{1, 1}, 9, 603});  // another box on the same cell and layer
    w.Open(d);
    EXPECT_TRUE(log.Contains("shares the", engine::LogLevel::Warning));
    // The two boxes differ in hit points, 2 against 3, so HP tells which record was kept.
    GameBlock* box = w.Tile({1, 1})->GetBlockOrNULL(EDepth::NORMAL);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ID(), EID::BOX);
    EXPECT_EQ(box->HP(), 2) << "the first record stays";
}
