/*
 * Checks that handles which outlive the harness, to an object and to its component, read dead
 * rather than still pointing at what the ended world held.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/testing/Harness.h"

using namespace engine;

namespace {
struct Probe : Behaviour {};
}  // namespace

TEST(WorldLifetimeTest, HandlesToComponentsReadDeadOnceTheirWorldEnds) {
    Ptr<Probe> probe;
    Ptr<GameObject> owner;
    {
        Harness h;
        auto* g = GameObject::Create("g");
        probe = g->AddComponent<Probe>();
        owner = g;
        ASSERT_TRUE(probe.alive());
    }
    EXPECT_FALSE(owner.alive());
    EXPECT_FALSE(probe.alive());
}
