/*
 * Wobbles the coin through random angles by sampling a curve once a frame in a coroutine.
 */
#include "rewards/CoinMoveController.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"

void CoinMoveController::StartCurved() { StartCoroutine(GetCoinRotate()); }

engine::Routine CoinMoveController::GetCoinRotate() {
    _curve_rotation.AddKey(0, 0);
    for (int k = 1; k <= kWobbleKeys; ++k) _curve_rotation.AddKey(kKeyGap * k, float(engine::Random::Range(-25, 25)));
    const float length = kKeyGap * kWobbleKeys;
    for (float t = 0; t < length; t += engine::Time::deltaTime()) {
        transform()->SetLocalRotation(_curve_rotation.Evaluate(t));
        co_await engine::NextFrame();
    }
    // The loop stops before sampling the end, so the last key, at 4 * 0.15 = 0.6 seconds, is set
    // here exactly.
    transform()->SetLocalRotation(_curve_rotation.Evaluate(length));
}
