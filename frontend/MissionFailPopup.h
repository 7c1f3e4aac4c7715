#pragma once
// The result of a lost stage: the missions left, then the map, a replay or the shop.
#include <vector>

#include "frontend/PopupSetting.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MissionFailPopup : public PopupSetting {
public:
    std::vector<engine::Ptr<engine::ui::Image>> _failMissionImages;
    std::vector<engine::Ptr<engine::ui::Text>> _failMissionTexts;
    std::vector<engine::Ptr<engine::GameObject>> _failMissionCheckMark;

    void OnPopupSetting() override;
    void OffPopupSetting() override { OnClickGoMain(); }
    void PressedBackKey() override { OnClickGoMain(); }

    void OnClickGoMain();
    void OnClickRePlay();
    void OnClickShopButton();

private:
    bool leaving_ = false;  // a scene change has started; the tip screen covers the buttons
};
