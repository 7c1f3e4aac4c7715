#pragma once
// The congratulation ceremony of a won stage: it marks the stage clear at the host (so the back key is
// blocked) and its animation starts the clear bombs. The host's UnLockTouch closes it with "End".
#include "frontend/PopupSetting.h"

class CongratulationClearPopup : public PopupSetting {
public:
    void Awake() override;
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void PressedBackKey() override {}

    // Animation events.
    void StartCeremony();
    void OnSfxFirePlay();
    void OnBraboPlay();
};
