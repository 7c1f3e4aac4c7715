#pragma once
// The short popups of a stage: the mission guide and the add-moves, low-moves and shuffle notices.
#include <vector>

#include "frontend/PopupSetting.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Shows the stage's missions; its closing starts the stage's tutorial and mini tutorial.
class PopupMissionGuid : public PopupSetting {
public:
    std::vector<engine::Ptr<engine::ui::Image>> _mImages;
    std::vector<engine::Ptr<engine::ui::Text>> _mTexts;
    bool _isTouchable = false;

    void Awake() override;
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override {}

    void OnClickScreen();
    void StartAnimation();
    void EndAnimation();
    void SerchTutorial();
    // A guide gone mid-animation lets the match go on.
    void OnDestroy() override { EndAnimation(); }

private:
    bool holdsAnimCount_ = false;
};

// Grants the moves of a continue, one per animation event.
class MovePlusPopup : public PopupSetting {
public:
    void Awake() override;
    void OnPopupSetting() override { PlaySound(&SoundManager::GetFiveCount); }
    void OffPopupSetting() override {}
    void PressedBackKey() override {}
    void OnButtonClick() override {}
    void StageMovePlus();

protected:
    bool SetsUpOnStart() const override { return false; }
};

// The few-moves warning, placed beside the host.
class MoveWarringPopup : public PopupSetting {
public:
    void Awake() override;
    void OnPopupSetting() override { PlaySound(&SoundManager::ShowFiveCount); }
    void OffPopupSetting() override {}
    void PressedBackKey() override {}
    void OnButtonClick() override {}

protected:
    bool SetsUpOnStart() const override { return false; }
};

class ShufflePopup : public PopupSetting {
public:
    void OnPopupSetting() override {}
    void OffPopupSetting() override { SetOffTrigger(); }
    void PressedBackKey() override {}
};
