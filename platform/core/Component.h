#pragma once
#include "platform/core/Object.h"

namespace engine {

class GameObject;
class Transform;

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
    GameObject* owner_ = nullptr;
};

}  // namespace engine
