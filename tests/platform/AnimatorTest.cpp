/*
 * Builds small animator controllers in code, drives them through a Harness with a chosen frame
 * step, and checks the events, hooks and track values that come out. MakeRig puts a Receiver and
 * an Animator on one object, and the Receiver's log is compared with what should have fired.
 * Recorder hooks write through the shared pointer hookLog, so a test that uses them must point it
 * at its own list before the first step. Large steps, such as 0.5 s, make a single frame cross
 * several events, loops or states.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/testing/Harness.h"

using namespace engine;

namespace {

// Records the animation events it receives, with the frame and the state time.
struct Receiver : Behaviour {
    // One entry for each event: the name, then the argument after a colon if there is one, as in
    // "Hit:7", "B:x" or plain "A".
    std::vector<std::string> log;
    // Runs parallel to log: frames[i] is the frame in which log[i] arrived.
    std::vector<int64_t> frames;
    void Awake() override {
        // Each handler captures n by value, because the loop variable is gone by the time an event
        // arrives. The pointer it copies stays valid, as it refers to a string literal.
        for (const char* n : {"A", "B", "C", "Hit", "End"})
            RegisterOperation(n, [this, n](const MessageArg& arg) {
                std::string entry = n;
                // get_if returns null unless the argument holds that type, so at most one of the
                // two suffixes is added.
                if (auto* i = std::get_if<int>(&arg)) entry += ":" + std::to_string(*i);
                if (auto* s = std::get_if<std::string>(&arg)) entry += ":" + *s;
                log.push_back(entry);
                frames.push_back(Time::frameCount());
            });
    }
};

// Must be set whenever a state with a Recorder hook can be entered or left, since the hooks
// dereference it without a check.
std::vector<std::string>* hookLog = nullptr;

struct Recorder : StateMachineBehaviour {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { hookLog->push_back("enter " + s.name); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override { hookLog->push_back("exit " + s.name); }
};

// Destroys the animated object when its state is left, as popups end themselves.
struct DestroyOnExit : StateMachineBehaviour {
    void OnStateExit(Animator& a, const AnimatorStateInfo&) override { Destroy(a.gameObject()); }
};

// Borrowed pointers to one object and two of its components; the struct frees nothing.
struct Rig {
    GameObject* go;
    Animator* anim;
    Receiver* rx;
};

// The Receiver is added first and the controller set last, so the handlers' owner is in place
// before the Animator has anything to play.
Rig MakeRig(AnimatorController c) {
    auto* g = GameObject::Create("rig");
    auto* rx = g->AddComponent<Receiver>();
    auto* a = g->AddComponent<Animator>();
    a->SetController(std::move(c));
    return {g, a, rx};
}

// A single state with no transitions: without loop, nothing follows once its length has run out.
AnimatorController OneShot(float length, std::vector<AnimationEvent> events, bool loop = false) {
    return {.name = "OneShot",
            .states = {{.name = "Play", .loop = loop, .length = length, .events = std::move(events)}}};
}

}  // namespace

// The frame that first reaches t under a fixed step, computed the way the clock sums it.
static int64_t FirstFrameReaching(double t, float dt) {
    // Adds step by step instead of dividing, so rounding builds up as it does in the clock. For t
    // = 0.5 and dt = 0.3 the sums are 0.3 and 0.6, which gives frame 2.
    double sum = 0;
    for (int64_t f = 1;; ++f) {
        sum += double(dt);
        // The tolerance lets a sum that is only a rounding error short of t count as having
        // reached it.
        if (sum + 1e-6 >= t) return f;
    }
}

TEST(AnimatorTest, EventFiresOnceOnTheFrameThatCrossesItsTimeAtAnyFrameRate) {
    for (float dt : {1.f / 60, 1.f / 24, 0.1f, 0.3f, 0.45f}) {
        SCOPED_TRACE(dt);
        Harness h(dt);
        Rig r = MakeRig(OneShot(1.f, {{0.5f, "Hit", 7}}));
        // Runs for about three times the state's length, so an event that fired again after the
        // end would show up as a second entry.
        h.Step(int(3.f / dt));
        ASSERT_EQ(r.rx->log, std::vector<std::string>{"Hit:7"});
        EXPECT_EQ(r.rx->frames[0], FirstFrameReaching(0.5, dt));
    }
}

TEST(AnimatorTest, EventsCrossedInOneSlowFrameAllFireInOrder) {
    Harness h(0.5f);
    // The events are listed out of time order on purpose: they must fire by time, not by position
    // in the list. The first step covers 0 to 0.5 s and so crosses 0.1, 0.2 and 0.3 but not 0.9.
    Rig r = MakeRig(OneShot(1.f, {{0.3f, "C"}, {0.1f, "A"}, {0.2f, "B", std::string("x")}, {0.9f, "End"}}));
    h.Step(1);
    EXPECT_EQ(r.rx->log, (std::vector<std::string>{"A", "B:x", "C"}));
    // Runs on to 2.0 s, well past the end. Only the event at 0.9 is added, and the first three do
    // not repeat.
    h.Step(3);
    EXPECT_EQ(r.rx->log.size(), 4u);
    EXPECT_EQ(r.rx->log.back(), "End");
}

TEST(AnimatorTest, LoopingStateFiresItsEventEveryLoopEvenWhenAFrameSpansSeveral) {
    // At 0.6 s a frame spans more than two loops of 0.25 s, so events have to be counted per loop
    // and not per frame.
    for (float dt : {1.f / 60, 0.6f}) {
        SCOPED_TRACE(dt);
        Harness h(dt);
        // Event at 0 fires on entry and at every loop start.
        Rig r = MakeRig(OneShot(0.25f, {{0.f, "A"}, {0.1f, "B"}}, true));
        // Rounded, not truncated: 0.6f is slightly above 0.6, so 2.4 / dt falls just under 4 and a
        // plain cast would give 3 frames.
        const int frames = int(std::lround(2.4 / dt));
        h.Step(frames);
        const double total = double(frames) * dt;
        auto count = [&](const std::string& n) { return std::count(r.rx->log.begin(), r.rx->log.end(), n); };
        // Over 2.4 s, 2.4 / 0.25 = 9.6 gives 9 loop starts, and the entry itself makes 10.
        EXPECT_EQ(count("A"), long(std::floor(total / 0.25 + 1e-6)) + 1);
        // B first fires at 0.1, which leaves 2.3 s: 2.3 / 0.25 = 9.2 gives 9 repeats, so 10 in
        // all.
        EXPECT_EQ(count("B"), long(std::floor((total - 0.1) / 0.25 + 1e-6)) + 1);
    }
}

TEST(AnimatorTest, ExitTimeTransitionCarriesTheRestOfTheFrameIntoTheNextState) {
    AnimatorController c{.name = "Chain",
                         .states = {{.name = "Intro", .length = 0.5f, .events = {{0.5f, "End"}}},
                                    {.name = "Idle", .loop = true, .length = 1.f, .events = {{0.2f, "Hit"}}}},
                         .transitions = {{.from = "Intro", .to = "Idle", .hasExitTime = true}}};
    Harness h(0.4f);
    Rig r = MakeRig(c);
    h.Step(1);
    EXPECT_TRUE(r.anim->GetCurrentStateInfo().IsName("Intro"));
    h.Step(1);  // 0.8 s: Intro ended at 0.5 and Idle has run 0.3 s, past its event at 0.2
    AnimatorStateInfo s = r.anim->GetCurrentStateInfo();
    EXPECT_TRUE(s.IsName("Idle"));
    // Idle is 1 s long, so its normalized time equals its seconds. If the rest of the frame were
    // dropped on the transition, this would read 0.
    EXPECT_NEAR(s.normalizedTime, 0.3f, 1e-4f);
    // End lies exactly on Intro's last moment, so it has to fire before the state is left, and Hit
    // follows within the same frame.
    EXPECT_EQ(r.rx->log, (std::vector<std::string>{"End", "Hit"}));
}

TEST(AnimatorTest, TriggerIsConsumedOnceAndHooksRunInOrder) {
    std::vector<std::string> log;
    hookLog = &log;
    AnimatorController c{
        .name = "Jumper",
        .parameters = {Trigger("Jump"), Bool("Grounded", true)},
        .states = {{.name = "Idle", .loop = true, .length = 1, .hooks = {Hook<Recorder>("i")}},
                   {.name = "Jump", .length = 0.2f, .hooks = {Hook<Recorder>("j")}}},
        .transitions = {{.from = "Idle", .to = "Jump", .conditions = {If("Jump"), If("Grounded")}},
                        {.from = "Jump", .to = "Idle", .hasExitTime = true}}};
    Harness h;
    Rig r = MakeRig(c);
    h.Step(1);
    r.anim->SetTrigger("Jump");
    // Setting a trigger twice still leaves one trigger. If the calls were counted, a second jump
    // would start after the return to Idle and lengthen the log.
    r.anim->SetTrigger("Jump");
    h.Step(1);
    EXPECT_TRUE(r.anim->GetCurrentStateInfo().IsName("Jump"));
    h.Step(30);
    EXPECT_TRUE(r.anim->GetCurrentStateInfo().IsName("Idle"));
    // Without a fade duration the old state is left before the new one is entered; the cross-fade
    // test shows the opposite order.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Jump", "exit Jump", "enter Idle"}));

    // A condition that does not hold keeps the trigger set until it does.
    r.anim->SetBool("Grounded", false);
    r.anim->SetTrigger("Jump");
    h.Step(5);
    EXPECT_TRUE(r.anim->GetCurrentStateInfo().IsName("Idle"));
    r.anim->SetBool("Grounded", true);
    h.Step(1);
    EXPECT_TRUE(r.anim->GetCurrentStateInfo().IsName("Jump"));
    hookLog = nullptr;
}

TEST(AnimatorTest, InactiveAnimatorIgnoresTriggersAndRestartsAtEntryWhenReactivated) {
    std::vector<std::string> log;
    hookLog = &log;
    AnimatorController c{.name = "Popup",
                         .parameters = {Trigger("Off")},
                         .states = {{.name = "Open", .length = 0.25f, .events = {{0.1f, "A"}}},
                                    {.name = "Idle", .loop = true, .length = 1, .hooks = {Hook<Recorder>("i")}},
                                    {.name = "Close", .length = 0.2f}},
                         .transitions = {{.from = "Open", .to = "Idle", .hasExitTime = true},
                                         {.from = kAnyState, .to = "Close", .conditions = {If("Off")}}}};
    Harness h;
    Rig r = MakeRig(c);
    h.Step(30);
    ASSERT_TRUE(r.anim->GetCurrentStateInfo().IsName("Idle"));
    r.go->SetActive(false);
    r.anim->SetTrigger("Off");
    h.Step(60);  // no time passes for it either
    // The single entry comes from Open's first run.
    EXPECT_EQ(r.rx->log.size(), 1u);
    r.go->SetActive(true);
    h.Step(1);
    EXPECT_TRUE(r.anim->GetCurrentStateInfo().IsName("Open"));
    h.Step(30);
    EXPECT_TRUE(r.anim->GetCurrentStateInfo().IsName("Idle"));  // the trigger set while inactive never took
    EXPECT_EQ(r.rx->log.size(), 2u);                            // Open's event again after the restart
    // There is no "exit Idle" between the two entries: deactivating the object drops the state
    // without running its exit hook.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "enter Idle"}));
    hookLog = nullptr;
}

TEST(AnimatorTest, ExitHookMayDestroyTheObject) {
    // The exit hook destroys the object while its own Animator is still in the middle of a
    // transition, so the update must cope with losing its owner.
    AnimatorController c{.name = "Fx",
                         .states = {{.name = "Burst", .length = 0.1f, .events = {{0.1f, "End"}},
                                     .hooks = {Hook<DestroyOnExit>()}},
                                    {.name = "Gone"}},
                         .transitions = {{.from = "Burst", .to = "Gone", .hasExitTime = true}}};
    Harness h;
    Rig r = MakeRig(c);
    // A Ptr tests false once its object is destroyed, while the plain pointer r.go would stay
    // non-null and tell nothing.
    Ptr<GameObject> alive(r.go);
    h.Step(10);
    EXPECT_FALSE(alive);
}

TEST(AnimatorTest, AnyStateTransitionRespectsCanTransitionToSelf) {
    AnimatorController c{.name = "Flags",
                         .parameters = {Bool("Hurt")},
                         .states = {{.name = "Idle", .loop = true, .length = 1}, {.name = "Hurt", .loop = true, .length = 1}},
                         .transitions = {{.from = kAnyState, .to = "Hurt", .conditions = {If("Hurt")},
                                          .canTransitionToSelf = false}}};
    Harness h;
    Rig r = MakeRig(c);
    // A bool is not used up by a transition as a trigger is, so the condition keeps holding in
    // every later frame, with Hurt itself as a possible source.
    r.anim->SetBool("Hurt", true);
    h.Step(30);
    AnimatorStateInfo s = r.anim->GetCurrentStateInfo();
    EXPECT_TRUE(s.IsName("Hurt"));
    EXPECT_GT(s.normalizedTime, 0.45f);  // not re-entered every frame
}

TEST(AnimatorTest, TracksDrivePositionScaleColourSpriteAndChildActivity) {
    Sprites::Add({.name = "anim_a", .size = {10, 10}});
    Sprites::Add({.name = "anim_b", .size = {10, 10}});
    AnimatorController c{
        .name = "Tracks",
        .states = {{.name = "Go",
                    .length = 1,
                    .tracks = {Track::Position("", {{0, {0, 0, 0}}, {1, {2, 4, 0}}}),
                               Track::Scale("", {{0, {1, 1, 1}}, {1, {3, 3, 1}}}),
                               Track::Rotation("", {{0, 0}, {1, 90}}),
                               Track::Alpha("", {{0, 1}, {1, 0}}),
                               Track::Sprite("", {{0, "anim_a"}, {0.5f, "anim_b"}}),
                               Track::Active("Glow", {{0, false}, {0.75f, true}})}}}};
    Harness h(0.25f);
    auto* g = GameObject::Create("rig");
    auto* sr = g->AddComponent<SpriteRenderer>();
    // The Active track finds this child by its name; the tracks with an empty path act on the
    // animated object itself.
    auto* glow = GameObject::Create("Glow", g->transform());
    auto* a = g->AddComponent<Animator>();
    a->SetController(c);
    h.Step(2);  // t = 0.5
    // Halfway between the two keys each value is the mean: position (2, 4) gives (1, 2), scale 1
    // to 3 gives 2, and 90 degrees gives 45.
    EXPECT_EQ(g->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(g->transform()->localScale(), Vector3(2, 2, 1));
    EXPECT_FLOAT_EQ(g->transform()->localRotation(), 45);
    EXPECT_FLOAT_EQ(sr->color.a, 0.5f);
    // Sprite keys switch instead of blending, and a key already applies at its exact time, here
    // 0.5.
    EXPECT_EQ(sr->sprite, Sprites::Get("anim_b"));
    EXPECT_FALSE(glow->activeSelf());
    h.Step(1);
    EXPECT_TRUE(glow->activeSelf());
    h.Step(4);  // clamped at the end of a state that does not loop
    EXPECT_EQ(g->transform()->localPosition(), Vector3(2, 4, 0));
}

TEST(AnimatorTest, CrossFadeBlendsTracksAndLeavesTheSourceAtItsEnd) {
    std::vector<std::string> log;
    hookLog = &log;
    AnimatorController c{
        .name = "Fade",
        .parameters = {Trigger("Go")},
        .states = {{.name = "Left", .loop = true, .length = 1, .tracks = {Track::Position("", {{0, {0, 0, 0}}})},
                    .hooks = {Hook<Recorder>("l")}},
                   {.name = "Right", .loop = true, .length = 1, .tracks = {Track::Position("", {{0, {10, 0, 0}}})},
                    .hooks = {Hook<Recorder>("r")}}},
        .transitions = {{.from = "Left", .to = "Right", .conditions = {If("Go")}, .duration = 0.5f}}};
    Harness h(0.25f);
    Rig r = MakeRig(c);
    // Enters Left before the trigger is set, so the next step begins the fade from a running
    // state.
    h.Step(1);
    r.anim->SetTrigger("Go");
    h.Step(1);  // fade entered, 0.25 of 0.5 s done
    EXPECT_TRUE(r.anim->IsInTransition());
    // The fade weight is 0.25 / 0.5 = 0.5, so x = 0.5 * 0 + 0.5 * 10 = 5.
    EXPECT_NEAR(r.go->transform()->localPosition().x, 5.f, 1e-4f);
    h.Step(1);
    EXPECT_FALSE(r.anim->IsInTransition());
    EXPECT_NEAR(r.go->transform()->localPosition().x, 10.f, 1e-4f);
    // Both states are live during a fade, so Right is entered at its start and Left is left only
    // when it ends.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Left", "enter Right", "exit Left"}));
    hookLog = nullptr;
}

TEST(AnimatorTest, BadControllerPartsAreReportedAndDropped) {
    LogCapture logs;
    AnimatorController c{.name = "Broken",
                         .parameters = {Trigger("Go")},
                         .states = {{.name = "A"}},
                         .transitions = {{.from = "A", .to = "Nowhere"}, {.from = "A", .to = "A", .conditions = {If("Missing")}}}};
    // One transition names a state that is not there, the other a parameter that was not declared.
    // Each is dropped with its own warning, which leaves the list empty.
    auto compiled = RuntimeAnimatorController::Compile(c);
    EXPECT_TRUE(compiled->transitions().empty());
    EXPECT_TRUE(logs.Contains("Nowhere", LogLevel::Warning));
    EXPECT_TRUE(logs.Contains("Missing", LogLevel::Warning));
    Harness h;
    // The same controller can still be run with the parts that remain.
    Rig r = MakeRig(c);
    r.anim->SetTrigger("Unknown");
    r.anim->SetTrigger("Unknown");
    // Two calls with the same unknown name give one message, so a call repeated every frame would
    // not flood the log.
    EXPECT_EQ(logs.Count("no parameter Unknown"), 1u);
    EXPECT_FALSE(AnimatorControllers::Get("NoSuchController"));
}
