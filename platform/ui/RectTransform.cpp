/*
 * Turns anchors, pivot and size delta into a rectangle and keeps the Transform's local position
 * equal to reference_ plus the anchored position. The anchored position is not stored: it is the
 * local position minus reference_, so it has to be read before Apply replaces reference_. Layout
 * setters follow that order: read it, change the fields, then Apply, which moves the Transform and
 * repeats the work for the children. Const readers can also write the Transform, because
 * CheckParent measures it lazily when the parent differs from the recorded one.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine::ui {
namespace {
// Each axis has its own factor, as a pivot may differ in x and y.
Vector2 lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vector2 mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// Exact: a layout that writes what is already there changes nothing and moves no children.
bool same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

// Cached: layout asks for it on every measurement.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    if (!p) return nullptr;
    // A parent without a RectTransform leaves parentRect_ null, so it is looked up again on each
    // call and one added later is found.
    if (p != parentKey_ || !parentRect_) {
        parentKey_ = p;
        parentRect_ = p->gameObject()->GetComponent<RectTransform>();
    }
    return parentRect_.get();
}

// The pivot picks a point between the two anchor points. In a parent spanning x -100 to 100,
// anchors 0 and 1 with pivot 0.25 give -50. Without a parent rectangle the reference is the
// origin.
Vector2 RectTransform::ComputeReference() const {
    Rect pr = parentRect() ? parentRect()->rect() : Rect{};
    Vector2 lo{pr.x, pr.y};
    Vector2 size = pr.size();
    Vector2 amin = lo + mul(size, anchorMin_);
    Vector2 amax = lo + mul(size, anchorMax_);
    return lerp(amin, amax, pivot_);
}

// The Transform is measured from the reference point of the parent it had when last measured. The first
// measurement reads the local position as the anchored position.
void RectTransform::CheckParent() const {
    Transform* t = transform();
    const Transform* parent = t->parent();
    if (synced_ && parent == referenceParent_) return;
    Vector3 local = t->localPosition();
    // With local x 70 and an old reference of 50 the offset is 20; if the new reference is -100,
    // the Transform moves to -80 and the offset is still 20.
    Vector2 ap = synced_ ? Vector2{local.x, local.y} - reference_ : Vector2{local.x, local.y};
    synced_ = true;
    referenceParent_ = parent;
    reference_ = ComputeReference();
    t->SetLocalPosition({reference_.x + ap.x, reference_.y + ap.y, local.z});
}

// Saved here while reference_ still belongs to the old parent; OnTransformParentChanged applies it
// afterwards.
void RectTransform::OnBeforeTransformParentChanged() {
    CheckParent();
    pendingAnchored_ = anchoredPosition();
}

// Keeping the world position keeps the Transform and re-measures the anchored position; otherwise the
// anchored position stays and the Transform moves to it in the new parent.
void RectTransform::OnTransformParentChanged(bool keepWorld) {
    // Recorded first, so that CheckParent sees no change and does not measure again against the
    // old reference.
    referenceParent_ = transform()->parent();
    if (keepWorld) {
        reference_ = ComputeReference();
        ChildrenChanged();
        return;
    }
    Apply(pendingAnchored_);
}

Vector2 RectTransform::anchoredPosition() const {
    CheckParent();
    Vector3 l = transform()->localPosition();
    return Vector2{l.x, l.y} - reference_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    CheckParent();
    Vector3 l = transform()->localPosition();
    // Children are not synced on a move: their references depend on this element's size and pivot,
    // not on its position.
    if (l.x == reference_.x + p.x && l.y == reference_.y + p.y) return;
    transform()->SetLocalPosition({reference_.x + p.x, reference_.y + p.y, l.z});
}

void RectTransform::Apply(Vector2 ap) {
    reference_ = ComputeReference();
    Vector3 l = transform()->localPosition();
    transform()->SetLocalPosition({reference_.x + ap.x, reference_.y + ap.y, l.z});
    ChildrenChanged();
}

// The argument is evaluated against the old reference_, then Apply computes the new one, so the
// offset from the anchors survives a resized parent.
void RectTransform::Sync() { Apply(anchoredPosition()); }

// Sync leads back here through Apply, so the change runs down the tree; a branch stops at a child
// without a RectTransform.
void RectTransform::ChildrenChanged() {
    for (Transform* c : transform()->children())
        if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) rt->Sync();
}

// A layout value changes in place: the anchored position stays, the Transform and the children follow.
void RectTransform::Change(Vector2& field, Vector2 v) {
    if (same(v, field)) return;
    Vector2 ap = anchoredPosition();
    field = v;
    Apply(ap);
}

void RectTransform::SetAnchorMin(Vector2 v) { Change(anchorMin_, v); }
void RectTransform::SetAnchorMax(Vector2 v) { Change(anchorMax_, v); }
void RectTransform::SetPivot(Vector2 v) { Change(pivot_, v); }
void RectTransform::SetSizeDelta(Vector2 v) { Change(sizeDelta_, v); }

// Both anchors change under a single Apply, so the subtree is walked once and never laid out with
// only one of them new.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (same(min, anchorMin_) && same(max, anchorMax_)) return;
    Vector2 ap = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply(ap);
}

// Sizes are not cached: each call climbs the chain of parent rectangles. A parent width of 200,
// anchors 0.25 and 0.75 and a size delta of 20 give 200 * 0.5 + 20 = 120, and a centred pivot puts
// x at -60.
Rect RectTransform::rect() const {
    Rect pr = parentRect() ? parentRect()->rect() : Rect{};
    Vector2 size = mul(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Edges measured from the anchor corners.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - mul(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + mul(sizeDelta_, Vector2::one() - pivot_); }

// The opposite edge stays put. Raising the lower edge by 20 with pivot 0.5 shrinks the size by 20
// and moves the pivot up 10, which cancel at the upper edge. The offset must be taken before
// sizeDelta_ changes, since offsetMin depends on it.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Vector2 ap = anchoredPosition();
    sizeDelta_ -= offset;
    Apply(ap + mul(offset, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Vector2 ap = anchoredPosition();
    sizeDelta_ += offset;
    Apply(ap + mul(offset, pivot_));
}

// Solves the formula in rect() for the size delta: to be 120 wide in a parent of 200 with an
// anchor span of 0.5, it becomes 20.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 ap = anchoredPosition();
    Rect pr = parentRect() ? parentRect()->rect() : Rect{};
    const int i = int(axis);
    float parentSize = i == 0 ? pr.width : pr.height;
    float span = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    (i == 0 ? sizeDelta_.x : sizeDelta_.y) = size - parentSize * span;
    Apply(ap);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    const float anchor = far ? 1.f : 0.f;
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_;
    Vector2 ap = anchoredPosition();
    if (horizontal) {
        // With both anchors on one edge the span is zero, so the size delta is the whole size. At
        // inset 10, size 40 and pivot 0.5, the pivot lies at 30 from the left edge or -30 from the
        // right.
        amin.x = amax.x = anchor;
        sd.x = size;
        ap.x = far ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        amin.y = amax.y = anchor;
        sd.y = size;
        ap.y = far ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    // An unchanged layout needs only the move, which spares the walk through the children.
    if (same(amin, anchorMin_) && same(amax, anchorMax_) && same(sd, sizeDelta_)) {
        SetAnchoredPosition(ap);
        return;
    }
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
    Apply(ap);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // May move the Transform to its place in a new parent, so it comes before any point is
    // transformed.
    CheckParent();
    Rect r = rect();
    Transform* t = transform();
    return {t->TransformPoint({r.x, r.y, 0}), t->TransformPoint({r.x, r.yMax(), 0}),
            t->TransformPoint({r.xMax(), r.yMax(), 0}), t->TransformPoint({r.xMax(), r.y, 0})};
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const {
    CheckParent();
    // The point takes this Transform's own world z, which puts it in the plane of an unrotated
    // element.
    Vector3 p = transform()->InverseTransformPoint({world.x, world.y, transform()->position().z});
    return {p.x, p.y};
}

// Tested in local space, so rotation and scale are accounted for. Points on the edges count as
// inside.
bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Rect r = rect();
    Vector2 p = WorldToLocal(world);
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

RectTransform* RectOf(const Component* c) { return c ? c->gameObject()->GetComponent<RectTransform>() : nullptr; }

GameObject* CreateUiObject(std::string name, Transform* parent) {
    GameObject* g = GameObject::Create(std::move(name), parent);
    g->AddComponent<RectTransform>();
    return g;
}

}  // namespace engine::ui
