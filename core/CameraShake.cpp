/*
 * Jolts an object around a remembered rest position, by a random offset that tends to shrink frame
 * by frame, and then sets it back.
 */
#include "core/CameraShake.h"

#include "platform/core/Time.h"
#include "platform/math/Random.h"

void CameraShake::Start() {
    if (ShakingObj) _defalutPosition = ShakingObj->transform()->localPosition();
}

void CameraShake::SetObject(engine::GameObject* obj) {
    ShakingObj = obj;
    if (obj) _defalutPosition = obj->transform()->localPosition();
}

void CameraShake::PutBack() {
    if (!ShakingObj) return;
    engine::Vector3 p = ShakingObj->transform()->localPosition();
    // Only x and y are restored; z keeps its current value.
    ShakingObj->transform()->SetLocalPosition({_defalutPosition.x, _defalutPosition.y, p.z});
}

void CameraShake::Shaking(float time, float strong) {
    // The old routine is stopped first and its last offset undone, so the new shake starts from
    // rest.
    StopCoroutine(shake);
    PutBack();
    shake = StartCoroutine(Shake(time, strong));
}

engine::Routine CameraShake::Shake(float time, float strong) {
    co_await engine::WaitForEndOfFrame();
    if (!ShakingObj) {
        co_await engine::NextFrame();
        if (!ShakingObj) co_return;
    }
    float elapsed = 0;
    float strength = strong;
    while (elapsed < time) {
        elapsed += engine::Time::deltaTime();
        // Undoing the previous offset keeps the jolts from adding up.
        PutBack();
        _rangeX = engine::Random::Range(-strength, strength);
        _rangeY = engine::Random::Range(-strength, strength);
        if (ShakingObj) ShakingObj->transform()->Translate({_rangeX, _rangeY, 0});
        co_await engine::WaitForEndOfFrame();
        // The decay goes by frames, not seconds: 1, 0.9, 0.81.
        strength *= 0.9f;
    }
    PutBack();
}
