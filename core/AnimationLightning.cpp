/*
 * Animates a two-point line in the XY plane, one step per frame. StartLightningAnimation resets
 * both points and starts Run, which moves point 1 and later point 0 through Advance.
 */
#include "core/AnimationLightning.h"

#include "platform/core/Time.h"

void AnimationLightning::Awake() {
    if (!mLineRenderer) mLineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
    RegisterOperation("StartLightningAnimation", [this] { StartLightningAnimation(); });
}

void AnimationLightning::StartLightningAnimation() {
    if (!mLineRenderer) return;
    mLineRenderer->SetPositionCount(2);
    mLineRenderer->SetPosition(0, mStartPosition);
    mLineRenderer->SetPosition(1, mStartPosition);
    // An earlier run is stopped first, or two coroutines would move the same points.
    StopAllCoroutines();
    StartCoroutine(Run());
}

bool AnimationLightning::Advance(int point, float step) {
    const engine::Vector3 at = mLineRenderer->GetPosition(point);
    const engine::Vector2 flat = engine::Vector2(mEndPosition) - engine::Vector2(at);
    // Landing exactly on the end avoids overshoot and lets Run's equality test succeed. At Speed
    // 10 and a 0.02 s frame the step is 0.2, so a point 0.15 away lands. Each point keeps its own
    // z.
    if (flat.magnitude() <= step) {
        mLineRenderer->SetPosition(point, {mEndPosition.x, mEndPosition.y, at.z});
        return true;
    }
    const engine::Vector2 next = engine::Vector2(at) + flat.normalized() * step;
    mLineRenderer->SetPosition(point, {next.x, next.y, at.z});
    return false;
}

engine::Routine AnimationLightning::Run() {
    co_await engine::WaitForEndOfFrame();
    float elapsed = 0;
    bool headArrived = false;
    // Lasts the full ParticleEndTime even when the head arrives early, which delays the tail.
    while (elapsed < ParticleEndTime && mLineRenderer) {
        const float dt = engine::Time::deltaTime();
        if (!headArrived && Advance(1, Speed * dt)) {
            headArrived = true;
            if (Particle) {
                Particle->transform()->SetLocalPosition(mEndPosition);
                Particle->SetActive(true);
            }
        }
        elapsed += dt;
        co_await engine::WaitForEndOfFrame();
    }
    while (mLineRenderer && !(engine::Vector2(mLineRenderer->GetPosition(0)) == engine::Vector2(mEndPosition))) {
        Advance(0, Speed * engine::Time::deltaTime());
        co_await engine::WaitForEndOfFrame();
    }
    if (Particle) Particle->SetActive(false);
    gameObject()->SetActive(false);
}
