#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "core/PlayerData.h"
#include "frontend/DynamicScrollList_Mossling.h"
#include "frontend/InfoPopups.h"
#include "frontend/IntroController.h"
#include "frontend/LoadManager.h"
#include "frontend/PopupLoadingTutorial.h"
#include "frontend/PopupManager.h"
#include "frontend/ScrollMoveParent.h"
#include "frontend/StageButton.h"
#include "frontend/LoadingBarController.h"
#include "frontend/LoadingImageManager.h"
#include "match/StageManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/testing/Harness.h"
#include "scenes/Scenes.h"
#include "scenes/WayInFixture.h"

namespace {

using wayin::ColdStart;
using wayin::MapButton;
using wayin::TipScreen;

IntroController* Title() {
    auto* g = engine::GameObject::Find("Overlay");
    return g ? g->GetComponent<IntroController>() : nullptr;
}

std::string TitleState() {
    IntroController* intro = Title();
    auto* animator = intro ? intro->gameObject()->GetComponent<engine::Animator>() : nullptr;
    return animator ? animator->GetCurrentStateInfo().name : std::string("none");
}

struct BarFrame {
    int target;
    float fill;
    bool mapHeld;  // the map has loaded and waits for its activation
};

}  // namespace

// The loader steps through 29 (twice), 60, 70, 80 and 90 per cent, each only once the bar has visibly
// reached the step before, while the map waits fully loaded in the background.
TEST(WayInTest, TheLoaderStepsThroughTheBarWhileTheMapWaits) {
    ColdStart run;
    run.Start();
    std::vector<BarFrame> frames;
    const bool reached = run.harness.RunUntil(
        [&] {
            if (engine::SceneManager::GetActiveSceneName() == "MainScene") return true;
            auto* g = engine::GameObject::Find("LoadManager");
            auto* loader = g ? g->GetComponent<LoadManager>() : nullptr;
            if (loader && loader->LoadingGauge) {
                const auto& op = loader->mapLoad();
                frames.push_back({loader->LoadingGauge->_Persent(), loader->LoadingGauge->fillAmount(),
                                  op && op->progress >= 0.9f && !op->isDone});
            }
            return false;
        },
        400);
    ASSERT_TRUE(reached);

    std::vector<int> steps;
    for (size_t i = 0; i < frames.size(); ++i) {
        const BarFrame& f = frames[i];
        if (i > 0) {
            EXPECT_GE(f.fill, frames[i - 1].fill) << "the bar moved back at frame " << i;
            EXPECT_LE(f.fill - frames[i - 1].fill, LoadingBarController::kStep + 1e-4f) << i;
            if (f.target != frames[i - 1].target) {
                EXPECT_GE(frames[i - 1].fill + 1e-4f, frames[i - 1].target * 0.01f) << "left " << frames[i - 1].target << " early";
            }
        }
        if (f.target > 0 && (steps.empty() || steps.back() != f.target)) steps.push_back(f.target);
    }
    EXPECT_EQ(steps, (std::vector<int>{29, 60, 70, 80, 90}));
    // The second wait at 29 ends a frame after the first: the bar shows 29 reached for two frames or more.
    EXPECT_GE(std::count_if(frames.begin(), frames.end(), [](const BarFrame& f) { return f.target == 29 && f.fill >= 0.29f; }), 2);
    // Held: the map had finished loading long before the bar let it in.
    const auto held = std::count_if(frames.begin(), frames.end(), [](const BarFrame& f) { return f.mapHeld; });
    EXPECT_GT(held, 10);
    EXPECT_GE(frames.back().fill + 1e-4f, 0.9f);

    // The run-long services came through the scene change, filled.
    ASSERT_NE(PlayerData::GetInstance(), nullptr);
    ASSERT_NE(DataContainer::GetInstance(), nullptr);
    EXPECT_EQ(DataContainer::GetInstance()->missionID.size(), size_t(DataContainer::kStageCount));
    EXPECT_TRUE(LoadingImageManager::_isGameStart);
    EXPECT_EQ(LoadingImageManager::LoadingImageNumber, LoadingImageManager::kBlackFade);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Application::vSyncCount(), 0);
    EXPECT_EQ(engine::Application::sleepTimeout(), engine::Application::kNeverSleep);
}

// A first start takes the system's language, stores it and shows the texts in it.
TEST(WayInTest, AFirstStartSettlesTheLanguageFromTheSystem) {
    ColdStart run("French");
    run.Start();
    ASSERT_TRUE(run.RunToMap());
    EXPECT_EQ(PlayerData::GetInstance()->NumLanguage(), 2);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "French");
    run.harness.Step(40);
    EXPECT_EQ(TitleState(), "Shown");
}

