#pragma once
// The smaller pieces of the colour-bomb effects: the hook that shakes the board when a colour-bomb state
// begins, the interface rainbow that sends trails, the trail itself, and the two-part effect that meets in
// the middle.
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "platform/render/LineRenderer.h"

class GameTile;
namespace engine {
class Animator;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

// On entering its state: a board shake of 0.5 s at strength 0.05 through the animated object's listener.
class NormalRainbowControll : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// A trail that flies from its start to its end and shows a particle there, then goes back to the pool.
class LightningAnimScript : public engine::Behaviour {
public:
    float Speed = 12.f;                         // units per second, set on the template
    engine::Ptr<engine::GameObject> Particle;   // shown on arrival, set on the template
    engine::Ptr<GameTile> _tile;
    float ParticleEndTime = 0;
    engine::Ptr<engine::LineRenderer> mLineRenderer;
    engine::Vector3 mEndPosition;

    void Awake() override;
    void SetStartPosition(engine::Vector2 value);
    void SetEndPosition(engine::Vector2 value);
    void SetEndPosition_Tutorial(engine::Vector2 value);
    void Setting(GameTile* tile);
    void LineStart();
    void BoardShaking(float Time, float Strong) { (void)Time, (void)Strong; }

private:
    engine::Routine RendererMove(bool tutorial);
};

// A rainbow at a cell position that sends trails ("RainbowLine", under the same parent) to cells. Without an
// interface rectangle the trails start from its own local position.
class Rainbow : public engine::Behaviour {
public:
    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<engine::ui::RectTransform> _rectTransform;
    engine::Vector2Int _matrix;

    void Setting(engine::Vector2Int matrix) { _matrix = matrix; }
    void ActiveLightning(engine::Vector2 endPosition, GameTile* tile);
    void EndRainbow();
};

// Two halves that slide from two transforms to the point between them, then start their animation.
class DoubleRainbowControll : public engine::Behaviour {
public:
    engine::Ptr<engine::GameObject> rainbowPart_0, rainbowPart_1;
    float moveTime = 0.15f;
    engine::Vector2 midPosition;

    void StartAnimation(engine::Transform* transform_0, engine::Transform* transform_1, float time);

private:
    engine::Routine Meet(engine::Vector2 from0, engine::Vector2 from1);
};
