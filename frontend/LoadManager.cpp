/*
 * Runs the start-up as one coroutine: it begins the map's background load but holds back its
 * activation, then brings up adverts, saved state and the data container between steps of the bar.
 * Each stage clears the bar's reached flag before Step sets the next target, and the bar's own
 * routine raises it again. Activation is allowed after the step to 90.
 */
#include "frontend/LoadManager.h"

#include "core/AdsManager.h"
#include "core/DataContainer.h"
#include "core/PlayerData.h"
#include "frontend/LoadingBarController.h"
#include "frontend/LoadingImageManager.h"
#include "frontend/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Application.h"

void LoadManager::Start() { StartCoroutine(Loading()); }

engine::Routine LoadManager::Step(int percent) {
    LoadingBarController* bar = LoadingGauge.get();
    if (!bar) co_return;
    // The bar grows by 0.05 a frame, so a target of 29 is reached at 0.30, six steps from empty.
    bar->Set_Persent(percent);
    // A bar destroyed during the wait counts as reached, so loading cannot hang on it.
    auto reached = [this] { return !LoadingGauge || LoadingGauge->_Checking(); };
    co_await engine::WaitUntil(reached);
}

engine::Routine LoadManager::Loading() {
    using engine::Application;
    co_await engine::WaitForSeconds(0.05f);

    Application::SetSleepTimeout(Application::kNeverSleep);
    mapLoad_ = engine::SceneManager::LoadSceneAsync(scenenames::kMainScene);
    // Without this the map could take over as soon as it is loaded, before the services below are
    // started.
    if (mapLoad_) mapLoad_->allowSceneActivation = false;
    else engine::Debug::LogError("LoadManager: no scene ", scenenames::kMainScene, " to load");
    if (LoadingGauge) LoadingGauge->Set_Checking(false);
    co_await engine::WaitForEndOfFrame();

    LoadingImageManager::_isGameStart = true;
    LoadingImageManager::LoadingImageNumber = LoadingImageManager::kBlackFade;
    if (auto* ads = AdsManager::GetInstance()) ads->InitAds();
    co_await Step(29);

    // A second wait on the same target, answered on the bar's next frame.
    if (LoadingGauge) LoadingGauge->Set_Checking(false);
    co_await Step(29);

    if (LoadingGauge) LoadingGauge->Set_Checking(false);
    Application::SetTargetFrameRate(60);
    Application::SetVSyncCount(0);
    if (auto* player = PlayerData::GetInstance()) player->LoadData();
    else engine::Debug::LogError("LoadManager: no saved state service on the kept object");
    co_await Step(60);

    if (LoadingGauge) LoadingGauge->Set_Checking(false);
    if (auto* data = DataContainer::GetInstance()) data->InitData();
    else engine::Debug::LogError("LoadManager: no data container on the kept object");
    co_await Step(70);

    if (LoadingGauge) LoadingGauge->Set_Checking(false);
    co_await Step(80);

    if (LoadingGauge) LoadingGauge->Set_Checking(false);
    co_await Step(90);

    if (LoadingGauge) LoadingGauge->Set_Checking(false);
    if (mapLoad_) mapLoad_->allowSceneActivation = true;
}