// Korean without accepted terms: the Korean form, language 9 stored, and the title waits for the terms
// before it plays its first opening. A player who chose Korean in the game on a system of another
// language gets the same form, and accepting it lets the title go on too.
TEST(WayInTest, KoreanWaitsForTheTermsBeforeTheTitleOpens) {
    for (const char* system : {"Korean", "English"}) {
        SCOPED_TRACE(system);
        ColdStart run(system);
        if (std::string_view(system) != "Korean") engine::PlayerPrefs::SetInt("Language", 9);  // chosen in an earlier run
        run.Start();
        ASSERT_TRUE(run.RunToMap(false));
        EXPECT_EQ(PlayerData::GetInstance()->NumLanguage(), 9);
        EXPECT_TRUE(Title()->_isFirst);
        run.harness.Step(30);
        EXPECT_EQ(TitleState(), "Wait");
        auto* consent = wayin::TopPopup<PrivacyPolicyPopup>();
        ASSERT_NE(consent, nullptr) << "no consent form over the title";
        EXPECT_EQ(consent->_form, EConsentForm::KR);
        run.Accept(*consent);
        EXPECT_TRUE(PlayerData::GetInstance()->IsTermsOfUse_KR());
        EXPECT_FALSE(PlayerData::GetInstance()->IsTermsOfUse_EU());
        run.harness.Step(40);
        EXPECT_EQ(TitleState(), "Shown");
    }
}

// Every other first start asks for the terms of its form over the title.
TEST(WayInTest, AFirstStartAsksForTheTermsOnce) {
    {
        ColdStart run("German");
        run.Start();
        ASSERT_TRUE(run.RunToMap(false));
        auto* consent = wayin::TopPopup<PrivacyPolicyPopup>();
        ASSERT_NE(consent, nullptr) << "no consent form on a first start";
        EXPECT_EQ(consent->_form, EConsentForm::EU);
        run.Accept(*consent);
        EXPECT_TRUE(PlayerData::GetInstance()->IsTermsOfUse_EU());
        EXPECT_EQ(PopupManager::Find()->PopupCount(), 0);
    }
    ColdStart again("German");
    engine::PlayerPrefs::SetInt("IsTermsOfUse_EU", 1);  // accepted in an earlier run
    again.Start();
    ASSERT_TRUE(again.RunToMap(false));
    EXPECT_EQ(wayin::TopPopup<PrivacyPolicyPopup>(), nullptr) << "asked again after an answer";
}

// The whole way in and out, headless: start-up, the title, the map, a stage button, the tip screen, the
// stage's board, and back to the map with the stars the stage earned.
TEST(WayInTest, FromStartUpIntoAStageAndBackToTheMap) {
    ColdStart run;
    run.Start();
    ASSERT_TRUE(run.RunToMap());
    auto titleShown = [] { return TitleState() == "Shown"; };
    ASSERT_TRUE(run.harness.RunUntil(titleShown, 120));
    run.Tap(engine::GameObject::Find("Play")->transform());
    auto titleGone = [] { return !engine::GameObject::Find("Title"); };
    ASSERT_TRUE(run.harness.RunUntil(titleGone, 120));
    EXPECT_FALSE(LoadingImageManager::_isGameStart);
    // The first start of a day brings the weekly bonus, which pays and closes itself.
    auto noPopup = [] { return PopupManager::Find() && !PopupManager::Find()->TopPopup(); };
    ASSERT_TRUE(run.harness.RunUntil(noPopup, 600));

    StageButton* first = MapButton(1);
    ASSERT_NE(first, nullptr);
    run.Tap(first);
    PopupLoadingTutorial* tip = TipScreen();
    ASSERT_NE(tip, nullptr) << "no tip screen over the map";
    EXPECT_GE(LoadingImageManager::LoadingImageNumber, 0);
    EXPECT_LT(LoadingImageManager::LoadingImageNumber, 10);
    EXPECT_EQ(StageManager::StageNumber, 1);
    const int picture = LoadingImageManager::LoadingImageNumber;

    auto inStage = [] { return engine::SceneManager::GetActiveSceneName() == "GameScene"; };
    ASSERT_TRUE(run.harness.RunUntil(inStage, 300));
    run.harness.Step();
    tip = TipScreen();
    ASSERT_NE(tip, nullptr) << "the stage opened without the tip screen's second half";
    EXPECT_EQ(tip->TutorialImage->sprite->name, "Tip_" + std::to_string(picture));
    EXPECT_FALSE(BlockManager::GetInstance()->IsSwapAble);
    EXPECT_GT(TileManager::GetInstance()->TileCount(), 0);
    auto faded = [] { return TipScreen() == nullptr; };
    ASSERT_TRUE(run.harness.RunUntil(faded, 300));
    EXPECT_EQ(AnimationManager::AnimCount, 0);

    // The stage is won: the result records it and goes back through the tip screen.
    PlayerData::GetInstance()->SetLevelStartCount(1, 3);
    PlayerData::GetInstance()->SetPresentLevel(1);
    PopupManager::Find()->CallLoadingTutorialPop("MainScene", LoadingImageManager::kBlackFade);
    auto onMap = [] { return engine::SceneManager::GetActiveSceneName() == "MainScene"; };
    ASSERT_TRUE(run.harness.RunUntil(onMap, 300));
    run.harness.Step(2);
    EXPECT_FALSE(Title() && Title()->gameObject()->activeInHierarchy()) << "the title again after a stage";
    ASSERT_NE(TipScreen(), nullptr);
    EXPECT_FALSE(TipScreen()->ShowsPicture(LoadingImageManager::LoadingImageNumber));
    ASSERT_TRUE(run.harness.RunUntil(faded, 300));
    StageButton* cleared = MapButton(1);
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(cleared->_childStars->sprite->name, "Map_Stars_3");
    EXPECT_EQ(engine::GameObject::Find("StageList")->GetComponent<DynamicScrollList_Mossling>()->GetTintObj()->transform()->parent(),
              MapButton(2)->transform());
}
