/*
 * Checks that a pool builds idle copies of named templates, hands them out, takes them back and
 * tells its own copies from other objects. The fixture registers two templates and fills in the
 * pool's lists, but leaves Init to each test, because the buffer amounts have to be set before it.
 * After that the tests go round through GetObjectForType and PoolObject and read IdleCount between
 * calls. The last tests cover lifetimes: idle copies that died with their parent, and handles that
 * must not outlive a give-back.
 */
#include <gtest/gtest.h>

#include "core/DynamicObjectPool.h"
#include "core/PooledBehaviour.h"
#include "platform/core/Template.h"
#include "platform/render/Renderer.h"
#include "platform/testing/Harness.h"

using engine::GameObject;

namespace {

struct PoolTestIdentity : PooledBehaviour {
    engine::Ptr<engine::SpriteRenderer> look;  // set in the template
};

class DynamicObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Templates::Register("PoolTestBlock", [](GameObject& g) { g.transform()->SetLocalRotation(15.f); });
        engine::Templates::Register("PoolTestTile", [](GameObject&) {});
        parent = GameObject::Create("Blocks")->transform();
        pool = GameObject::Create("Pool")->AddComponent<DynamicObjectPool>();
        // The block template is listed twice on purpose, and the parents go by position: the first
        // entry has one, the other two have none.
        pool->_objectPrefabs = {"PoolTestBlock", "PoolTestTile", "PoolTestBlock"};
        pool->_objectParents = {parent, nullptr, nullptr};
    }
    engine::Harness harness;
    engine::Transform* parent = nullptr;
    DynamicObjectPool* pool = nullptr;
};

}  // namespace

TEST_F(DynamicObjectPoolTest, InitBuildsCopiesAndTwinTemplatesShareTheFirstList) {
    pool->_amountToBuffer = {2, 0};  // the third template lies beyond the list: 3 copies
    pool->Init();
    // The first entry makes 2 copies and the third, with no amount of its own, makes 3. Both carry
    // the same name, so they count in one list: 2 + 3 = 5.
    EXPECT_EQ(pool->IdleCount("PoolTestBlock"), 5u);
    // An amount of 0 builds nothing, unlike an absent amount, which means 3.
    EXPECT_EQ(pool->IdleCount("PoolTestTile"), 0u);
    for (auto* t : parent->children()) {
        EXPECT_FALSE(t->gameObject()->activeSelf());
        EXPECT_EQ(t->gameObject()->name, "PoolTestBlock");
    }
}

TEST_F(DynamicObjectPoolTest, ReuseIsFirstInFirstOutAndKeepsRotationAndScale) {
    pool->_amountToBuffer = {0, 0, 0};
    pool->Init();
    GameObject* a = pool->GetObjectForType("PoolTestBlock", true);  // none idle: a new copy
    GameObject* b = pool->GetObjectForType("PoolTestBlock", true);
    GameObject* c = pool->GetObjectForType("PoolTestBlock", true);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->name, "PoolTestBlock");
    EXPECT_EQ(a->transform()->parent(), parent);
    EXPECT_TRUE(a->activeSelf());
    // Scale, rotation and position are all changed so that the later checks can tell what a
    // give-back resets (the position, to zero) from what it keeps (scale and rotation).
    a->transform()->SetLocalScale({2, 2, 1});
    a->transform()->SetLocalRotation(40.f);
    a->transform()->SetLocalPosition({3, 4, 0});
    for (GameObject* g : {a, b, c}) EXPECT_TRUE(pool->PoolObject(g, true));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->localPosition(), engine::Vector3::zero());

    // With onlyPooled clear a new copy is made even though three wait.
    GameObject* fresh = pool->GetObjectForType("PoolTestBlock", false);
    EXPECT_TRUE(fresh != a && fresh != b && fresh != c);
    EXPECT_EQ(pool->IdleCount("PoolTestBlock"), 3u);

    // The copies come back in the order a, b, c in which they were given back; a last-in first-out
    // list would yield c first.
    EXPECT_EQ(pool->GetObjectForType("PoolTestBlock", true), a);
    EXPECT_EQ(pool->GetObjectForType("PoolTestBlock", true), b);
    EXPECT_EQ(pool->GetObjectForType("PoolTestBlock", true), c);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->localScale(), (engine::Vector3{2, 2, 1}));
    EXPECT_FLOAT_EQ(a->transform()->localRotation(), 40.f);
}

