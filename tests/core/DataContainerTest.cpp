/*
 * Checks how DataContainer reads stage files, the block table and tutorials, what it falls back on
 * when one is missing or broken, and how it saves a stage. A test writes JSON through
 * TempResources, calls a load method and reads the records back through the getters. Files have to
 * be written before the load, because a stage already loaded is kept. The base stage has 33 moves
 * and an ordinary stage file 20, so moveCount alone tells where a record came from. Where log
 * lines matter, a LogCapture is opened before the load.
 */
#include <gtest/gtest.h>

#include "TempResources.h"
#include "core/DataContainer.h"
#include "core/ResourceLoader.h"
#include "core/StageFile.h"
#include "platform/core/GameObject.h"
#include "platform/testing/Harness.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// A base stage told apart from the stage files by its move count.
std::string BaseText() {
    // 14 is the length of the replaced text with its quotes. If StageText no longer wrote that
    // text, find would return npos and replace would throw.
    auto text = StageText(0);
    return text.replace(text.find("\"moveCount\":20"), 14, "\"moveCount\":33");
}

class DataContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        res.Write("MapData/Base_Mapdata.json", BaseText());
        container = engine::GameObject::Create("Don'tDestroy")->AddComponent<DataContainer>();
    }
    // Declared before the other members, so it is built first and destroyed last.
    engine::Harness harness;
    TempResources res;
    DataContainer* container = nullptr;
};

}  // namespace

TEST_F(DataContainerTest, StagesWithoutAFileEachGetTheirOwnCopyOfTheBase) {
    res.Write("MapData/0001.json", StageText(1));
    container->InitData();

    // Stage -1 is the edit stage and -2 the base; 702 lies past the 701 listed stages. All of
    // these come from the base, since only stage 1 has a file. The pointers are used after later
    // lookups, so adding a record must not move the existing ones.
    StageMapData* edit = container->GetMapDataOrNULL(-1);
    StageMapData* missing2 = container->GetMapDataOrNULL(2);
    StageMapData* missing3 = container->GetMapDataOrNULL(3);
    StageMapData* beyond = container->GetMapDataOrNULL(702);
    StageMapData* base = container->GetMapDataOrNULL(-2);
    for (StageMapData* d : {edit, missing2, missing3, beyond, base}) {
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->moveCount, 33);
    }
    EXPECT_EQ(container->GetMapDataOrNULL(1)->moveCount, 20);

    // What one record's user changes stays with that record.
    missing2->moveCount = 5;
    missing2->tiles[0] = 31;
    edit->moveCount = 6;
    beyond->moveCount = 7;
    EXPECT_EQ(missing3->moveCount, 33);
    EXPECT_EQ(base->moveCount, 33);
    EXPECT_EQ(container->GetMapDataOrNULL(-2)->moveCount, 33);
    // Stage 800 is first asked for after the edits above, so it also shows that new copies come
    // from an unchanged base.
    EXPECT_EQ(container->GetMapDataOrNULL(800)->moveCount, 33);
    // Asking again returns the changed record and not a fresh copy.
    EXPECT_EQ(container->GetMapDataOrNULL(2)->moveCount, 5);
    EXPECT_EQ(container->GetMapDataOrNULL(702)->moveCount, 7);
    EXPECT_EQ(container->GetMapDataOrNULL(-1)->moveCount, 6);
}

