/*
 * Checks scene loading by stepping a Harness frame by frame and looking at which objects live,
 * which scene is active and which hooks have run. SetUp registers two builders, and each load runs
 * one of them to make that scene's objects. Recorder components add their hook names to a list
 * shared between tests. TakeEvents hands that list over and empties it, so a test calls it just
 * before the part it wants to measure.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/testing/Harness.h"
#include "support/Recorder.h"

using namespace engine;
using testing_support::Recorder;
using testing_support::TakeEvents;

namespace {

// Finds, when it wakes, an object that its scene builds after it.
struct Finder : Behaviour {
    bool foundLater = false;
    void Awake() override { foundLater = GameObject::Find("later") != nullptr; }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops events left over from an earlier test, which would otherwise show up in this
        // test's first comparison.
        TakeEvents();
        SceneManager::Register("SceneA", [] {
            // Finder goes on before "later" exists. If Awake ran inside AddComponent, the lookup
            // would give null and foundLater would stay false.
            GameObject::Create("first")->AddComponent<Finder>();
            GameObject::Create("later");
        });
        SceneManager::Register("SceneB", [] { GameObject::Create("b")->AddComponent<Recorder>("b"); });
    }
    // GoogleTest makes a new fixture for each test, so each has its own Harness, built before
    // SetUp runs.
    Harness h;
};

}  // namespace

TEST_F(SceneTest, LoadingUnloadsEveryObjectNotKept) {
    h.LoadScene("SceneA");
    EXPECT_TRUE(GameObject::Find("first")->GetComponent<Finder>()->foundLater) << "hooks wait for the whole scene";
    // The handle turns false once its object is destroyed, so it can be tested after the unload,
    // when a raw pointer could not be followed.
    Ptr<GameObject> first = GameObject::Find("first");

    auto* kept = GameObject::Create("kept");
    auto* keptChild = GameObject::Create("keptChild", kept->transform());
    DontDestroyOnLoad(keptChild);  // keeps its whole tree
    auto* loose = GameObject::Create("loose");
    loose->SetActive(false);  // inactive objects go too
    Ptr<GameObject> looseHandle = loose;

    // Unlike h.LoadScene, after which the new scene can be used at once, this call only queues the
    // load. The old objects live on until Step ends the frame.
    SceneManager::LoadScene("SceneB");
    EXPECT_TRUE(first) << "a load takes effect at the end of the frame";
    h.Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "SceneB");
    EXPECT_FALSE(first);
    EXPECT_FALSE(looseHandle);
    EXPECT_EQ(GameObject::Find("kept"), kept);
    EXPECT_EQ(GameObject::Find("keptChild"), keptChild);
    EXPECT_NE(GameObject::Find("b"), nullptr);
    // The two roots are "kept" and "b"; "keptChild" hangs under "kept" and is not counted.
    EXPECT_EQ(h.world().roots().size(), 2u);

    // Kept objects stay through every later load.
    h.LoadScene("SceneA");
    EXPECT_EQ(GameObject::Find("kept"), kept);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
}

TEST_F(SceneTest, AsyncLoadHoldsActivationUntilAllowed) {
    h.LoadScene("SceneA");
    auto op = SceneManager::LoadSceneAsync("SceneB");
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    std::vector<float> progress;
    // The loop has to run at least kLoadFrames times, because progress[kLoadFrames - 1] is read
    // below.
    for (int i = 0; i < 10; ++i) {
        h.Step();
        progress.push_back(op->progress);
        ASSERT_FALSE(op->isDone);
        ASSERT_EQ(SceneManager::GetActiveSceneName(), "SceneA");
        ASSERT_NE(GameObject::Find("first"), nullptr);
    }
    EXPECT_LT(progress[0], 0.9f);
    EXPECT_EQ(progress[SceneManager::kLoadFrames - 1], 0.9f);
    EXPECT_EQ(progress.back(), 0.9f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    op->allowSceneActivation = true;
    // One step is enough to activate a held load. Awake and OnEnable run in that step, while Start
    // and the updates wait for the next one.
    h.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.f);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "SceneB");
    EXPECT_EQ(GameObject::Find("first"), nullptr);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
    h.Step();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"b.Start", "b.Update", "b.LateUpdate"}));
}

TEST_F(SceneTest, AsyncLoadAllowedFromTheStartActivatesOnceLoaded) {
    auto op = SceneManager::LoadSceneAsync("SceneB");
    int frames = 0;
    // The cap of 20 ends the test with a failed count if the load never finishes, instead of
    // looping forever.
    while (!op->isDone && frames < 20) {
        h.Step();
        ++frames;
    }
    // Loading takes kLoadFrames steps and activation one more.
    EXPECT_EQ(frames, SceneManager::kLoadFrames + 1);
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithALogLine) {
    h.LoadScene("SceneA");
    LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    SceneManager::LoadScene("Nowhere");
    // Gives a wrongly queued load the chance to take effect before the active scene is checked.
    h.Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "SceneA");
    EXPECT_EQ(log.Count("Nowhere"), 2u);
}

TEST_F(SceneTest, UnloadSurvivesObjectsDestroyingEachOtherOnTheWayOut) {
    // An object that tears down its partner while the scene unloads.
    struct Owner : Behaviour {
        GameObject* partner = nullptr;
        bool immediate = false;
        void OnDestroy() override {
            // The unload may have destroyed the partner before this hook runs, so it is checked
            // before being destroyed again.
            if (!IsAlive(partner)) return;
            if (immediate)
                DestroyImmediate(partner);
            else
                Destroy(partner);
        }
    };
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        h.LoadScene("SceneB");
        auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
        owner->partner = GameObject::Create("partner");
        owner->partner->AddComponent<Recorder>("partner");
        owner->immediate = immediate;
        // Drops the Awake and OnEnable events of the setup, leaving only teardown events to
        // compare.
        TakeEvents();
        h.LoadScene("SceneA");
        EXPECT_EQ(GameObject::Find("partner"), nullptr);
        // Each object's hooks appear exactly once, whether the partner is destroyed at once or
        // later, so being reached by both its owner and the unload does not repeat them.
        EXPECT_EQ(TakeEvents(),
                  (std::vector<std::string>{"b.OnDisable", "b.OnDestroy", "partner.OnDisable", "partner.OnDestroy"}));
    }
}
