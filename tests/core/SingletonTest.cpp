#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/testing/Harness.h"

using namespace engine;

namespace {
struct TestManager : Singleton<TestManager> {};
}  // namespace

TEST(SingletonTest, FindsNeverCreatesAndReplacesADestroyedManager) {
    Harness h;
    EXPECT_EQ(TestManager::GetInstance(), nullptr);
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
