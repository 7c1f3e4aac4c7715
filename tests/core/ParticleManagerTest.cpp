/*
 * Checks the short-lived visuals: block effects, hint arrows and stars made by ParticleManager,
 * and the small components that time, shine, lift or label objects. ParticleScene sets up a world
 * with blank templates, a pool and a manager, and the manager tests look at the children of
 * particleTransform or at the pool's idle count to see what was shown. The component tests build
 * their own Harness with a chosen frame time, so that counted steps stand for exact stretches of
 * time.
 */
#include <gtest/gtest.h>

#include "core/AnimationHooks.h"
#include "core/DynamicObjectPool.h"
#include "core/EffectComponents.h"
#include "core/Highlight.h"
#include "core/ParticleManager.h"
#include "core/ShiningItem.h"
#include "core/TextFrame.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/core/Template.h"
#include "platform/testing/Harness.h"

using namespace engine;

namespace {

// Adds nothing to the object, since these tests look only at its name and transform.
void Blank(GameObject&) {}

struct ParticleScene {
    // Declared first so that the world exists before the constructor body creates objects in it.
    Harness h;
    ParticleManager* particles = nullptr;
    DynamicObjectPool* pool = nullptr;

    ParticleScene() {
        // The templates have to be registered before Init below, which builds the one buffered
        // jewel from its template.
        for (const char* name : {"Particle_Jewel3", "FxA", "FxB0", "FxB1", "FxB2", "Hint", "Star"})
            Templates::Register(name, Blank);
        pool = GameObject::Create("Pool")->AddComponent<DynamicObjectPool>();
        pool->_objectPrefabs = {"Particle_Jewel3"};
        pool->_amountToBuffer = {1};
        pool->Init();
        particles = GameObject::Create("Particles")->AddComponent<ParticleManager>();
        particles->particleTransform = GameObject::Create("ParticleParent")->transform();
        // One kind with two red entries: the first holds a template for hit points 0 only, the
        // second for 0, 1 and 2. The hit points are the index into the list.
        particles->particles = std::vector<ParticlePrefab>{
            {"box", EID::BOX, {{EColor::RED, {"FxA"}}, {EColor::RED, {"FxB0", "FxB1", "FxB2"}}}},
        };
        particles->hintParticle = "Hint";
        particles->scoreStarParticle = "Star";
    }
    // Counts the shown effects by object name, which tells which template each one came from.
    size_t Count(const char* name) {
        size_t n = 0;
        for (Transform* t : particles->particleTransform->children())
            if (t->gameObject()->name == name) ++n;
        return n;
    }
};

}  // namespace

TEST(ParticleManagerTest, BlockEffectsComeFromTheTableByKindColourAndHitPoints) {
    ParticleScene s;
    s.particles->ShowParticle(EID::BOX, EColor::RED, 2, {1, 2, 0});
    // The first red entry has no template for hit points 2; the second one's third is shown.
    ASSERT_EQ(s.Count("FxB2"), 1u);
    EXPECT_EQ(s.particles->particleTransform->GetChild(0)->position(), Vector3(1, 2, 0));
    // Both red entries have a template for 0, and the first entry wins, so FxA appears and not
    // FxB0.
    s.particles->ShowParticle(EID::BOX, EColor::RED, 0, {});
    EXPECT_EQ(s.Count("FxA"), 1u);

    // Four misses: a colour without an entry, hit points past both lists, a negative index, and a
    // kind without a row. None may add a child, so the count stays at the 2 effects shown above.
    for (auto [id, color, hp] : {std::tuple{EID::BOX, EColor::BLUE, 0}, std::tuple{EID::BOX, EColor::RED, 3},
                                 std::tuple{EID::BOX, EColor::RED, -1}, std::tuple{EID::ICE, EColor::RED, 0}})
        s.particles->ShowParticle(id, color, hp, {});
    EXPECT_EQ(s.particles->particleTransform->childCount(), 2);

    // Without a table at all the call must still do nothing.
    s.particles->particles.reset();
    s.particles->ShowParticle(EID::BOX, EColor::RED, 0, {});
    EXPECT_EQ(s.particles->particleTransform->childCount(), 2);
}

TEST(ParticleManagerTest, PlainBlockEffectReusesAnIdlePoolCopy) {
    ParticleScene s;
    ASSERT_EQ(s.pool->IdleCount("Particle_Jewel3"), 1u);
    s.particles->ShowParticle(EID::NORMAL, EColor::BLUE, 0, {3, 4, 0});
    // The count falls from 1 to 0, which shows that the buffered copy was used and no new one was
    // made.
    EXPECT_EQ(s.pool->IdleCount("Particle_Jewel3"), 0u);
    GameObject* jewel = GameObject::Find("Particle_Jewel3");
    ASSERT_NE(jewel, nullptr);
    EXPECT_EQ(jewel->transform()->position(), Vector3(3, 4, 0));
    s.particles->ShowParticle(EID::NORMAL, EColor::RED, 0, {});  // no template for red: nothing
}

