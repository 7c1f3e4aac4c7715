/*
 * Checks how a Singleton finds its manager: it looks for a live, active component in the current
 * world and returns null when there is none, without making one. The tests change the world
 * between look-ups by destroying, activating or adding managers, or by ending the world itself,
 * and expect the next GetInstance to notice. Both a remembered hit and a remembered miss therefore
 * have to give way when the world changes.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/testing/Harness.h"

using namespace engine;

namespace {
struct TestManager : Singleton<TestManager> {};
// Inherits GetInstance of TestManager, so it has to be found as a TestManager.
struct DerivedManager : TestManager {};
}  // namespace

TEST(SingletonTest, FindsNeverCreatesAndReplacesADestroyedManager) {
    Harness h;
    EXPECT_EQ(TestManager::GetInstance(), nullptr);
    // The failed look-up must leave the world empty.
    EXPECT_EQ(h.world().objectCount(), 0u);

    auto* first = GameObject::Create("A")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::GetInstance(), first);

    Destroy(first->gameObject());
    EXPECT_EQ(TestManager::GetInstance(), nullptr);  // reads as gone at once
    h.Step();
    auto* second = GameObject::Create("B")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::GetInstance(), second);
}

TEST(SingletonTest, AManagerOfAnEndedWorldIsNeverReturned) {
    {
        Harness h;
        GameObject::Create("A")->AddComponent<TestManager>();
        ASSERT_NE(TestManager::GetInstance(), nullptr);
    }
    Harness h2;
    EXPECT_EQ(TestManager::GetInstance(), nullptr);
}

// A look-up that found nothing is remembered, but neither an inactive manager coming on nor a manager of
// a derived class being made is missed.
TEST(SingletonTest, AFailedLookUpNeverHidesAManagerMadeOrActivatedLater) {
    Harness h;
    GameObject* holder = GameObject::Create("holder");
    // An inactive holder hides its manager from the look-up, so the first call misses although the
    // component exists.
    holder->SetActive(false);
    auto* inactive = holder->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::GetInstance(), nullptr);
    holder->SetActive(true);
    EXPECT_EQ(TestManager::GetInstance(), inactive);

    Destroy(holder);
    h.Step();
    EXPECT_EQ(TestManager::GetInstance(), nullptr);
    // The second call is answered after a miss, the case in which a remembered failure could hide
    // the derived manager made next.
    EXPECT_EQ(TestManager::GetInstance(), nullptr);
    auto* derived = GameObject::Create("derived")->AddComponent<DerivedManager>();
    EXPECT_EQ(TestManager::GetInstance(), derived);
}