TEST_F(DataContainerTest, FirstLoadWinsAndMissionKindsFollowTheFirstMission) {
    // The replaced text includes the leading comma, so passing an empty string removes the whole
    // field and still leaves valid JSON.
    auto withMissions = [](int n, const std::string& missions) {
        std::string t = StageText(n);
        const std::string from = ",\"missions\":[120004]";
        return t.replace(t.find(from), from.size(), missions);
    };
    res.Write("MapData/0001.json", StageText(1));  // 12 purple
    // 50110 is amount 5, kind 11, colour 0. The second mission has no effect on the recorded kind.
    res.Write("MapData/0002.json", withMissions(2, ",\"missions\":[50110,120004]"));
    res.Write("MapData/0003.json", withMissions(3, ",\"missions\":[-1]"));
    res.Write("MapData/0004.json", withMissions(4, ""));
    container->InitData();
    // Stage n sits at index n - 1, so index 4 below is stage 5, which has no file.
    ASSERT_EQ(container->missionID.size(), 701u);
    EXPECT_EQ(container->missionID[0], 0);    // NORMAL
    EXPECT_EQ(container->missionID[1], 11);   // JAM
    EXPECT_EQ(container->missionID[2], -1);   // no mission
    EXPECT_EQ(container->missionID[3], -1);   // no missions field
    EXPECT_EQ(container->missionID[4], 0);    // no file: the base stage's first mission

    // The record in memory gets 99 and the file gets 44. Still finding 99 after LoadMapData shows
    // that a loaded stage is neither read again nor reset, so unsaved edits survive.
    container->GetMapDataOrNULL(1)->moveCount = 99;
    res.Write("MapData/0001.json", StageText(1).replace(StageText(1).find("\"moveCount\":20"), 14, "\"moveCount\":44"));
    container->LoadMapData(1);
    EXPECT_EQ(container->GetMapDataOrNULL(1)->moveCount, 99);
}

TEST_F(DataContainerTest, EditStageIsTheRecordTheEditorHandsOver) {
    res.Write("MapData/0001.json", StageText(1));
    container->InitData();
    StageMapData* record = container->GetMapDataOrNULL(1);
    container->SetEditMapData(record);
    // The same pointer, so stage -1 and stage 1 are now one record and an edit through either
    // shows in both.
    EXPECT_EQ(container->GetMapDataOrNULL(-1), record);

    StageMapData outside = *record;
    outside.moveCount = 12;
    container->SetEditMapData(&outside);  // not the container's: copied, never referenced
    EXPECT_NE(container->GetMapDataOrNULL(-1), &outside);
    // The values came across although the address differs, so the container doesn't depend on the
    // local variable's lifetime.
    EXPECT_EQ(container->GetMapDataOrNULL(-1)->moveCount, 12);
}

