#pragma once
// Position, rotation about the screen axis (degrees) and scale, with an ordered child list.
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { localPosition_ += delta; }

    Transform* parent() const { return parent_; }
    Transform* root();
    // keepWorld keeps the world position, rotation and scale; otherwise the local values stay.
    void SetParent(Transform* parent, bool keepWorld = true);
    bool IsChildOf(const Transform* other) const;

    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // A direct child by name, or a path "a/b/c" of them; null when missing.
    Transform* Find(std::string_view path) const;

private:
    friend class World;
    friend class GameObject;
    std::vector<Transform*>& siblings() const;

    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    bool leaving_ = false, losingChildren_ = false;  // while the world frees many objects at once
    std::vector<Transform*> children_;
};

}  // namespace engine
