/*
 * Connects the menu popups' switches and buttons to the saved state, the sound sources, the
 * adverts and the scene change. Opening a popup with switches copies PlayerData into its toggles
 * without notifying; a later change by the player comes in through the toggle handlers, which
 * update icon, volume and saved value together. The toggle passed in is matched against the
 * popup's own fields to find the setting it stands for. Buttons that open another page go to the
 * PopupManager host, and a missing service or host is skipped by null checks.
 */
#include "frontend/MenuPopups.h"

#include <algorithm>

#include "blocks/BlockManager.h"
#include "core/AdsManager.h"
#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "frontend/DynamicScrollList.h"
#include "frontend/LanguageSetting.h"
#include "frontend/LoadingPopup.h"
#include "frontend/PopupManager.h"
#include "frontend/SceneChange.h"
#include "frontend/SceneNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Application.h"

namespace {

// A list with fewer than two sprites leaves the icon as it is, since one of the two states would
// have no picture.
void ShowSwitch(engine::ui::Image* icon, const SwitchSprites& sprites, bool on) {
    if (icon && sprites.size() >= 2) icon->sprite = sprites[on ? 0 : 1];
}

// Off is volume 0 on the source, not a stop, so the music runs on silently and switching it on
// only restores the level.
void SetMusic(bool on, float level) {
    if (SoundManager* sound = SoundManager::GetInstance())
        if (engine::AudioSource* music = sound->BGMSource.get()) music->volume = on ? level : 0.f;
}

void SetEffects(bool on) {
    if (SoundManager* sound = SoundManager::GetInstance())
        for (const auto& source : sound->SFXSource)
            if (source) source->volume = on ? 1.f : 0.f;
}

// A null toggle is refused first; otherwise it would match a field that was left unset.
bool Is(const engine::Ptr<engine::ui::Toggle>& field, const engine::ui::Toggle* toggle) {
    return toggle && field.get() == toggle;
}

// Used when code sets a switch to the saved state: the change handlers stay silent, so nothing is
// stored again and no volume is touched.
void Quietly(const engine::Ptr<engine::ui::Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

}  // namespace

// ---- settings ----

void SetupPopup::OnPopupSetting() {
    if (PlayerData* player = PlayerData::GetInstance()) {
        Quietly(_soundBGM, player->IsPlayBGM());
        Quietly(_soundSFX, player->IsPlaySFX());
        Quietly(_push, player->IsPush());
    }
    // The icons follow the toggles rather than PlayerData, so without saved state they still match
    // what the switches show. A missing toggle draws as on.
    ShowSwitch(_soundBGMImageobj.get(), _bgmImage, !_soundBGM || _soundBGM->isOn());
    ShowSwitch(_soundSFXImageobj.get(), _sfxImage, !_soundSFX || _soundSFX->isOn());
    ShowSwitch(_pushImageobj.get(), _pushImage, !_push || _push->isOn());
    PopupSetting::OnPopupSetting();
}

// A toggle that is none of the three fields changes nothing. Push has no sound source, so it only
// redraws its icon and stores the value.
void SetupPopup::ChangeToggle(engine::ui::Toggle* toggle) {
    if (!toggle) return;
    const bool on = toggle->isOn();
    PlayerData* player = PlayerData::GetInstance();
    if (Is(_soundBGM, toggle)) {
        ShowSwitch(_soundBGMImageobj.get(), _bgmImage, on);
        SetMusic(on, SoundManager::kVolume);
        if (player) player->SetIsPlayBGM(on);
    } else if (Is(_soundSFX, toggle)) {
        ShowSwitch(_soundSFXImageobj.get(), _sfxImage, on);
        SetEffects(on);
        if (player) player->SetIsPlaySFX(on);
    } else if (Is(_push, toggle)) {
        ShowSwitch(_pushImageobj.get(), _pushImage, on);
        if (player) player->SetIsPush(on);
    }
}

void SetupPopup::OnClickPrivacyPoilicy() {
    if (PopupManager* host = Host()) host->OnClickPrivacyPolicy();
}
void SetupPopup::OnClickServiceCenter() {
    if (PopupManager* host = Host()) host->OnClickServiceCenter();
}
void SetupPopup::OnClickLanguage() {
    if (PopupManager* host = Host()) host->OnClickLanguage();
}
void SetupPopup::OnClickSetup() { OnClickLanguage(); }
void SetupPopup::OnClickTutorial() {
    if (PopupManager* host = Host()) host->OnClickTutorial();
}

// ---- language ----

int LanguagePopup::IndexOf(const engine::ui::Toggle* toggle) const {
    // Empty slots never match but keep their place, because the position decides the stored
    // number.
    for (size_t i = 0; i < _language.size(); ++i)
        if (Is(_language[i], toggle)) return int(i);
    return -1;
}

// Selects the toggle of the stored number, so 9 selects index 8. With nothing stored, the first
// toggle whose object name equals the system language wins, or index 0 if none does, and that
// choice is stored at once. The terms themselves are applied in LanguageSave.
void LanguagePopup::OnPopupSetting() {
    PlayerData* player = PlayerData::GetInstance();
    const int count = int(_language.size());
    int stored = player ? player->NumLanguage() : languages::kUnset;
    // With 14 toggles, a stored 15 would index past the list, so it is treated like an unset
    // number.
    if (stored != languages::kUnset && (stored < 1 || stored > count)) {
        engine::Debug::LogWarning("LanguagePopup: stored language ", stored, " has no toggle; the system language decides");
        stored = languages::kUnset;
    }
    int index = stored - 1;
    if (stored == languages::kUnset) {
        const std::string_view system = engine::Application::systemLanguageName();
        index = 0;
        for (int i = 0; i < count; ++i)
            if (_language[size_t(i)] && _language[size_t(i)]->gameObject()->name == system) {
                index = i;
                break;
            }
        // An empty list must not store number 1, which would stand for a toggle that does not
        // exist.
        if (player && count > 0) player->SetNumLanguage(index + 1);
    }
    if (index >= 0 && index < count) Quietly(_language[size_t(index)], true);
    PopupSetting::OnPopupSetting();
}

void LanguagePopup::LanguageSave(engine::ui::Toggle* toggle) {
    // The off change is dropped before the lookup, so a toggle losing its selection cannot
    // overwrite the number of the one gaining it.
    if (!toggle || !toggle->isOn()) return;
    const int index = IndexOf(toggle);
    if (index < 0) {
        engine::Debug::LogWarning("LanguagePopup: a toggle outside the language list was switched on");
        return;
    }
    if (PlayerData* player = PlayerData::GetInstance()) player->SetNumLanguage(index + 1);
    languages::Apply(index + 1);
    PlaySound(&SoundManager::ButtonPush);
}

// ---- stand-alone sound switches ----

void ToggleManager::Start() {
    const PlayerData* player = PlayerData::GetInstance();
    for (size_t i = 0; i < Toggles.size() && i < 2; ++i) {
        const ToggleInfo& info = Toggles[i];
        if (!info._toggle) continue;
        // Without saved state both switches show as on.
        const bool on = !player || (i == 0 ? player->IsPlaySFX() : player->IsPlayBGM());
        info._toggle->SetIsOnWithoutNotify(on);
        ShowIcon(info, on);
    }
}

void ToggleManager::ShowIcon(const ToggleInfo& info, bool on) {
    // The icon is looked up by its child name, so renaming that child in the scene leaves the
    // picture unchanged. With a single sprite, both states show it.
    if (info._Images.empty() || !info._toggle) return;
    if (engine::Transform* icon = info._toggle->transform()->Find("IconToggle"))
        if (auto* image = icon->gameObject()->GetComponent<engine::ui::Image>())
            image->sprite = info._Images[on || info._Images.size() < 2 ? 0 : 1];
}

void ToggleManager::ToggleVlaueChange(engine::ui::Toggle* toggle) {
    for (size_t i = 0; i < Toggles.size(); ++i) {
        const ToggleInfo& info = Toggles[i];
        // An entry without images is passed over as a whole, its volume and saved value included.
        if (!Is(info._toggle, toggle) || info._Images.empty()) continue;
        const bool on = toggle->isOn();
        ShowIcon(info, on);
        VolumChange(i, on);
        return;
    }
}

// The position in Toggles picks the setting, so reordering the list swaps effects and music.
// Entries from index 2 on change no volume.
void ToggleManager::VolumChange(size_t entry, bool on) {
    PlayerData* player = PlayerData::GetInstance();
    if (entry == 0) {
        if (player) player->SetIsPlaySFX(on);
        SetEffects(on);
    } else if (entry == 1) {
        if (player) player->SetIsPlayBGM(on);
        SetMusic(on, 1.f);
    }
}

// ---- exit question ----

void GameExitPopup::OnPopupSetting() {
    PopupSetting::OnPopupSetting();
    // The banner belongs to this popup's time on screen; OffPopupSetting takes it down again
    // through EndBannerExit.
    if (AdsManager* ads = AdsManager::GetInstance()) ads->ShowEndBanner();
}

void GameExitPopup::OffPopupSetting() {
    PopupSetting::OffPopupSetting();
    EndBannerExit();
}

void GameExitPopup::EndBannerExit() {
    if (AdsManager* ads = AdsManager::GetInstance()) ads->HideEndBanner();
}

void GameExitPopup::OnClickGameExit() { engine::Application::Quit(); }

void GameExitPopup::OnClickMoreGame() {
    if (PopupManager* host = Host()) host->OnClickMoreGame();
    // Closing through the override also hides the end banner.
    OffPopupSetting();
}

// ---- pause ----

void GamePausePopup::OnPopupSetting() {
    // The switches are set before the base class sets the popup up, so they already carry the
    // saved state by then.
    ToggleCheck();
    PopupSetting::OnPopupSetting();
    // Pairs with the Release in OffPopupSetting; keep the two together when changing either.
    swaps_.Close();
}

void GamePausePopup::OffPopupSetting() {
    swaps_.Release();
    PopupSetting::OffPopupSetting();
}

void GamePausePopup::ToggleCheck() {
    PlayerData* player = PlayerData::GetInstance();
    const bool music = !player || player->IsPlayBGM();
    const bool effects = !player || player->IsPlaySFX();
    Quietly(_soundBGM, music);
    Quietly(_soundSFX, effects);
    ShowSwitch(_soundBGMImage.get(), _bgmImage, music);
    ShowSwitch(_soundSFXImage.get(), _sfxImage, effects);
}

void GamePausePopup::ChangeToggle(engine::ui::Toggle* toggle) {
    if (!toggle) return;
    const bool on = toggle->isOn();
    PlayerData* player = PlayerData::GetInstance();
    if (Is(_soundBGM, toggle)) {
        ShowSwitch(_soundBGMImage.get(), _bgmImage, on);
        SetMusic(on, SoundManager::kVolume);
        if (player) player->SetIsPlayBGM(on);
    } else if (Is(_soundSFX, toggle)) {
        ShowSwitch(_soundSFXImage.get(), _sfxImage, on);
        SetEffects(on);
        if (player) player->SetIsPlaySFX(on);
    }
}

void GamePausePopup::OnClickGoMain() {
    if (AdsManager* ads = AdsManager::GetInstance()) {
        ads->HideBanner();
        ads->ShowInterstitialAds(ads->_adMobStageToMainInterstitial.get());
    }
    // 100 equals LoadingImageManager::kBlackFade, so the way to the map is a plain fade, while the
    // replay below passes 0 for a tip picture.
    scenechange::ChangeScene(scenenames::kMainScene, 100);
}

void GamePausePopup::OnClickRePlay() {
    if (AdsManager* ads = AdsManager::GetInstance()) ads->ShowContinueStage();
    scenechange::ChangeScene(scenenames::kGameScene, 0);
}

// ---- cloud-save messages ----

void TextLogPopup::Awake() {
    RegisterOperation("SetString", [this](const engine::MessageArg& a) {
        // The message argument can hold several types; anything but an int is ignored.
        if (const int* num = std::get_if<int>(&a)) SetString(*num);
    });
}

void TextLogPopup::OffPopupSetting() { engine::Destroy(gameObject()); }

void TextLogPopup::SetString(int num) {
    // These are term keys, not display text, and the position is the number the sender passes, so
    // neither spelling nor order can change alone. Number 3, for example, sets "Failed Load".
    static constexpr const char* kTerms[] = {"SuccessSave",    "SuccessLoad", "Failed Save",
                                             "Failed Load",    "LoadDataSelect", "NotConnectNetwork"};
    if (num < 0 || num >= int(std::size(kTerms))) return;
    if (_localization) _localization->SetTerm(kTerms[num]);
    // Only a successful load goes on: it removes the spinner still standing under the host, then
    // has the host's gold and the stage list brought up to date.
    if (num != 1) return;
    PopupManager* host = Host();
    if (!host) return;
    for (engine::Transform* child : host->transform()->children())
        if (auto* spinner = child->gameObject()->GetComponent<LoadingPopup>()) {
            spinner->OffPopupSetting();
            break;
        }
    host->GoldFix();
    if (DynamicScrollList* list = host->GetStageScrollInfo()) list->ResettingButton();
}

void LoadQuestionPopup::OffPopupSetting() { engine::Destroy(gameObject()); }

void Login::Start() {
    if (_appleObj) _appleObj->SetActive(false);
}
