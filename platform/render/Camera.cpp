/*
 * Converts between world, viewport and screen coordinates for an orthographic camera, and finds
 * the enabled cameras in draw order. Screen conversions go through the viewport, where 0.5 is the
 * camera's own position, and proportions come from layout(), so results follow the current view
 * size. main() repeats the ordering of allCameras(), so a change to one must be made in both.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"

namespace engine {

// A null object is never seen, nor is one whose layer lies outside 0..31.
bool Camera::Sees(const GameObject* object) const { return object && LayerInMask(object->layer, cullingMask); }

ViewLayout Camera::layout() const {
    if (GameObject* g = gameObject())
        if (auto* r = RenderSystem::Find(g->world())) return r->layout();
    return ViewLayout::Fit({ViewLayout::kReferenceWidth, ViewLayout::kReferenceHeight});
}

float Camera::aspect() const {
    const ViewLayout l = layout();
    return float(l.view.width) / float(l.view.height);
}

Rect Camera::WorldRect() const {
    const Vector3 p = transform()->position();
    // The size is half the height: with size 6.4 and aspect 0.5 the rectangle reaches 6.4 up and
    // down and 3.2 to each side.
    const float h = orthographicSize, w = orthographicSize * aspect();
    return Rect::MinMax(p.x - w, p.y - h, p.x + w, p.y + h);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 p = transform()->position();
    // A size of zero or less is replaced by a tiny one to avoid dividing by zero.
    // ViewportToWorldPoint uses the size as it is, so the two undo each other only for positive
    // sizes.
    const float h = orthographicSize > 0 ? orthographicSize : 1e-6f;
    const float w = h * aspect();
    return {(world.x - p.x) / (2 * w) + 0.5f, (world.y - p.y) / (2 * h) + 0.5f, world.z - p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Vector3 p = transform()->position();
    const float h = orthographicSize, w = h * aspect();
    return {p.x + (v.x - 0.5f) * 2 * w, p.y + (v.y - 0.5f) * 2 * h, p.z + v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const ViewLayout l = layout();
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * float(l.view.width), v.y * float(l.view.height), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const ViewLayout l = layout();
    return ViewportToWorldPoint({screen.x / float(l.view.width), screen.y / float(l.view.height), screen.z});
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> list = FindObjectsOfType<Camera>();
    std::erase_if(list, [](Camera* c) { return !c->enabled; });
    std::sort(list.begin(), list.end(), [](Camera* a, Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        // std::sort isn't stable, so the ID settles equal depths and keeps the order the same from
        // call to call.
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return list;
}

// The first enabled camera in draw order, without building the list.
Camera* Camera::main() {
    Camera* best = nullptr;
    if (World* w = World::CurrentOrNull())
        w->ForEachObjectOfType<Camera>([&](Camera* c) {
            if (!c->enabled) return;
            if (!best || c->depth < best->depth || (c->depth == best->depth && c->GetInstanceID() < best->GetInstanceID()))
                best = c;
        });
    return best;
}

}  // namespace engine
