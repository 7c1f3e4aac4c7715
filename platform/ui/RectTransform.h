#pragma once
// The rectangle of a UI element, laid out against its parent's rectangle by anchors and pivot.
// It keeps the object's Transform in step: the Transform's local position is the pivot's place in the
// parent, so tweens and animations that move the Transform move the element, and anchoredPosition is
// always read back from it.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);

    // The pivot's offset from the anchors' reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);

    // Edges relative to the anchors (lower-left and upper-right corners).
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // In local space: x, y is the lower-left corner, relative to the pivot.
    Rect rect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one parent edge at an inset from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Lower-left, upper-left, upper-right, lower-right, in world space (screen pixels under an overlay canvas).
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a world point (screen pixels under an overlay canvas) lies inside the rectangle.
    bool ContainsWorldPoint(Vector2 world) const;
    // The world point in this element's local space (relative to its pivot).
    Vector2 WorldToLocal(Vector2 world) const;

    RectTransform* parentRect() const;

    void OnBeforeTransformParentChanged() override;
    void OnTransformParentChanged(bool keepWorld) override;

    // Brings the Transform of this element and of the UI elements below it in step after the parent's
    // rectangle changed. Setters do it by themselves.
    void Sync();

private:
    // The anchors' reference point for the pivot, in the parent's local space.
    Vector2 ComputeReference() const;
    void Apply(Vector2 anchoredPosition);
    void Change(Vector2& field, Vector2 v);
    void ChildrenChanged();
    void CheckParent() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // The reference point and parent the Transform's local position was last measured from.
    mutable Vector2 reference_{};
    mutable const Transform* referenceParent_ = nullptr;
    mutable bool synced_ = false;
    mutable const Transform* parentKey_ = nullptr;
    mutable Ptr<RectTransform> parentRect_;
    Vector2 pendingAnchored_{};
};

// The RectTransform of a component's object, or null.
RectTransform* RectOf(const Component* c);

// A new active object with a RectTransform, under parent (or at the root).
GameObject* CreateUiObject(std::string name, Transform* parent = nullptr);

}  // namespace engine::ui
