/*
 * Pays out a won stage and leads the player from the clear popup to the next scene. GetStars
 * grants the gold and any special reward, then triggers the star animation; operations registered
 * by TBClearPopSupport carry the chain on from stars to reward box to buttons, and the last one
 * unlocks touch. The three leaving buttons meet in LeaveTo, which lets the first press through and
 * may put a rating popup in between. GoOn then changes the scene, so the stage number must be
 * settled before it runs.
 */
#include "frontend/MissionClearPopup.h"

#include <numeric>
#include <string>

#include "blocks/BlockManager.h"
#include "core/AdsManager.h"
#include "core/Config.h"
#include "core/PlayerData.h"
#include "core/ShiningItem.h"
#include "frontend/PopupManager.h"
#include "frontend/LoadingImageManager.h"
#include "frontend/SceneChange.h"
#include "frontend/SceneNames.h"
#include "match/StageManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/services/Application.h"

namespace {

constexpr int kRandomTip = 0;  // the tip screen picks a picture into a stage


// NONE stands for gold in the reward table, so such an entry pays intValue as gold rather than a
// booster.
void AddToBooster(PlayerData& player, EUseItem item, int amount) {
    switch (item) {
        case EUseItem::HAMMER: player.SetItemHammer(player.ItemHammer() + amount); break;
        case EUseItem::CROSS: player.SetItemCross(player.ItemCross() + amount); break;
        case EUseItem::BOMB: player.SetItemBomb(player.ItemBomb() + amount); break;
        case EUseItem::COLOR: player.SetItemColor(player.ItemColor() + amount); break;
        case EUseItem::NONE: player.SetGold(player.Gold() + amount); break;
    }
}

void SetText(const engine::Ptr<engine::ui::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

// An index past the list keeps the picture already set.
void SetSprite(const engine::Ptr<engine::ui::Image>& image, const std::vector<const engine::Sprite*>& sprites, size_t i) {
    if (image && i < sprites.size()) image->sprite = sprites[i];
}

}  // namespace

void MissionClearPopup::Awake() {
    RegisterOperation("StarShining", [this] {
        if (auto* shine = gameObject()->GetComponentInChildren<ShiningItem>()) shine->StartShine();
    });
    RegisterOperation("PlaySFX", [] { PlaySound(&SoundManager::ClearPopup); });
}

void MissionClearPopup::Start() {
    PopupSetting::Start();
    if (AdsManager* ads = AdsManager::GetInstance()) ads->HideBanner();
}

void MissionClearPopup::OnPopupSetting() {
    transform()->SetAsFirstSibling();  // beneath the ceremony that is still closing
    GetButton = false;
    SetText(StageText, std::to_string(StageManager::StageNumber));
    if (StageManager* stage = StageManager::GetInstance()) SetText(ScoreText, std::to_string(stage->PreScore));
    // The last stage has nothing to go on to, so the next button is hidden there.
    if (NextButton && StageManager::StageNumber == StageManager::TotalStage) NextButton->SetActive(false);
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->IsSwapAble = false;
    PlaySound(&SoundManager::ClearPopup);
}

void MissionClearPopup::StageAndScore(int Stage, int Score) {
    SetText(StageText, std::to_string(Stage));
    SetText(ScoreText, std::to_string(Score));
}

// ---- the reward ----

int MissionClearPopup::DrawReward(const std::vector<int>& weights) {
    // Draws an index in proportion to its weight; negative weights count as zero. With weights 50,
    // 30 and 20 a draw of 60 leaves 10 after the first and -20 after the second, so index 1 wins.
    // Without a positive weight the result is -1, which callers must check.
    int sum = 0;
    for (int w : weights) sum += std::max(0, w);
    if (sum <= 0) return -1;
    int rest = engine::Random::Range(0, sum);
    for (size_t i = 0; i < weights.size(); ++i) {
        rest -= std::max(0, weights[i]);
        if (rest < 0) return int(i);
    }
    return -1;
}

// Stages below kSpecialGoldBelowStage pay the fixed SpecialStageGold, later ones a weighted draw
// from _ClearRewardItem. Persent and _ClearRewardItem share their index, so the two lists must
// stay in the same order.
void MissionClearPopup::GrantSpecialReward(int stage) {
    PlayerData* player = PlayerData::GetInstance();
    rewardStage = true;
    SetSprite(boxImage_Top, boxSprites_Top, 1);
    SetSprite(boxImage_Bot, boxSprites_Bot, 1);
    // The fixed gold is also shown with the picture and amount of entry 0, so that entry has to
    // describe SpecialStageGold.
    size_t entry = 0;
    if (stage < kSpecialGoldBelowStage) {
        if (player) player->SetGold(player->Gold() + SpecialStageGold);
    } else {
        const int drawn = DrawReward(Persent);
        if (drawn < 0 || size_t(drawn) >= _ClearRewardItem.size()) {
            engine::Debug::LogWarning("MissionClearPopup: the special reward table draws nothing");
            // Nothing special is paid here, but GetStars still goes on to the ordinary gold.
            return;
        }
        entry = size_t(drawn);
        if (player) AddToBooster(*player, _ClearRewardItem[entry].useItem, _ClearRewardItem[entry].intValue);
    }
    SetSprite(rewardImage, _RewardItemSprite, entry);
    if (entry < _ClearRewardItem.size()) SetText(SpecialrewardText, "+" + std::to_string(_ClearRewardItem[entry].intValue));
}

// Must run before the star animation ends, because StarAnimationEnd reads the rewardStage set
// here. The granted_ flag keeps a second call from paying twice.
void MissionClearPopup::GetStars(int num, bool First) {
    if (granted_) {
        engine::Debug::LogWarning("MissionClearPopup: the clear reward was already granted");
        return;
    }
    granted_ = true;
    _isFirst = First;
    const int stage = StageManager::StageNumber;
    // The special reward comes on top of the first-clear gold and is not paid on a repeat. Stage 0
    // is excluded, since it would pass the remainder test.
    if (First && stage >= 1 && stage % kRewardStageEvery == 0) GrantSpecialReward(stage);
    const int gold = First ? kFirstClearGold : kRepeatClearGold;
    SetText(rewardText, "+" + std::to_string(gold));
    if (PlayerData* player = PlayerData::GetInstance()) {
        player->SetGold(player->Gold() + gold);
        player->SetLevelStartCount(stage, num);
    }
    // Comes after both payments, so the host reads the final sum.
    if (PopupManager* host = Host()) host->GoldRefresh();
    // Any count other than 3 or 2 plays the one-star animation.
    if (starAnimator) starAnimator->SetTrigger(num == 3 ? "Star_3" : num == 2 ? "Star_2" : "Star_1");
}

// ---- the animation chain ----

void MissionClearPopup::StarAnimationEnd() {
    if (rewardBoxAnimator) rewardBoxAnimator->SetTrigger(rewardStage ? "Reward" : "Open");
}

void MissionClearPopup::RewardAnimationEnd() {
    if (buttonListAnimator) buttonListAnimator->SetTrigger("Start");
}

// End of the chain: if an earlier link does not report its end, this unlock is not reached.
void MissionClearPopup::ButtonAnimationEnd() {
    if (PopupManager* host = Host()) host->UnLockTouch();
}

void MissionClearPopup::StarInGaugeStart(int stars) {
    // With no stars the touch lock is lifted right here instead of by the button animation.
    if (stars == 0)
        if (PopupManager* host = Host()) host->UnLockTouch();
}

// ---- leaving ----

void MissionClearPopup::OnClickGoMain() { LeaveTo(Leave::Map); }
void MissionClearPopup::OnClickRePlay() { LeaveTo(Leave::Replay); }
void MissionClearPopup::OnClickNextStage() { LeaveTo(Leave::NextStage); }

void MissionClearPopup::OnClickStarChest() {
    // Closed once leaving has begun; opening the chest does not set the flag itself, so the
    // leaving buttons keep working.
    if (GetButton) return;
    if (PopupManager* host = Host()) host->OnClickStarChest();
}

void MissionClearPopup::OnClickDev() { engine::Application::OpenURL(LinkConfig::MakerStore); }

// The question is due above kRatingFromLevel, while the player has not rated, and at most once a
// day, because LeaveTo stores the date when it asks.
bool MissionClearPopup::RatingDue() const {
    const PlayerData* player = PlayerData::GetInstance();
    if (!player || player->PresentLevel() <= kRatingFromLevel || player->IsRateUs()) return false;
    return PlayerData::IsNewDay({player->RateUsYear(), player->RateUsMonth(), player->RateUsDay()});
}

void MissionClearPopup::LeaveTo(Leave where) {
    // The first press wins. Without this a double press on next would raise the stage number
    // twice.
    if (GetButton) return;
    GetButton = true;
    // Kept because the number moves on below: leaving stage 12 for the next sets StageNumber to
    // 13, while the advert call still gets 12.
    const int wonStage = StageManager::StageNumber;
    if (where == Leave::NextStage) ++StageManager::StageNumber;
    if (RatingDue()) {
        PlayerData* player = PlayerData::GetInstance();
        const LocalDate today = PlayerData::Today();
        // The date is stored before the popup opens, so the day counts as asked however the popup
        // is closed.
        player->SetRateUsYear(today.year);
        player->SetRateUsMonth(today.month);
        player->SetRateUsDay(today.day);
        PopupManager* host = Host();
        // Comparing the top popup before and after the call shows whether a rating popup really
        // opened.
        engine::GameObject* before = host ? host->TopPopup() : nullptr;
        if (host) host->OnClickRateUs();
        engine::GameObject* rating = host ? host->TopPopup() : nullptr;
        // Without a rating popup there is nothing to wait for.
        if (rating && rating != before) {
            StartCoroutine(RatingWait(where, rating));
            return;
        }
    }
    // The next-stage advert is shown here and not in GoOn because it needs the won stage's number.
    if (where == Leave::NextStage)
        if (AdsManager* ads = AdsManager::GetInstance()) ads->ShowClearStage(wonStage);
    GoOn(where, true);
}

// The popup reference is taken by value, so the coroutine keeps its own copy across the wait.
engine::Routine MissionClearPopup::RatingWait(Leave where, engine::Ptr<engine::GameObject> ratingPopup) {
    // The rating popup clears _isRateUsProcess when it closes; a popup gone without doing so ends the wait too.
    auto waiting = [this, ratingPopup] { return _isRateUsProcess && bool(ratingPopup); };
    co_await engine::WaitWhile(waiting);
    // After the rating question the player goes on without a full-screen advert.
    GoOn(where, false);
}

// The banner goes in every case; showAdverts governs only the full-screen adverts for the map and
// for a replay.
void MissionClearPopup::GoOn(Leave where, bool showAdverts) {
    AdsManager* ads = AdsManager::GetInstance();
    if (ads) ads->HideBanner();
    if (where == Leave::Map) {
        if (ads && showAdverts) ads->ShowInterstitialAds(ads->_adMobStageToMainInterstitial.get());
        scenechange::ChangeScene(scenenames::kMainScene, LoadingImageManager::kBlackFade);
        return;
    }
    if (where == Leave::Replay && ads && showAdverts) ads->ShowContinueStage();
    scenechange::ChangeScene(scenenames::kGameScene, kRandomTip);
}

// ---- hooks ----

void TBClearPopSupport::Awake() {
    // The operation names are what the animations call, so they must match the clips exactly. Each
    // hook hands on to the next link of the popup's chain.
    RegisterOperation("EndStartAnimation", [this] {
        if (clearPopup) clearPopup->StarAnimationEnd();
    });
    RegisterOperation("EndBoxAnimation", [this] {
        if (clearPopup) clearPopup->RewardAnimationEnd();
    });
    RegisterOperation("EndButtonAnimation", [this] {
        if (clearPopup) clearPopup->ButtonAnimationEnd();
    });
}

void StageClearAnimEnd::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    // HasParameter comes first so that an animator lacking the flag is passed over; leaving a
    // state before the flag is set does nothing.
    if (!animator.HasParameter("StarAnimEnd") || !animator.GetBool("StarAnimEnd")) return;
    engine::GameObject* parent = engine::GameObject::Find("PopupParent");
    if (!parent) return;
    // A missing CntStar counts as 0, which makes StarInGaugeStart unlock touch.
    const int stars = animator.HasParameter("CntStar") ? animator.GetInteger("CntStar") : 0;
    for (MissionClearPopup* popup : parent->GetComponentsInChildren<MissionClearPopup>()) popup->StarInGaugeStart(stars);
}
