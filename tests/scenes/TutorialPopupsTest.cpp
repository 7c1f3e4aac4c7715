/*
 * Plays the help popups over a running stage: the mini tutorial with its animated picture, and the
 * book that its More button opens. Stage loads the game scene and waits for the player's first
 * turn; tests then open a popup through the host and read the top one. Two things are followed
 * throughout: whether the board accepts swaps, and whether the lightning of the colour-bomb
 * pictures starts and stops with its page. Most waits run until a condition holds, with a limit in
 * frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "core/AnimationLightning.h"
#include "board/GameTile.h"
#include "frontend/PopupManager.h"
#include "frontend/TutorialPopups.h"
#include "match/EditorAutoModeControll.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Button.h"
#include "scenes/MapFixture.h"

namespace {

// Frames given to a popup to finish opening or closing before it is examined.
constexpr int kSettle = 40;

template <class Popup>
Popup* Top() {
    // Copes with a missing host as well as an empty one; null also means that the top popup is of
    // another type.
    PopupManager* host = PopupManager::Find();
    engine::GameObject* top = host ? host->TopPopup() : nullptr;
    return top ? top->GetComponent<Popup>() : nullptr;
}

// Invokes the button's handler directly, with no pointer involved, so nothing lying over the
// button can block it. The path is relative to the popup.
void Press(PopupSetting* popup, const char* path) {
    engine::Transform* t = popup->transform()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    t->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
}

// A stage in play, at the player's first turn.
struct Stage : maptest::MapWorld {
    // The comma expression sets the stage number while the base's arguments are evaluated, because
    // MapWorld is constructed before this body runs and the number has to be in place by then.
    explicit Stage(int stage = 1) : MapWorld("", 0, (StageManager::StageNumber = stage, "GameScene")) {
        blocks = BlockManager::GetInstance();
        // A constructor cannot use ASSERT, so the outcome is kept in ready and each test asserts
        // it first.
        ready = harness.RunUntil([this] { return blocks->IsSwapAble; }, 600);
        harness.Step(kSettle);
    }
    // Pass few frames to catch a picture near its start, before its bomb goes; the default lets
    // the popup settle.
    MiniTutorialPopup* OpenMini(int num, int frames = kSettle) {
        PopupManager::Find()->OnClickMiniTutorial(num);
        harness.Step(frames);
        return Top<MiniTutorialPopup>();
    }
    BlockManager* blocks = nullptr;
    bool ready = false;
};

TutoAnimController* PictureOf(MiniTutorialPopup* mini) {
    return mini->_tutorialAnimator->gameObject()->GetComponent<TutoAnimController>();
}

// Counts only bolts whose objects are active; hidden ones need the search with true, as in the
// last test.
int ActiveBolts() { return int(engine::FindObjectsOfType<AnimationLightning>().size()); }

bool RainbowShows(TutoAnimController* picture) {
    // Looks at the whole hierarchy, so an active particle under a hidden page does not count. A
    // picture without a particle gives false.
    return picture->RainbowParticle && picture->RainbowParticle->gameObject()->activeInHierarchy();
}

}  // namespace

// State and page are both named by number, so 16 must play Tutorial16 and show Page16. The board
// is closed while the popup is up and opens again after Ok.
TEST(TutorialPopupsTest, TheMiniTutorialPlaysItsPictureWithItsTextAndHoldsTheBoard) {
    struct Case {
        int num;
        const char* term;  // what the text shows
    };
    // 35 is not in the term table: the popup keeps the text it was made with.
    for (const Case& c : {Case{0, "3Match"}, Case{16, "Hat"}, Case{34, "Gear"}, Case{35, "MiniTutorial_35"}}) {
        SCOPED_TRACE(c.num);
        Stage w;
        ASSERT_TRUE(w.ready);
        MiniTutorialPopup* mini = w.OpenMini(c.num);
        ASSERT_NE(mini, nullptr);
        auto* picture = mini->_tutorialAnimator.get();
        EXPECT_EQ(picture->GetCurrentStateInfo().name, "Tutorial" + std::to_string(c.num));
        EXPECT_TRUE(picture->transform()->Find("Page" + std::to_string(c.num))->gameObject()->activeSelf());
        EXPECT_EQ(picture->gameObject()->GetComponent<TutoAnimController>()->TutorialText->term(), c.term);
        EXPECT_FALSE(w.blocks->IsSwapAble);
        Press(mini, "Panel/Ok");
        w.harness.Step(kSettle);
        EXPECT_EQ(PopupManager::Find()->PopupCount(), 0);
        EXPECT_TRUE(w.blocks->IsSwapAble);
    }
}

TEST(TutorialPopupsTest, AHelpPopupClosedDuringACascadeLeavesTheBoardClosed) {
    Stage w(20);  // a stage the one move does not finish
    ASSERT_TRUE(w.ready);
    // The hint supplies a move that is known to match, so the swap sets off a cascade whatever the
    // board holds.
    const auto hint = w.blocks->HintCheck();
    ASSERT_TRUE(hint && hint->moveBlock);
    hint->moveBlock->Tile()->Swap(hint->moveBlockDirection);
    ASSERT_TRUE(w.harness.RunUntil([] { return LogicManager::GetInstance()->GetStateName() != "WAITUSERINPUT"; }, 60));
    // Only two frames, so that the cascade is still going; the state is checked again below, since
    // the test means nothing once it is over.
    MiniTutorialPopup* mini = w.OpenMini(3, 2);
    ASSERT_NE(mini, nullptr);
    ASSERT_NE(LogicManager::GetInstance()->GetStateName(), "WAITUSERINPUT");
    mini->OffPopupSetting();
    // Closing a popup opens the board only when it is the player's turn. Here the logic is still
    // busy, and the board has to wait for the next turn.
    EXPECT_FALSE(w.blocks->IsSwapAble) << "the cascade still runs";
    EXPECT_TRUE(w.harness.RunUntil([&] { return w.blocks->IsSwapAble; }, 900)) << "the next turn opens the board";
}

TEST(TutorialPopupsTest, TheAutomaticPlayTestClosesTheMiniTutorialAtOnce) {
    Stage w;
    ASSERT_TRUE(w.ready);
    // The flag is static, so it is cleared again before the check.
    EditorAutoModeControll::_isAutoMode = true;
    PopupManager::Find()->OnClickMiniTutorial(2);
    w.harness.Step(kSettle);
    EditorAutoModeControll::_isAutoMode = false;
    EXPECT_EQ(PopupManager::Find()->PopupCount(), 0);
}

TEST(TutorialPopupsTest, MoreOpensTheBookWhosePagesShowTheirPictureAndText) {
    Stage w;
    ASSERT_TRUE(w.ready);
    MiniTutorialPopup* mini = w.OpenMini(7);
    ASSERT_NE(mini, nullptr);
    Press(mini, "Panel/More");
    w.harness.Step(kSettle);
    TutorialPopup* book = Top<TutorialPopup>();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(PopupManager::Find()->PopupCount(), 1) << "the mini tutorial went";
    EXPECT_FALSE(w.blocks->IsSwapAble);

    auto page = [book](int n) { return book->transform()->Find("Panel/Pages/Page" + std::to_string(n))->gameObject(); };
    EXPECT_TRUE(page(0)->activeSelf()) << "the first page opens";
    // Turning to a page hides the one before it: page 0 goes as page 7 appears.
    book->SetTutorial(7);
    EXPECT_TRUE(page(7)->activeSelf());
    EXPECT_FALSE(page(0)->activeSelf());
    EXPECT_EQ(book->_tutorialInfo->term(), "Oak");
    book->SetTutorial(99);  // no such page: nothing changes
    EXPECT_TRUE(page(7)->activeSelf());

    book->PressedBackKey();
    // The back key closes the book and, as it is the player's turn, gives the board back.
    w.harness.Step(kSettle);
    EXPECT_EQ(PopupManager::Find()->PopupCount(), 0);
    EXPECT_TRUE(w.blocks->IsSwapAble);
}

// Each of these three pictures sends three bolts. Two loops are watched, because anything left
// over from the first would spoil the second.
TEST(TutorialPopupsTest, AColourBombPictureStrikesItsColourWithBoltsAndEndsItsRainbowEveryLoop) {
    for (int num : {4, 29, 30}) {
        SCOPED_TRACE(num);
        Stage w;
        ASSERT_TRUE(w.ready);
        // Two frames leave the picture near its start, so the check for no bolts comes before the
        // strike.
        MiniTutorialPopup* mini = w.OpenMini(num, 2);
        ASSERT_NE(mini, nullptr);
        TutoAnimController* picture = PictureOf(mini);
        ASSERT_EQ(picture->Lightningobj.size(), 3u);
        ASSERT_NE(picture->RainbowParticle.get(), nullptr);
        EXPECT_EQ(ActiveBolts(), 0) << "nothing flies before the bomb goes";
        EXPECT_FALSE(RainbowShows(picture));

        for (int loop = 0; loop < 2; ++loop) {
            SCOPED_TRACE(loop);
            ASSERT_TRUE(w.harness.RunUntil([] { return ActiveBolts() > 0; }, 200));
            EXPECT_EQ(ActiveBolts(), 3);
            EXPECT_TRUE(RainbowShows(picture));
            // The heads run out from the bomb to their blocks, where the sparks show.
            auto* line = picture->Lightningobj[0]->GetComponent<engine::LineRenderer>();
            // Position 1 of the line is the moving head. Its distance to the bolt's end must
            // shrink over three frames, and the spark lights when it arrives.
            const auto* bolt = picture->Lightningobj[0]->GetComponent<AnimationLightning>();
            const float start = engine::Vector3::Distance(line->GetPosition(1), bolt->mEndPosition);
            w.harness.Step(3);
            EXPECT_LT(engine::Vector3::Distance(line->GetPosition(1), bolt->mEndPosition), start);
            ASSERT_TRUE(w.harness.RunUntil([&] { return bolt->Particle->activeSelf(); }, 30));
            ASSERT_TRUE(w.harness.RunUntil(
                [&] { return picture->RainbowParticle->GetCurrentStateInfo().name == "End"; }, 60));
            // Everything is gone before the picture starts again.
            ASSERT_TRUE(w.harness.RunUntil([&] { return ActiveBolts() == 0 && !RainbowShows(picture); }, 60));
            EXPECT_FALSE(bolt->Particle->activeSelf());
            // The state name is unchanged, so the picture is repeating and has not moved to
            // another page.
            EXPECT_EQ(mini->_tutorialAnimator->GetCurrentStateInfo().name, "Tutorial" + std::to_string(num));
        }
    }
}

TEST(TutorialPopupsTest, APictureWithoutAColourBombShowsNoBolt) {
    Stage w;
    ASSERT_TRUE(w.ready);
    MiniTutorialPopup* mini = w.OpenMini(2, 200);  // more than one showing
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(ActiveBolts(), 0);
    EXPECT_FALSE(RainbowShows(PictureOf(mini)));
}

// The bolts must not outlive the page that sent them, whether the page is changed or the whole
// popup closed.
TEST(TutorialPopupsTest, ChangingThePageOrClosingStopsTheBoltsAtOnce) {
    Stage w;
    ASSERT_TRUE(w.ready);
    MiniTutorialPopup* mini = w.OpenMini(4, 2);
    ASSERT_NE(mini, nullptr);
    TutoAnimController* picture = PictureOf(mini);
    ASSERT_TRUE(w.harness.RunUntil([] { return ActiveBolts() > 0; }, 200));
    w.harness.Step(8);  // the sparks are out on their blocks
    ASSERT_TRUE(picture->Lightningobj[2]->GetComponent<AnimationLightning>()->Particle->activeSelf());

    // Changes the page while sparks are lit; a single frame later bolts, rainbow and sparks must
    // all be off.
    mini->OnTutorial(7);
    w.harness.Step();
    EXPECT_EQ(ActiveBolts(), 0);
    EXPECT_FALSE(RainbowShows(picture));
    EXPECT_FALSE(picture->Lightningobj[2]->GetComponent<AnimationLightning>()->Particle->activeSelf());
    auto page = [&](int n) { return picture->transform()->Find("Page" + std::to_string(n))->gameObject(); };
    EXPECT_FALSE(page(4)->activeSelf()) << "the page left does not show under the new one";
    EXPECT_TRUE(page(7)->activeSelf());
    // As long as the wait allowed for a first strike, so a strike still pending from page 4 would
    // have time to show.
    w.harness.Step(200);
    EXPECT_EQ(ActiveBolts(), 0);

    // Back on a colour bomb, then closed while its bolts fly.
    mini->OnTutorial(30);
    ASSERT_TRUE(w.harness.RunUntil([] { return ActiveBolts() > 0; }, 200));
    mini->OffPopupSetting();
    w.harness.Step(kSettle);
    EXPECT_EQ(PopupManager::Find()->PopupCount(), 0);
    EXPECT_EQ(ActiveBolts(), 0);
    // Includes inactive objects, so bolts that were merely hidden and not destroyed would be
    // found.
    EXPECT_TRUE(engine::FindObjectsOfType<AnimationLightning>(true).empty()) << "nothing of the popup stays";
}