TEST(ParticleManagerTest, HintArrowSitsBesideTheBlockTurnedToItsDirection) {
    ParticleScene s;
    GameObject* block = GameObject::Create("Block");
    block->transform()->SetPosition({1, 1, 0});
    // A direction, the place where the arrow should end up, and its turn in degrees.
    struct Case {
        EDirection d;
        Vector3 at;
        float turn;
    };
    // The block stands at (1, 1) and the arrow 0.4 away from it, so UP gives y = 1 + 0.4 = 1.4.
    // Turns count anticlockwise from UP: 90 for LEFT, -90 for RIGHT. A diagonal has no placement
    // of its own, so its arrow stays at the origin, unturned.
    for (auto c : {Case{EDirection::UP, {1, 1.4f, 0}, 0}, Case{EDirection::LEFT, {0.6f, 1, 0}, 90},
                   Case{EDirection::RIGHT, {1.4f, 1, 0}, -90}, Case{EDirection::DOWN, {1, 0.6f, 0}, 180},
                   Case{EDirection::UP_LEFT, {0, 0, 0}, 0}}) {
        GameObject* arrow = s.particles->CreateParticles(block->transform(), c.d);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->transform()->position(), c.at);
        EXPECT_FLOAT_EQ(arrow->transform()->rotation(), c.turn);
        s.particles->DestroyParticle(arrow);
        EXPECT_TRUE(arrow->IsDestroyed());
    }
    GameObject* star = s.particles->CreateStarPartice({2, 0, 0});
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->transform()->position(), Vector3(2, 0, 0));
    EXPECT_EQ(s.particles->CreateActiveTimeIcePartice({}), nullptr);  // no template set
}

TEST(EffectComponentsTest, ParticleUnitAndAutoDestroyRemoveTheirObjectInTime) {
    Harness h(0.1f);
    // Held through Ptr because the handle reads false once its object is destroyed, while a raw
    // pointer would dangle.
    Ptr<GameObject> unit = GameObject::Create("Unit");
    unit->AddComponent<ParticleUnit>();
    Ptr<GameObject> fixed = GameObject::Create("Fixed");
    Ptr<AutoDestroy> slow = fixed->AddComponent<AutoDestroy>();
    slow->minTime = 2;
    slow->maxTime = 1;  // a minimum above the maximum is the delay itself
    Ptr<GameObject> ranged = GameObject::Create("Ranged");
    auto* r = ranged->AddComponent<AutoDestroy>();
    r->minTime = 0.2f;
    r->maxTime = 0.4f;

    h.Step(1);
    // The delay is picked by the first step: exactly 2 here, and somewhere from 0.2 to 0.4 for the
    // ranged object.
    EXPECT_FLOAT_EQ(slow->destroyTime, 2.f);
    EXPECT_GE(r->destroyTime, 0.2f);
    EXPECT_LE(r->destroyTime, 0.4f);
    // Six steps of 0.1 make 0.6 seconds, past the longest possible ranged delay of 0.4.
    h.Step(5);
    EXPECT_FALSE(unit);
    EXPECT_FALSE(ranged);
    // Now 19 steps or 1.9 seconds have passed, just short of the delay of 2. Two more steps make
    // 2.1 and the object is gone.
    h.Step(13);
    EXPECT_TRUE(fixed);
    h.Step(2);
    EXPECT_FALSE(fixed);
}

TEST(EffectComponentsTest, ShineSweepsTheMaterialAndEndsWithNoBand) {
    Harness h(0.25f);
    GameObject* g = GameObject::Create("Item");
    auto* sr = g->AddComponent<SpriteRenderer>();
    auto* image = g->AddComponent<ui::Image>();
    auto* shine = g->AddComponent<ShiningItem>();
    h.Step(1);
    shine->StartShine();
    EXPECT_TRUE(shine->isShining);
    EXPECT_FLOAT_EQ(sr->material().GetFloat("_Width"), 0.2f);
    h.Step(2);
    EXPECT_FLOAT_EQ(sr->material().GetFloat("_TimeController"), 0.75f);
    h.Step(3);
    // The sweep stops at 1 and does not run past it. The item still counts as shining at this
    // point; the flag clears only later.
    EXPECT_FLOAT_EQ(sr->material().GetFloat("_TimeController"), 1.f);
    EXPECT_TRUE(shine->isShining);
    h.Step(5);
    EXPECT_FALSE(shine->isShining);
    // The -1 tells a width that was set to 0 from one that was never set.
    EXPECT_FLOAT_EQ(sr->material().GetFloat("_Width", -1), 0.f);
    EXPECT_FLOAT_EQ(image->material().GetFloat("_TimeController"), 1.f);
    EXPECT_FLOAT_EQ(image->material().GetFloat("_Width", -1), 0.f);
    EXPECT_TRUE(shine->StartCoroutine("Shine").valid());  // animations start it by name
}

