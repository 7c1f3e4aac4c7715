#pragma once
// Hooks that animation states carry: a shine at the start of a state, the removal of a whole effect and
// the relic's landing sound at its end.
#include "platform/anim/StateMachineBehaviour.h"

// On entering: the shine of the animated object, or of the first of its children that has one.
class CallShining : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// On leaving: the animated object's parent goes, and with it the animated object.
class DestroyParent : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// On leaving: the relic's landing sound (number 63) through the animated object's sound listener.
class DropRelicSoundPlay : public engine::StateMachineBehaviour {
public:
    static constexpr int kRelicDropSound = 63;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
