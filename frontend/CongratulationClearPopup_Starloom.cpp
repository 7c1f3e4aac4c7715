/*
 * Runs a ceremony that prepares the result popup in advance. OnPopupSetting opens that popup
 * hidden, CallGameClearPopup reveals it and finds the island, and OffPopupSetting then sends the
 * closing triggers to whichever animators were found.
 */
#include "frontend/CongratulationClearPopup_Starloom.h"

#include "frontend/AnimatorHooks.h"
#include "frontend/MissionClearPopup.h"
#include "frontend/PopupManager.h"

void CongratulationClearPopup_Starloom::Awake() {
    RegisterOperation("CallGameClearPopup", [this] { CallGameClearPopup(); });
    RegisterOperation("OnSfxFirePlay", [this] { OnSfxFirePlay(); });
}

void CongratulationClearPopup_Starloom::Setting(int Star, float Fillamount, bool First) {
    _stars = Star;
    _fillamount = Fillamount;
    _isFirst = First;
}

void CongratulationClearPopup_Starloom::OnPopupSetting() {
    PlaySound(&SoundManager::WaterWave);
    PopupManager* host = Host();
    if (!host) return;
    host->_isStageClear = true;
    PopupList* list = PopupList::GetInstance();
    engine::GameObject* result = list ? host->Open(list->Popup_MissionClear, "Popup_MissionClear") : nullptr;
    if (!result) return;
    // First among its siblings, the result is drawn beneath this ceremony, and it stays inactive
    // until CallGameClearPopup.
    result->transform()->SetAsFirstSibling();
    result->SetActive(false);
    result_ = result;
    GameClearAnimator = result->GetComponent<engine::Animator>();
}

void CongratulationClearPopup_Starloom::CallGameClearPopup() {
    if (result_) {
        result_->SetActive(true);
        if (auto* popup = result_->GetComponent<MissionClearPopup>()) popup->StageAndScore(0, 0);
    }
    if (engine::GameObject* top = engine::GameObject::Find("UI Top")) top->SetActive(false);
    // The island's animator is looked up only here, so closing before this operation has run skips
    // the island and its sky.
    if (engine::GameObject* island = engine::GameObject::Find("Top BG")) IsLandAnimator = island->GetComponent<engine::Animator>();
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) camera->SetActive(false);
}

void CongratulationClearPopup_Starloom::OffPopupSetting() {
    if (GameClearAnimator) GameClearAnimator->SetTrigger("ClearAnim");
    if (IsLandAnimator) {
        IsLandAnimator->SetTrigger("ClearAnim");
        // The sky has its own animator, reached through the AddAnimation component on the island's
        // object.
        if (auto* sky = IsLandAnimator->gameObject()->GetComponent<AddAnimation>()) sky->SkyAnimationStart();
    }
    SetOffTrigger("End");
}
