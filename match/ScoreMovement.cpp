/*
 * Drives one floating score text from placement to removal. Setting places it above its cell,
 * writes number and colour and restarts the timer; FixedUpdate then lifts and fades it until
 * movingTime has passed and hands it back to the pool. A finished text stays still until Setting
 * is called again.
 */
#include "match/ScoreMovement.h"

#include <string>

#include "board/TileManager.h"
#include "core/DynamicObjectPool.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace {
constexpr float kDisplayUnit = 0.01f;  // scene units per display unit
}  // namespace

void ScoreMovement::Awake() {
    if (!_score) _score = gameObject()->GetComponent<engine::TextMesh>();
}

engine::Color ScoreMovement::TextColor(EColor color) {
    auto rgb = [](int r, int g, int b) { return engine::Color(float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, 1.f); };
    switch (color) {
        case EColor::RED: return rgb(241, 162, 159);
        case EColor::YELLOW: return rgb(255, 254, 140);
        case EColor::GREEN: return rgb(234, 254, 143);
        case EColor::BLUE: return rgb(96, 204, 231);
        case EColor::PURPLE: return rgb(189, 70, 246);
        case EColor::ORANGE: return rgb(232, 109, 46);
        default: return rgb(254, 238, 192);
    }
}

void ScoreMovement::Setting(engine::Vector2Int matrix, EDirection direction, int score, EColor color) {
    movingDirection = direction;
    engine::Vector3 at = TileManager::GetInstance() ? TileManager::GetInstance()->GetTilePosition(matrix) : engine::Vector3{};
    // With the default 10 this is 0.1 scene units above the cell.
    at.y += heightValue * kDisplayUnit;
    transform()->SetPosition(at);
    _preTime = 0;
    _isMoving = true;
    if (_score) {
        _score->text = std::to_string(score);
        _score->color = TextColor(color);
        _score->color.a = 1;
    }
}

void ScoreMovement::FixedUpdate() {
    if (!_isMoving) return;
    const float dt = engine::Time::fixedDeltaTime();
    _preTime += dt;
    engine::Vector3 at = transform()->position();
    at.y += _preSpeed * dt;
    transform()->SetPosition(at);
    // Each step takes a share of the alpha left: at 0.02 s steps it keeps 94% each time, about 21%
    // after 0.5 s.
    if (_score) _score->color.a = engine::Mathf::Lerp(_score->color.a, 0.f, 3.f * dt);
    if (_preTime < movingTime) return;
    _isMoving = false;
    // Without a pool, or when it does not take the object, the text is destroyed so that it does
    // not stay in the scene.
    if (auto* pool = DynamicObjectPool::GetInstance(); !pool || !pool->PoolObject(gameObject(), false))
        engine::Destroy(gameObject());
}
