/*
 * Carries the star chest from filling the gauge to paying its contents. StarChestStatus counts
 * stars and, through UnLockPop, turns a full gauge into a stored offer and opens the popup.
 * StarChestScript uses up one offer in Reveal, paying gold and a booster before the animated part
 * begins, and EndAnim then closes the surrounding StarChestPopup. Stars and offers live in the
 * player's saved integers, which link the gauge to the chest and survive a restart between the
 * two.
 */
#include "rewards/StarChest.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "frontend/PopupManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/Reward.h"

namespace {

void SetActive(const engine::Ptr<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

void Trigger(engine::GameObject* object, const char* trigger) {
    if (auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger(trigger);
}

void PlayClip(const engine::AudioClip* SoundManager::*clip) { PopupSetting::PlaySound(clip); }

// The host above an object: the first ancestor's PopupManager, else the scene's.
PopupManager* HostAbove(engine::GameObject* object) {
    // The search starts at the parent, so a PopupManager on the object itself is not considered.
    for (engine::Transform* t = object ? object->transform()->parent() : nullptr; t; t = t->parent())
        if (auto* host = t->gameObject()->GetComponent<PopupManager>()) return host;
    return PopupManager::Find();
}

}  // namespace

// A negative stored count reads as 0, so callers can compare with 0 and subtract without further
// checks.
int starchest::Offers(const PlayerData& player) { return std::max(0, player.LoadGameInt(kOfferKey, 0)); }
int starchest::Stars(const PlayerData& player) { return std::max(0, player.LoadGameInt(kStarKey, 0)); }

// ---- the gauge ----

void StarChestStatus::Awake() {
    RegisterOperation("PlusMyStar", [this](const engine::MessageArg& arg) {
        const int* num = std::get_if<int>(&arg);
        PlusMyStar(num ? *num : 0);
    });
    RegisterOperation("UnLockPop", [this] { UnLockPop(); });
}

void StarChestStatus::Start() {
    const PlayerData* player = PlayerData::GetInstance();
    // Without player data the gauge keeps the count it already holds.
    StarGaugeSetting(player ? starchest::Stars(*player) : _myStar, _needStar);
}

float StarChestStatus::Fill(int myStar, int needStar) {
    // Avoids a division by zero. Otherwise 3 of 4 stars give 0.75, and 5 of 4 are held at 1.
    if (needStar <= 0) return 0;
    return std::clamp(float(myStar) / float(needStar), 0.f, 1.f);
}

// Besides drawing the gauge, this stores the star count, so every change of stars should pass
// through here to keep text, fill and save equal.
void StarChestStatus::StarGaugeSetting(int MyStar, int NeedStar) {
    if (NeedStar <= 0) engine::Debug::LogWarning("StarChestStatus: a gauge that needs no stars stays empty");
    if (StarText) StarText->text = std::to_string(MyStar) + " / " + std::to_string(NeedStar);
    if (StarGauge) StarGauge->SetFillAmount(Fill(MyStar, NeedStar));
    _myStar = MyStar;
    _needStar = NeedStar;
    if (PlayerData* player = PlayerData::GetInstance()) player->SaveGameInt(starchest::kStarKey, std::max(0, MyStar));
}

void StarChestStatus::UnLockTouch() {
    if (PopupManager* host = HostAbove(_parentPopup.get())) host->UnLockTouch();
}

void StarChestStatus::PlusMyStar(int num) {
    // Adds one star per call whatever num is; num only decides whether the gauge is checked
    // afterwards.
    StarGaugeSetting(_myStar + 1, _needStar);
    if (num != 1) return;
    // A full gauge starts the chest animation and leaves the touch lock to UnLockPop; otherwise
    // nothing follows and it is released here.
    if (Fill(_myStar, _needStar) >= 1) Trigger(gameObject(), "StarChestOn");
    else UnLockTouch();
}

void StarChestStatus::UnLockPop() {
    Trigger(gameObject(), "StarChestOff");
    // The offer is stored before the chest shows, so a quit now keeps it for the next opening; the stars it
    // took leave the gauge with it, or every later clear would offer another chest.
    if (PlayerData* player = PlayerData::GetInstance()) player->SaveGameInt(starchest::kOfferKey, starchest::Offers(*player) + 1);
    // Stars beyond the need carry over: 7 of 5 leaves 2.
    if (_needStar > 0 && _myStar >= _needStar) StarGaugeSetting(_myStar - _needStar, _needStar);
    UnLockTouch();
    if (PopupManager* host = HostAbove(_parentPopup.get())) host->OnClickStarChest();
}

// ---- the popup ----

void StarChestPopup::OffPopupSetting() {
    if (!_buttonClose) return;
    if (auto* button = _buttonClose->GetComponent<engine::ui::Button>()) button->onClick.Invoke();
}

void StarChestPopup::Close() {
    if (_closing) return;
    _closing = true;
    PlaySound(&SoundManager::Popup);
    // The labels beneath catch up with the gold the chest paid.
    if (PopupManager* host = Host()) host->GoldRefresh();
    if (!SetOffTrigger()) engine::Destroy(gameObject());
}

void StarChestPopup::PressedBackKey() {
    // While the close button is hidden the back key does nothing, so it cannot cut the reveal
    // short.
    if (_buttonClose && _buttonClose->activeInHierarchy()) OffPopupSetting();
}

// ---- the chest ----

int StarChestScript::GoldOf(const std::vector<int>& gold, int index6) {
    // Six equal draws weight the amounts: indexes 0 to 2 give the first, 3 and 4 the second, 5 the
    // third. Index 4 reads gold[1]; a list too short for the pick gives 0.
    static constexpr int kPick[6] = {0, 0, 0, 1, 1, 2};
    const size_t k = size_t(kPick[std::clamp(index6, 0, 5)]);
    return k < gold.size() ? gold[k] : 0;
}

int StarChestScript::BoosterOf(int index8) {
    // The chances are 3, 2, 2 and 1 in 8. The result indexes both kBoosters and ItemList, so their
    // orders have to agree.
    static constexpr int kPick[8] = {0, 0, 0, 1, 1, 2, 2, 3};
    return kPick[std::clamp(index8, 0, 7)];
}

void StarChestScript::Awake() {
    RegisterOperation("StartAnim", [this] { StartAnim(); });
    RegisterOperation("ChestOpen", [this] { ChestOpen(); });
    RegisterOperation("EndAnim", [this] { EndAnim(); });
    RegisterRoutine("WhatItem", [this] { return Reveal(); });
}

void StarChestScript::Start() {
    // Without an offer there is nothing to open: only the way out shows.
    const PlayerData* player = PlayerData::GetInstance();
    if (player && starchest::Offers(*player) == 0) {
        SetActive(OpenButton, false);
        SetActive(CloseButton, true);
    }
}

void StarChestScript::StartAnim() {
    // After the reveal has begun, another press must not restart the opening animation.
    if (_opened) return;
    Trigger(gameObject(), "Open");
    PlayClip(&SoundManager::StarBoxGetItem);
    SetActive(OpenButton, false);
}

void StarChestScript::ChestOpen() { SetActive(ChestParticle, true); }

void StarChestScript::WhatItem() { StartCoroutine(Reveal()); }

engine::Routine StarChestScript::Reveal() {
    if (_opened) co_return;
    // Set before the draw and the first wait, so a repeated animation event cannot draw or pay a
    // second time.
    _opened = true;
    _paidGold = GoldOf(Gold, engine::Random::Range(0, 6));
    _paidBooster = BoosterOf(engine::Random::Range(0, 8));
    if (lItem)
        if (auto* image = lItem->GetComponent<engine::ui::Image>()) image->sprite = GoldImage;
    if (_goldText) _goldText->text = std::to_string(_paidGold);
    if (rItem && size_t(_paidBooster) < ItemList.size())
        if (auto* image = rItem->GetComponent<engine::ui::Image>()) image->sprite = ItemList[size_t(_paidBooster)];
    // Payment comes before the first co_await, so leaving during the animation does not lose the
    // reward.
    if (PlayerData* player = PlayerData::GetInstance()) {
        if (const int offers = starchest::Offers(*player); offers > 0) {
            static constexpr EUseItem kBoosters[4] = {EUseItem::HAMMER, EUseItem::CROSS, EUseItem::BOMB, EUseItem::COLOR};
            // Both rewards and the used-up offer reach the file together.
            PlayerData::Batch batch(*player);
            rewards::Pay(*player, {EUseItem::NONE, _paidGold});
            rewards::Pay(*player, {kBoosters[_paidBooster], 1});
            // Writes back the count read above less one, so further offers remain for later
            // chests.
            player->SaveGameInt(starchest::kOfferKey, offers - 1);
        } else {
            engine::Debug::LogWarning("StarChestScript: no chest was offered; this opening pays nothing");
            _paidGold = 0;
            // No booster index is negative, so -1 records that none was paid.
            _paidBooster = -1;
        }
        if (PopupManager* host = HostAbove(gameObject())) host->ChestOpen();
    }

    co_await engine::WaitForSeconds(kLeftDelay);
    SetActive(ChestLight, true);
    if (engine::Transform* parent = lItem ? lItem->transform()->parent() : nullptr) {
        // The holder is activated before its trigger, so that its animator is running when the
        // trigger arrives.
        parent->gameObject()->SetActive(true);
        Trigger(parent->gameObject(), "Left");
    }
    co_await engine::WaitForSeconds(kRightDelay);
    if (engine::Transform* parent = rItem ? rItem->transform()->parent() : nullptr) {
        parent->gameObject()->SetActive(true);
        Trigger(parent->gameObject(), "Right");
    }
    PlayClip(&SoundManager::StarBoxGetItem);
    co_await engine::WaitForSeconds(kCloseDelay);
    // The way out appears last, after both items have been shown; from here the back key works
    // too.
    SetActive(CloseButton, true);
    Trigger(CloseButton.get(), "Start");
    PlayClip(&SoundManager::StarBoxClose);
}

void StarChestScript::EndAnim() {
    SetActive(CloseButton, false);
    SetActive(ChestLight, false);
    SetActive(OpenButton, true);
    // The popup closes and goes rather than hiding, so the back key and the pause reach the scene again.
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (auto* popup = t->gameObject()->GetComponent<StarChestPopup>()) {
            popup->Close();
            return;
        }
    engine::Transform* root = transform();
    // Outside a popup, the ancestor up to four levels above is hidden instead; the climb stops
    // early at the top of the hierarchy.
    for (int up = 0; up < 4 && root->parent(); ++up) root = root->parent();
    root->gameObject()->SetActive(false);
}
