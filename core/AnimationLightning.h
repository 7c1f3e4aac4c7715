#pragma once
// A small line effect of the tutorial: the line's head runs from its start to its end, a particle shows
// there, then its tail follows and the effect switches itself off.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"

class GameTile;

class AnimationLightning : public engine::Behaviour {
public:
    engine::Ptr<engine::LineRenderer> mLineRenderer;  // taken from its own object when it wakes
    engine::Vector3 mStartPosition, mEndPosition;     // set in the scene
    float ParticleEndTime = 0.5f;
    float Speed = 10.f;
    engine::Ptr<engine::GameObject> Particle;
    engine::Ptr<GameTile> _tile;  // no operation uses it

    void Awake() override;
    void StartLightningAnimation();

private:
    engine::Routine Run();
    // Moves one line point towards the end by one step; true once it is there.
    bool Advance(int point, float step);
};
