/*
 * Works out world values by walking up the parent chain, and keeps the child lists in step with
 * it. Only local values are stored, so a world setter converts into the parent's space and goes
 * through the local setter. Those setters call Moved, which drops the 2D maps kept at and below
 * the transform. SetParent does the same before it changes the link, then refreshes activation
 * under the new parent.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"

namespace engine {
namespace {
Vector3 rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;  // most transforms are unturned: no sine or cosine
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

void Transform::KeepWorldMap(const WorldMap& m) const {
    world_ = m;
    worldKept_ = true;
    // Marks the chain upwards so that Moved can find this map from any ancestor. The walk may stop
    // at the first marked transform, because everything above a marked one is marked as well.
    for (const Transform* t = this; t && !t->keptBelow_; t = t->parent_) t->keptBelow_ = true;
}

void Transform::Moved() {
    // No mark means no kept map at or below here, so moving a transform whose maps were already
    // dropped costs one test.
    if (!keptBelow_) return;
    keptBelow_ = false;
    worldKept_ = false;
    for (Transform* c : children_) c->Moved();
}

// Scale, then turn, then shift, then the same in each parent. With scale 2, rotation 90 and
// position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localPosition_ + rotate(Vector3::Scale(local, localScale_), localRotation_);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse order, starting from the topmost parent. An axis scaled to
    // nearly zero cannot be undone and gives 0 instead of infinity.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = rotate(p - localPosition_, -localRotation_);
    auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? 0.f : a / b; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

// Angles are added up and not wrapped: 270 under a parent at 180 reads 450.
float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

std::vector<Transform*>& Transform::siblings() const {
    return parent_ ? parent_->children_ : gameObject()->world().rootList();
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    // A cycle would make each walk up the parents endless.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogWarning("cannot parent ", name(), " under its own descendant");
        return;
    }
    Vector3 wp = position();
    float wr = rotation();
    Vector3 ws = lossyScale();
    for (auto& c : gameObject()->components()) c->OnBeforeTransformParentChanged();
    // siblings() depends on parent_, so this takes the transform out of the old list; the call
    // after the assignment adds it to the new one. Moved runs in between, while the old link still
    // stands.
    std::erase(siblings(), this);
    Moved();
    parent_ = parent;
    gameObject()->world().NoteActivationChange();
    siblings().push_back(this);
    if (keepWorld) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? 0.f : a / b; };
        SetLocalScale({safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)});
    }
    for (auto& c : gameObject()->components()) c->OnTransformParentChanged(keepWorld);
    gameObject()->world().RefreshActivation(gameObject());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[size_t(index)];
}

int Transform::GetSiblingIndex() const {
    auto& s = siblings();
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& s = siblings();
    std::erase(s, this);
    // The index counts positions with this transform already taken out: in A, B, C, moving A to 1
    // gives B, A, C. Too large an index means last.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, const_cast<Transform*>(this));
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (!c->IsDestroyed() && c->name() == part) {
                next = c;
                break;
            }
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path leaves t at the start, which counts as not found.
    return const_cast<Transform*>(t == this ? nullptr : t);
}

}  // namespace engine