TEST_F(DataContainerTest, MalformedStageFilesFallBackToTheBaseNamingFileAndField) {
    struct Case {
        const char* what;
        std::string text;
        // Empty when the damage belongs to no single field; the check for a quoted name is then
        // left out.
        const char* field;  // what the log line must name
    };
    const std::string good = StageText(1);
    // Changes the first occurrence in a fresh copy of the good text, so each case has just one
    // defect.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    // The numbers are packed digits. In mapSize the tens count screens across and the units
    // screens down: 41 has four across, 10 has none down. A tile's last digit is its kind, so 37
    // is kind 7. In block and mission values the last digit is the colour and the two before it
    // the kind: 120294 is kind 29, 200031 is kind 3 and so not plain, and 100000 repeats the plain
    // colour 0 of 200000 with another amount. Screen order 1 names a second screen where the map
    // has one.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2), ""},
        {"not an object", "[1,2,3]", ""},
        {"wrong type", replace("\"moveCount\":20", "\"moveCount\":\"20\""), "moveCount"},
        {"array of strings", replace("\"multimapOrder\":[0]", "\"multimapOrder\":[\"a\"]"), "multimapOrder"},
        {"missing tiles", replace(",\"tiles\":[", ",\"tilez\":["), "tiles"},
        {"four screens", replace("\"mapSize\":11", "\"mapSize\":41"), "mapSize"},
        {"no screens down", replace("\"mapSize\":11", "\"mapSize\":10"), "mapSize"},
        {"tiles too short", replace("[32,32,", "[32,"), "tiles"},
        {"cell kind 7", replace("[32,32,", "[37,32,"), "tiles"},
        {"screen off grid", replace("\"multimapOrder\":[0]", "\"multimapOrder\":[1]"), "multimapOrder"},
        {"no screen order", replace("\"multimapOrder\":[0]", "\"multimapOrder\":[]"), "multimapOrder"},
        {"colour 9", replace("200003]", "200009]"), "basicBlocks"},
        {"no plain colour", replace("[200000,200001,200002,200003]", "[200031]"), "basicBlocks"},
        {"one plain colour", replace("[200000,200001,200002,200003]", "[200000,200031]"), "basicBlocks"},
        {"one colour twice", replace("[200000,200001,200002,200003]", "[200000,100000]"), "basicBlocks"},
        {"mission kind 29", replace("[120004]", "[120294]"), "missions"},
        {"other stage number", replace("\"stageNum\":1", "\"stageNum\":7"), "stageNum"},
        {"integer too large", replace("\"moveCount\":20", "\"moveCount\":99999999999"), "moveCount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own container: a loaded stage isn't read again, so a shared one
        // would keep the first case's record.
        engine::Harness h;
        auto* dc = engine::GameObject::Create("dc")->AddComponent<DataContainer>();
        res.Write("MapData/0001.json", c.text);
        LogCapture log;
        // The base has to be loaded first, or LoadMapData would not have this 33-move record to
        // fall back on.
        dc->LoadBaseMapData();
        dc->LoadMapData(1);
        ASSERT_NE(dc->GetMapDataOrNULL(1), nullptr);
        EXPECT_EQ(dc->GetMapDataOrNULL(1)->moveCount, 33);
        EXPECT_TRUE(log.Contains("MapData/0001", LogLevel::Warning));
        // Tests the first character, which is the terminator for an empty name.
        if (*c.field) {
            EXPECT_TRUE(log.Contains(std::string("'") + c.field + "'", LogLevel::Warning));
        }
    }
}

TEST_F(DataContainerTest, ABrokenFileIsQuotedWithItsControlBytesEscaped) {
    const std::string good = StageText(1);
    // Cuts the JSON after 40 bytes and adds an escape sequence, a bell and 0xff, a byte that never
    // occurs in UTF-8. The parser's complaint may quote this text, so raw bytes could otherwise
    // reach a terminal through the log.
    res.Write("MapData/0001.json", good.substr(0, 40) + "\x1b[2J\x07\xff");
    LogCapture log;
    container->LoadBaseMapData();
    container->LoadMapData(1);
    EXPECT_TRUE(log.Contains("MapData/0001", LogLevel::Warning));
    // Looks through all captured lines, not just the warning that names the file.
    for (const auto& e : log.entries()) {
        EXPECT_EQ(e.text.find('\x1b'), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find('\x07'), std::string::npos) << e.text;
    }
    // The literals are split before "c" because a hex escape takes every hex digit that follows,
    // so "\xffc" would be read as one number. The three bytes at the end form one valid character
    // and must come through unchanged.
    EXPECT_EQ(engine::Log::Printable("a\x1b[2Jb\xff" "c \xea\xb0\x80"), "a\\x1b[2Jb\\xff" "c \xea\xb0\x80")
        << "control bytes and broken UTF-8 escaped, whole characters kept";
}

TEST_F(DataContainerTest, ObjectsOnVoidCellsAreSkipped) {
    // (1,0) is VOID: a box there and a big box whose footprint reaches it go; a box on (2,2) stays.
    std::string text = StageText(1, ",\"object_XY\":[100,0,202],\"object_EtcID\":[9,16,9],"
                                    "\"object_ColorHp\":[601,601,601]");
    // Turns the second tile into 31, whose last digit is the VOID kind; the number of tiles stays
    // the same. Object cells are packed as x * 100 + y, so 100 is (1,0), 0 is (0,0) and 202 is
    // (2,2). The big box stands on (0,0), a good cell, and goes only because it also covers (1,0).
    text.replace(text.find("[32,32,"), 7, "[32,31,");
    res.Write("MapData/0001.json", text);
    LogCapture log;
    container->LoadBaseMapData();
    container->LoadMapData(1);
    const auto objects = stagedata::Objects(*container->GetMapDataOrNULL(1));
    EXPECT_TRUE(log.Contains("is VOID", LogLevel::Warning));
    // back() on an empty list is undefined, so the test stops here if nothing was kept.
    ASSERT_FALSE(objects.empty());
    EXPECT_EQ(objects.back().cell, (engine::Vector2Int{2, 2}));
    EXPECT_EQ(objects.size(), 1u);
}

