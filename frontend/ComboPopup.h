#pragma once
// The combo message after a long cascade; its own animation removes it, so closing and the back key do
// nothing.
#include "frontend/PopupSetting.h"

class ComboPopup : public PopupSetting {
public:
    void OnPopupSetting() override { PlaySound(&SoundManager::ComboMatchMessage); }
    void OffPopupSetting() override {}
    void PressedBackKey() override {}
};
