#pragma once
// Position, rotation about the screen axis (degrees) and scale, with an ordered child list.
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        if (Same(p, localPosition_)) return;
        localPosition_ = p;
        Moved();
    }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        if (Same(degrees, localRotation_)) return;
        localRotation_ = degrees;
        Moved();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (Same(s, localScale_)) return;
        localScale_ = s;
        Moved();
    }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetLocalPosition(localPosition_ + delta); }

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

    // The 2D local-to-world map (x' = a x + c y + tx, y' = b x + d y + ty) as last worked out, kept until this
    // transform or one above it moves or changes parent; null when there is none (see Affine2D::Of).
    struct WorldMap {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };
    const WorldMap* keptWorldMap() const { return worldKept_ ? &world_ : nullptr; }
    void KeepWorldMap(const WorldMap& m) const;

private:
    friend class World;
    // Bit for bit, unlike Vector3's ==: a move by any amount (even -0 for 0) must reach the kept maps.
    static bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
    static bool Same(Vector3 a, Vector3 b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
    // Forgets the kept maps of this transform and everything below it.
    void Moved();
    friend class GameObject;
    std::vector<Transform*>& siblings() const;

    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    bool leaving_ = false, losingChildren_ = false;  // while the world frees many objects at once
    mutable WorldMap world_;
    mutable bool worldKept_ = false;
    mutable bool keptBelow_ = false;  // this or a descendant may keep a map; set on every ancestor of one
    std::vector<Transform*> children_;
};

}  // namespace engine
