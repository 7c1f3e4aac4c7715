// The block's slides, fades and landing bounce on the tweening library, and its animator.
#include "blocks/GameBlock.h"
#include "platform/anim/Animator.h"
#include "platform/tween/Tweens.h"

// Joining puts the fade at the same start as the move, and done is appended behind both, so it
// runs once the longer of the two has ended. A fadeInTime of 0 or less, or a block without a
// renderer, leaves just the move.
void GameBlock::PlaySlide(engine::Vector3 to, float duration, engine::Ease ease, std::function<void()> done,
                          float fadeInTime) {
    engine::Sequence slide = engine::Tweens::NewSequence();
    slide.Append(engine::Tweens::LocalMove(transform(), to, duration).SetEase(ease));
    if (fadeInTime > 0 && blockRenderer) slide.Join(engine::Tweens::Fade(blockRenderer.get(), 1.f, fadeInTime));
    if (done) slide.AppendCallback(std::move(done));
    slide.SetTarget(transform());
}

void GameBlock::PlayFade(float alpha, float duration, std::function<void()> done) {
    // With nothing to fade, done still runs, at once and before PlayFade returns, so a caller that
    // waits for it goes on.
    if (!blockRenderer) {
        if (done) done();
        return;
    }
    engine::Tween fade = engine::Tweens::Fade(blockRenderer.get(), alpha, duration);
    if (done) fade.OnComplete(std::move(done));
}

void GameBlock::PlayBounce(engine::Vector3 landing, engine::Vector3 offset) {
    // A bounce still under way is left to finish, so repeated calls do not stack moves on the same
    // transform.
    if (dropSequence.IsActive()) return;
    dropSequence = engine::Tweens::NewSequence();
    // The block goes out to landing + offset in 0.3 s and back in 0.2 s, so it ends exactly on
    // landing after 0.5 s.
    dropSequence.Append(engine::Tweens::LocalMove(transform(), landing + offset, 0.3f));
    dropSequence.Append(engine::Tweens::LocalMove(transform(), landing, 0.2f));
    dropSequence.SetEase(engine::Ease::OutQuart).SetTarget(transform());
}

void GameBlock::StopBounce() {
    dropSequence.Kill();
    dropSequence = {};
}

void GameBlock::StopMotion() {
    StopBounce();
    // A block that leaves its motion never comes back to it: the tweens go, rather than wait paused.
    engine::Tweens::Kill(gameObject());
}

void GameBlock::SetAlpha(float alpha) {
    if (blockRenderer) blockRenderer->color.a = alpha;
}

void GameBlock::SetColliderEnabled(bool value) {
    if (collider) collider->enabled = value;
}

// Hands back the pointer it was given, so callers wake the animator and test it for null in one
// condition.
engine::Animator* GameBlock::WakeAnimator(engine::Animator* a) {
    if (a && !a->enabled()) a->SetEnabled(true);
    return a;
}

void GameBlock::SetAnimTrigger(std::string_view animTrigger) {
    if (WakeAnimator(animator.get())) animator->SetTrigger(animTrigger);
}

void GameBlock::SetAnimBool(std::string_view animBool, bool type) {
    if (WakeAnimator(animator.get())) animator->SetBool(animBool, type);
}
