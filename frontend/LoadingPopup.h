#pragma once
// The spinner shown while the front full-screen advert loads; it gives up after about five seconds.
#include "frontend/PopupSetting.h"
#include "platform/core/Object.h"

class LoadingPopup : public PopupSetting {
public:
    static constexpr float kGiveUpAfter = 5.f;
    static constexpr float kTurnEvery = 0.2f;

    engine::Ptr<engine::Transform> LoadingImage;

    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void PressedBackKey() override {}
    void OnButtonClick() override {}

private:
    engine::Routine Spin();
};
