#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/testing/Harness.h"

using namespace engine;

namespace {

struct Tag : Component {
    std::string label;
    explicit Tag(std::string l) : label(std::move(l)) {}
};
struct SpecialTag : Tag {
    using Tag::Tag;
};

std::vector<std::string> Labels(bool includeInactive = false) {
    std::vector<std::string> out;
    for (Tag* t : FindObjectsOfType<Tag>(includeInactive)) out.push_back(t->label);
    return out;
}

}  // namespace

// The order is the order components were added, whether the type was first asked for before or after.
TEST(TypeLookupTest, ComponentsOfATypeComeInTheOrderTheyWereAdded) {
    Harness h;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Tag>("b1");
    a->AddComponent<SpecialTag>("a1");  // a subclass counts as the type
    EXPECT_EQ(Labels(), (std::vector<std::string>{"b1", "a1"}));

    GameObject::Create("c")->AddComponent<Tag>("c1");
    a->AddComponent<Tag>("a2");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"b1", "a1", "c1", "a2"}));
    EXPECT_EQ(FindObjectOfType<SpecialTag>()->label, "a1");

    // Kinds already seen join lists made later: a base type asked for last still sees them all.
    a->AddComponent<SpriteRenderer>();
    b->AddComponent<SpriteMask>();
    EXPECT_EQ(FindObjectsOfType<Renderer>().size(), 2u);

    b->SetActive(false);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"a1", "c1", "a2"}));
    EXPECT_EQ(Labels(true), (std::vector<std::string>{"b1", "a1", "c1", "a2"}));
}

// Many objects freed in one frame, some twice over (a child destroyed with and without its parent), leave
// exactly the others, still in order, and the lists keep working after they close up.
TEST(TypeLookupTest, FreeingManyObjectsLeavesTheOthersInOrder) {
    Harness h;
    GameObject* parent = GameObject::Create("parent");
    std::vector<GameObject*> made;
    for (int i = 0; i < 60; ++i) {
        GameObject* g = GameObject::Create("o" + std::to_string(i), i % 3 == 0 ? parent->transform() : nullptr);
        g->AddComponent<Tag>(std::to_string(i));
        made.push_back(g);
    }
    for (int i = 0; i < 60; ++i)
        if (i % 3 == 0 || i % 2 == 0) Destroy(made[size_t(i)]);  // children of parent among them
    Destroy(parent);
    EXPECT_EQ(Labels().size(), 20u);  // destroyed ones read as gone at once
    h.Step();

    std::vector<std::string> want;
    for (int i = 0; i < 60; ++i)
        if (i % 3 != 0 && i % 2 != 0) want.push_back(std::to_string(i));
    EXPECT_EQ(Labels(), want);
    EXPECT_EQ(h.world().objectCount(), want.size());

    GameObject::Create("late")->AddComponent<Tag>("late");
    want.push_back("late");
    EXPECT_EQ(Labels(), want);
    EXPECT_EQ(GameObject::Find("o1")->GetComponent<Tag>()->label, "1");
    EXPECT_EQ(GameObject::Find("o0"), nullptr);
}
