#include "frontend/IntroController.h"

#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "frontend/LanguageSetting.h"
#include "frontend/LoadingImageManager.h"
#include "frontend/PopupList.h"
#include "frontend/PopupManager.h"
#include "frontend/WeeklyLogin.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Application.h"

namespace {
constexpr int kMapMusic = 0;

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
                player.SetNumLanguage(languages::kKorean);
            }
        } else if (chosen != languages::kUnset) {
            player.SetNumLanguage(chosen);
        }
    }
    languages::Apply(player.NumLanguage());
}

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
    if (_onClickButton) return;
    _onClickButton = true;
    StartCoroutine(Play());
}

engine::Routine IntroController::Play() {
    co_await engine::WaitForSeconds(0.1f);
    // The front full-screen advert shows here, behind the spinner while it loads, once there is an advert
    // service; without one the way goes on after a frame.
    co_await engine::WaitForEndOfFrame();
    LoadingImageManager::_isGameStart = false;
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger("Close");
    if (_popupManager) _weeklyPop = engine::Ptr<engine::GameObject>(_popupManager->CallWeeklyBonus());
    _weeklyTaken = bool(_weeklyPop);
    PlayMapMusic();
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
    PlayerData* player = PlayerData::GetInstance();
    if (player && weekly::TakeNewDay(*player)) _weeklyPop->SetActive(true);
    else engine::Destroy(_weeklyPop.get());
}