TEST(EffectComponentsTest, HighlightLiftsAboveTheMaskAndBackWithOrdersRecordedOnce) {
    Harness h;
    GameObject* g = GameObject::Create("Lifted");
    auto* a = GameObject::Create("A", g->transform())->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("B", g->transform())->AddComponent<SpriteRenderer>();
    a->sortingOrder = 1;
    b->sortingOrder = 2;
    auto* hl = g->AddComponent<Highlight>();
    hl->targetRenderers = {a, b};
    hl->Init();
    // Changed between the two Init calls: if the second one recorded again, the sum below would
    // start from 50 instead of 1.
    a->sortingOrder = 50;
    hl->Init();  // keeps the first record
    hl->SetHighlight(true);
    // The lit order is 400 plus the recorded order plus 1000, so 1401 for a. Switching off drops
    // only the 1000, which leaves 400 + 2 = 402 for b and keeps the two in their relative order.
    EXPECT_EQ(a->sortingOrder, 400 + 1 + 1000);
    EXPECT_EQ(b->sortingOrder, 400 + 2 + 1000);
    EXPECT_EQ(a->gameObject()->layer, 5);
    EXPECT_EQ(a->maskInteraction, SpriteMaskInteraction::None);
    hl->SetHighlight(false);
    EXPECT_EQ(b->sortingOrder, 402);
    EXPECT_EQ(b->gameObject()->layer, 0);
    EXPECT_EQ(b->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
}

TEST(EffectComponentsTest, StateHooksShineAndRemoveTheParent) {
    Harness h(0.1f);
    // A state of 0.2 seconds carries both hooks, then passes to an endless End state through its
    // exit time.
    auto controller = RuntimeAnimatorController::Compile(AnimatorController{
        .name = "HookTest",
        .states = {{.name = "Shine", .length = 0.2f, .hooks = {Hook<CallShining>(), Hook<DestroyParent>()}},
                   {.name = "End", .loop = true, .length = 1}},
        .transitions = {{.from = "Shine", .to = "End", .hasExitTime = true}}});
    Ptr<GameObject> parent = GameObject::Create("Effect");
    GameObject* animated = GameObject::Create("Animated", parent->transform());
    GameObject* child = GameObject::Create("Star", animated->transform());
    child->AddComponent<SpriteRenderer>();
    Ptr<ShiningItem> shine = child->AddComponent<ShiningItem>();
    // The star child is already in place here, because the shining hook looks for a ShiningItem
    // below the animated object.
    animated->AddComponent<Animator>()->SetController(controller);
    h.Step(1);
    ASSERT_TRUE(shine);
    EXPECT_TRUE(shine->isShining);  // found among the children
    // Five steps of 0.1 in all go well past the 0.2 seconds of Shine. Destroying the parent takes
    // the animated object and its star along, so both handles read false.
    h.Step(4);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(shine);
}

TEST(EffectComponentsTest, FrameRateLabelColours) {
    struct Case {
        float frameTime;
        int fps;
        Color colour;
    };
    // One frame rate for each of the four colours.
    for (auto c : {Case{1 / 60.f, 60, Color::green()}, Case{1 / 45.f, 45, Color::blue()},
                   Case{1 / 35.f, 35, Color::yellow()}, Case{1 / 25.f, 25, Color::red()}}) {
        // The frame time is fixed when the Harness is made, so each case needs a world of its own.
        Harness h(c.frameTime);
        GameObject* g = GameObject::Create("Fps");
        auto* label = g->AddComponent<ui::Text>();
        auto* frame = g->AddComponent<TextFrame>();
        frame->_frameText = label;
        h.Step(2);
        // A tolerance of 1 allows for rounding when a frame time such as 1/45 is turned back into
        // a rate. For the same reason the text is compared with the computed number and not with
        // the expected one.
        EXPECT_NEAR(frame->_nowFrame, c.fps, 1) << c.frameTime;
        EXPECT_EQ(label->text, std::to_string(frame->_nowFrame));
        EXPECT_EQ(label->color, c.colour) << c.frameTime;
    }
}
