/*
 * Stateless float helpers for clamping, interpolation, wrapping and angles. Several build on each
 * other: the interpolations on Clamp01, and PingPong and DeltaAngle on Repeat.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline constexpr float Epsilon = 1e-6f;

// A NaN fails both comparisons and is returned unchanged.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of dividing by zero. Descending ranges work too: from 10 to 0, the
// value 2.5 gives 0.75.
constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
// Lands exactly on the target once it is within maxDelta, so it doesn't overshoot.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Using floor makes negatives wrap upwards: -30 with length 360 gives 330. The clamp catches
// rounding just outside the range.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
// With length 3, t = 4 gives 3 - |4 - 3| = 2, already on the way back.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}
inline bool Approximately(float a, float b) {
    // The tolerance is relative for large values but at least 8e-6, so numbers near zero can still
    // match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }  // banker's rounding, as the engines do
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
inline float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }
// Shortest signed difference between two angles in degrees.
inline float DeltaAngle(float current, float target) {
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20. An
    // exact half turn stays 180.
    float d = Repeat(target - current, 360.f);
    return d > 180.f ? d - 360.f : d;
}

}  // namespace engine::Mathf
