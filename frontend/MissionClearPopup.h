#pragma once
// The result of a won stage: grants the clear reward once, records the best stars, plays the star, box and
// button animations, and leads to the map, a replay or the next stage (asking for a rating on the way).
#include <vector>

#include "core/RewardItem.h"
#include "frontend/PopupSetting.h"
#include "platform/anim/Animator.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MissionClearPopup : public PopupSetting {
public:
    static constexpr int kRewardStageEvery = 15;
    static constexpr int kSpecialGoldBelowStage = 100;
    static constexpr int kFirstClearGold = 20;
    static constexpr int kRepeatClearGold = 5;
    static constexpr int kRatingFromLevel = 14;

    engine::Ptr<engine::ui::Text> StageText, ScoreText;
    engine::Ptr<engine::GameObject> NextButton;
    engine::Ptr<engine::Animator> starAnimator, rewardBoxAnimator, buttonListAnimator;
    engine::Ptr<engine::ui::Text> rewardText, SpecialrewardText;
    engine::Ptr<engine::ui::Image> rewardImage, boxImage_Top, boxImage_Bot;
    std::vector<const engine::Sprite*> boxSprites_Top, boxSprites_Bot;
    std::vector<RewardItem> _ClearRewardItem;
    std::vector<const engine::Sprite*> _RewardItemSprite;
    std::vector<int> Persent;
    int SpecialStageGold = 50;
    bool _isFirst = false;
    bool rewardStage = false;
    bool _isRateUsProcess = true;
    bool GetButton = false;

    void Awake() override;
    void Start() override;
    void OnPopupSetting() override;
    void OffPopupSetting() override { OnClickGoMain(); }

    // Grants and shows the clear reward for num stars; a second call pays nothing.
    void GetStars(int num, bool First);
    void StageAndScore(int Stage, int Score);

    void OnClickGoMain();
    void OnClickRePlay();
    void OnClickNextStage();
    void OnClickStarChest();
    void OnClickDev();

    // The animation chain.
    void StarAnimationEnd();
    void RewardAnimationEnd();
    void ButtonAnimationEnd();
    void StarInGaugeStart(int stars);

    // Index of the entry a uniform draw over the whole sum of the weights picks, each entry with the
    // chance of its weight; -1 when no weight is positive.
    static int DrawReward(const std::vector<int>& weights);

private:
    enum class Leave { Map, Replay, NextStage };
    void LeaveTo(Leave where);
    bool RatingDue() const;
    engine::Routine RatingWait(Leave where, engine::Ptr<engine::GameObject> ratingPopup);
    void GoOn(Leave where, bool showAdverts);
    void GrantSpecialReward(int stage);
    bool granted_ = false;
};

// On the result popup's animated children: relays their end events to the popup.
class TBClearPopSupport : public engine::Behaviour {
public:
    engine::Ptr<MissionClearPopup> clearPopup;
    void Awake() override;
};

// On the star animation's states: once the star count is final, tells the result popups under "PopupParent".
class StageClearAnimEnd : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
