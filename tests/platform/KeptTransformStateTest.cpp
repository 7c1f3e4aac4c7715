// Transforms keep their world maps and objects their activation from frame to frame. Whatever moves,
// turns, changes parent or activation in between, what they keep is what a walk up the parents gives.
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Affine.h"
#include "platform/testing/Harness.h"

using namespace engine;

namespace {

// The map worked out from scratch, the way it was before transforms kept it.
Affine2D WalkedMap(const Transform* t) {
    Affine2D m;
    for (; t; t = t->parent()) {
        const Vector3 s = t->localScale();
        m = Affine2D::TRS(t->localPosition(), t->localRotation(), {s.x, s.y}) * m;
    }
    return m;
}

bool WalkedActive(const GameObject* g) {
    for (const Transform* t = g->transform(); t; t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    return true;
}

bool SameBits(const Affine2D& a, const Affine2D& b) {
    const float x[6] = {a.a, a.b, a.c, a.d, a.tx, a.ty}, y[6] = {b.a, b.b, b.c, b.d, b.tx, b.ty};
    for (int i = 0; i < 6; ++i)
        if (std::bit_cast<uint32_t>(x[i]) != std::bit_cast<uint32_t>(y[i])) return false;
    return true;
}

}  // namespace

TEST(KeptTransformStateTest, KeptMapsAndActivationMatchAWalkThroughRandomChanges) {
    Harness h;
    std::mt19937 rng(7);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    auto value = [&] { return float(pick(2001) - 1000) / 100.f; };
    std::vector<GameObject*> objects;
    for (int i = 0; i < 40; ++i)
        objects.push_back(GameObject::Create("node", i == 0 ? nullptr : objects[size_t(pick(i))]->transform()));
    for (int step = 0; step < 1500; ++step) {
        GameObject* g = objects[size_t(pick(int(objects.size())))];
        Transform* t = g->transform();
        switch (pick(8)) {
            case 0: t->SetLocalPosition({value(), value(), 0}); break;
            case 1: t->SetLocalRotation(pick(3) == 0 ? 0.f : value() * 30); break;
            case 2: t->SetLocalScale({value(), value(), 1}); break;
            case 3: t->Translate({value(), 0, 0}); break;
            case 4: t->SetPosition({value(), value(), 0}); break;
            case 5: t->SetParent(pick(5) == 0 ? nullptr : objects[size_t(pick(int(objects.size())))]->transform(), pick(2) == 0); break;
            case 6: g->SetActive(!g->activeSelf()); break;
            case 7: t->SetLocalPosition(t->localPosition()); break;  // no move at all
        }
        // Ask about only some of them each step, so that some keep old answers while others move.
        for (GameObject* o : objects) {
            if (pick(3) != 0) continue;
            ASSERT_TRUE(SameBits(Affine2D::Of(o->transform()), WalkedMap(o->transform()))) << "step " << step;
            ASSERT_EQ(o->activeInHierarchy(), WalkedActive(o)) << "step " << step;
        }
    }
}
