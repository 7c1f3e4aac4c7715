/*
 * Timed removal for effect objects. ParticleUnit and AutoDestroy end in ReleaseEffectObject, which
 * destroys the object, while PooledEffect returns it to the pool for reuse.
 */
#include "core/EffectComponents.h"

#include "core/DynamicObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"

void ReleaseEffectObject(engine::GameObject* obj) {
    if (!engine::IsAlive(obj)) return;
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    // With false, PoolObject destroys a known object itself; the fallback covers a missing pool or
    // an unknown name.
    if (!pool || !pool->PoolObject(obj, false)) engine::Destroy(obj);
}

void ParticleUnit::Start() { StartCoroutine(Expire()); }

engine::Routine ParticleUnit::Expire() {
    co_await engine::WaitForSeconds(Timer);
    ReleaseEffectObject(gameObject());
}

// Tied to activation, so a reused copy gets a fresh countdown.
void PooledEffect::OnEnable() { StartCoroutine(Expire()); }

engine::Routine PooledEffect::Expire() {
    co_await engine::WaitForSeconds(Timer);
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool || !pool->PoolObject(gameObject(), true)) engine::Destroy(gameObject());
}

void AutoDestroy::Awake() {
    // The name must match the one Start passes to Invoke.
    RegisterOperation("DestroySelf", [this] { DestroySelf(); });
}

void AutoDestroy::Start() {
    // Reversed limits give minTime: 2 and 1 wait 2 seconds.
    destroyTime = minTime > maxTime ? minTime : engine::Random::Range(minTime, maxTime);
    Invoke("DestroySelf", destroyTime);
}

void AutoDestroy::DestroySelf() { ReleaseEffectObject(gameObject()); }
