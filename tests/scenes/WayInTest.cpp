#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/DataContainer.h"
#include "core/PlayerData.h"
#include "frontend/LoadManager.h"
#include "frontend/LoadingBarController.h"
#include "frontend/LoadingImageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/testing/Harness.h"
#include "scenes/Scenes.h"

namespace {

struct ColdStart {
    ColdStart() {
        engine::PlayerPrefs::DeleteAll();
        engine::Application::Reset();
        LoadingImageManager::Reset();
        scenes::RegisterAll();
        harness.LoadScene(scenes::kFirstScene);
    }
    ~ColdStart() { engine::Application::Reset(); }
    engine::Harness harness;
};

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
