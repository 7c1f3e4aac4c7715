// The host's ways in and out of a scene: the tip screen of a scene change and the weekly login test.
#include <chrono>

#include "core/PlayerData.h"
#include "frontend/LoadingImageManager.h"
#include "frontend/PopupList.h"
#include "frontend/PopupLoadingTutorial.h"
#include "frontend/PopupManager.h"
#include "frontend/WeeklyLogin.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/math/Random.h"
#include "platform/services/Application.h"

namespace {
constexpr int kTipPictures = 10;

// Null stands for three cases alike: no popup list, a template that could not be opened, or a
// popup without the tip component. Both callers then carry on without the screen.
PopupLoadingTutorial* OpenTipScreen(PopupManager& host) {
    const PopupList* list = PopupList::GetInstance();
    engine::GameObject* popup = list ? host.Open(list->Popup_LoadingTutorial, "Popup_LoadingTutorial") : nullptr;
    return popup ? popup->GetComponent<PopupLoadingTutorial>() : nullptr;
}
}  // namespace

void PopupManager::CallLoadingTutorialPop(const std::string& SceneName, int SceneImage) {
    // The choice is kept in a static, so the parameterless form can fade out over the same picture
    // after the scene has changed. Zero asks for a random draw and any other value passes
    // unchanged: 100 stays 100, while 0 becomes the result of Range(0, 10).
    LoadingImageManager::LoadingImageNumber = SceneImage != 0 ? SceneImage : engine::Random::Range(0, kTipPictures);
    PopupLoadingTutorial* tip = OpenTipScreen(*this);
    if (!tip) {
        // Without its tip screen the change still happens, at once.
        engine::Debug::LogWarning("PopupManager: no tip screen; ", SceneName, " loads at once");
        engine::SceneManager::LoadScene(SceneName);
        return;
    }
    // The scene name travels with the fade; nothing on this path loads the scene directly.
    tip->FadeIn(LoadingImageManager::SceneTransTime, LoadingImageManager::LoadingImageNumber, SceneName);
}

void PopupManager::CallLoadingTutorialPop() {
    PopupLoadingTutorial* tip = OpenTipScreen(*this);
    if (!tip) {
        // With no screen to fade out, the pending flag is cleared here instead.
        LoadingImageManager::CallLoadingPopup = false;
        return;
    }
    tip->FadeOut(LoadingImageManager::SceneTransTime, LoadingImageManager::LoadingImageNumber);
}

engine::GameObject* PopupManager::CallWeeklyBonus() {
    PlayerData* player = PlayerData::GetInstance();
    // TakeNewDay stores today's date as it answers, so the day is used up even when the popup
    // turns out to be absent below, and a second call on the same day gives null.
    if (!player || !weekly::TakeNewDay(*player)) return nullptr;
    const PopupList* list = PopupList::GetInstance();
    if (!list || list->Popup_WeeklyBonus.empty()) {
        engine::Debug::Log("PopupManager: a new day, but this build has no weekly bonus popup");
        return nullptr;
    }
    return Open(list->Popup_WeeklyBonus, "Popup_WeeklyBonus");
}

namespace weekly {

bool TakeNewDay(PlayerData& player) {
    const LocalDate stored{player.DailyYear(), player.DailyMonth(), player.DailyDay()};
    const LocalDate today = PlayerData::Today();
    if (!PlayerData::IsNewDay(stored, today)) return false;
    // Both tests compare against the copy read at the top, before the setters overwrite the
    // player's date. A missed day also puts the weekly count back to 0; a new day without a gap
    // leaves it as it is.
    const bool missed = PlayerData::IsMissedDay(stored, today);
    player.SetDailyYear(today.year);
    player.SetDailyMonth(today.month);
    player.SetDailyDay(today.day);
    if (missed) player.SetWeeklyXDay(0);
    return true;
}

}  // namespace weekly
