/*
 * Runs obstacle code from animation state callbacks: two hooks pass the event to the block on the
 * animator's object, one puts the animator to sleep, and one slides a block into its cell. The
 * slide takes its keys on entry, moves the block on each update and undoes its changes to order
 * and booleans on exit.
 */
#include "blocks/obstacles/ObstacleHooks.h"

#include <algorithm>

#include "blocks/obstacles/ChameleonBlock.h"
#include "blocks/obstacles/DuckPond.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

void SleepWhenIdle::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    animator.SetEnabled(false);
}

void ChameleonController::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (auto* chameleon = animator.gameObject()->GetComponent<ChameleonBlock>()) chameleon->ChameleonAnimEnd();
}

void DuckController::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (auto* duck = animator.gameObject()->GetComponent<DuckPond>()) duck->DuckSortingLayer();
}

namespace {
constexpr float kSlide = 0.8f;
const char* const kSides[] = {"UP", "DOWN", "LEFT", "RIGHT"};
}  // namespace

void LavaController::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    sprite = animator.gameObject()->GetComponent<engine::SpriteRenderer>();
    // The block must already stand at its cell on entry, since this position becomes the slide's
    // end. A cell at y 2 with UP set starts at 1.2.
    const engine::Vector3 at = animator.transform()->localPosition();
    vertical = animator.GetBool("UP") || animator.GetBool("DOWN");
    const float here = vertical ? at.y : at.x;
    float from = here + kSlide;  // LEFT: in from the right
    if (animator.GetBool("UP"))
        from = here - kSlide;
    else if (animator.GetBool("DOWN"))
        from = here + kSlide;
    else if (animator.GetBool("RIGHT"))
        from = here - kSlide;
    positionF = {0, from};
    position = {state.length, here};
    // Changed by a step and given back on exit, so the block need not remember its order.
    if (sprite) sprite->sortingOrder -= 1;
}

void LavaController::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    // Two keys with flat tangents: an ease in and out from the neighbour's side to the cell.
    const float t = std::clamp(state.normalizedTime, 0.f, 1.f);
    // A quarter of the time gives 0.156 of the way, half gives 0.5.
    const float eased = t * t * (3 - 2 * t);
    const float v = positionF.value + (position.value - positionF.value) * eased;
    engine::Vector3 at = animator.transform()->localPosition();
    (vertical ? at.y : at.x) = v;
    at.z = 0;
    animator.transform()->SetLocalPosition(at);
}

void LavaController::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (sprite) sprite->sortingOrder += 1;
    // A side left set could decide the next slide too, as UP is tested first.
    for (const char* side : kSides) animator.SetBool(side, false);
}