TEST_F(DataContainerTest, OneBadObjectRecordIsSkippedAndTheRestKept) {
    // (1,1) box; (12,3) off the board; a kind that does not exist; a tunnel to (9,9); (2,2) box; then the end.
    res.Write("MapData/0001.json",
              StageText(1, ",\"object_XY\":[101,1203,202,303,404,-1,505],\"object_EtcID\":[9,9,29,909034,9,9,9],"
                           "\"object_ColorHp\":[601,601,601,101,601,601,601]"));
    LogCapture log;
    container->LoadBaseMapData();
    container->LoadMapData(1);
    const auto objects = stagedata::Objects(*container->GetMapDataOrNULL(1));
    // The boxes at 101 and 404 are kept, in file order. Between them, 1203 is column 12, kind 29
    // is unknown, and 909034 is kind 34 with partner cell 909. The -1 ends the list, so the box at
    // 505 is neither kept nor counted as skipped.
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].cell, (engine::Vector2Int{1, 1}));
    EXPECT_EQ(objects[1].cell, (engine::Vector2Int{4, 4}));
    EXPECT_EQ(container->GetMapDataOrNULL(1)->moveCount, 20);  // the stage itself stays
    EXPECT_EQ(log.Count("skipped"), 3u);
    EXPECT_TRUE(log.Contains("off the board"));
    EXPECT_TRUE(log.Contains("tunnel partner"));
}

TEST_F(DataContainerTest, MissingOrUnsoundBaseStageGivesThePlayableBuiltInOne) {
    res.Write("MapData/Base_Mapdata.json", "{\"stageNum\":0");
    LogCapture log;
    container->InitData();
    EXPECT_TRUE(log.Contains("Base_Mapdata", LogLevel::Error));
    // Stage 5 has no file, so its record shows which base stage was taken.
    StageMapData* d = container->GetMapDataOrNULL(5);
    StageMapData builtIn = DataContainer::BuiltInBaseStage();
    // The built-in stage must pass the same validation as a file, since nothing stands behind it.
    EXPECT_TRUE(ValidateStageMapData(builtIn, "built-in"));
    EXPECT_EQ(d->tiles, builtIn.tiles);
    EXPECT_EQ(container->missionID[4], 0);
}

