#include <algorithm>
#include <cmath>

#include "blocks/GameBlock.h"
#include "platform/core/Time.h"

namespace {

float OutQuart(float t) { return 1.f - std::pow(1.f - t, 4.f); }

engine::Routine SlideRoutine(engine::Transform* self, engine::Vector3 to, float duration, std::function<void()> done) {
    const engine::Vector3 from = self->localPosition();
    for (float t = 0; t < duration;) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        self->SetLocalPosition(engine::Vector3::Lerp(from, to, duration > 0 ? t / duration : 1.f));
    }
    self->SetLocalPosition(to);
    if (done) done();
}

engine::Routine FadeRoutine(engine::SpriteRenderer* renderer, engine::Ptr<engine::SpriteRenderer> keep, float alpha,
                            float duration, std::function<void()> done) {
    const float from = renderer ? renderer->color.a : alpha;
    for (float t = 0; t < duration;) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        if (keep) keep->color.a = from + (alpha - from) * std::min(1.f, duration > 0 ? t / duration : 1.f);
    }
    if (keep) keep->color.a = alpha;
    if (done) done();
}

// Out to the landing position plus the offset in 0.3 s and back in 0.2 s, the whole eased out.
engine::Routine BounceRoutine(engine::Transform* self, engine::Vector3 landing, engine::Vector3 offset) {
    constexpr float kOut = 0.3f, kBack = 0.2f;
    for (float t = 0; t < kOut + kBack;) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        const float s = OutQuart(std::min(1.f, t / (kOut + kBack))) * (kOut + kBack);
        const float k = s < kOut ? s / kOut : 1.f - (s - kOut) / kBack;
        self->SetLocalPosition(landing + offset * k);
    }
    self->SetLocalPosition(landing);
}

}  // namespace

void GameBlock::PlaySlide(engine::Vector3 to, float duration, std::function<void()> done, float fadeInTime) {
    if (!gameObject()->activeInHierarchy()) {
        transform()->SetLocalPosition(to);
        if (fadeInTime > 0) SetAlpha(1.f);
        if (done) done();
        return;
    }
    std::erase_if(motions, [](const engine::RoutineHandle& h) { return h.done(); });
    motions.push_back(StartCoroutine(SlideRoutine(transform(), to, duration, std::move(done))));
    if (fadeInTime > 0) PlayFade(1.f, fadeInTime, nullptr);
}

void GameBlock::PlayFade(float alpha, float duration, std::function<void()> done) {
    if (!gameObject()->activeInHierarchy()) {
        SetAlpha(alpha);
        if (done) done();
        return;
    }
    engine::SpriteRenderer* r = blockRenderer.get();
    std::erase_if(motions, [](const engine::RoutineHandle& h) { return h.done(); });
    motions.push_back(StartCoroutine(FadeRoutine(r, blockRenderer, alpha, duration, std::move(done))));
}

void GameBlock::PlayBounce(engine::Vector3 landing, engine::Vector3 offset) {
    if (!dropSequence.done() || !gameObject()->activeInHierarchy()) return;
    dropSequence = StartCoroutine(BounceRoutine(transform(), landing, offset));
}

void GameBlock::StopBounce() {
    StopCoroutine(dropSequence);
    dropSequence = {};
}

void GameBlock::StopMotion() {
    StopBounce();
    for (auto& m : motions) StopCoroutine(m);
    motions.clear();
}

void GameBlock::SetAlpha(float alpha) {
    if (blockRenderer) blockRenderer->color.a = alpha;
}

void GameBlock::SetColliderEnabled(bool value) {
    (void)value;
}

void GameBlock::SetAnimTrigger(std::string_view animTrigger) { (void)animTrigger; }

void GameBlock::SetAnimBool(std::string_view animBool, bool type) { (void)animBool, (void)type; }
