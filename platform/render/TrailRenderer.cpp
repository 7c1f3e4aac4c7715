/*
 * Records where the object has been and draws that path as a line strip. Sample drops old points
 * and adds new ones; Render and GetWorldBounds both build their line from LinePoints, so the
 * bounds match what is drawn.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/LineStrip.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return points_[size_t(index)].position;
}

void TrailRenderer::AddPosition(Vector3 position, float age) {
    const double now = gameObject() ? gameObject()->world().clock().time : 0;
    // The age becomes a time stamp: age 2 at time 10 is stored as 8, and with a lifetime of 5 the
    // point goes once the clock passes 13.
    points_.push_back({{position.x, position.y}, now - double(age)});
}

void TrailRenderer::Sample(double now) {
    // Expiry comes before the emitting test, so a trail that has stopped emitting still fades
    // away.
    std::erase_if(points_, [&](const Point& p) { return now - p.time > double(time); });
    if (!emitting) return;
    const Vector3 head = transform()->position();
    const Vector2 h{head.x, head.y};
    if (points_.empty() || Vector2::Distance(points_.back().position, h) >= minVertexDistance)
        points_.push_back({h, now});
}

std::vector<Vector2> TrailRenderer::LinePoints() const {
    std::vector<Vector2> out;
    out.reserve(points_.size() + 1);
    if (emitting) {
        // The live position leads the line because Sample skips moves shorter than
        // minVertexDistance; without it the trail would lag behind the object.
        const Vector3 head = transform()->position();
        out.emplace_back(head.x, head.y);
    }
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) out.push_back(it->position);
    return out;
}

void TrailRenderer::Render(RenderContext& context) {
    DrawLineStrip(context, LinePoints(), {startWidth, endWidth, widthMultiplier, colorGradient}, materialOrNull(),
                  false);
}

bool TrailRenderer::GetWorldBounds(Rect& bounds) const {
    return PointsBounds(LinePoints(), std::max(startWidth, endWidth) * widthMultiplier, bounds);
}

}  // namespace engine
