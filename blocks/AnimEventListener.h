#pragma once
// The operations that the visual templates' animations call as animation events.
#include "platform/core/Behaviour.h"

class AnimEventListener : public engine::Behaviour {
public:
    void Awake() override;
    void OnDisable() override { ReleaseGate(); }
    void OnDestroy() override { ReleaseGate(); }

    void StartAnim() {}
    void EndAnim() { ReleaseGate(); }
    void BoardShaking(float Time, float Strong);
    void RocketPop() { BoardShaking(0.15f, 0.1f); }
    void BigBombPop();
    void BigRainPop();
    void SetActiveFalse();
    void ShineItem() {}

    // Set by the animation manager when this visual raised the animation gate.
    void HoldGate() { holdsGate = true; }
    bool HoldsGate() const { return holdsGate; }

private:
    void ReleaseGate();
    bool holdsGate = false;
};
