/*
 * Fits the camera's size to the screen once at start, then moves the camera by tween or at once. A
 * finished tween clears the moving flags and hands the match to PopLogic; Stop clears them without
 * that step. The second class copies the main camera's position and size to its own every frame.
 */
#include "match/CameraWork.h"

#include "match/states/LogicManager.h"
#include "match/states/PopLogic.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"

float CameraWork::OrthographicSizeFor(float aspect) {
    if (aspect <= 0.f) return kReferenceSize;
    // Narrower screens get a larger size to keep the same width: aspect 0.5 gives about 7.5, while
    // 0.75 keeps 6.67.
    return aspect >= kReferenceAspect ? kReferenceSize : kReferenceAspect / aspect * kReferenceSize;
}

engine::Transform* CameraWork::Target() const { return cameraTransform ? cameraTransform.get() : transform(); }

void CameraWork::Start() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    const int height = engine::Screen::height();
    if (camera && height > 0) camera->orthographicSize = OrthographicSizeFor(float(engine::Screen::width()) / float(height));
}

void CameraWork::Move(float x, float y, float duration) {
    // The static flag tells the whole match; the member records that this camera set it, which
    // OnDestroy checks.
    IsMoving = true;
    moving = true;
    move.Kill();
    move = engine::Tweens::Move(Target(), {x, y, -10.f}, duration).OnComplete([this] {
        IsMoving = false;
        moving = false;
        SwitchMatchToPopLogic();
    });
}

void CameraWork::OnDestroy() {
    // The flag outlives the scene: a camera that goes mid-move must not leave the next scene waiting.
    if (moving) IsMoving = false;
}

void CameraWork::Stop() {
    move.Kill();
    moving = false;
    IsMoving = false;
}

void CameraWork::SwitchMatchToPopLogic() { LogicManager::Switch<PopLogic>(); }

void CameraWork::SetPosition(float x, float y) { Target()->SetPosition({x, y, 0.f}); }

void UI_CameraMovning::Update() {
    engine::Transform* main = _MainCamera_Transform.get();
    if (!main) return;
    transform()->SetPosition(main->position());
    auto* mine = gameObject()->GetComponent<engine::Camera>();
    auto* theirs = main->gameObject()->GetComponent<engine::Camera>();
    if (mine && theirs) mine->orthographicSize = theirs->orthographicSize;
}
