/*
 * Backs the small popups that open a link, take consent or pay the day's present. The present and
 * the coin badge share one test on the social day stored in PlayerData: RewardItemPop stores
 * today's date when it pays, and FaceBookCoin shows its coin while the stored day counts as past.
 * A payment therefore refreshes the badge itself.
 */
#include "frontend/InfoPopups.h"

#include "core/Config.h"
#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "frontend/MissionClearPopup.h"
#include "frontend/PopupManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Application.h"

namespace {

bool SocialDayIsNew(const PlayerData& player) {
    return PlayerData::IsNewDay({player.FaceBookYear(), player.FaceBookMonth(), player.FaceBookDay()});
}

}  // namespace

// ---- rate us ----

void RateUsPopup::OnPopupSetting() { PlaySound(&SoundManager::DailyBonus); }

void RateUsPopup::OffPopupSetting() {
    PopupSetting::OffPopupSetting();
    // The result popup is looked for among the siblings under the same parent; one placed
    // elsewhere would keep its flag set.
    if (engine::Transform* parent = transform()->parent())
        for (engine::Transform* sibling : parent->children())
            if (auto* result = sibling->gameObject()->GetComponent<MissionClearPopup>()) result->_isRateUsProcess = false;
}

void RateUsPopup::OnClickReview() {
    engine::Application::OpenURL(LinkConfig::StoreReview);
    if (PlayerData* player = PlayerData::GetInstance()) player->SetIsRateUs(true);
    OffPopupSetting();
}

// ---- more games ----

void MoreGamePopup::OffPopupSetting() {
    PopupSetting::OffPopupSetting();
    OnButtonClick();
}

void MoreGamePopup::OnClickStorePage() {
    engine::Application::OpenURL(LinkConfig::MakerStore);
    OnButtonClick();
}

// ---- consent ----

void PrivacyPolicyPopup::OffPopupSetting() { engine::Destroy(gameObject()); }

void PrivacyPolicyPopup::PrivacyCheck() {
    OnButtonClick();
    // One unticked box is enough to keep the form open; empty entries are passed over and don't
    // block it.
    for (const auto& box : _toggleList)
        if (box && !box->isOn()) return;
    OffPopupSetting();
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    if (_form == EConsentForm::KR) player->SetIsTermsOfUse_KR(true);
    else player->SetIsTermsOfUse_EU(true);
}

void PrivacyPolicyPopup::PrivacyPolicyOpenRUL() { engine::Application::OpenURL(LinkConfig::PrivacyPolicy); }

// ---- the day's present ----

void RewardItemPop::OnPopupSetting() {
    PlayerData* player = PlayerData::GetInstance();
    if (!player || paid_) return;
    if (!SocialDayIsNew(*player)) {
        engine::Debug::Log("RewardItemPop: today's present was already taken");
        return;
    }
    // Read once, so year, month and day can't come from two dates around midnight.
    const LocalDate today = PlayerData::Today();
    // Opened before the first setter and alive to the end of the function, so no booster or date
    // is written outside it.
    PlayerData::Batch batch(*player);
    player->SetItemHammer(player->ItemHammer() + kEach);
    player->SetItemColor(player->ItemColor() + kEach);
    player->SetItemCross(player->ItemCross() + kEach);
    player->SetItemBomb(player->ItemBomb() + kEach);
    player->SetFaceBookYear(today.year);
    player->SetFaceBookMonth(today.month);
    player->SetFaceBookDay(today.day);
    paid_ = true;
    PlaySound(&SoundManager::DailyBonus);
    // However the present was opened, the badge stops asking for it.
    if (FaceBookCoin* badge = engine::FindObjectOfType<FaceBookCoin>()) badge->DailyCoinCheck();
}

// ---- the social-page badge ----

void FaceBookCoin::DailyCoinCheck() {
    const PlayerData* player = PlayerData::GetInstance();
    if (CoinImage) CoinImage->SetActive(player && SocialDayIsNew(*player));
}

void FaceBookCoin::OnClickSocialPage() {
    OnClickFaceBookButton();
    engine::Application::OpenURL(LinkConfig::SocialPage);
    // The coin may be out of date by now, for example after midnight, so it is set again before it
    // decides whether to offer the present.
    DailyCoinCheck();
    if (!CoinImage || !CoinImage->activeSelf()) return;
    PopupManager* host = PopupManager::Find();
    if (!host || host->IsOpen(RewardItemPop::kTemplate)) return;
    // The coin goes only when the popup really opened; a failed Open leaves it for another try.
    if (host->Open(RewardItemPop::kTemplate, "the day's present")) CoinImage->SetActive(false);
}