TEST_F(DynamicObjectPoolTest, NamesMustMatchATemplateExactly) {
    pool->Init();
    // A wrong first letter and a trailing space both give null, whatever the onlyPooled argument
    // is.
    EXPECT_EQ(pool->GetObjectForType("poolTestBlock", true), nullptr);
    EXPECT_EQ(pool->GetObjectForType("PoolTestBlock ", false), nullptr);

    GameObject* stranger = GameObject::Create("Stranger");
    // An object whose name matches no template is refused under either flag and left as it was,
    // still active and not destroyed.
    EXPECT_FALSE(pool->PoolObject(stranger, true));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_FALSE(pool->PoolObject(stranger, false));
    EXPECT_FALSE(stranger->IsDestroyed());

    GameObject* block = pool->GetObjectForType("PoolTestBlock", false);
    // With false as the second argument a known copy is destroyed instead of being kept, and the
    // call still reports success.
    EXPECT_TRUE(pool->PoolObject(block, false));
    EXPECT_TRUE(block->IsDestroyed());
}

TEST_F(DynamicObjectPoolTest, ACopyGivenBackTwiceIsHandedOutOnce) {
    pool->_amountToBuffer = {0, 0, 0};
    pool->Init();
    GameObject* a = pool->GetObjectForType("PoolTestTile", true);
    EXPECT_TRUE(pool->PoolObject(a, true));
    // The second give-back also returns true but adds no second entry. Otherwise two callers could
    // hold the same object, which the last line rules out: after a is taken the list is empty and
    // a new copy is made.
    EXPECT_TRUE(pool->PoolObject(a, true));
    EXPECT_EQ(pool->IdleCount("PoolTestTile"), 1u);
    EXPECT_EQ(pool->GetObjectForType("PoolTestTile", true), a);
    EXPECT_NE(pool->GetObjectForType("PoolTestTile", true), a);
}

TEST_F(DynamicObjectPoolTest, IdleCopiesDestroyedWithTheirParentAreSkipped) {
    pool->_amountToBuffer = {2, 0, 0};
    pool->Init();
    // The two idle copies sit under this parent and die with it while the pool still lists them.
    // The pool has to pass over them and build a living one.
    engine::Destroy(parent->gameObject());
    harness.Step();
    GameObject* g = pool->GetObjectForType("PoolTestBlock", true);
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->IsDestroyed());
}

TEST_F(DynamicObjectPoolTest, HandlesTakenBeforeAGiveBackStayDeadWhenTheCopyIsReused) {
    // Registering the name again before Init makes the copies of this test carry an identity
    // component and a renderer.
    engine::Templates::Register("PoolTestTile", [](GameObject& g) {
        g.AddComponent<PoolTestIdentity>()->look = g.AddComponent<engine::SpriteRenderer>();
    });
    pool->_amountToBuffer = {0, 0, 0};
    pool->Init();
    GameObject* copy = pool->GetObjectForType("PoolTestTile", true);
    auto* identity = copy->GetComponent<PoolTestIdentity>();
    // These three handles are taken before the give-back. Reuse has to kill those to the object
    // and its PooledBehaviour, while the one to the transform stays valid.
    const engine::Ptr<GameObject> object(copy);
    const engine::Ptr<PoolTestIdentity> behaviour(identity);
    const engine::Ptr<engine::Transform> place(copy->transform());

    ASSERT_TRUE(pool->PoolObject(copy, true));
    ASSERT_EQ(pool->GetObjectForType("PoolTestTile", true), copy) << "the same copy again";
    EXPECT_FALSE(object) << "the object has a new life";
    EXPECT_FALSE(behaviour) << "and so has its identity";
    EXPECT_TRUE(engine::Ptr<PoolTestIdentity>(identity)) << "handles taken now live";
    EXPECT_TRUE(identity->look) << "the parts its fields point at keep theirs";
    EXPECT_TRUE(place) << "the engine's parts keep theirs";

    ASSERT_TRUE(pool->PoolObject(copy, false));
    // The copy was destroyed by the give-back above, so renewing its life must have no effect.
    engine::RenewLife(copy);
    EXPECT_TRUE(copy->IsDestroyed()) << "a destroyed object never comes back";
}
