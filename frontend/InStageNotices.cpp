/*
 * Runs a stage's mission guide and its move notices through operations registered by name in
 * Awake. The guide blocks swaps when it opens and closes on one tap, and SerchTutorial starts the
 * tutorials. The swap switch and the animation count are shared with the match, so whatever the
 * guide takes it has to give back.
 */
#include "frontend/InStageNotices.h"

#include <string>

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "frontend/MissionIcons.h"
#include "frontend/PopupManager.h"
#include "match/EditorAutoModeControll.h"
#include "match/StageManager.h"

namespace {
void SetSwapAble(bool value) {
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->IsSwapAble = value;
}
}  // namespace

// ---- the mission guide ----

void PopupMissionGuid::Awake() {
    RegisterOperation("OnClickScreen", [this] { OnClickScreen(); });
    RegisterOperation("StartAnimation", [this] { StartAnimation(); });
    RegisterOperation("EndAnimation", [this] { EndAnimation(); });
    RegisterOperation("SerchTutorial", [this] { SerchTutorial(); });
}

void PopupMissionGuid::OnPopupSetting() {
    std::vector<MissionKind> missions;
    if (StageManager* stage = StageManager::GetInstance()) missions = stage->GetMissions();
    for (size_t i = 0; i < _mImages.size(); ++i) {
        engine::ui::Image* image = _mImages[i].get();
        if (!image) continue;
        // Image slots beyond the stage's missions are switched off; without a StageManager the
        // list is empty and no slot shows.
        image->gameObject()->SetActive(i < missions.size());
        if (i >= missions.size()) continue;
        image->sprite = popups::MissionIcon(missions[i]);
        if (i < _mTexts.size() && _mTexts[i]) _mTexts[i]->text = "X " + std::to_string(missions[i].count);
    }
    SetSwapAble(false);
    // Nobody taps during the play-test.
    if (EditorAutoModeControll::_isAutoMode) OnClickScreen();
}

void PopupMissionGuid::OffPopupSetting() {
    SetOffTrigger();
    SetSwapAble(true);
}

void PopupMissionGuid::OnClickScreen() {
    // Despite its name the flag is set by the first tap, so further taps can't close the guide
    // twice.
    if (_isTouchable) return;
    _isTouchable = true;
    OffPopupSetting();
}

// The flag pairs each raise with one lower. EndAnimation can come again from OnDestroy, and a
// second lower would upset a count that other animations share.
void PopupMissionGuid::StartAnimation() {
    if (holdsAnimCount_) return;
    holdsAnimCount_ = true;
    AnimationManager::RaiseAnimCount();
}

void PopupMissionGuid::EndAnimation() {
    if (!holdsAnimCount_) return;
    holdsAnimCount_ = false;
    AnimationManager::LowerAnimCount();
}

void PopupMissionGuid::SerchTutorial() {
    if (StageManager* stage = StageManager::GetInstance()) stage->TutorialStart();
    SetSwapAble(true);
    if (PopupManager* host = Host()) host->SerchActiveMiniTutorials();
}

// ---- notices ----

void MovePlusPopup::Awake() {
    RegisterOperation("OnPopupSetting", [this] { OnPopupSetting(); });
    RegisterOperation("StageMovePlus", [this] { StageMovePlus(); });
}

void MovePlusPopup::StageMovePlus() {
    if (StageManager* stage = StageManager::GetInstance()) stage->AddPreMoveCount();
}

void MoveWarringPopup::Awake() { RegisterOperation("OnPopupSetting", [this] { OnPopupSetting(); }); }
