#pragma once
// The camera as the board drives it between screens; the match's camera implements it.
#include "platform/core/Behaviour.h"

class BoardCamera : public engine::Behaviour {
public:
    // Tweens to the point; the camera's owner learns when it arrives.
    virtual void Move(float x, float y, float duration) = 0;
    // At once.
    virtual void SetPosition(float x, float y) = 0;
    // True while a move of this camera runs.
    virtual bool Moving() const = 0;
};
