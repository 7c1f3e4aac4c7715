/*
 * Flies the object to a target along one eased curve per axis, then runs a callback. StartAnim
 * puts the inputs in fields before it starts the Flight coroutine, which reads them from there.
 */
#include "blocks/Moving.h"

#include "core/SoundManager.h"
#include "platform/core/Time.h"

void Moving::StartAnim(engine::Vector3 startPosition, engine::Transform* endTransform, std::function<void()> action,
                       float _MovingTime) {
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->RemainMoveFireworkShoot);
    _StartPosition = startPosition;
    _EndTransform = endTransform;
    MoveTime = _MovingTime;
    endAction = std::move(action);
    StartCoroutine(Flight());
}

engine::Routine Moving::Flight() {
    const engine::Vector3 end = _EndTransform ? _EndTransform->position() : _StartPosition;
    _MoveningPosition_X = engine::AnimationCurve::EaseInOut(0, _StartPosition.x, MoveTime, end.x);
    _MoveningPosition_Y = engine::AnimationCurve::EaseInOut(0, _StartPosition.y, MoveTime, end.y);
    transform()->SetPosition({_StartPosition.x, _StartPosition.y, 0});
    // With a MoveTime of 0 the loop is skipped and the object goes straight to the end.
    for (float elapsed = 0; elapsed < MoveTime;) {
        elapsed += engine::Time::deltaTime();
        transform()->SetPosition({_MoveningPosition_X.Evaluate(elapsed), _MoveningPosition_Y.Evaluate(elapsed), 0});
        co_await engine::WaitForEndOfFrame();
    }
    // The curves aim at where the target stood at the start, so its position is read again to land
    // on it.
    const engine::Vector3 at = _EndTransform ? _EndTransform->position() : end;
    transform()->SetPosition({at.x, at.y, 0});
    co_await engine::WaitForEndOfFrame();
    if (auto action = std::move(endAction)) action();
}
