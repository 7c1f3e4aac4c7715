/*
 * Draws the bolts of a colour bomb and times what happens when they land. For a bolt, SetBossBlock
 * names the two blocks and RendererSetting starts the RendererMoves coroutine, which grows the
 * line, changes the target, thins the line out and reports to the boss block. Update refreshes the
 * end positions that the coroutine reads. The manager scrolls the texture and keeps the group of
 * bolts on its parent.
 */
#include "blocks/lightning/LightningLine.h"

#include "blocks/GameBlock.h"
#include "core/DynamicObjectPool.h"
#include "core/SoundManager.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"

namespace {

constexpr float kThinning = 0.05f;
constexpr float kGradientShift = 0.1f;

engine::Vector3 Flat(engine::Vector2 p) { return {p.x, p.y, 0}; }

}  // namespace

// ---- LightningLine ----

void LightningLine::SetBossBlock(GameBlock* bBlock, GameBlock* tBlock, EID id) {
    bossBlock = bBlock;
    targetBlock = tBlock;
    changeID = id;
}

void LightningLine::RendererSetting(engine::Transform* StartTransform, engine::Transform* EndTransform,
                                    float MoveTime) {
    mStartTransform = StartTransform;
    mTargetTransform = EndTransform;
    moveTime = MoveTime;
    // Read before the points are set, so that the bolt starts with no length at its source and not
    // at an old position.
    RefreshEnds();
    SetPoints(mStartPosition);
    StartCoroutine(RendererMoves());
}

// When a transform is gone its last known position stays, so the bolt can still finish its course.
void LightningLine::RefreshEnds() {
    if (engine::Transform* s = mStartTransform.get()) mStartPosition = s->position();
    if (engine::Transform* t = mTargetTransform.get()) mEndPosition = t->position();
}

void LightningLine::SetPoints(engine::Vector2 tip) {
    for (engine::LineRenderer* line : {mLineRenderer.get(), mLineRenderer_Child.get()}) {
        if (!line) continue;
        line->SetPositionCount(2);
        line->SetPosition(0, Flat(mStartPosition));
        line->SetPosition(1, Flat(tip));
    }
}

void LightningLine::Update() {
    if (engine::LineRenderer* line = mLineRenderer.get()) {
        // The colours run along the bolt.
        std::vector<engine::GradientColorKey> keys = line->colorGradient.colorKeys();
        for (auto& k : keys) {
            k.time -= kGradientShift;
            // Wraps a key round to the far end: 0.05 becomes -0.05 and then 0.95.
            if (k.time < 0) k.time += 1;
        }
        line->colorGradient.SetKeys(std::move(keys), line->colorGradient.alphaKeys());
    }
    RefreshEnds();
}

engine::Routine LightningLine::RendererMoves() {
    co_await engine::WaitForEndOfFrame();
    float elapsed = 0;
    while (elapsed < moveTime) {
        elapsed += engine::Time::deltaTime();
        const float t = moveTime > 0 ? std::min(1.f, elapsed / moveTime) : 1.f;
        // Worked out from the present ends on each pass, so the tip keeps heading for a target
        // that moves. A moveTime of 0 skips the loop and the bolt lands at once.
        SetPoints(mStartPosition + (mEndPosition - mStartPosition) * t);
        co_await engine::WaitForEndOfFrame();
    }
    // The target may have gone during the flight; the effect and the report to the boss still
    // follow.
    if (GameBlock* target = targetBlock.get()) target->SetIDWhenActiveRainbow(changeID);
    if (auto* pool = DynamicObjectPool::GetInstance(); pool && !rainbowParticle.empty())
        if (engine::GameObject* hit = pool->GetObjectForType(rainbowParticle, false))
            hit->transform()->SetPosition(Flat(mEndPosition));

    engine::LineRenderer* line = mLineRenderer.get();
    // Thins by 0.05 a frame, so a width of 0.2 lasts about four passes. Without a main renderer
    // the loop is skipped, but the boss still gets its report.
    while (line) {
        SetPoints(mEndPosition);
        const float width = line->endWidth - kThinning;
        // Both ends take the width of the far end, so a tapered bolt becomes even on the first
        // pass.
        line->startWidth = line->endWidth = width;
        if (engine::LineRenderer* child = mLineRenderer_Child.get()) {
            child->startWidth = width;
            child->endWidth -= kThinning;
        }
        if (line->endWidth <= 0) break;
        co_await engine::WaitForEndOfFrame();
    }
    co_await engine::WaitForEndOfFrame();  // the report comes in the frame after
    if (GameBlock* boss = bossBlock.get()) boss->SetEndLightning();
    gameObject()->SetActive(false);
}

// ---- LineRendererManager ----

void LineRendererManager::Start() {
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->BombRainbow);
    StartCoroutine(ChangeOffSet());
}

void LineRendererManager::Update() {
    if (engine::Transform* parent = ParentsTransform.get()) transform()->SetPosition(parent->position());
}

engine::Routine LineRendererManager::ChangeOffSet() {
    while (true) {
        for (const auto& mat : LightningMat) {
            if (!mat) continue;
            engine::Vector2 offset = mat->GetTextureOffset("_MainTex");
            // From 0 the offset climbs to 0.835 in five steps; the sixth would give 1.002 and goes
            // back to 0, so the pattern repeats every six steps.
            offset.y += 0.167f;
            if (offset.y >= 1) offset.y = 0;
            mat->SetTextureOffset("_MainTex", offset);
        }
        co_await engine::WaitForSeconds(DelayTime);
    }
}

void LineRendererManager::ResetOffsets() {
    // The materials are shared, so an offset left behind would show in whatever else uses them.
    for (const auto& mat : LightningMat)
        if (mat) mat->SetTextureOffset("_MainTex", {0, 0});
}

void LineRendererManager::DestroyChild() {
    engine::Transform* self = transform();
    // Runs from the last child down to index 1, so removing one does not shift those still to
    // come. With one child or none, nothing is destroyed.
    for (int i = self->childCount() - 1; i >= 1; --i) engine::Destroy(self->GetChild(i)->gameObject());
    ResetOffsets();
}
