#pragma once
// Points floating up from the cell that earned them, in the colour of its block, fading as they rise.
#include "core/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/text/TextMesh.h"

class ScoreMovement : public engine::Behaviour {
public:
    float movingTime = 0.5f;
    EDirection movingDirection = EDirection::UP;  // not used by the motion
    float _preSpeed = 1.0f;     // scene units per second, upwards
    float heightValue = 10;     // display units above the cell
    engine::Ptr<engine::TextMesh> _score;

    void Awake() override;
    void Setting(engine::Vector2Int matrix, EDirection direction, int score, EColor color);
    void FixedUpdate() override;

    static engine::Color TextColor(EColor color);
    bool IsMoving() const { return _isMoving; }

private:
    float _preTime = 0;
    bool _isMoving = false;
};
