/*
 * Runs each half of a scene change as a coroutine that waits for one flag, set by the fade
 * animation's end event through the operation registered in Awake. FadeIn starts the load, holds
 * back its activation and raises CallLoadingPopup, which the popup manager reads in its Start;
 * FadeOut lowers that mark again. Nothing here clears the flag, so one copy of the popup serves
 * one half only.
 */
#include "frontend/PopupLoadingTutorial.h"

#include <memory>

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "core/AdsManager.h"
#include "core/SoundManager.h"
#include "frontend/LoadingImageManager.h"
#include "frontend/PopupList.h"
#include "frontend/PopupManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/i18n/Localize.h"
#include "platform/ui/Image.h"

namespace {
constexpr int kStageMusic = 1;

void SetSwapAble(bool able) {
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->IsSwapAble = able;
}

void Trigger(engine::GameObject& g, const char* name) {
    if (auto* animator = g.GetComponent<engine::Animator>()) animator->SetTrigger(name);
}
}  // namespace

void PopupLoadingTutorial::Awake() { RegisterOperation("SceneChange", [this] { SceneChange(); }); }

void PopupLoadingTutorial::Start() {
    SetSwapAble(false);
    PopupSetting::Start();
}

void PopupLoadingTutorial::OffPopupSetting() { engine::Destroy(gameObject()); }

// Needs a number that ShowsPicture accepts, because the list is indexed unchecked. The tip follows
// the same number: picture 3 goes with the term Tip_3.
void PopupLoadingTutorial::ShowPicture(int imageNum) {
    if (TutorialImage) TutorialImage->sprite = LoadingImageList[size_t(imageNum)];
    if (TipText) TipText->SetTerm("Tip_" + std::to_string(imageNum));
}

void PopupLoadingTutorial::FadeIn(float Time, int ImageNum, std::string SceneName) {
    (void)Time;  // each half lasts as long as its animation
    if (ShowsPicture(ImageNum)) {
        ShowPicture(ImageNum);
        Trigger(*gameObject(), "ImageIn");
    } else {
        Trigger(*gameObject(), "BlackIn");
    }
    if (AdsManager* ads = AdsManager::GetInstance()) ads->IsShowRewardAD = false;
    StartCoroutine(FadeInRoutine(std::move(SceneName)));
}

engine::Routine PopupLoadingTutorial::FadeInRoutine(std::string sceneName) {
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!load) {
        // No next scene will come to replace this screen, so it removes itself instead of covering
        // the old one for good.
        engine::Debug::LogError("tip screen: no scene ", sceneName, "; the change is dropped");
        engine::Destroy(gameObject());
        co_return;
    }
    // Holds the loaded scene back; otherwise a quick load would cut the fade short.
    load->allowSceneActivation = false;
    LoadingImageManager::CallLoadingPopup = true;
    co_await engine::WaitForEndOfFrame();
    auto faded = [this] { return _isSceneChange; };
    co_await engine::WaitUntil(faded);
    load->allowSceneActivation = true;
}

void PopupLoadingTutorial::FadeOut(float Time, int ImageNum) {
    (void)Time;
    // Remembers whether the animation count was raised, so that the routine lowers it exactly when
    // this call raised it.
    bool held = false;
    if (ShowsPicture(ImageNum)) {
        ShowPicture(ImageNum);
        PopupManager* host = Host();
        const PopupList* list = PopupList::GetInstance();
        // The mission guide waits hidden above the tip screen until the fade ends.
        if (host && list && !list->Popup_MissionGuid.empty())
            if (engine::GameObject* guide = host->OnClickMissionGuid()) {
                _missionGuid = engine::Ptr<engine::GameObject>(guide);
                guide->SetActive(false);
            }
        if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayBGM(kStageMusic);
        if (AdsManager* ads = AdsManager::GetInstance()) {
            ads->ShowBanner();
            ads->IsShowRewardAD = false;
        }
        Trigger(*gameObject(), "ImageOut");
        if (AnimationManager::GetInstance()) {
            AnimationManager::RaiseAnimCount();
            held = true;
        }
    } else {
        Trigger(*gameObject(), "BlackOut");
    }
    StartCoroutine(FadeOutRoutine(held));
}

engine::Routine PopupLoadingTutorial::FadeOutRoutine(bool heldAnimation) {
    LoadingImageManager::CallLoadingPopup = false;
    while (!_isSceneChange) {
        co_await engine::WaitForEndOfFrame();
        // Repeated every frame, so other code that allows swaps during the fade is overruled until
        // the end event arrives.
        SetSwapAble(false);
    }
    SetSwapAble(true);
    // The guide is shown before this screen goes, so no frame passes with neither of them visible.
    if (_missionGuid) _missionGuid->SetActive(true);
    if (heldAnimation) AnimationManager::LowerAnimCount();
    engine::Destroy(gameObject());
}
