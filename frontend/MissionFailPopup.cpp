/*
 * Fills the lost-stage result from the stage's mission list and stops swaps on the board, then
 * waits for a button that starts a scene change or opens the shop on top. Closing by the back key
 * or by the popup manager takes the same way out as the map button. The map and replay exits share
 * one latch, so the first of them decides and a later press does nothing.
 */
#include "frontend/MissionFailPopup.h"

#include <string>

#include "blocks/BlockManager.h"
#include "core/AdsManager.h"
#include "frontend/MissionIcons.h"
#include "frontend/PopupManager.h"
#include "frontend/LoadingImageManager.h"
#include "frontend/SceneChange.h"
#include "frontend/SceneNames.h"
#include "match/StageManager.h"

namespace {
constexpr int kRandomTip = 0;  // the tip screen picks a picture into a stage
}

void MissionFailPopup::OnPopupSetting() {
    if (SoundManager* sound = SoundManager::GetInstance()) {
        sound->PauseBGM();
        sound->Play(sound->FailPopup);
    }
    std::vector<MissionKind> missions;
    if (StageManager* stage = StageManager::GetInstance()) missions = stage->GetMissions();
    // Slots and missions are matched by index: with three slots and two missions the third slot is
    // hidden, and a mission beyond the last slot is not shown.
    for (size_t i = 0; i < _failMissionImages.size(); ++i) {
        engine::ui::Image* image = _failMissionImages[i].get();
        if (!image) continue;
        image->gameObject()->SetActive(i < missions.size());
        if (i >= missions.size()) continue;
        const MissionKind& mission = missions[i];
        image->sprite = popups::MissionIcon(mission);
        const bool done = mission.count == 0;
        // The text and check mark lists may be shorter than the image list. A count of 0 swaps the
        // text for the mark, while 3 shows "X 3".
        if (i < _failMissionTexts.size() && _failMissionTexts[i]) {
            _failMissionTexts[i]->gameObject()->SetActive(!done);
            _failMissionTexts[i]->text = "X " + std::to_string(mission.count);
        }
        if (i < _failMissionCheckMark.size() && _failMissionCheckMark[i]) _failMissionCheckMark[i]->SetActive(done);
    }
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->IsSwapAble = false;
}

void MissionFailPopup::OnClickGoMain() {
    if (leaving_) return;
    leaving_ = true;
    if (AdsManager* ads = AdsManager::GetInstance()) {
        ads->HideBanner();
        ads->ShowInterstitialAds(ads->_adMobStageToMainInterstitial.get());
    }
    scenechange::ChangeScene(scenenames::kMainScene, LoadingImageManager::kBlackFade);
    OnButtonClick();
}

void MissionFailPopup::OnClickRePlay() {
    if (leaving_) return;
    leaving_ = true;
    if (AdsManager* ads = AdsManager::GetInstance()) ads->ShowContinueStage();
    scenechange::ChangeScene(scenenames::kGameScene, kRandomTip);
    OnButtonClick();
}

void MissionFailPopup::OnClickShopButton() {
    if (PopupManager* host = Host()) host->OnClickShopPlayButton();
}
