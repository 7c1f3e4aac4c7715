#include "match/CameraWork.h"

#include "platform/core/Time.h"

float CameraWork::OrthographicSizeFor(float aspect) {
    if (aspect <= 0.f) return kReferenceSize;
    return aspect >= kReferenceAspect ? kReferenceSize : kReferenceAspect / aspect * kReferenceSize;
}

engine::Transform* CameraWork::Target() const { return cameraTransform ? cameraTransform.get() : transform(); }

void CameraWork::Start() {}

void CameraWork::Move(float x, float y, float duration) {
    IsMoving = true;
    StopCoroutine(move);
    if (!gameObject()->activeInHierarchy()) {
        Target()->SetPosition({x, y, -10.f});
        IsMoving = false;
        SwitchMatchToPopLogic();
        return;
    }
    move = StartCoroutine(MoveRoutine(x, y, duration));
}

engine::Routine CameraWork::MoveRoutine(float x, float y, float duration) {
    engine::Transform* t = Target();
    const engine::Vector3 from = t->position();
    const engine::Vector3 to{x, y, -10.f};
    for (float elapsed = 0; elapsed < duration;) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        const float k = duration > 0 ? elapsed / duration : 1.f;
        const float eased = 1.f - (1.f - k) * (1.f - k);
        t->SetPosition(engine::Vector3::Lerp(from, to, eased));
    }
    t->SetPosition(to);
    IsMoving = false;
    SwitchMatchToPopLogic();
}

void CameraWork::SetPosition(float x, float y) { Target()->SetPosition({x, y, 0.f}); }
