/*
 * Links animation states to game effects: the animator calls each hook as its state starts or
 * ends, and the hook finds its target through the animator's own object.
 */
#include "core/AnimationHooks.h"

#include "core/ShiningItem.h"
#include "core/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

void CallShining::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    engine::GameObject* animated = animator.gameObject();
    // The object's own component wins; a missing one just means no shine.
    auto* shine = animated->GetComponent<ShiningItem>();
    if (!shine) shine = animated->GetComponentInChildren<ShiningItem>();
    if (shine) shine->StartShine();
}

void DestroyParent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    // A root object has no parent, so nothing is destroyed.
    if (engine::Transform* parent = animator.transform()->parent()) engine::Destroy(parent->gameObject());
}

void DropRelicSoundPlay::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (auto* listener = animator.gameObject()->GetComponent<AnimationListener>()) listener->Play(kRelicDropSound);
}
