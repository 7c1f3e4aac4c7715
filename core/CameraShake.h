#pragma once
// Shakes the board object for bomb effects, always ending at its rest position.
#include "core/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

class CameraShake : public Singleton<CameraShake> {
public:
    engine::Ptr<engine::GameObject> ShakingObj;  // set in the scene

    // Stops a running shake and starts a new one from full strength.
    void Shaking(float time, float strong);

    // The object to shake; its current position becomes the rest position.
    void SetObject(engine::GameObject* obj);
    // Raise the stored time or strength when the given value is larger.
    void SetTime(float time) { _time = time > _time ? time : _time; }
    void SetStrong(float strong) { _strong = strong > _strong ? strong : _strong; }

    void Start() override;
    engine::Vector2 RestPosition() const { return _defalutPosition; }
    bool IsShaking() const { return !shake.done(); }

private:
    engine::Routine Shake(float time, float strong);
    void PutBack();

    engine::Vector2 _defalutPosition;
    float _time = 0, _strong = 0;
    float _rangeX = 0, _rangeY = 0;
    engine::RoutineHandle shake;
};