TEST_F(DataContainerTest, BlockTableTakesTheFirstRowOfAKindAndSkipsUnknownNames) {
    // Only the kind, layer and colorPop differ between rows, so these tell which row was taken.
    // The other flags are fixed, with a mix of true and false to catch two that are swapped while
    // reading.
    auto row = [](const char* id, const char* depth, bool colorPop) {
        return std::string("{\"id\":\"") + id + "\",\"depth\":\"" + depth +
               "\",\"swap\":false,\"drop\":false,\"colorPop\":" + (colorPop ? "true" : "false") +
               ",\"bombPop\":true,\"sidePop\":true,\"sideColorPop\":false,\"sideBombPop\":false,\"isBreak\":true,"
               "\"AnotherDrop\":false,\"AnotherPop\":false,\"AnotherSwap\":false,\"AntiBomb\":true}";
    };
    // Kind names are case-sensitive: "Box" is an unknown name and not a third BOX row. The OAK row
    // is cut down to its name and layer.
    res.Write("BlockData.json", "{\"obstacleDatas\":[" + row("BOX", "NORMAL", false) + "," + row("BOX", "TOP", true) +
                                    "," + row("Box", "NORMAL", true) + "," + row("ICE", "UNDER", true) + "," +
                                    row("ICE", "TOP", false) + ",{\"id\":\"OAK\",\"depth\":\"NORMAL\"}]}");
    LogCapture log;
    container->LoadObstacleData();
    const BlockProperty* box = container->GetObstacleDataOrNULL(EID::BOX);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->depth, EDepth::NORMAL);
    EXPECT_FALSE(box->popProperty.ColorPop);
    EXPECT_TRUE(box->popProperty.Break);     // from isBreak
    EXPECT_TRUE(box->popProperty.AntiBomb);
    EXPECT_FALSE(box->moveProperty.Swap);
    // A refused row doesn't use up its kind: ICE fails with UNDER, and the later TOP row then
    // counts as the first.
    ASSERT_NE(container->GetObstacleDataOrNULL(EID::ICE), nullptr);
    EXPECT_EQ(container->GetObstacleDataOrNULL(EID::ICE)->depth, EDepth::TOP);  // the unknown layer row skipped
    EXPECT_EQ(container->GetObstacleDataOrNULL(EID::OAK), nullptr);              // its flags are missing
    EXPECT_EQ(container->GetObstacleDataOrNULL(EID::NORMAL), nullptr);
    EXPECT_EQ(container->GetObstacleDataOrNULL(EID::COLOR_BOMB), nullptr);
    EXPECT_TRUE(log.Contains("'Box'"));
    EXPECT_TRUE(log.Contains("'UNDER'"));

    // The properties of a block without obstacle rules: it moves, matches and breaks, and lets
    // others on its cell do so, but doesn't react to pops beside it.
    const BlockProperty plain = BlockProperty::PlainDefault();
    EXPECT_EQ(plain.depth, EDepth::NORMAL);
    EXPECT_TRUE(plain.moveProperty.Swap && plain.moveProperty.Drop && plain.moveProperty.AnotherDrop &&
                plain.moveProperty.AnotherSwap);
    EXPECT_TRUE(plain.popProperty.ColorPop && plain.popProperty.BombPop && plain.popProperty.Break &&
                plain.popProperty.AnotherPop);
    EXPECT_FALSE(plain.popProperty.SidePop || plain.popProperty.SideBombPop || plain.popProperty.SideColorPop ||
                 plain.popProperty.AntiBomb);
}

