/*
 * Moves the trails and halves of the colour-bomb effects with coroutines. Rainbow::ActiveLightning
 * takes a trail from the pool, places it and sends it off; the trail flies, shows its particle on
 * arrival and goes back to the pool when its time is up. The double effect slides two parts to
 * their midpoint and then triggers the animator. In both, positions must be set before the
 * coroutine starts, since it works from them.
 */
#include "blocks/lightning/RainbowHooks.h"

#include <algorithm>

#include "board/GameTile.h"
#include "blocks/AnimEventListener.h"
#include "core/DynamicObjectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/RectTransform.h"

void NormalRainbowControll::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (auto* listener = animator.gameObject()->GetComponent<AnimEventListener>()) listener->BoardShaking(0.5f, 0.05f);
}

// ---- LightningAnimScript ----

void LightningAnimScript::Awake() {
    // A renderer already set is kept; the lookup only fills a gap.
    if (!mLineRenderer) mLineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
}

void LightningAnimScript::SetStartPosition(engine::Vector2 value) {
    transform()->SetLocalPosition({value.x, value.y, 0});
    // A reused trail starts afresh, not with a streak from where its last flight ended.
    if (auto* trail = gameObject()->GetComponent<engine::TrailRenderer>()) trail->Clear();
}

// Starts the flight at once, so SetStartPosition has to come first. Both positions are local to
// the trail's parent.
void LightningAnimScript::SetEndPosition(engine::Vector2 value) {
    mEndPosition = {value.x, value.y, 0};
    LineStart();
}

void LightningAnimScript::SetEndPosition_Tutorial(engine::Vector2 value) {
    mEndPosition = {value.x, value.y, 0};
    // The tutorial flight is the same, but at its end the trail is only switched off and does not
    // go back to the pool.
    StartCoroutine(RendererMove(true));
}

void LightningAnimScript::Setting(GameTile* tile) { _tile = tile; }

void LightningAnimScript::LineStart() { StartCoroutine(RendererMove(false)); }

engine::Routine LightningAnimScript::RendererMove(bool tutorial) {
    co_await engine::WaitForEndOfFrame();
    float elapsed = 0;
    // The trail renderer's own time sets how long the coroutine runs, whatever the distance. At
    // speed 12 a time of 0.5 s covers 6 units, and a target further away is not reached. With
    // neither a trail renderer nor a time set, the loop is skipped.
    if (auto* trail = gameObject()->GetComponent<engine::TrailRenderer>()) ParticleEndTime = trail->time;
    while (elapsed < ParticleEndTime) {
        const float dt = engine::Time::deltaTime();
        const engine::Vector3 at = transform()->localPosition();
        // Compares the way left with this frame's step, 0.24 units at speed 12 and 0.02 s. When
        // the step would reach the end, the trail is put exactly there and the particle shows;
        // later passes simply repeat that until the time is up.
        if (engine::Vector3::Distance(at, mEndPosition) > Speed * dt) {
            transform()->SetLocalPosition(engine::Vector3::MoveTowards(at, mEndPosition, Speed * dt));
        } else {
            transform()->SetLocalPosition(mEndPosition);
            if (Particle) Particle->SetActive(true);
        }
        elapsed += dt;
        co_await engine::WaitForEndOfFrame();
    }
    if (tutorial) {
        gameObject()->SetActive(false);
        if (Particle) Particle->SetActive(false);
        co_return;
    }
    // Trails are taken from the pool with reuse: one that went back without this component would never fly
    // again, and one left standing would pile up, so the trail goes back whole.
    if (Particle) Particle->SetActive(false);
    auto* pool = DynamicObjectPool::GetInstance();
    if (!pool || !pool->PoolObject(gameObject(), true)) engine::Destroy(this);
}

// ---- Rainbow ----

void Rainbow::ActiveLightning(engine::Vector2 endPosition, GameTile* tile) {
    auto* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* line = pool ? pool->GetObjectForType("RainbowLine", true) : nullptr;
    auto* trail = line ? line->GetComponent<LightningAnimScript>() : nullptr;
    // With no pool, no pooled object or no trail component on it, no bolt is sent.
    if (!trail) return;
    const engine::Vector3 own = transform()->localPosition();
    trail->SetStartPosition(_rectTransform ? _rectTransform->anchoredPosition() : engine::Vector2{own.x, own.y});
    // Set before SetEndPosition, which launches the trail.
    trail->_tile = tile;
    trail->SetEndPosition(endPosition);
}

void Rainbow::EndRainbow() {
    if (_animator) _animator->SetTrigger("End");
}

// ---- DoubleRainbowControll ----

void DoubleRainbowControll::StartAnimation(engine::Transform* transform_0, engine::Transform* transform_1, float time) {
    if (!transform_0 || !transform_1) return;
    if (rainbowPart_0) rainbowPart_0->SetActive(true);
    if (rainbowPart_1) rainbowPart_1->SetActive(false);
    // The positions are read once, so the parts keep their course even if the two transforms move
    // or go away afterwards.
    const engine::Vector2 a = transform_0->position(), b = transform_1->position();
    // Must be known before Meet starts, as both halves steer for it.
    midPosition = engine::Vector2::Lerp(a, b, 0.5f);
    if (rainbowPart_0) rainbowPart_0->transform()->SetPosition({a.x, a.y, 0});
    if (rainbowPart_1) rainbowPart_1->transform()->SetPosition({b.x, b.y, 0});
    moveTime = time;
    StartCoroutine(Meet(a, b));
}

engine::Routine DoubleRainbowControll::Meet(engine::Vector2 from0, engine::Vector2 from1) {
    float elapsed = 0;
    while (elapsed < moveTime) {
        elapsed += engine::Time::deltaTime();
        // Ease in and out: a two-key curve with flat tangents.
        const float t = moveTime > 0 ? std::min(1.f, elapsed / moveTime) : 1.f;
        // Slow at both ends and fastest in the middle: t of 0.25 gives about 0.16, 0.5 gives 0.5
        // and 0.75 gives about 0.84.
        const float eased = t * t * (3 - 2 * t);
        const engine::Vector2 p0 = engine::Vector2::Lerp(from0, midPosition, eased);
        const engine::Vector2 p1 = engine::Vector2::Lerp(from1, midPosition, eased);
        if (rainbowPart_0) rainbowPart_0->transform()->SetPosition({p0.x, p0.y, 0});
        if (rainbowPart_1) rainbowPart_1->transform()->SetPosition({p1.x, p1.y, 0});
        co_await engine::NextFrame();
    }
    // Fires only after the slide. With a time of 0 the loop is skipped and the parts stay where
    // they were placed.
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger("Start");
}
