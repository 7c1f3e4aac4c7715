#pragma once
// The coin-reward animation that plays when gold is granted, with the gold label it carries, and the
// state hook that ends it.
#include "frontend/GoldLabel.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Object.h"

class UserGold;

class GetCoinPopup : public GetCoinAnimation {
public:
    engine::Ptr<UserGold> Gold;  // may be empty

    void Awake() override;
    void Start() override;
    // Takes the label out of the scene host's refreshes.
    void End();
    // Rolls every label of the host this animation was opened on.
    void GoldRefrash();
    // Shows num less on the own label, the reward the animation is about to bring in.
    void ClearRewardSetting(int num);
    void CallCoinPlusNormal() {}
    void CallCoinPlusTwice() {}
};

// On the last state of a coin-reward animation: when it is left the animation ends and goes.
struct DailyBonusEvent : engine::StateMachineBehaviour {
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
