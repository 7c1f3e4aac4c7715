/*
 * Builds ready-made tweens for transforms, sprites, UI graphics and free values, and passes the
 * global controls to the current world's manager. The factories taking an object check that it is
 * alive, then give make a getter and a setter that pack the property into up to four floats.
 * Nothing is read or written here: the core calls both later, once it moves. The manager owns the
 * core, so a caller may drop the returned handle and the tween still plays.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"

namespace engine {
namespace {
using detail::TweenValues;

// components says how many of the four floats are interpolated; the rest keep what the getter
// returned. A duration of zero or less becomes 0, so the tween writes its end value on its first
// move and completes in that update. Without a target, kill and pause by target do not find it.
Tween make(const Object* target, int components, TweenValues to, float duration, std::function<TweenValues()> get,
           std::function<void(const TweenValues&)> set) {
    auto c = TweenManager::Current().Create(false);
    c->components = components;
    c->to = to;
    c->duration = duration > 0 ? duration : 0;
    c->getter = std::move(get);
    c->setter = std::move(set);
    if (target) detail::SetTarget(*c, target);
    return Tween(c);
}

// A tween on a missing object still returns a handle; it is killed at once and does nothing.
Tween missing(const char* what) {
    Debug::LogWarning("tween: ", what, " on a missing object");
    // A real core is created so callers can go on chaining settings. The settings skip a killed
    // core, so callbacks set afterwards are not stored and do not run.
    auto c = TweenManager::Current().Create(false);
    Tween t(c);
    c->Kill(false);
    return t;
}

TweenValues v3(Vector3 v) { return {v.x, v.y, v.z, 0}; }
Vector3 toV3(const TweenValues& v) { return {v[0], v[1], v[2]}; }
TweenValues col(Color c) { return {c.r, c.g, c.b, c.a}; }
Color toCol(const TweenValues& v) { return {v[0], v[1], v[2], v[3]}; }
}  // namespace

Tween Tweens::Move(Transform* t, Vector3 to, float d) {
    if (!IsAlive(t)) return missing("Move");
    // The lambdas hold the raw pointer. That relies on make registering the same object as target,
    // because the core tests its life token before calling either of them; giving the tween
    // another target with SetTarget breaks this link.
    return make(t, 3, v3(to), d, [t] { return v3(t->position()); }, [t](auto& v) { t->SetPosition(toV3(v)); });
}

Tween Tweens::LocalMove(Transform* t, Vector3 to, float d) {
    if (!IsAlive(t)) return missing("LocalMove");
    return make(t, 3, v3(to), d, [t] { return v3(t->localPosition()); }, [t](auto& v) { t->SetLocalPosition(toV3(v)); });
}

Tween Tweens::Scale(Transform* t, Vector3 to, float d) {
    if (!IsAlive(t)) return missing("Scale");
    return make(t, 3, v3(to), d, [t] { return v3(t->localScale()); }, [t](auto& v) { t->SetLocalScale(toV3(v)); });
}

Tween Tweens::Scale(Transform* t, float to, float d) { return Scale(t, Vector3{to, to, to}, d); }

Tween Tweens::Rotate(Transform* t, float deg, float d, RotateMode mode) {
    if (!IsAlive(t)) return missing("Rotate");
    Tween tw = make(t, 1, {deg, 0, 0, 0}, d, [t] { return TweenValues{t->rotation(), 0, 0, 0}; },
                    [t](auto& v) { t->SetRotation(v[0]); });
    // Read when the tween starts, so it can still be set after make. In other modes the angle runs
    // straight to deg, which allows more than one turn: 0 to 720 turns twice.
    tw.core()->shortestAngle = mode == RotateMode::Fast;
    return tw;
}

Tween Tweens::LocalRotate(Transform* t, float deg, float d, RotateMode mode) {
    if (!IsAlive(t)) return missing("LocalRotate");
    Tween tw = make(t, 1, {deg, 0, 0, 0}, d, [t] { return TweenValues{t->localRotation(), 0, 0, 0}; },
                    [t](auto& v) { t->SetLocalRotation(v[0]); });
    tw.core()->shortestAngle = mode == RotateMode::Fast;
    return tw;
}

Tween Tweens::Colour(SpriteRenderer* r, Color to, float d) {
    if (!IsAlive(r)) return missing("Colour");
    // Writes all four channels, alpha included. With a Fade running on the same object, whichever
    // updates later in the frame decides the alpha.
    return make(r, 4, col(to), d, [r] { return col(r->color); }, [r](auto& v) { r->color = toCol(v); });
}

Tween Tweens::Colour(ui::Graphic* g, Color to, float d) {
    if (!IsAlive(g)) return missing("Colour");
    return make(g, 4, col(to), d, [g] { return col(g->color); }, [g](auto& v) { g->color = toCol(v); });
}

Tween Tweens::Fade(SpriteRenderer* r, float a, float d) {
    if (!IsAlive(r)) return missing("Fade");
    // Touches alpha alone, so the other channels can be changed elsewhere while the fade runs.
    return make(r, 1, {a, 0, 0, 0}, d, [r] { return TweenValues{r->color.a, 0, 0, 0}; },
                [r](auto& v) { r->color.a = v[0]; });
}

Tween Tweens::Fade(ui::Graphic* g, float a, float d) {
    if (!IsAlive(g)) return missing("Fade");
    return make(g, 1, {a, 0, 0, 0}, d, [g] { return TweenValues{g->color.a, 0, 0, 0}; },
                [g](auto& v) { g->color.a = v[0]; });
}

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float d, const Object* target) {
    // An empty get starts from 0 and an empty set drops the value, so either may be left out. Pass
    // the object the functions use as target, or the tween keeps calling them after it is gone.
    return make(target, 1, {to, 0, 0, 0}, d, [get] { return TweenValues{get ? get() : 0.f, 0, 0, 0}; },
                [set](auto& v) {
                    if (set) set(v[0]);
                });
}

Tween Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float d,
                 const Object* target) {
    return make(target, 3, v3(to), d, [get] { return get ? v3(get()) : TweenValues{}; },
                [set](auto& v) {
                    if (set) set(toV3(v));
                });
}

Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float d, const Object* target) {
    return make(target, 4, col(to), d, [get] { return get ? col(get()) : TweenValues{}; },
                [set](auto& v) {
                    if (set) set(toCol(v));
                });
}

// The new sequence is already playing, but its first move comes with a manager update, which
// leaves the caller time to fill it before then.
Sequence Tweens::NewSequence() { return Sequence(TweenManager::Current().Create(true)); }

// These reach the current world's manager only; tweens in another world are not affected.
int Tweens::Kill(const Object* target, bool complete) { return TweenManager::Current().Kill(target, complete); }
int Tweens::Pause(const Object* target) { return TweenManager::Current().Pause(target); }
int Tweens::Play(const Object* target) { return TweenManager::Current().Play(target); }
int Tweens::KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }
int Tweens::PauseAll() { return TweenManager::Current().PauseAll(); }
int Tweens::PlayAll() { return TweenManager::Current().PlayAll(); }
void Tweens::SetTweensCapacity(int tweens, int sequences) { TweenManager::Current().SetCapacity(tweens, sequences); }
// Applies to tweens created from now on, since each core takes its curve at creation.
void Tweens::SetDefaultEase(Ease ease) { TweenManager::Current().defaultEase = ease; }

}  // namespace engine
