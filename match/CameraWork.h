#pragma once
// Sizes the main camera to the device so a nine-by-nine screen fits, and moves it between screens.
#include "board/BoardCamera.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

class CameraWork : public BoardCamera {
public:
    static inline bool IsMoving = false;
    static constexpr float kReferenceAspect = 0.5622189f;
    static constexpr float kReferenceSize = 6.67f;

    engine::Ptr<engine::Transform> cameraTransform;  // set in the scene

    // The orthographic size that keeps the board's width visible at this width / height.
    static float OrthographicSizeFor(float aspect);

    void Start() override;
    void OnDestroy() override;
    // Tweens to (x, y, -10); when done, the match pops what the new screen holds.
    void Move(float x, float y, float duration) override;
    // At once, depth 0.
    void SetPosition(float x, float y) override;
    bool Moving() const override { return moving; }
    // Ends a move at once, without handing the match on: the editor's test play stopped mid-move.
    void Stop();

private:
    // Hands the match to a new pop state once a move ends.
    void SwitchMatchToPopLogic();
    engine::Transform* Target() const;
    engine::Tween move;
    bool moving = false;  // a move of this camera is under way
};

// Keeps a second camera (the one that draws the interface above the board) on the main camera.
class UI_CameraMovning : public engine::Behaviour {
public:
    engine::Ptr<engine::Transform> _MainCamera_Transform;  // set in the scene
    void Update() override;
};
