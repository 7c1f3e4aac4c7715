#pragma once
// The menu popups: settings, language, the stand-alone sound switches, the exit question on the map, the
// in-stage pause, and the cloud-save messages that the settings leave without function.
#include <vector>

#include "frontend/PopupSetting.h"
#include "frontend/SwapHold.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

// Two icon sprites of a switch: 0 on, 1 off.
using SwitchSprites = std::vector<const engine::Sprite*>;

class SetupPopup : public PopupSetting {
public:
    engine::Ptr<engine::ui::Toggle> _soundBGM, _soundSFX, _push;
    SwitchSprites _bgmImage, _sfxImage, _pushImage;
    engine::Ptr<engine::ui::Image> _soundBGMImageobj, _soundSFXImageobj, _pushImageobj;

    void OnPopupSetting() override;
    void ChangeToggle(engine::ui::Toggle* toggle);

    void OnClickPrivacyPoilicy();
    void OnClickServiceCenter();
    void OnClickLanguage();
    void OnClickSetup();
    void OnClickTutorial();
    // The cloud save has no function here.
    void OnClickLogin() {}
    void OnClickLogout() {}
    void OnClickSave() {}
    void OnClickLoad() {}
};

class LanguagePopup : public PopupSetting {
public:
    // One toggle object per language in stored-number order (number = index + 1), each named after the
    // system language it stands for.
    std::vector<engine::Ptr<engine::ui::Toggle>> _language;

    void OnPopupSetting() override;
    // A toggle switched on stores its number and applies its terms; switching one off does nothing.
    void LanguageSave(engine::ui::Toggle* toggle);

private:
    int IndexOf(const engine::ui::Toggle* toggle) const;
};

struct ToggleInfo {
    engine::Ptr<engine::ui::Toggle> _toggle;
    SwitchSprites _Images;
};

// Entry 0 switches the effects, entry 1 the music.
class ToggleManager : public engine::Behaviour {
public:
    std::vector<ToggleInfo> Toggles;
    // The switches show the saved state.
    void Start() override;
    void ToggleVlaueChange(engine::ui::Toggle* toggle);

private:
    static void ShowIcon(const ToggleInfo& info, bool on);
    void VolumChange(size_t entry, bool on);
};

// The map's back-key popup, with the medium-rectangle banner while it shows.
class GameExitPopup : public PopupSetting {
public:
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void EndBannerExit();
    void OnClickGameExit();
    void OnClickMoreGame();
};

class GamePausePopup : public PopupSetting {
public:
    engine::Ptr<engine::ui::Toggle> _soundBGM, _soundSFX;
    engine::Ptr<engine::ui::Image> _soundBGMImage, _soundSFXImage;
    SwitchSprites _bgmImage, _sfxImage;

    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void ChangeToggle(engine::ui::Toggle* toggle);
    void ToggleCheck();
    void OnClickGoMain();
    void OnClickRePlay();

private:
    SwapHold swaps_;
};

class TextLogPopup : public PopupSetting {
public:
    engine::Ptr<engine::Localize> _localization;
    void Awake() override;
    void OffPopupSetting() override;
    void SetString(int num);

protected:
    bool SetsUpOnStart() const override { return false; }
};

class LoadQuestionPopup : public PopupSetting {
public:
    void OffPopupSetting() override;
    void OnClickLoadButton() {}

protected:
    bool SetsUpOnStart() const override { return false; }
};

class Login : public engine::Behaviour {
public:
    engine::Ptr<engine::GameObject> _googleObj, _appleObj;
    void Start() override;
};
