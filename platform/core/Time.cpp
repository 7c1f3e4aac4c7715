/*
 * Reads and adjusts the clock of the current world, so a world must be current before any of these
 * calls.
 */
#include "platform/core/Time.h"

#include "platform/core/World.h"

namespace engine {
namespace {
Clock& clk() { return World::Current().clock(); }
}  // namespace

float Time::deltaTime() { return clk().inFixedStep ? clk().fixedDeltaTime : clk().deltaTime; }
float Time::unscaledDeltaTime() { return clk().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return clk().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
    // Zero or less is ignored: RunFixedSteps subtracts this step until too little is left, which a
    // step of 0 would never reach.
    if (step > 0) clk().fixedDeltaTime = step;
}
float Time::time() { return float(clk().time); }
float Time::unscaledTime() { return float(clk().unscaledTime); }
float Time::timeScale() { return clk().timeScale; }
// A negative scale counts as 0, which stops scaled time while unscaled time runs on.
void Time::SetTimeScale(float scale) { clk().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return clk().frameCount; }

}  // namespace engine
