/*
 * Drives small object trees through whole frames and compares the hooks that Recorder noted with
 * the exact sequence expected. A test builds objects, advances the world with h.Step and then
 * calls TakeEvents, which returns the shared event list and empties it, so events nobody took turn
 * up in the next comparison. Destroy makes objects dead to readers at once but leaves their last
 * hooks and their freeing to the next step, while DestroyImmediate does it all on the spot. Other
 * tests cover parenting, sibling order, templates, named operations and pause.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/testing/Harness.h"
#include "support/Recorder.h"

using namespace engine;
using testing_support::Recorder;
using testing_support::TakeEvents;
using Events = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    // The event list outlives a single test, so whatever an earlier one left is dropped before the
    // first comparison.
    void SetUp() override { TakeEvents(); }
    // Registered recipes are global too. Without this a recipe such as "Coin" would still be there
    // for the next test.
    void TearDown() override { Templates::Clear(); }
    Harness h;
};

// Makes a Recorder object in its Update, once, and lets a hook of the test act on it.
struct Spawner : Behaviour {
    // Either hook may stay empty, so both are checked before the call; calling an empty
    // std::function would throw.
    std::function<void(GameObject*)> inUpdate, inLateUpdate;
    GameObject* made = nullptr;
    void Update() override {
        // The pointer is not reset when the object dies, so it still marks the work as done and
        // later frames make no second object.
        if (made) return;
        made = GameObject::Create("made");
        made->AddComponent<Recorder>("made");
        if (inUpdate) inUpdate(made);
    }
    void LateUpdate() override {
        if (inLateUpdate) inLateUpdate(made);
        // The hook is dropped after one run. On the next frame made would point to an object
        // already freed, and the hook would destroy it again.
        inLateUpdate = nullptr;
    }
};

}  // namespace

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
    auto* g = GameObject::Create("g");
    g->AddComponent<Recorder>();
    // Both hooks run inside AddComponent, before any frame, because the object is already active.
    EXPECT_EQ(TakeEvents(), (Events{"Awake", "OnEnable"}));
    h.Step();  // 1/60 s: no fixed step yet
    EXPECT_EQ(TakeEvents(), (Events{"Start", "Update", "LateUpdate"}));
    h.Step();
    // The first frame's time carries over: 2/60 s in all is enough for one fixed step, which runs
    // ahead of Update. Start is absent, as it ran in the frame before.
    EXPECT_EQ(TakeEvents(), (Events{"FixedUpdate", "Update", "LateUpdate"}));
    Destroy(g);
    h.Step();
    // Destroyed before the step, the object gets no further FixedUpdate or Update, just its two
    // closing hooks.
    EXPECT_EQ(TakeEvents(), (Events{"OnDisable", "OnDestroy"}));
}

TEST_F(LifecycleTest, StartNeverRunsForAnObjectDestroyedInItsFirstFrame) {
    struct Case {
        const char* name;
        bool inUpdate;  // else in LateUpdate of the same frame
    };
    for (const Case& c : {Case{"destroyed where it was made", true}, Case{"destroyed later that frame", false}}) {
        SCOPED_TRACE(c.name);
        auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
        (c.inUpdate ? spawner->inUpdate : spawner->inLateUpdate) = [](GameObject* g) { Destroy(g); };
        // The first step makes and destroys the object; the other two would expose a late Start or
        // a second spawn. In the LateUpdate case the object lives on past the Update that made it
        // and still has no Start, so a new object's Start waits for a later frame.
        h.Step(3);
        EXPECT_EQ(TakeEvents(), (Events{"made.Awake", "made.OnEnable", "made.OnDisable", "made.OnDestroy"}));
        // The spawner goes before the next case, so that one spawner at a time is adding events.
        Destroy(spawner->gameObject());
        h.Step();
    }
    // Made before any frame and destroyed before the first.
    auto* g = GameObject::Create("g");
    g->AddComponent<Recorder>();
    Destroy(g);
    // Awake and OnEnable already ran in AddComponent, so OnDisable and OnDestroy must follow to
    // balance them, even though no frame ever saw the object alive.
    h.Step(2);
    EXPECT_EQ(TakeEvents(), (Events{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
}

TEST_F(LifecycleTest, HandlesReadNullOnceTheirObjectIsDestroyed) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform());
    Ptr<GameObject> parentHandle = parent, childHandle = child;
    Ptr<Recorder> part = child->AddComponent<Recorder>();
    Ptr<Transform> childTransform = child->transform();

    Destroy(parent);  // deferred, yet destroyed at once for every reader
    // The same checks run twice: first while the objects are dead but still allocated, then after
    // the step at the end of the first pass has freed them. Handles and searches must give the
    // same answer in both states, and destroying the parent must reach the child, its component
    // and its transform.
    for (bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "after the frame freed it" : "before the frame ends");
        EXPECT_FALSE(parentHandle);
        EXPECT_FALSE(childHandle);
        EXPECT_FALSE(part);
        EXPECT_FALSE(childTransform);
        EXPECT_EQ(part.get(), nullptr);
        EXPECT_TRUE(parentHandle == nullptr);
        EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
        EXPECT_EQ(GameObject::Find("child"), nullptr);
        h.Step();
    }

    // A destroyed component leaves its object alive.
    auto* g = GameObject::Create("g");
    Ptr<GameObject> gh = g;
    Ptr<Recorder> r = g->AddComponent<Recorder>();
    // The component reads as gone from its handle and from GetComponent before any step, just as a
    // whole object does.
    Destroy(r.get());
    EXPECT_FALSE(r);
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    h.Step();
    EXPECT_TRUE(gh);

    DestroyImmediate(g);
    EXPECT_FALSE(gh);
    // No step comes between, so DestroyImmediate has to take the object out of the world by
    // itself. Zero also shows that parent and child were freed in the loop above.
    EXPECT_EQ(h.world().objectCount(), 0u);
}

TEST_F(LifecycleTest, ActivityDrivesAwakeEnableAndDisable) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("child", parent->transform());
    // The child is active itself but its parent is not, so AddComponent must hold Awake back until
    // the whole chain above is active.
    child->AddComponent<Recorder>();
    h.Step();
    EXPECT_TRUE(TakeEvents().empty()) << "an inactive object is not awoken";
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    // The true argument brings inactive objects into the search, which the plain Find above leaves
    // out.
    EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);

    parent->SetActive(true);
    // Activating the parent wakes the child inside the SetActive call; Start still waits for the
    // next frame.
    EXPECT_EQ(TakeEvents(), (Events{"Awake", "OnEnable"}));
    h.Step();
    EXPECT_EQ(TakeEvents(), (Events{"Start", "Update", "LateUpdate"}));
    parent->SetActive(false);
    h.Step();
    // The step after deactivation adds nothing, so an inactive behaviour gets no Update.
    EXPECT_EQ(TakeEvents(), (Events{"OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(TakeEvents(), (Events{"OnEnable"})) << "Awake and Start run once";

    // This turns off one component while its object stays active, and OnDisable comes just the
    // same.
    child->GetComponent<Recorder>()->SetEnabled(false);
    h.Step();
    EXPECT_EQ(TakeEvents(), (Events{"OnDisable"}));
}

TEST_F(LifecycleTest, SetParentKeepsWorldOrLocalValues) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalRotation(90);
    parent->transform()->SetLocalScale({2, 2, 1});

    auto* kept = GameObject::Create("kept");
    kept->transform()->SetLocalPosition({1, 1, 0});
    // Keeping the world values means solving for the local ones. Relative to the parent the point
    // is (1,1) - (10,0) = (-9,1); turning it back by 90 degrees gives (1,9), and dividing by the
    // scale of 2 gives the local (0.5,4.5) expected below.
    kept->transform()->SetParent(parent->transform(), true);
    EXPECT_EQ(kept->transform()->position(), Vector3(1, 1, 0));
    EXPECT_NEAR(kept->transform()->rotation(), 0, 1e-4);
    EXPECT_EQ(kept->transform()->lossyScale(), Vector3(1, 1, 1));
    EXPECT_EQ(kept->transform()->localPosition(), Vector3(0.5f, 4.5f, 0));

    auto* local = GameObject::Create("local");
    local->transform()->SetLocalPosition({1, 0, 0});
    local->transform()->SetParent(parent->transform(), false);
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 0, 0));
    // The local (1,0) is scaled to (2,0), turned by 90 degrees to (0,2) and moved by (10,0), which
    // gives (10,2). The order is scale, rotation, translation; another order gives another point.
    EXPECT_EQ(local->transform()->position(), Vector3(10, 2, 0));

    // Without a parent, local and world values are the same, so the kept object returns to the
    // (1,1) it started from.
    kept->transform()->SetParent(nullptr, true);
    EXPECT_EQ(kept->transform()->position(), Vector3(1, 1, 0));
    EXPECT_EQ(kept->transform()->parent(), nullptr);
}

TEST_F(LifecycleTest, SiblingOrderAndFindByPath) {
    auto* root = GameObject::Create("root");
    Transform* r = root->transform();
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n, r);
    auto names = [&] {
        std::string s;
        for (int i = 0; i < r->childCount(); ++i) s += r->GetChild(i)->name();
        return s;
    };
    EXPECT_EQ(names(), "abc");
    r->Find("c")->SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    r->Find("c")->SetAsLastSibling();
    EXPECT_EQ(names(), "abc");
    // The index counts after the child has been taken out: "abc" without a is "bc", and inserting
    // at 1 gives "bac".
    r->Find("a")->SetSiblingIndex(1);
    EXPECT_EQ(names(), "bac");
    EXPECT_EQ(r->Find("a")->GetSiblingIndex(), 1);
    // An index past the last child gives null rather than failing.
    EXPECT_EQ(r->GetChild(3), nullptr);

    GameObject::Create("deep", r->Find("b"));
    EXPECT_EQ(r->Find("b/deep")->name(), "deep");
    EXPECT_EQ(r->Find("b/missing"), nullptr);
    // An empty path finds nothing; it does not mean the transform itself.
    EXPECT_EQ(r->Find(""), nullptr);

    // Moving under another parent appends it there.
    r->Find("b/deep")->SetParent(r);
    EXPECT_EQ(names(), "bacdeep");
    // A parent cannot become its own descendant's child.
    LogCapture log;
    // The request is refused before anything changes, with a warning. Accepting it would close a
    // loop, and a walk up the parents would never end.
    r->SetParent(r->Find("a"));
    EXPECT_EQ(r->parent(), nullptr);
    EXPECT_TRUE(log.Contains("descendant", LogLevel::Warning));
}

TEST_F(LifecycleTest, TemplatesBuildFreshCopiesAndWakeThemWhole) {
    struct Counter : Behaviour {
        // Stays -1 if Awake never ran, which tells that apart from an Awake that saw no children.
        int childrenAtAwake = -1;
        void Awake() override { childrenAtAwake = transform()->childCount(); }
    };
    Templates::Register("Coin", [](GameObject& root) {
        root.AddComponent<Counter>();
        // The child is added after Counter on purpose. If Awake ran inside AddComponent, as it
        // does outside a template, Counter would see 0 children instead of 1.
        GameObject::Create("Shine", root.transform())->AddComponent<Recorder>("shine");
        root.transform()->SetLocalPosition({1, 0, 0});
    });
    auto* holder = GameObject::Create("holder");
    holder->transform()->SetLocalPosition({5, 5, 0});

    GameObject* first = Instantiate("Coin", holder->transform());
    GameObject* second = Instantiate("Coin");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name, "Coin");
    EXPECT_EQ(first->GetComponent<Counter>()->childrenAtAwake, 1) << "hooks run once the tree is built";
    EXPECT_EQ(first->transform()->parent(), holder->transform());
    EXPECT_EQ(first->transform()->position(), Vector3(6, 5, 0)) << "keepWorld false keeps the recipe's local values";
    EXPECT_EQ(second->transform()->position(), Vector3(1, 0, 0));
    // Counter notes nothing, so the list holds one pair for each copy's Shine. Neither copy has a
    // Start yet, as no frame has run.
    EXPECT_EQ(TakeEvents(), (Events{"shine.Awake", "shine.OnEnable", "shine.Awake", "shine.OnEnable"}));

    LogCapture log;
    // An unregistered name gives null and an error in the log, so callers must be ready for null.
    EXPECT_EQ(Instantiate("Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Missing", LogLevel::Error));
}

TEST_F(LifecycleTest, OperationsByNameAndMessages) {
    auto* g = GameObject::Create("g");
    auto* a = g->AddComponent<Recorder>("a");
    auto* b = g->AddComponent<Recorder>("b");
    MessageArg got;
    // Two components register the same name, one handler taking the argument and the other
    // ignoring it. Registering under one name in a second component does not replace the first.
    a->RegisterOperation("Play", [&](const MessageArg& arg) { got = arg; });
    b->RegisterOperation("Play", [b] { b->Note("Play"); });
    TakeEvents();

    // The message reaches both components: a receives the 7, and b's handler without parameters is
    // called all the same.
    g->SendMessage("Play", 7);
    EXPECT_EQ(std::get<int>(got), 7);
    EXPECT_EQ(TakeEvents(), (Events{"b.Play"}));
    // A direct call reports an unknown name through its result, while SendMessage just lets it
    // pass.
    EXPECT_FALSE(a->CallOperation("Unknown"));
    g->SendMessage("Unknown");  // ignored
    EXPECT_TRUE(b->HasOperation("Play"));
}

TEST_F(LifecycleTest, PauseReachesActiveBehavioursOnly) {
    GameObject::Create("on")->AddComponent<Recorder>("on");
    auto* off = GameObject::Create("off");
    off->AddComponent<Recorder>("off");
    off->SetActive(false);
    TakeEvents();
    h.world().BroadcastApplicationPause(true);
    h.world().BroadcastApplicationPause(false);
    // The inactive object hears neither call, so it gets no Resume without a Pause.
    EXPECT_EQ(TakeEvents(), (Events{"on.Pause", "on.Resume"}));
}

TEST_F(LifecycleTest, DestroyingImmediatelyDuringUpdateSkipsNoOtherBehaviour) {
    struct Killer : Behaviour {
        GameObject* victim = nullptr;
        void Update() override {
            // The victim is freed while the world is still going through its behaviours, which is
            // the case under test. Clearing the pointer afterwards keeps later frames from asking
            // about freed memory.
            if (IsAlive(victim)) DestroyImmediate(victim);
            victim = nullptr;
        }
    };
    // The victim made before its killer, so that it has already had its Update when it goes.
    for (bool victimFirst : {true, false}) {
        SCOPED_TRACE(victimFirst ? "victim updated before" : "victim not yet updated");
        auto makeVictim = [] {
            GameObject* v = GameObject::Create("victim");
            v->AddComponent<Recorder>("victim");
            return v;
        };
        GameObject* victim = victimFirst ? makeVictim() : nullptr;
        auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
        // Creation order sets update order. Either the victim comes before the killer and has had
        // its turn, or it comes after and is still waiting; the bystander is last both times,
        // where a walk upset by the removal would miss it.
        killer->victim = victim ? victim : makeVictim();
        GameObject::Create("bystander")->AddComponent<Recorder>("bystander");
        TakeEvents();
        h.Step();
        auto events = TakeEvents();
        EXPECT_NE(std::find(events.begin(), events.end(), "bystander.Update"), events.end());
        EXPECT_NE(std::find(events.begin(), events.end(), "bystander.LateUpdate"), events.end());
        // Exactly one OnDestroy: the immediate destruction must not be repeated when the frame
        // ends.
        EXPECT_EQ(std::count(events.begin(), events.end(), "victim.OnDestroy"), 1);
        // Both survivors are removed so that the second round starts with an empty world; their
        // closing events are dropped by the TakeEvents before its step.
        Destroy(killer->gameObject());
        Destroy(GameObject::Find("bystander"));
        h.Step();
    }
}

// Objects destroyed in one frame are freed together: each behaviour's OnDisable and OnDestroy run once,
// children before parents and in the order they were destroyed, even when a child and its parent were both
// destroyed, and a hook that frees another queued object at once is safe.
TEST_F(LifecycleTest, ObjectsDestroyedInOneFrameEachEndOnce) {
    struct Freer : Recorder {
        GameObject* victim = nullptr;  // already destroyed, not yet freed: a handle would read dead
        using Recorder::Recorder;
        void OnDestroy() override {
            // The base call comes first so that first.OnDestroy is noted before the victim's hooks
            // run inside this one.
            Recorder::OnDestroy();
            DestroyImmediate(victim);
        }
    };
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Recorder>("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>("child");
    GameObject* first = GameObject::Create("first");
    auto* freer = first->AddComponent<Freer>("first");
    GameObject* last = GameObject::Create("last");
    last->AddComponent<Recorder>("last");
    freer->victim = last;
    GameObject::Create("other child", parent->transform());
    h.Step();
    TakeEvents();

    Destroy(child);
    Destroy(first);
    Destroy(parent);
    Destroy(last);
    h.Step();
    // The parent was queued before last, yet last ends ahead of it, because first's OnDestroy
    // frees it on the spot. When the queue then reaches last, and the child again under its
    // parent, nothing more is noted for them.
    EXPECT_EQ(TakeEvents(), (Events{"child.OnDisable", "child.OnDestroy", "first.OnDisable", "first.OnDestroy",
                                    "last.OnDisable", "last.OnDestroy", "parent.OnDisable", "parent.OnDestroy"}));
    EXPECT_EQ(h.world().objectCount(), 0u) << "the other child went with its parent";
}
