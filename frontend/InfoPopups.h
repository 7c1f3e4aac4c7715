#pragma once
// The small info popups: the rate-us question, the maker's other games, the consent forms, the day's
// booster present, and the coin badge of the social-page button. Their links come from LinkConfig.
#include <string>
#include <vector>

#include "frontend/PopupSetting.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Toggle.h"

class RateUsPopup : public PopupSetting {
public:
    void OnPopupSetting() override;
    // Closes, and lets a result popup that waits for this one go on.
    void OffPopupSetting() override;
    // Opens the store's review page; the result popups then never offer the question again.
    void OnClickReview();
};

class MoreGamePopup : public PopupSetting {
public:
    void OffPopupSetting() override;
    void OnClickStorePage();
};

// The form a consent popup shows, and so the flag its acceptance stores.
enum class EConsentForm { KR, EU };

class PrivacyPolicyPopup : public PopupSetting {
public:
    // The boxes the player must tick; none means the accept button alone will do.
    std::vector<engine::Ptr<engine::ui::Toggle>> _toggleList;
    EConsentForm _form = EConsentForm::EU;

    // The back key accepts, like the accept button.
    void PressedBackKey() override { PrivacyCheck(); }
    void OnPopupSetting() override {}
    // Goes at once, without a closing animation.
    void OffPopupSetting() override;
    void OnButtonClick() override {}
    // With every box ticked: closes and stores the flag of the form shown (the Korean form sets the Korean
    // flag whatever the system's language). Otherwise the popup stays.
    void PrivacyCheck();
    void PrivacyPolicyOpenRUL();
};

// The day's social-page present: three of each booster, paid once a day. The payment and the day it was
// paid reach the saved state in one write, so a second copy of the popup, a reopening or a quit right
// after never pays twice. Its own animation ends it; the back key and its buttons do nothing.
class RewardItemPop : public PopupSetting {
public:
    static constexpr int kEach = 3;
    static constexpr const char* kTemplate = "Popup_RewardItem";

    void PressedBackKey() override {}
    void OnPopupSetting() override;
    void OffPopupSetting() override {}
    void OnButtonClick() override {}
    // Whether this copy paid (a copy that found the day already paid shows nothing new).
    bool Paid() const { return paid_; }

private:
    bool paid_ = false;
};

// The coin on the social-page button: shown while the day's present is still to be taken.
class FaceBookCoin : public engine::Behaviour {
public:
    engine::Ptr<engine::GameObject> CoinImage;

    void Start() override { DailyCoinCheck(); }
    void DailyCoinCheck();
    void OnClickFaceBookButton() {}
    // The button's work: the social page, then the day's present when the coin shows.
    void OnClickSocialPage();
};
