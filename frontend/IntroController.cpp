/*
 * Runs the title screen: settles the language and the Korean terms, then takes the play tap
 * through an advert to the map. Start either skips the title or calls SettleLanguage; Update fires
 * the opening trigger once, and OnClickPlay starts the Play coroutine. Play sets the weekly popup
 * aside, and CheckWeelyBonus shows or removes it when it hides the overlay. _openStart and
 * _onClickButton are never cleared here, so their steps run once.
 */
#include "frontend/IntroController.h"

#include "core/AdsManager.h"
#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "frontend/LanguageSetting.h"
#include "frontend/LoadingImageManager.h"
#include "frontend/LoadingPopup.h"
#include "frontend/PopupList.h"
#include "frontend/PopupManager.h"
#include "frontend/WeeklyLogin.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Application.h"

namespace {
constexpr int kMapMusic = 0;

bool Online() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

void PlayMapMusic() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayBGM(kMapMusic);
}
}  // namespace

void IntroController::Awake() {
    RegisterOperation("OffActive", [this] { OffActive(); });
    // The end of the closing animation hides the overlay.
    RegisterOperation("OnClosed", [this] {
        if (_activeParnetObject) _activeParnetObject->SetActive(false);
    });
}

void IntroController::Start() {
    if (!LoadingImageManager::_isGameStart) {
        // Back from a stage: no title.
        PlayMapMusic();
        if (_weeklyPop) engine::Destroy(_weeklyPop.get());
        gameObject()->SetActive(false);
        return;
    }
    if (PlayerData::GetInstance()) SettleLanguage();
}

void IntroController::OpenKoreanTerms() {
    if (_popupManager) _popupManager->OnClickPrivacyPolicy_KR();
    // Makes Update hold the title back until Korean is set and its terms are accepted.
    _isFirst = true;
}

void IntroController::SettleLanguage() {
    PlayerData& player = *PlayerData::GetInstance();
    if (player.NumLanguage() == languages::kKorean && !player.IsTermsOfUse_KR()) {
        OpenKoreanTerms();
    } else if (player.NumLanguage() == languages::kUnset) {
        const int chosen = languages::StoredLanguageFor(engine::Application::systemLanguage());
        if (chosen == languages::kKorean) {
            if (!player.IsTermsOfUse_KR()) {
                if (PopupList::GetInstance()) OpenKoreanTerms();
                // Stored even though the terms are still open, because Update waits for Korean
                // together with the accepted terms; the language alone doesn't let the title on.
                player.SetNumLanguage(languages::kKorean);
            }
        } else if (chosen != languages::kUnset) {
            player.SetNumLanguage(chosen);
        }
    }
    // Read back from the player, since the branches above may just have stored a new language.
    languages::Apply(player.NumLanguage());
}

// Does nothing while player data is missing or once a trigger has been fired. Without the terms
// form it fires Open at once; with it, each frame checks for acceptance and then fires First.
void IntroController::Update() {
    const PlayerData* player = PlayerData::GetInstance();
    if (_openStart || !player) return;
    auto* animator = gameObject()->GetComponent<engine::Animator>();
    if (!_isFirst) {
        if (animator) animator->SetTrigger("Open");
        _openStart = true;
    } else if (player->NumLanguage() == languages::kKorean && player->IsTermsOfUse_KR()) {
        if (animator) animator->SetTrigger("First");
        _openStart = true;
    }
}

void IntroController::OnClickPlay() {
    // Left set, so a second tap can't start a second Play with its own advert and weekly popup.
    if (_onClickButton) return;
    _onClickButton = true;
    StartCoroutine(Play());
}

engine::Routine IntroController::Play() {
    co_await engine::WaitForSeconds(0.1f);
    if (Online()) co_await FrontAdvert();
    LoadingImageManager::_isGameStart = false;
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger("Close");
    if (_popupManager) _weeklyPop = engine::Ptr<engine::GameObject>(_popupManager->CallWeeklyBonus());
    _weeklyTaken = bool(_weeklyPop);
    PlayMapMusic();
}

// The front full-screen advert: at once when loaded, else behind the spinner while a new one loads. The
// spinner gives up by itself, so an advert that fails or never answers costs at most its few seconds.
engine::Routine IntroController::FrontAdvert() {
    AdsManager* ads = AdsManager::GetInstance();
    const PlayerData* player = PlayerData::GetInstance();
    // An ad-free player has no advert to wait for.
    if (!ads || (player && player->IsAdsFree())) {
        co_await engine::WaitForEndOfFrame();
        co_return;
    }
    if (ads->_adMobInterstitial && ads->_adMobInterstitial->IsLoaded()) {
        ads->ShowInterstitialAds(ads->_adMobInterstitial.get());
        co_await engine::WaitForEndOfFrame();
        co_return;
    }
    if (_popupManager) _popupManager->CallLoadingPop();
    ads->InitInterstitial();
    engine::Debug::Log("title: the front advert is not loaded; waiting behind the spinner");
    for (;;) {
        // Fetched again on each pass, because the wait spans frames and the manager or its advert
        // may have changed meanwhile.
        ads = AdsManager::GetInstance();
        if (ads && ads->_adMobInterstitial && ads->_adMobInterstitial->IsLoaded() && Online()) {
            CloseSpinners();
            ads->ShowInterstitialAds(ads->_adMobInterstitial.get());
            co_await engine::WaitForEndOfFrame();
            co_return;
        }
        // Tested after the advert, so one that is ready just as the spinner goes is still shown.
        // Without a popup manager no spinner shows, and the wait ends on its first pass.
        if (!ads || !SpinnerShows()) {
            engine::Debug::Log("title: no front advert came before the spinner gave up; going on without it");
            co_return;
        }
        co_await engine::NextFrame();
    }
}

bool IntroController::SpinnerShows() const {
    if (!_popupManager) return false;
    // A destroyed spinner may still be listed as a child; counting it would prolong the wait for
    // something already gone.
    for (const engine::Transform* child : _popupManager->transform()->children())
        if (!child->gameObject()->IsDestroyed() && child->gameObject()->GetComponent<LoadingPopup>()) return true;
    return false;
}

void IntroController::CloseSpinners() {
    if (!_popupManager) return;
    for (LoadingPopup* spinner : _popupManager->gameObject()->GetComponentsInChildren<LoadingPopup>()) spinner->OffPopupSetting();
}

void IntroController::OffActive() {
    PlayMapMusic();
    CheckWeelyBonus();
}

void IntroController::CheckWeelyBonus() {
    if (_activeParnetObject) _activeParnetObject->SetActive(false);
    LoadingImageManager::_isGameStart = false;
    if (!_weeklyPop) return;
    // Today's date is already stored for the popup the play path opened: the same test again would remove it.
    if (_weeklyTaken) {
        _weeklyPop->SetActive(true);
        return;
    }
    // A popup that didn't come from Play is shown only if TakeNewDay accepts the day; otherwise,
    // or without player data, it is destroyed.
    PlayerData* player = PlayerData::GetInstance();
    if (player && weekly::TakeNewDay(*player)) _weeklyPop->SetActive(true);
    else engine::Destroy(_weeklyPop.get());
}
