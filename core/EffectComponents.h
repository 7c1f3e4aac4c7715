#pragma once
// Small components that effect objects carry: they take their object away after a time.
#include "platform/core/Behaviour.h"

// Gives its object back to the pool (to be destroyed) Timer seconds after it starts.
class ParticleUnit : public engine::Behaviour {
public:
    float Timer = 0.5f;
    void Start() override;

private:
    engine::Routine Expire();
};

// Gives its object back to the pool idle, to be reused, Timer seconds after each activation; an effect the
// pool hands out again and again.
class PooledEffect : public engine::Behaviour {
public:
    float Timer = 0.5f;
    void OnEnable() override;

private:
    engine::Routine Expire();
};

// Removes its object after a delay drawn between minTime and maxTime.
class AutoDestroy : public engine::Behaviour {
public:
    float minTime = 0;
    float maxTime = 1;
    float destroyTime = 0;

    void Awake() override;
    void Start() override;
    void DestroySelf();
};

// Hands obj to the pool to be destroyed, or destroys it when the pool knows no template of its name.
void ReleaseEffectObject(engine::GameObject* obj);
