#pragma once
// A rectangle that catches the pointer: size and offset in the object's local units, turned and scaled with
// its transform. Pointer events reach the handler interfaces (PointerEvents.h) of its object or of the
// nearest ancestor that has one.
#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    bool enabled = true;
    Vector2 size{1, 1};
    Vector2 offset{0, 0};

    // Whether a world point lies inside (edges included). A collider scaled to nothing holds no point.
    bool OverlapPoint(Vector2 world) const;
};

}  // namespace engine
