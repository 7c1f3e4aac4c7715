#pragma once
// The second ceremony: it makes the result popup itself, hidden beneath it, and reveals it from its
// animation. Only PopupManager.OnCongratulationClear_2 opens it.
#include "frontend/PopupSetting.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

class CongratulationClearPopup_Starloom : public PopupSetting {
public:
    engine::Ptr<engine::Animator> GameClearAnimator;
    engine::Ptr<engine::Animator> IsLandAnimator;
    int _stars = 1;
    float _fillamount = 0;
    bool _isFirst = false;

    void Awake() override;
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void PressedBackKey() override {}

    void Setting(int Star, float Fillamount, bool First);
    void CallGameClearPopup();
    void OnSfxFirePlay() { PlaySound(&SoundManager::ClearFirework); }

private:
    engine::Ptr<engine::GameObject> result_;
};
