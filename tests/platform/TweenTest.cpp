/*
 * Drives tweens and sequences through a harness that advances a fixed time per step, then checks
 * values, callback order and the frame in which each callback ran. The tests build their tweens
 * first and step afterwards, so an expected frame is the callback's time divided by the step,
 * rounded up. They also cover what ends a tween early, such as a kill or a destroyed target, and
 * changes made to the tweens from inside a callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/testing/Harness.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {
// Records which callbacks ran and when; log[i] and frames[i] belong to the same call. The closures
// from Mark hold a pointer to this object, so it must stay in place for as long as a tween may
// still call them.
struct Events {
    std::vector<std::string> log;
    std::vector<int64_t> frames;
    std::function<void()> Mark(std::string name) {
        return [this, name] {
            log.push_back(name);
            frames.push_back(Time::frameCount());
        };
    }
};
}  // namespace

TEST(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by its integer values, so an ease added after InOutBounce is not covered
    // until the bound moves. The ends are compared exactly, and progress outside 0 to 1 is
    // clamped.
    for (int e = int(Ease::Unset); e <= int(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(Easing::Evaluate(Ease(e), 0.f), 0.f);
        EXPECT_EQ(Easing::Evaluate(Ease(e), 1.f), 1.f);
        EXPECT_EQ(Easing::Evaluate(Ease(e), -0.5f), 0.f);
        EXPECT_EQ(Easing::Evaluate(Ease(e), 1.5f), 1.f);
    }
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InOutQuart, 0.5f), 0.5f);
    // Only the progress is clamped, not the result: the Back eases may leave the range from 0 to
    // 1.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.f);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.f);
}

TEST(TweenTest, SequenceTimingOfAppendJoinIntervalAndCallbacks) {
    // The callbacks are due at 0.25, 1, 1.5 and 1.5 s. Steps of 0.25 s reach these in frames 1, 4,
    // 6 and 6. Steps of 0.7 s end at 0.7, 1.4 and 2.1 s, past the due times, which gives frames 1,
    // 2, 3 and 3 with the order unchanged.
    for (float dt : {0.25f, 0.7f}) {
        SCOPED_TRACE(dt);
        Harness h(dt);
        auto* g = GameObject::Create("block");
        auto* sr = g->AddComponent<SpriteRenderer>();
        Events ev;
        Sequence s = Tweens::NewSequence();
        s.Append(Tweens::Move(g->transform(), {1, 0, 0}, 1).SetEase(Ease::Linear))
            .Join(Tweens::Fade(sr, 0, 0.5f).SetEase(Ease::Linear))
            .AppendCallback(ev.Mark("moved"))
            .AppendInterval(0.5f)
            .AppendCallback(ev.Mark("rested"))
            .InsertCallback(0.25f, ev.Mark("early"))
            .OnComplete(ev.Mark("complete"));
        // The move's 1 s plus the 0.5 s interval. The joined fade runs beside the move and the
        // inserted callback lies inside it, so neither adds length.
        EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
        if (dt == 0.25f) {
            h.Step(2);
            EXPECT_NEAR(g->transform()->position().x, 0.5f, 1e-5f);
            EXPECT_NEAR(sr->color.a, 0.f, 1e-6f);
            h.Step(4);
            EXPECT_EQ(ev.frames, (std::vector<int64_t>{1, 4, 6, 6}));
        } else {
            h.Step(3);
            EXPECT_EQ(ev.frames, (std::vector<int64_t>{1, 2, 3, 3}));
        }
        EXPECT_EQ(ev.log, (std::vector<std::string>{"early", "moved", "rested", "complete"}));
        EXPECT_EQ(g->transform()->position(), Vector3(1, 0, 0));
        EXPECT_FALSE(s.IsActive());
    }
}

TEST(TweenTest, AppendedMovesStartWhereThePreviousEndedEvenWhenOneFrameSpansBoth) {
    Harness h(1.f);
    auto* g = GameObject::Create("block");
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Move(g->transform(), {0, -1, 0}, 0.3f)).Append(Tweens::Move(g->transform(), {2, 0, 0}, 0.2f).SetEase(Ease::Linear));
    // One step of 1 s covers both moves, 0.3 s and 0.2 s, so the second has to start and finish in
    // the same frame as the first.
    h.Step(1);
    EXPECT_EQ(g->transform()->position(), Vector3(2, 0, 0));
    Sequence s2 = Tweens::NewSequence();
    s2.AppendInterval(5);
    Tween late = Tweens::Move(g->transform(), {0, 0, 0}, 3);
    // This step sets the late tween going, after which a sequence no longer takes it. The refusal
    // leaves the sequence at 5 s and the tween running on its own.
    h.Step(1);
    LogCapture logs;
    s2.Append(late);  // already running: refused
    EXPECT_TRUE(logs.Contains("already started", LogLevel::Warning));
    EXPECT_FLOAT_EQ(s2.Duration(), 5);
    EXPECT_TRUE(late.IsActive());
}

TEST(TweenTest, KillStopsWhereItIsOrCompletesAndKillByTargetFindsComponents) {
    Harness h(0.1f);
    auto* g = GameObject::Create("block");
    auto* sr = g->AddComponent<SpriteRenderer>();
    Events ev;
    Tween a = Tweens::Move(g->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(ev.Mark("a done")).OnKill(ev.Mark("a killed"));
    h.Step(3);
    // A plain kill leaves the value where it is, 3 steps of 0.1 s on the way to 10, and runs
    // OnKill but not OnComplete.
    a.Kill();
    EXPECT_NEAR(g->transform()->position().x, 3.f, 1e-4f);
    EXPECT_EQ(ev.log, (std::vector<std::string>{"a killed"}));
    EXPECT_FALSE(a.IsActive());
    a.Kill();  // a second kill does nothing

    Tween b = Tweens::Scale(g->transform(), 2, 1).OnComplete(ev.Mark("b done"));
    // Passing true jumps to the end value first and runs OnComplete, though no step has passed.
    b.Kill(true);
    EXPECT_EQ(g->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(ev.log.back(), "b done");

    Tween c = Tweens::Move(g->transform(), {0, 5, 0}, 1);
    Tween d = Tweens::Fade(sr, 0, 1);
    Tween other = Tweens::Move(GameObject::Create("other")->transform(), {1, 1, 0}, 1);
    // A game object stands for its components as well: the move targets the transform and the fade
    // the sprite renderer, so two are found. Naming one component, as Play does below, reaches
    // just that component's tweens.
    EXPECT_EQ(Tweens::Pause(g), 2);
    h.Step(2);
    EXPECT_EQ(sr->color.a, 1.f);
    EXPECT_EQ(Tweens::Play(sr), 1);
    // Counts the move, still paused, and the fade, playing again.
    EXPECT_EQ(Tweens::Kill(g), 2);
    EXPECT_FALSE(c.IsActive());
    EXPECT_FALSE(d.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::Kill(g->transform()), 0);
}

TEST(TweenTest, RestartAndYoyoLoops) {
    Harness h(0.25f);
    auto* g = GameObject::Create("block");
    int steps = 0;
    // Odd loops run forwards and even ones back, so three loops end at the target, 4, and not at
    // the start. The step callback runs at the end of each loop, the last included.
    Tween t = Tweens::LocalMove(g->transform(), {4, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo)
                  .OnStepComplete([&] { ++steps; });
    h.Step(6);  // 1.5 s: on the way back
    EXPECT_NEAR(g->transform()->localPosition().x, 2.f, 1e-4f);
    h.Step(6);
    EXPECT_NEAR(g->transform()->localPosition().x, 4.f, 1e-4f);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(t.IsActive());

    // A restarting sequence runs its callback at the start of every loop.
    int starts = 0;
    Sequence s = Tweens::NewSequence();
    // With -1 the sequence loops until it is killed. After 2 s four loops are over and the fifth
    // has just begun, so the callback has run at 0, 0.5, 1, 1.5 and 2 s: five times.
    s.AppendCallback([&] { ++starts; }).Append(Tweens::LocalMove(g->transform(), {0, 0, 0}, 0.5f)).SetLoops(-1);
    h.Step(8);  // 2 s of 0.5 s loops
    EXPECT_EQ(starts, 5);
    EXPECT_TRUE(s.IsActive());
    s.Kill();
}

TEST(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
    Harness h;
    auto* g = GameObject::Create("block");
    bool completed = false;
    Tween t = Tweens::Move(g->transform(), {1, 0, 0}, 1).OnComplete([&] { completed = true; });
    Sequence s = Tweens::NewSequence();
    auto* keep = GameObject::Create("keep");
    // The first item loses its target while it runs. The second must still get its turn, on an
    // object that lives on.
    s.Append(Tweens::Scale(g->transform(), 3, 0.5f)).Append(Tweens::Scale(keep->transform(), 2, 0.5f));
    h.Step(2);
    Destroy(g);
    h.Step(90);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(keep->transform()->localScale(), Vector3(2, 2, 2));  // the sequence went on without it
    EXPECT_EQ(TweenManager::Current().liveTweens(), 0);
}

TEST(TweenTest, CallbacksMayStartAndKillTweensSafely) {
    Harness h(0.1f);
    auto* g = GameObject::Create("block");
    Tween victim;
    Tween follower;
    int victimUpdates = 0;
    // The callback captures both handles by reference, so they are declared before it. The victim
    // is created after this tween and comes later in the update pass, which lets the callback kill
    // it before its first update.
    Tween first = Tweens::Move(g->transform(), {1, 0, 0}, 0.1f).OnComplete([&] {
        victim.Kill();
        follower = Tweens::Scale(g->transform(), 2, 0.1f).SetEase(Ease::Linear);
        Tweens::KillAll();  // kills the follower too, and first itself is already complete
        follower = Tweens::Scale(g->transform(), 2, 0.1f).SetEase(Ease::Linear);
    });
    victim = Tweens::LocalRotate(g->transform(), 90, 1).OnUpdate([&] { ++victimUpdates; });
    h.Step(1);
    EXPECT_EQ(victimUpdates, 0);  // killed before its turn in the same pass
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(g->transform()->localScale(), Vector3(1, 1, 1));  // the follower starts next frame
    h.Step(1);
    EXPECT_EQ(g->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(first.IsActive());
}

TEST(TweenTest, BeyondCapacityThePoolGrowsWithAWarning) {
    Harness h;
    LogCapture logs;
    Tweens::SetTweensCapacity(2, 1);
    auto* g = GameObject::Create("block");
    // Tweens on the same target and property do not replace each other: all five stay live. The
    // fifth no longer fits the raised capacity of 4, so the pool has to grow a second time.
    for (int i = 0; i < 5; ++i) Tweens::LocalMove(g->transform(), {float(i), 0, 0}, 0.1f);
    Tweens::NewSequence();
    Tweens::NewSequence();
    EXPECT_TRUE(logs.Contains("tween capacity 2 reached; raised to 4", LogLevel::Warning));
    EXPECT_TRUE(logs.Contains("sequence capacity 1 reached", LogLevel::Warning));
    EXPECT_EQ(TweenManager::Current().liveTweens(), 5);
    h.Step(10);
    EXPECT_EQ(TweenManager::Current().liveTweens(), 0);
}

TEST(TweenTest, DelayAndUnscaledTime) {
    Harness h(0.25f);
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    // The delay runs on scaled time like the move itself. Had it counted the frozen step, 0.25 +
    // 0.75 s would have brought this object to 1 and not to 0.5.
    Tweens::LocalMove(a->transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    // SetUpdate(true) makes the tween ignore the time scale, so it covers 0.25 of its 0.5 s while
    // time stands still.
    Tweens::LocalMove(b->transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    h.Step(1);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 0);
    Time::SetTimeScale(1);
    h.Step(3);  // 0.5 s of delay, then 0.25 s
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 0.5f);
}

TEST(TweenTest, RoutineWaitsForCompletion) {
    struct Waiter : Behaviour {
        Tween t;
        int64_t doneFrame = -1;
        void Start() override { StartCoroutine(Run()); }
        Routine Run() {
            t = Tweens::Scale(transform(), 2, 0.5f);
            co_await t.WaitForCompletion();
            doneFrame = Time::frameCount();
        }
    };
    Harness h(0.1f);
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    h.Step(10);
    EXPECT_EQ(w->doneFrame, 6);  // started in frame 1, complete in frame 5, resumed at the next routine phase
}

TEST(TweenTest, YoyoSequencePlaysItsItemsBackwardsAndNestedSequencesFollow) {
    Harness h(0.25f);
    auto* g = GameObject::Create("block");
    Events ev;
    Sequence inner = Tweens::NewSequence();
    inner.Append(Tweens::LocalMove(g->transform(), {2, 0, 0}, 0.5f).SetEase(Ease::Linear)).AppendCallback(ev.Mark("inner end"));
    Sequence outer = Tweens::NewSequence();
    // One pass is 1 s: the inner sequence up to 0.5, then the interval. On the way back callbacks
    // run again in reverse order: "inner end" at 1.5 s, frame 6, and "quarter" at 1.75 s, frame 7.
    outer.Append(inner).InsertCallback(0.25f, ev.Mark("quarter")).AppendInterval(0.5f).SetLoops(2, LoopType::Yoyo);
    EXPECT_FLOAT_EQ(outer.Duration(false), 1.f);
    h.Step(2);
    EXPECT_NEAR(g->transform()->localPosition().x, 2.f, 1e-5f);
    h.Step(4);  // 1.5 s: back through the interval to the inner end
    EXPECT_NEAR(g->transform()->localPosition().x, 2.f, 1e-5f);
    h.Step(2);  // 2 s: back at the start
    EXPECT_NEAR(g->transform()->localPosition().x, 0.f, 1e-5f);
    EXPECT_EQ(ev.log, (std::vector<std::string>{"quarter", "inner end", "inner end", "quarter"}));
    EXPECT_EQ(ev.frames, (std::vector<int64_t>{1, 2, 6, 7}));
}
