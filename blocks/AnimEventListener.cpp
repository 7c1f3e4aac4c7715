/*
 * Connects animation events, looked up by name, to board shakes, extra visuals and the release of
 * the animation gate. The end event, disabling and destruction all lead to the same release, and
 * the holdsGate flag lets only the first of them lower the shared count.
 */
#include "blocks/AnimEventListener.h"

#include "blocks/AnimationManager.h"
#include "core/CameraShake.h"
#include "core/DynamicObjectPool.h"
#include "platform/core/GameObject.h"

void AnimEventListener::Awake() {
    // The strings are the names the animation events call, so renaming one here cuts off the
    // animations that use it.
    RegisterOperation("StartAnim", [this] { StartAnim(); });
    RegisterOperation("EndAnim", [this] { EndAnim(); });
    RegisterOperation("RocketPop", [this] { RocketPop(); });
    RegisterOperation("BigBombPop", [this] { BigBombPop(); });
    RegisterOperation("BigRainPop", [this] { BigRainPop(); });
    RegisterOperation("SetActiveFalse", [this] { SetActiveFalse(); });
    RegisterOperation("ShineItem", [this] { ShineItem(); });
}

void AnimEventListener::ReleaseGate() {
    if (!holdsGate) return;
    holdsGate = false;
    AnimationManager::LowerAnimCount();
}

void AnimEventListener::BoardShaking(float Time, float Strong) {
    if (auto* shake = CameraShake::GetInstance()) shake->Shaking(Time, Strong);
}

void AnimEventListener::BigBombPop() {
    if (auto* a = AnimationManager::GetInstance()) a->ShowDoubleRhombus(transform()->position());
    BoardShaking(0.3f, 0.15f);
}

void AnimEventListener::BigRainPop() {
    if (auto* a = AnimationManager::GetInstance()) a->ShowDoubleRainbowPop(transform()->position());
    BoardShaking(0.4f, 0.2f);
}

void AnimEventListener::SetActiveFalse() {
    auto* pool = DynamicObjectPool::GetInstance();
    if (!pool) return;
    // When the pool doesn't take the object back, it is only switched off.
    if (!pool->PoolObject(gameObject(), false)) gameObject()->SetActive(false);
}
