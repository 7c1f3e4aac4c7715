#pragma once
#include "platform/core/Object.h"

namespace engine {

class GameObject;
class Transform;
struct ComponentKind;

// Anything attached to a GameObject. Its owner outlives it.
class Component : public Object {
public:
    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const;

    // Around a change of the object's parent: layout components (UI rectangles) re-measure from it.
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged(bool /*keepWorld*/) {}

private:
    friend class GameObject;
    friend class World;
    friend class TypeRegistry;
    GameObject* owner_ = nullptr;
    uint64_t registrySerial_ = 0;        // registration order; 0 until registered
    ComponentKind* registryKind_ = nullptr;
};

}  // namespace engine
