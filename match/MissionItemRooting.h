#pragma once
// A collected mission object flying from the board to its picture on the display: it first backs away
// from its target, then swings in; its landing lowers the count the display shows.
#include "core/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Curve.h"
#include "platform/render/Sprite.h"

namespace engine {
class Animator;
namespace ui {
class Image;
}
}  // namespace engine
class AnimationListener;

class MissionItemRooting : public engine::Behaviour {
public:
    engine::Ptr<engine::ui::Image> _mImage;
    engine::AnimationCurve _ItemRootingPosition_X, _ItemRootingPosition_Y;
    engine::AnimationCurve _ItemRootingScale;  // scene value: the scale over the flight's time
    engine::Vector2 _StartPosition, _EndPosition;  // scene positions
    engine::Ptr<AnimationListener> _listener;
    engine::Ptr<engine::Animator> animator;
    float _moveTime = 0.8f;
    bool _playSound = false;
    int _index = 0;

    void Awake() override;
    // The flight's type picks its animation: 0 "Normal" (at least 1 s), 1 "Oscillate", 2 "Picture".
    void StartAnim(const engine::Sprite* sprite, engine::Vector3 start, engine::Vector3 end, int index, int Type,
                   bool Sound, float MoveTime);
    // Called by the template's animations: the flight begins, and the landing is complete.
    void MovingStart();
    void MovingEnd();

private:
    engine::Routine Flight();
    void PlaceAt(engine::Vector2 scenePosition);
    bool landed_ = false;
};
