#pragma once
// One coin of a reward's coin burst: it wobbles a little before it settles.
#include "platform/core/Behaviour.h"
#include "platform/math/Curve.h"

class CoinMoveController : public engine::Behaviour {
public:
    static constexpr float kKeyGap = 0.15f;
    static constexpr int kWobbleKeys = 4;

    engine::AnimationCurve _curve_rotation;  // degrees over seconds

    void StartCurved();

private:
    engine::Routine GetCoinRotate();
};
