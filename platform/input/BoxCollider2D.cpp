/*
 * Tests a world point against a rectangle in the transform's local space, where its sides are
 * axis-aligned.
 */
#include "platform/input/BoxCollider2D.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    // A scale near zero has no usable inverse.
    if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f) return false;
    const Vector3 local = t->InverseTransformPoint({world.x, world.y, t->position().z});
    return std::fabs(local.x - offset.x) <= size.x / 2 && std::fabs(local.y - offset.y) <= size.y / 2;
}

}  // namespace engine