TEST_F(DataContainerTest, TutorialsLoadOncePerNumberAndMissingFilesGiveNoChapters) {
    // Stage 1 is listed twice, with tutorials 1 and 3. Stages 1 and 4 share tutorial 1, and the
    // last row has text where a number belongs.
    res.Write("PracticeTutorialData.json",
              R"({"tutoDatas":[{"id":1,"stage":1},{"id":1,"stage":4},{"id":2,"stage":2},{"id":3,"stage":1},)"
              R"({"id":"x","stage":9}]})");
    // Cells are packed as x * 100 + y, so swapPosition 505 is (5,5). charPosition has room for
    // larger values, x * 1000 + y, so 120300 is (120,300).
    res.Write("PTutoData/TUTO0001.json",
              R"({"pracTutoDatas":[{"condition":1,"explanation":"T1","isDarkBackground":true,"isShowCharacter":true,)"
              R"("isShowHand":true,"highlightPosition":[305,406],"swapDirection":3,"swapPosition":505,)"
              R"("charPosition":120300,"charAnimTrigger":"Talk","isTextboxDown":false},)"
              R"({"condition":7,"explanation":"bad"},{"condition":2,"explanation":"T2","highlightPosition":[]}]})");
    LogCapture log;
    container->LoadTutoData();
    EXPECT_EQ(container->GetTutorialNumber(1), 1);  // the first row of a stage wins
    EXPECT_EQ(container->GetTutorialNumber(4), 1);
    EXPECT_EQ(container->GetTutorialNumber(2), 2);
    EXPECT_EQ(container->GetTutorialNumber(3), -1);
    EXPECT_EQ(container->GetTutorialNumber(9), -1);
    // The same pointer for both stages: chapters are kept per tutorial and not per stage, so a
    // change made through one stage would show in the other.
    EXPECT_EQ(container->GetTutorialDataListOrNull(1), container->GetTutorialDataListOrNull(4));
    // The stage still has tutorial number 2, so a valid number doesn't promise chapters; the list
    // has to be checked for null as well.
    EXPECT_EQ(container->GetTutorialDataListOrNull(2), nullptr);  // its file is missing
    EXPECT_EQ(container->GetTutorialDataListOrNull(3), nullptr);

    const auto* chapters = container->GetTutorialDataListOrNull(1);
    ASSERT_NE(chapters, nullptr);
    // Leaving out the bad chapter closes the gap: "T2" is third in the file but is found at index
    // 1 below.
    ASSERT_EQ(chapters->pracTutoDatas.size(), 2u);  // the chapter with condition 7 is left out
    const auto& first = chapters->pracTutoDatas[0];
    EXPECT_EQ(first.condition, ETutorialCondition::SWAP);
    EXPECT_EQ(first.swapDirection, EDirection::DOWN);
    EXPECT_EQ(first.SwapCell(), (engine::Vector2Int{5, 5}));
    EXPECT_EQ(first.CharacterPosition(), (engine::Vector2Int{120, 300}));
    // An empty highlight list is accepted and doesn't cost the chapter its place.
    EXPECT_TRUE(chapters->pracTutoDatas[1].highlightPosition.empty());
    // Chapters are counted from 0 in the log, so the refused second chapter is number 1.
    EXPECT_TRUE(log.Contains("TUTO0001 chapter 1"));
    EXPECT_TRUE(log.Contains("TUTO0002"));
}

TEST_F(DataContainerTest, SaveWritesCompactJsonAndAFailedSaveKeepsTheOldFile) {
    container->InitData();
    StageMapData* d = container->GetMapDataOrNULL(5);
    // The record is a copy of the base, so it needs its own stage number before it is saved.
    d->stageNum = 5;
    ASSERT_TRUE(container->SaveMapData(*d));
    const std::string written = res.Read("0005.json");
    EXPECT_EQ(written.find(' '), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix,
    // and with it the order of the first fields.
    EXPECT_EQ(written.rfind("{\"stageNum\":5,\"moveCount\":33,\"mapSize\":11,\"basicBlocks\":", 0), 0u);
    // Empty object lists are written as [] and not left out, and the closing brace shows that
    // nothing follows them.
    EXPECT_NE(written.find("\"missions\":[120004],\"object_XY\":[],\"object_EtcID\":[],\"object_ColorHp\":[]}"),
              std::string::npos);
    auto reread = engine::json::Parse(written, "0005.json");
    ASSERT_TRUE(reread);
    // Reading the text back shows that the saved form is one the loader accepts, with the tiles
    // intact.
    StageMapData back;
    ASSERT_TRUE(FromJson(*reread, back, "0005.json"));
    EXPECT_EQ(back.tiles, d->tiles);

    // A temporary file that cannot be made: the save fails, is logged, and the old file stays whole.
    std::filesystem::create_directory(res.dir() / "0005.json.tmp");
    // A directory now holds the temporary name, so no file can be opened there. The changed move
    // count makes the new text differ from the old, so a write straight into 0005.json would be
    // noticed.
    d->moveCount = 1;
    LogCapture log;
    EXPECT_FALSE(container->SaveMapData(*d));
    EXPECT_TRUE(log.Contains("0005.json", LogLevel::Error));
    EXPECT_EQ(res.Read("0005.json"), written);

    // Numbers are padded to four digits after any minus sign, and longer ones are not cut.
    EXPECT_EQ(StageFileName(-1), "-0001.json");
    EXPECT_EQ(StageFileName(12345), "12345.json");
}
