#pragma once
// Carries a bonus missile from the moves display to its block on an ease-in, ease-out path.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Curve.h"

class Moving : public engine::Behaviour {
public:
    bool IsMoving = false;
    engine::AnimationCurve _MoveningPosition_X, _MoveningPosition_Y;
    engine::Vector3 _StartPosition;
    engine::Ptr<engine::Transform> _EndTransform;
    float MoveTime = 0.4f;
    std::function<void()> endAction;

    // The start is a scene position (the display's element under it); the end follows its transform.
    void StartAnim(engine::Vector3 startPosition, engine::Transform* endTransform, std::function<void()> action,
                   float _MovingTime);

private:
    engine::Routine Flight();
};
