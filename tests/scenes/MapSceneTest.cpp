/*
 * Opens the stage map on different saved states and checks the recycled button rows, the
 * next-stage marker, the stars, the reward boxes, the scroll thumb and the play button. MapWorld
 * loads the scene, ScrollTo moves the content, and ShownButtons reads back which stage each
 * visible button carries and where its row stands. ExpectConsistent then compares that position
 * with the level the list computes for the stage, so numbering and placing are checked against
 * each other. Content position 0 is the foot of the map, and smaller values lead up it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/TempResources.h"
#include "frontend/DynamicScrollList_Mossling.h"
#include "frontend/ScrollMoveParent.h"
#include "frontend/StageButton.h"
#include "frontend/StageRange.h"
#include "match/StageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MapFixture.h"

namespace {

DynamicScrollList_Mossling* List() {
    auto* g = engine::GameObject::Find("StageList");
    return g ? g->GetComponent<DynamicScrollList_Mossling>() : nullptr;
}

// The shown buttons of the map by stage number, each with the level its row stands at.
struct Shown {
    // Rows are reused while scrolling, so after a scroll this same button may carry another stage;
    // read a new map after each ScrollTo.
    StageButton* button;
    int level;
};
std::map<int, Shown> ShownButtons(const DynamicScrollList_Mossling& list) {
    std::map<int, Shown> out;
    for (const auto& row : list.rows()) {
        if (!row || !row->gameObject()->activeSelf()) continue;
        // The row's position is its middle, so half its height is taken off to get its foot.
        const float y = engine::ui::RectOf(row.get())->anchoredPosition().y - list.MoveParentSize.y / 2;
        for (const auto& b : row->buttonList) {
            if (!b || !b->gameObject()->activeSelf()) continue;
            // A stage met twice is reported here; the later button then replaces the earlier in
            // the map.
            EXPECT_EQ(out.count(b->_getStageNum()), 0u) << "stage " << b->_getStageNum() << " shown twice";
            // One unit above the foot lies inside the row, so rounding at the edge can't yield the
            // level below.
            out[b->_getStageNum()] = {b.get(), list.LevelAt(y + 1)};
        }
    }
    return out;
}

// Every shown button stands at the level of its stage, and the shown stages run without gaps.
void ExpectConsistent(const DynamicScrollList_Mossling& list) {
    const auto shown = ShownButtons(list);
    // Stops before begin() is read, which an empty map does not allow.
    ASSERT_FALSE(shown.empty());
    // One less than the first stage, so that the first passes. The map is sorted by stage, so from
    // 7 on the loop must meet 7, 8, 9; a missing 8 fails at 9.
    int previous = shown.begin()->first - 1;
    for (const auto& [stage, at] : shown) {
        EXPECT_EQ(stage, previous + 1) << "a gap before stage " << stage;
        EXPECT_EQ(at.level, list.LevelOfStage(stage)) << "stage " << stage;
        EXPECT_GE(stage, 1);
        EXPECT_LE(stage, stagerange::LastStage());
        previous = stage;
    }
}

// An empty string stands for a missing image as well as an image without a sprite.
std::string SpriteName(const engine::ui::Image* image) {
    return image && image->sprite ? image->sprite->name : std::string();
}

std::string StarsOf(const StageButton& b) {
    // A hidden star image gives "none", which differs from the empty name of a shown image without
    // a sprite.
    return b._childStars->gameObject()->activeSelf() ? SpriteName(b._childStars.get()) : "none";
}

// Scrolls the way the player's drag does: the content moves, the view reports it.
void ScrollTo(maptest::MapWorld& w, float contentY) {
    List()->SetContentY(contentY);
    w.harness.Step(2);
}

}  // namespace

TEST(MapSceneTest, LockStateStarsAndMarkerFollowTheSavedState) {
    // Five stages cleared, the fourth without recorded stars, which makes stage 6 the next one.
    maptest::MapWorld w("31203>");
    DynamicScrollList_Mossling* list = List();
    ASSERT_NE(list, nullptr);
    ScrollTo(w, 0);  // stages 1 to 5 lie below the banner of stage 6
    auto shown = ShownButtons(*list);
    struct Expect {
        int stage;
        const char* picture;
        const char* stars;
        bool pressable;
    };
    for (Expect e : {Expect{1, "Map_Button_Open", "Map_Stars_3", true}, Expect{2, "Map_Button_Open", "Map_Stars_1", true},
                     Expect{3, "Map_Button_Open", "Map_Stars_2", true},
                     // cleared without a recorded count still shows one star
                     Expect{4, "Map_Button_Open", "Map_Stars_1", true}, Expect{5, "Map_Button_Open", "Map_Stars_3", true},
                     Expect{6, "Map_Button_Open", "none", true}, Expect{7, "Map_Button_Locked", "none", false},
                     Expect{9, "Map_Button_Locked", "none", false}}) {
        ASSERT_EQ(shown.count(e.stage), 1u) << e.stage;
        const StageButton& b = *shown[e.stage].button;
        EXPECT_EQ(SpriteName(b.buttonImage.get()), e.picture) << e.stage;
        EXPECT_EQ(StarsOf(b), e.stars) << e.stage;
        EXPECT_EQ(b.button->interactable(), e.pressable) << e.stage;
    }
    engine::GameObject* marker = list->GetTintObj();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeInHierarchy());
    // The marker hangs on the next stage's button itself, so it moves along with that row.
    EXPECT_EQ(marker->transform()->parent(), shown[6].button->transform());
    ExpectConsistent(*list);

    // A locked button never starts a stage.
    shown[7].button->button->Press();
    // A few frames, so that a scene change begun by the press would have shown by now.
    w.harness.Step(3);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "MainScene");
}

TEST(MapSceneTest, ANewPlayerSeesStageOneJustAboveTheBanner) {
    maptest::MapWorld w;
    DynamicScrollList_Mossling* list = List();
    EXPECT_EQ(list->_LowLevel, 0);
    EXPECT_EQ(list->ContentY(), 0.f);
    auto shown = ShownButtons(*list);
    ASSERT_EQ(shown.count(1), 1u);
    // The banner's position is its foot, so its height is added; the row's is its middle, so half
    // its height comes off. The two edges must meet without a gap.
    const float bannerTop = list->bannerParent->anchoredPosition().y + list->bannerParent->rect().height;
    const float rowFoot = engine::ui::RectOf(shown[1].button->transform()->parent())->anchoredPosition().y -
                          list->MoveParentSize.y / 2;
    EXPECT_FLOAT_EQ(rowFoot, bannerTop);
    EXPECT_EQ(list->GetTintObj()->transform()->parent(), shown[1].button->transform());
}

// Scrolling far up and back renumbers the recycled rows by whole cycles, never past the last stage.
TEST(MapSceneTest, ScrollingToStage300AndBackKeepsEveryRowNumbered) {
    maptest::MapWorld w("", 299);
    DynamicScrollList_Mossling* list = List();
    auto shown = ShownButtons(*list);
    ASSERT_EQ(shown.count(300), 1u);
    EXPECT_EQ(list->GetTintObj()->transform()->parent(), shown[300].button->transform());
    EXPECT_EQ(SpriteName(shown[299].button->buttonImage.get()), "Map_Button_Open");
    EXPECT_EQ(SpriteName(shown[301].button->buttonImage.get()), "Map_Button_Locked");
    ExpectConsistent(*list);

    ScrollTo(w, 0);  // the foot of the map
    ExpectConsistent(*list);
    EXPECT_EQ(ShownButtons(*list).begin()->first, 1);
    // Asks about the parents too, since a marker can be switched on itself and yet hang under a
    // hidden row.
    EXPECT_FALSE(list->GetTintObj()->activeInHierarchy());  // stage 300 is out of the built rows

    // Far beyond the content's end; the list has to hold it at the top.
    ScrollTo(w, -1e9f);  // the top
    ExpectConsistent(*list);
    EXPECT_EQ(ShownButtons(*list).rbegin()->first, StageManager::TotalStage);

    ScrollTo(w, list->ContentYFor(300));
    ExpectConsistent(*list);
    EXPECT_EQ(list->GetTintObj()->transform()->parent(), ShownButtons(*list)[300].button->transform());
}

TEST(MapSceneTest, RewardBoxesStandOnFifteenthStagesAheadOnly) {
    // Stage 45 is a multiple of 15. With 40 cleared it lies ahead and carries a box; with 45
    // cleared it is done and must have none.
    for (int cleared : {40, 45}) {
        maptest::MapWorld w("", cleared);
        // Both cases look at the same stretch of the map, wherever the list would have opened by
        // itself.
        ScrollTo(w, List()->ContentYFor(40));
        auto shown = ShownButtons(*List());
        ASSERT_EQ(shown.count(45), 1u);
        for (const auto& [stage, at] : shown) {
            const bool box = stage % 15 == 0 && stage > cleared;
            EXPECT_EQ(at.button->SetRewardBox() != nullptr, box) << "stage " << stage << ", cleared " << cleared;
        }
    }
}

TEST(MapSceneTest, ProgressBeyondTheLastStageShowsTheLastStage) {
    maptest::MapWorld w("", 900);
    DynamicScrollList_Mossling* list = List();
    // With 900 cleared there is no next stage left to mark.
    EXPECT_FALSE(list->GetTintObj()->activeSelf());
    auto shown = ShownButtons(*list);
    ASSERT_EQ(shown.count(StageManager::TotalStage), 1u);
    EXPECT_EQ(shown.rbegin()->first, StageManager::TotalStage);
    for (const auto& [stage, at] : shown) EXPECT_EQ(SpriteName(at.button->buttonImage.get()), "Map_Button_Open") << stage;
    ExpectConsistent(*list);
}

TEST(MapSceneTest, TheMapEndsAtTheLastStageFile) {
    TempResources res;
    engine::LogCapture quiet;  // the scratch folder has no block table or pictures
    // File names have four digits: 1 becomes 0001 and 30 becomes 0030. They are written before the
    // map is built, so that it finds its end at stage 30.
    for (int n = 1; n <= 30; ++n) res.Write("MapData/" + std::string(n < 10 ? "000" : "00") + std::to_string(n) + ".json", StageText(n));
    EXPECT_EQ(stagerange::LastStage(), 30);
    // More cleared stages than there are files, so the end has to come from the files and not from
    // the progress.
    maptest::MapWorld w("", 50);
    DynamicScrollList_Mossling* list = List();
    ScrollTo(w, -1e9f);
    const auto shown = ShownButtons(*list);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.rbegin()->first, 30);
    // The end piece must not overlap the last row, so it stands no lower than the level after
    // stage 30's.
    EXPECT_GE(list->tobeContinueParent->anchoredPosition().y, list->LevelY(list->LevelOfStage(30) + 1));
}

namespace {
struct AutoPlay : AutoPlayStageChoice {
    bool IsAutoMode() const override { return true; }
    // Returned by reference, so the buttons' picks land in this list, where the test can read
    // them.
    std::vector<int>& TestStageList() override { return list; }
    std::vector<int> list;
};

StageButton* PlayButton() { return engine::GameObject::Find("PlayButton")->GetComponent<StageButton>(); }
}  // namespace

// The automatic play-test picks stages on the map instead of entering them; the play button then starts
// the first one picked.
TEST(MapSceneTest, TheAutomaticPlayTestPicksStagesOnTheMap) {
    maptest::MapWorld w("", 20);
    AutoPlay choice;
    StageButton::SetAutoPlayStageChoice(&choice);
    auto shown = ShownButtons(*List());
    ASSERT_TRUE(shown.count(21) && shown.count(22));
    // A second press takes a pick back: 21 goes in, 22 goes in, 21 comes out again, leaving 22.
    for (int stage : {21, 22, 21}) shown[stage].button->StageStart();
    EXPECT_EQ(choice.list, std::vector<int>{22});
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "MainScene");
    // Without a pick, this button would stand for stage 21, the one after the 20 cleared; starting
    // 22 shows that the pick wins.
    PlayButton()->StageStart();
    StageButton::SetAutoPlayStageChoice(nullptr);
    EXPECT_EQ(StageManager::StageNumber, 22);
}

TEST(MapSceneTest, ThePlayButtonPlaysTheNextStageAndTheLastOnceAllAreCleared) {
    // One more than the cleared count, held at 500: 41 gives 42, while 500 and 900 both give 500.
    for (auto [cleared, next] : {std::pair{0, 1}, std::pair{41, 42}, std::pair{500, 500}, std::pair{900, 500}}) {
        maptest::MapWorld w("", cleared);
        EXPECT_EQ(PlayButton()->_getStageNum(), next) << cleared;
    }
}

// The thumb hides four seconds after the last scroll and shows at the next; pressing its track scrolls
// the map to that place.
TEST(MapSceneTest, TheThumbFollowsTheScrollAndDrivesIt) {
    maptest::MapWorld w("", 10);
    DynamicScrollList_Mossling* list = List();
    engine::GameObject* thumb = list->_scrollBar.get();
    // At 60 frames a second this is a fifth of a second, far short of the four that follow a
    // scroll.
    w.harness.Step(12);
    EXPECT_FALSE(thumb->activeSelf()) << "shown at start for more than a moment";
    ScrollTo(w, list->ContentY() - 400);
    EXPECT_TRUE(thumb->activeSelf());
    // Three seconds, so the thumb must still show. The 70 frames below bring the wait to about 4.2
    // seconds, past the limit.
    w.harness.Step(60 * 3);
    EXPECT_TRUE(thumb->activeSelf());
    w.harness.Step(70);
    EXPECT_FALSE(thumb->activeSelf());

    // A small scroll brings the hidden thumb back, because it has to be visible to be pressed.
    ScrollTo(w, list->ContentY() - 10);
    const auto corners = engine::ui::RectOf(thumb->transform())->GetWorldCorners();
    // Corners 1 and 2 are the upper ones. Two units below that edge keeps the press inside, which
    // is also why the value is only asked to be close to 1.
    const engine::Vector2 top{(corners[1].x + corners[2].x) / 2, corners[1].y - 2};
    w.harness.PressAtScreen(top);
    w.harness.ReleaseAtScreen(top);
    w.harness.Step(2);
    EXPECT_GT(list->ThumbValue(), 0.98f);
    ExpectConsistent(*list);
    EXPECT_EQ(ShownButtons(*list).rbegin()->first, StageManager::TotalStage);
}
