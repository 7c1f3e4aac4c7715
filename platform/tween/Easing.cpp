/*
 * Maps tween progress from 0 to 1 onto an eased value. Evaluate pins both ends and picks a
 * formula; most in-out curves are built by inOut from their in-curve. The Back and Elastic curves
 * leave the 0 to 1 range on the way, so callers must accept values outside it.
 */
#include "platform/tween/Easing.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace engine::Easing {
namespace {
constexpr float kBack = 1.70158f;
// Larger because inOut halves the curve: this factor dips about 0.2 below zero, which becomes 0.1,
// the same depth as InBack.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at 1, with low points at 0.75, 0.9375 and 0.984375 after the first. At
// t = 0.5 the second applies: 0.5 - 1.5 / 2.75 squared and scaled is 0.015625, giving 0.765625.
float outBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float inElastic(float t) {
    // A quarter period puts the sine at its extreme at the end, so t = 1 gives exactly -sin(-π/2)
    // = 1 on paper.
    const float s = kElasticPeriod / 4;
    t -= 1;
    return -std::pow(2.f, 10 * t) * std::sin((t - s) * (2 * Mathf::PI) / kElasticPeriod);
}

float outElastic(float t) {
    const float s = kElasticPeriod / 4;
    // At t = 0 the sine is -1 and cancels the added 1.
    return std::pow(2.f, -10 * t) * std::sin((t - s) * (2 * Mathf::PI) / kElasticPeriod) + 1;
}

// Builds in-out from an in-curve: the first half eases in, the second mirrors it.
template <class F>
float inOut(F in, float t) {
    // The halves meet at 0.5 only if in(1) is 1. With a square, t = 0.25 gives 0.125 and t = 0.75
    // gives 0.875.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    // Fixed ends matter for curves that miss them: InExpo would start at 2^-10, about 0.001.
    if (!(t > 0)) return 0;  // NaN lands here too
    if (t >= 1) return 1;
    switch (ease) {
        // A tween without a chosen ease gets OutQuad.
        case Ease::Unset:
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Mathf::PI / 2);
        case Ease::OutSine: return std::sin(t * Mathf::PI / 2);
        case Ease::InOutSine: return -(std::cos(Mathf::PI * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad: return inOut([](float x) { return x * x; }, t);
        case Ease::InCubic: return power(t, 3);
        case Ease::OutCubic: return 1 - power(1 - t, 3);
        case Ease::InOutCubic: return inOut([](float x) { return power(x, 3); }, t);
        case Ease::InQuart: return power(t, 4);
        case Ease::OutQuart: return 1 - power(1 - t, 4);
        case Ease::InOutQuart: return inOut([](float x) { return power(x, 4); }, t);
        case Ease::InQuint: return power(t, 5);
        case Ease::OutQuint: return 1 - power(1 - t, 5);
        case Ease::InOutQuint: return inOut([](float x) { return power(x, 5); }, t);
        case Ease::InExpo: return std::pow(2.f, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo: return inOut([](float x) { return std::pow(2.f, 10 * (x - 1)); }, t);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc: return inOut([](float x) { return 1 - std::sqrt(1 - x * x); }, t);
        // At t = 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088: the curve pulls back first.
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutBack: return inOut([](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); }, t);
        case Ease::InElastic: return inElastic(t);
        case Ease::OutElastic: return outElastic(t);
        case Ease::InOutElastic: return inOut(inElastic, t);
        // The out-curve turned around, running backwards and upside down.
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return inOut([](float x) { return 1 - outBounce(1 - x); }, t);
    }
    // Reached only for a value outside the cases above, which then runs linearly.
    return t;
}

}  // namespace engine::Easing
