#pragma once
#include <cstdint>

namespace engine {

// The frame clock of the current world, read the way game code expects.
class Time {
public:
    // Inside FixedUpdate this is the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
};

}  // namespace engine
