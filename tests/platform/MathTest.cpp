/*
 * Checks curves, gradients, random ranges and small maths helpers against values worked out by
 * hand. Most tests go through a table of cases that includes the ends, points beyond them and
 * empty input, since callers rely on clamping there. The random tests seed the shared generator
 * first, so a given build draws the same numbers on each run and a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/math/Curve.h"
#include "platform/math/Gradient.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/math/Vector.h"

using namespace engine;

TEST(CurveTest, EvaluatesHermiteBetweenKeysAndClampsOutside) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve three{{0, 0, 0, 0}, {1, 10, 0, 0}, {3, 0, 0, 0}};
    // An infinite tangent marks a stepped span: the value holds at 1 up to the second key and
    // jumps to 5 exactly there. Put into the Hermite formula, infinity would not give a usable
    // number.
    const AnimationCurve step{{0, 1, 0, inf}, {1, 5, inf, 0}};
    const AnimationCurve single{{0.5f, 7, 3, 3}};
    const AnimationCurve empty;
    struct Case {
        const char* name;
        const AnimationCurve& curve;
        float time, value;
    };
    // With flat tangents the curve is 3t² - 2t³ of the way between its keys. At t = 0.25 that is
    // 0.1875 - 0.03125 = 0.15625, and halfway it is 0.5, so the second span of three falls from 10
    // to 5 at time 2. A NaN time gives the first key's value here, not NaN.
    const Case cases[] = {
        {"line start", line, 0, 0},          {"line middle", line, 0.5f, 1},     {"line end", line, 2, 4},
        {"line before", line, -5, 0},        {"line after", line, 9, 4},         {"ease quarter", ease, 0.25f, 0.15625f},
        {"ease half", ease, 0.5f, 0.5f},     {"ease end", ease, 1, 1},           {"three at key", three, 1, 10},
        {"three second span", three, 2, 5}, {"three after", three, 3.5f, 0},    {"step holds", step, 0.99f, 1},
        {"step lands", step, 1, 5},          {"single before", single, -1, 7},   {"single after", single, 9, 7},
        {"empty", empty, 0.3f, 0},           {"NaN time", line, std::nanf(""), 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.name;
}

TEST(CurveTest, TangentsShapeTheSpan) {
    // Slope 3 out of the first key: the curve starts rising at that slope.
    AnimationCurve c{{0, 0, 0, 3}, {1, 0, 0, 0}};
    const float h = 1e-3f;
    // This span is 3t(1-t)², so at 0.001 the ratio is about 2.994, inside the tolerance of 0.01.
    // Near the other end the value is about 0.000003, because the slope there is flat.
    EXPECT_NEAR(c.Evaluate(h) / h, 3, 1e-2f);
    EXPECT_NEAR(c.Evaluate(1 - h), 0, 1e-5f);
    // Keys added out of order are kept ordered; a second key at the same time is refused.
    AnimationCurve d;
    // AddKey returns the index at which the key landed. Time 1 goes in front of time 2, so it gets
    // 0 as well; the refused duplicate gives -1 and leaves the old value 20 untouched.
    EXPECT_EQ(d.AddKey(2, 20), 0);
    EXPECT_EQ(d.AddKey(1, 10), 0);
    EXPECT_EQ(d.AddKey(2, 99), -1);
    EXPECT_EQ(d.length(), 2);
    EXPECT_EQ(d.keys().back().value, 20);
}

TEST(GradientTest, BlendsColourAndAlphaLinearlyAndClamps) {
    // Colour and alpha have separate keys at separate times. At 0.25 the colour is a quarter of
    // the way to blue, while alpha, which reaches 0 at 0.5, is already halfway down.
    const Gradient g({{Color::red(), 0}, {Color::blue(), 1}}, {{1, 0}, {0, 0.5f}});
    struct Case {
        float time;
        Color color;
    };
    const Case cases[] = {
        {-1, {1, 0, 0, 1}},       {0, {1, 0, 0, 1}},         {0.25f, {0.75f, 0, 0.25f, 0.5f}},
        {0.5f, {0.5f, 0, 0.5f, 0}}, {0.75f, {0.25f, 0, 0.75f, 0}}, {2, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        Color got = g.Evaluate(c.time);
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(got.r, c.color.r, 1e-5f);
        EXPECT_NEAR(got.g, c.color.g, 1e-5f);
        EXPECT_NEAR(got.b, c.color.b, 1e-5f);
        EXPECT_NEAR(got.a, c.color.a, 1e-5f);
    }
    // Keys given out of order, a key inside, and no keys at all.
    const Gradient three({{Color::white(), 1}, {Color::black(), 0}, {Color::red(), 0.5f}}, {});
    EXPECT_EQ(three.Evaluate(0.5f), Color::red());
    EXPECT_EQ(three.Evaluate(1), Color::white());
    // With no keys the result is white, which leaves a colour multiplied by it unchanged.
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
}

TEST(RandomTest, IntegerRangeExcludesItsUpperBound) {
    Random::InitState(7);
    struct Case {
        int min, max;
    };
    // The cases cross zero, hold a single value or touch the limits of int, where computing max -
    // min or an offset carelessly would overflow. Each has at most four possible values, so 2000
    // draws practically must hit both the lowest and the highest.
    for (const Case c : {Case{0, 3}, Case{-2, 2}, Case{5, 6}, Case{INT_MIN, INT_MIN + 2}, Case{INT_MAX - 2, INT_MAX}}) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max);
        bool sawMin = false, sawTop = false;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            sawMin |= v == c.min;
            sawTop |= v == c.max - 1;
        }
        EXPECT_TRUE(sawMin && sawTop);
    }
    EXPECT_EQ(Random::Range(4, 4), 4) << "an empty range gives its minimum";
    // A reversed range also gives its first argument instead of failing or swapping the ends.
    EXPECT_EQ(Random::Range(9, 3), 9);
    // The full range is wide but not a problem.
    for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
    Random::InitState(11);
    struct Case {
        float min, max;
    };
    // Near 1e7 neighbouring floats are 1 apart, so that range has just five values and rounding
    // could easily step past an end. The last case is empty and must give 2.
    for (const Case c : {Case{0, 1}, Case{-3.5f, 2}, Case{0.1f, 0.3f}, Case{1e7f, 1e7f + 4}, Case{2, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max);
        // Both start at the opposite end, so the first draw replaces them.
        float lo = c.max, hi = c.min;
        for (int i = 0; i < 20000; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // Staying inside is not enough: the draws must also come within 1% of each end. For the
        // range 4 wide that is 0.04, less than the gap between floats, so both ends must really be
        // drawn.
        EXPECT_LE(lo - c.min, (c.max - c.min) * 0.01f);
        EXPECT_LE(c.max - hi, (c.max - c.min) * 0.01f);
    }
    const float v = Random::value();
    EXPECT_TRUE(v >= 0 && v <= 1);
}

TEST(RandomTest, OneSeedRepeatsTheSequence) {
    auto draw = [] {
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) out.push_back(Random::Range(0, 1000));
        return out;
    };
    Random::InitState(42);
    auto a = draw();
    // The generator keeps its state between draws, so the same seed must be set again for the
    // sequence to start over.
    Random::InitState(42);
    EXPECT_EQ(draw(), a);
    Random::InitState(43);
    EXPECT_NE(draw(), a);
}

TEST(MathfTest, HelpersStopAtTheirEnds) {
    EXPECT_EQ(Mathf::MoveTowards(0, 1, 5), 1);
    EXPECT_EQ(Mathf::MoveTowards(1, 0, 0.25f), 0.75f);
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 10), Vector3(3, 4, 0));
    // The distance is 5 and the step 1, so the point moves a fifth of the way, to (0.6,0.8). In
    // the line above the step of 10 is longer than the distance and stops at the target.
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 1), Vector2(0.6f, 0.8f));
    // The short way from 350 to 10 passes through 360 and is +20, not -340.
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20, 1e-4f);
}
