#pragma once
// One bolt of a colour bomb: it grows from the bomb to its target, changes the target when it arrives,
// thins out and reports its end to the bomb. Both ends follow their blocks while it lives.
#include <string>

#include "core/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"

class GameBlock;

class LightningLine : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ptr<engine::LineRenderer> mLineRenderer;
    engine::Ptr<engine::LineRenderer> mLineRenderer_Child;
    std::string rainbowParticle;  // template of the hit particle

    engine::Vector2 mStartPosition, mEndPosition;
    float moveTime = 0.4f;
    engine::Ptr<engine::Transform> mStartTransform, mTargetTransform;
    // Handles that die when either block goes back to the pool.
    engine::Ptr<GameBlock> bossBlock, targetBlock;
    EID changeID = EID::NORMAL;

    void SetBossBlock(GameBlock* bBlock, GameBlock* tBlock, EID id);
    void RendererSetting(engine::Transform* StartTransform, engine::Transform* EndTransform, float MoveTime);

    void Update() override;

private:
    engine::Routine RendererMoves();
    void RefreshEnds();
    void SetPoints(engine::Vector2 tip);
};

// The frame of a colour bomb's bolts: plays the blast sound, scrolls the bolts' texture and follows the
// bomb.
class LineRendererManager : public engine::Behaviour {
public:
    float DelayTime = 0.07f;
    std::vector<std::shared_ptr<engine::Material>> LightningMat;  // set in the template
    engine::Ptr<engine::Transform> ParentsTransform;

    void SetParentsTransform(engine::Transform* parent) { ParentsTransform = parent; }
    // Destroys every child but the first and resets the scrolled textures.
    void DestroyChild();

    void Start() override;
    void Update() override;
    void OnDestroy() override { ResetOffsets(); }

private:
    engine::Routine ChangeOffSet();
    void ResetOffsets();
};
