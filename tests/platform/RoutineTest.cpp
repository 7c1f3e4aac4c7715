/*
 * Checks when coroutines and delayed calls resume, and what ends them, by stepping a Harness frame
 * by frame and comparing frame numbers, counters or logged events. Small behaviours start a
 * routine from Start, which runs in a later Step and not when the component is added, so a test
 * can still set fields or a body in between. Routines can also be started by hand, and then run at
 * once up to their first wait. The world's count of running routines shows whether anything was
 * left behind.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/testing/Harness.h"
#include "support/Recorder.h"

using namespace engine;

namespace {

struct Waiter : Behaviour {
    float seconds = 0.1f;
    // A value of -1 means not reached. If the wait never ends, the difference of the two is
    // negative and the test fails.
    int64_t startFrame = -1, endFrame = -1;
    void Start() override { StartCoroutine(Run(seconds)); }
    // The parameter is copied into the coroutine frame, so it stays valid across the wait.
    Routine Run(float s) {
        startFrame = Time::frameCount();
        co_await WaitForSeconds(s);
        endFrame = Time::frameCount();
    }
};

}  // namespace

TEST(RoutineTest, WaitForSecondsEndsOnTheFirstFrameAtOrAfterItsEnd) {
    Harness h;
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    h.Step(20);
    ASSERT_GE(w->startFrame, 1);
    const int64_t frames = w->endFrame - w->startFrame;
    // Six frames fit 0.1 seconds at 60 frames a second. The float sum of frame times may fall just
    // short at the sixth, so seven is accepted too.
    EXPECT_TRUE(frames == 6 || frames == 7) << frames;
}

TEST(RoutineTest, RoutineEndsWithItsOwner) {
    Harness h;
    auto* g = GameObject::Create("w");
    auto* w = g->AddComponent<Waiter>();
    // Takes effect because Start has not run yet. One second is far more than the few frames
    // stepped here, so the count can only drop because of the Destroy.
    w->seconds = 1.f;
    h.Step(2);
    EXPECT_EQ(h.world().runningRoutineCount(), 1u);
    Destroy(g);
    h.Step(2);
    EXPECT_EQ(h.world().runningRoutineCount(), 0u);
}

namespace {

using testing_support::Recorder;
using testing_support::TakeEvents;
using Events = std::vector<std::string>;

// Runs one routine body that the test supplies, started in Start.
struct Runner : Recorder {
    using Recorder::Recorder;
    // Must stay in place while the routine runs. The captures of a coroutine lambda live in the
    // lambda object, not in the coroutine frame, so replacing or destroying this function would
    // leave the routine with dangling captures.
    std::function<Routine(Runner*)> body;
    RoutineHandle handle;
    void Start() override {
        // The body is empty when a test adds a Runner directly; such tests start their routines
        // themselves.
        if (body) handle = StartCoroutine(body(this));
    }
};

// The body is moved in after AddComponent, before Start uses it. The "r" is the prefix of the
// events that the Runner notes, as in "r.Update".
Runner* MakeRunner(std::function<Routine(Runner*)> body) {
    auto* r = GameObject::Create("runner")->AddComponent<Runner>("r");
    r->body = std::move(body);
    return r;
}

}  // namespace

TEST(RoutineTest, WaitForSecondsEndsExactlyOnTheFrameOfItsEndTime) {
    // Frame times that are exact in binary, so the expected frame is not a matter of rounding.
    struct Case {
        float frame, seconds, scale;
        bool realtime;
        int64_t frames;
    };
    // The expected count is the wait divided by the scaled frame time, rounded up, and at least 1.
    // With frames of 0.25, 0.6 seconds is 2.4 frames and gives 3, and a wait of 0 still takes 1.
    // At scale 0.5 a frame counts for 0.125, so 1 second takes 8 frames; in real time the scale is
    // ignored and it takes 4.
    const Case cases[] = {
        {0.25f, 0.5f, 1, false, 2},     {0.25f, 0.6f, 1, false, 3},    {0.25f, 0.f, 1, false, 1},
        {1 / 64.f, 0.25f, 1, false, 16}, {0.25f, 1.f, 0.5f, false, 8}, {0.25f, 1.f, 0.5f, true, 4},
        {0.25f, 0.25f, 1, false, 1},    {0.25f, 0.26f, 1, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "frame " << c.frame << " wait " << c.seconds << " scale " << c.scale
                                          << (c.realtime ? " realtime" : ""));
        Harness h(c.frame);
        Time::SetTimeScale(c.scale);
        int64_t start = -1, end = -1;
        MakeRunner([&](Runner*) -> Routine {
            start = Time::frameCount();
            if (c.realtime)
                co_await WaitForSecondsRealtime(c.seconds);
            else
                co_await WaitForSeconds(c.seconds);
            end = Time::frameCount();
        });
        // The longest wait takes 16 frames, so 40 steps leave ample room for it to end.
        h.Step(40);
        EXPECT_EQ(end - start, c.frames);
    }
}

// The owner can go away by itself, with its object or with its parent, and deactivation counts as
// an ending as well, not as a pause.
TEST(RoutineTest, RoutineNeverOutlivesItsOwner) {
    enum class Ending { DestroyObject, DestroyBehaviour, DestroyParent, Deactivate, DeactivateParent };
    for (Ending ending : {Ending::DestroyObject, Ending::DestroyBehaviour, Ending::DestroyParent, Ending::Deactivate,
                          Ending::DeactivateParent}) {
        SCOPED_TRACE(int(ending));
        Harness h;
        auto* parent = GameObject::Create("parent");
        bool resumed = false;
        Runner* r = MakeRunner([&](Runner*) -> Routine {
            co_await WaitForSeconds(0.05f);
            resumed = true;
        });
        r->transform()->SetParent(parent->transform());
        // Lets Start run, so that the routine is waiting when its owner ends.
        h.Step();
        ASSERT_EQ(h.world().runningRoutineCount(), 1u);
        switch (ending) {
            case Ending::DestroyObject: Destroy(r->gameObject()); break;
            case Ending::DestroyBehaviour: Destroy(r); break;
            case Ending::DestroyParent: Destroy(parent); break;
            case Ending::Deactivate: r->gameObject()->SetActive(false); break;
            case Ending::DeactivateParent: parent->SetActive(false); break;
        }
        h.Step(10);
        // Switching the object back on must not revive the routine, nor run Start again, which
        // would begin a new one and set resumed within the next ten frames.
        if (ending == Ending::Deactivate) r->gameObject()->SetActive(true);
        if (ending == Ending::DeactivateParent) parent->SetActive(true);
        h.Step(10);
        EXPECT_FALSE(resumed);
        EXPECT_EQ(h.world().runningRoutineCount(), 0u);
    }
}

// A refusal shows in two ways: an invalid handle for the caller and a warning in the log.
TEST(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    Harness h;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->gameObject()->SetActive(false);
    LogCapture log;
    auto body = []() -> Routine { co_return; };
    EXPECT_FALSE(r->StartCoroutine(body()).valid());
    EXPECT_TRUE(log.Contains("not started", LogLevel::Warning));
}

TEST(RoutineTest, ConditionsResumeAtTheNextRoutinePhaseNeverTheSameFrame) {
    Harness h;
    bool flag = true;
    std::vector<int64_t> at;
    MakeRunner([&](Runner*) -> Routine {
        co_await WaitUntil([&] { return flag; });  // already true: still the next frame
        at.push_back(Time::frameCount());
        co_await WaitWhile([&] { return flag; });
        at.push_back(Time::frameCount());
        co_await NextFrame();
        at.push_back(Time::frameCount());
    });
    h.Step(3);
    flag = false;
    h.Step(3);
    // The routine starts in frame 1 and its first condition, already true, resumes it in frame 2.
    // The flag falls after frame 3, so WaitWhile ends in frame 4, and NextFrame gives 5.
    EXPECT_EQ(at, (std::vector<int64_t>{2, 4, 5}));
}

// The phases in a frame run as fixed update, update, routines waiting for the next frame, late
// update, end of frame. A NextFrame awaited in the fixed phase of frame 2 does not resume in that
// frame's update but in frame 3.
TEST(RoutineTest, EachWaitResumesInItsPhaseOfTheFrame) {
    Harness h(0.02f);  // one fixed step per frame
    Runner* r = MakeRunner([](Runner* self) -> Routine {
        co_await WaitForEndOfFrame();
        self->Note("end of frame");
        co_await WaitForFixedUpdate();
        self->Note("fixed");
        co_await NextFrame();
        self->Note("next frame");
        co_await WaitForEndOfFrame();
        self->Note("end of frame");
    });
    (void)r;
    // Drops whatever was noted during set-up, so the list starts with the first frame.
    TakeEvents();
    h.Step(3);
    EXPECT_EQ(TakeEvents(), (Events{"r.Update", "r.LateUpdate", "r.end of frame",          // frame 1
                                    "r.FixedUpdate", "r.fixed", "r.Update", "r.LateUpdate",           // frame 2
                                    "r.FixedUpdate", "r.Update", "r.next frame", "r.LateUpdate", "r.end of frame"}));
}

TEST(RoutineTest, AwaitingAnotherRoutineWaitsForItsEnd) {
    Harness h;
    std::vector<std::string> order;
    // Named and kept in the test body because the routines it makes use its captures: a temporary
    // lambda would be gone when they resume.
    auto child = [&](int frames) -> Routine {
        order.push_back("child starts");
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        order.push_back("child ends");
    };
    Runner* r = MakeRunner([&](Runner* self) -> Routine {
        co_await child(2);  // started at once for the same owner
        order.push_back("parent after child");
        RoutineHandle other = self->StartCoroutine(child(1));
        co_await other;
        order.push_back("parent after handle");
        RoutineHandle stopped = self->StartCoroutine(child(100));
        self->StopCoroutine(stopped);
        // The stopped child had 100 frames to go and never logs its end. Without the rule that
        // stopped means ended, the parent would wait here for good.
        co_await stopped;  // a stopped routine counts as ended
        order.push_back("parent after stopped");
    });
    h.Step(12);
    EXPECT_EQ(order, (std::vector<std::string>{"child starts", "child ends", "parent after child", "child starts",
                                               "child ends", "parent after handle", "child starts",
                                               "parent after stopped"}));
    EXPECT_TRUE(r->handle.done());
    EXPECT_EQ(h.world().runningRoutineCount(), 0u);
}

TEST(RoutineTest, StopOneStopAllAndStartByName) {
    Harness h;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    int ticks = 0, shines = 0;
    // Captures nothing and takes the counter as a parameter, so the running routine does not
    // depend on the lambda object.
    auto loop = [](int* counter) -> Routine {
        for (;;) {
            ++*counter;
            co_await NextFrame();
        }
    };
    r->RegisterRoutine("Shine", [&] { return loop(&shines); });
    RoutineHandle tick = r->StartCoroutine(loop(&ticks));
    r->StartCoroutine("Shine");
    EXPECT_FALSE(r->StartCoroutine("Unknown").valid());
    h.Step(2);
    // One tick came at once inside StartCoroutine, before any frame, and two more from the two
    // steps.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(shines, 3);
    r->StopCoroutine(tick);
    h.Step(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(shines, 5);
    r->StopCoroutine("Shine");
    h.Step();
    EXPECT_EQ(shines, 5);
    r->StartCoroutine(loop(&ticks));
    r->StartCoroutine("Shine");
    r->StopAllCoroutines();
    h.Step(2);
    // Each restart counted once at its start, from 3 to 4 and from 5 to 6, and StopAllCoroutines
    // ended both before another frame.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(shines, 6);
    EXPECT_EQ(h.world().runningRoutineCount(), 0u);
}

TEST(RoutineTest, InvokeCallsByNameAfterItsDelay) {
    Harness h(0.25f);
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    std::vector<int64_t> calls;
    r->RegisterOperation("DestroySelf", [&] { calls.push_back(Time::frameCount()); });
    // Asked at frame 0 with frames of 0.25 seconds, so 0.5 is due in frame 2. The call with no
    // delay is due in frame 1 and so runs first, though it was asked second.
    r->Invoke("DestroySelf", 0.5f);
    r->Invoke("DestroySelf", 0.f);   // never in the frame it was asked
    r->Invoke("NoSuchOperation", 0);  // ignored
    EXPECT_TRUE(r->IsInvoking("DestroySelf"));
    h.Step(4);
    EXPECT_EQ(calls, (std::vector<int64_t>{1, 2}));
    EXPECT_FALSE(r->IsInvoking("DestroySelf"));

    r->Invoke("DestroySelf", 0.25f);
    // Cancels by name, and the call without a name below cancels everything. Either request would
    // have fired within the four steps.
    r->CancelInvoke("DestroySelf");
    r->Invoke("DestroySelf", 0.25f);
    r->CancelInvoke();
    h.Step(4);
    EXPECT_EQ(calls.size(), 2u);

    r->Invoke("DestroySelf", 0.25f);
    Destroy(r->gameObject());
    h.Step(4);
    EXPECT_EQ(calls.size(), 2u) << "an invoke ends with its owner";
}

TEST(RoutineTest, ConditionKeepsWhatItCapturesAliveAndReleasesItOnce) {
    Harness h;
    auto shared = std::make_shared<int>(0);
    MakeRunner([shared](Runner*) -> Routine {
        auto reached = [shared] { return *shared >= 2; };  // named, as WaitUntil asks
        co_await WaitUntil(reached);
        auto below = [shared] { return *shared < 4; };
        co_await WaitWhile(below);
    });
    // The value rises before each step. The first wait ends at 2 and the second at 4, so the
    // routine is over in the fourth step and two are left to spare.
    for (int i = 0; i < 6; ++i) {
        ++*shared;
        h.Step();
    }
    EXPECT_EQ(h.world().runningRoutineCount(), 0u);
    // The Runner's stored body still holds its own copy of the pointer, so the count cannot reach
    // 1 until the Runner is gone.
    Destroy(FindObjectOfType<Runner>()->gameObject());
    h.Step();
    // The test's own pointer must be the last owner: a leaked condition would leave the count
    // higher, and one released twice would upset it.
    EXPECT_EQ(shared.use_count(), 1);

    // A temporary lambda with such captures is refused at compile time; pointers, references and names pass.
    auto owning = [shared] { return true; };
    int* plain = shared.get();
    auto borrowing = [plain] { return *plain > 0; };
    // The plain type stands for a temporary and the reference type for a named lambda. The same
    // lambda is refused in the first form and accepted in the second.
    static_assert(!detail::kSafeCondition<decltype(owning)>);
    static_assert(detail::kSafeCondition<decltype(owning)&>);
    static_assert(detail::kSafeCondition<decltype(borrowing)>);
    (void)owning;
    (void)borrowing;
}
