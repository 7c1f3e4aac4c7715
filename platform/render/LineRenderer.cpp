/*
 * Stores the points of a line and passes them, as 2D world points, to the shared strip code.
 * Drawing and bounds both take their points from WorldPoints(), so they agree on where the line
 * is, in world or local space.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Affine.h"

namespace engine {

// A negative count empties the line; growing keeps the existing points and adds new ones at zero.
void LineRenderer::SetPositionCount(int count) { positions_.resize(size_t(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogWarning("LineRenderer ", name(), ": position ", index, " is outside its ", positionCount(),
                          " points");
        return;
    }
    positions_[size_t(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[size_t(index)];
}

std::vector<Vector2> LineRenderer::WorldPoints() const {
    std::vector<Vector2> out;
    out.reserve(positions_.size());
    if (useWorldSpace) {
        for (const Vector3& p : positions_) out.emplace_back(p.x, p.y);
    } else {
        const Affine2D m = Affine2D::Of(transform());
        for (const Vector3& p : positions_) out.push_back(m.Apply({p.x, p.y}));
    }
    return out;
}

void LineRenderer::Render(RenderContext& context) {
    DrawLineStrip(context, WorldPoints(), {startWidth, endWidth, widthMultiplier, colorGradient}, materialOrNull(),
                  loop);
}

bool LineRenderer::GetWorldBounds(Rect& bounds) const {
    // The larger end width in full, which is twice what a straight run reaches to either side.
    const float margin = std::max(startWidth, endWidth) * widthMultiplier;
    return PointsBounds(WorldPoints(), margin, bounds);
}

}  // namespace engine
