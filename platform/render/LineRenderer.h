#pragma once
// A polyline with widths and a colour gradient from its first point to its last; the material's "_MainTex"
// texture is stretched along it and moved by the texture offset.
#include <vector>

#include "platform/math/Gradient.h"
#include "platform/math/Vector.h"
#include "platform/render/LineStrip.h"
#include "platform/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;  // false: points are in the object's local space
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f, widthMultiplier = 1.f;
    Gradient colorGradient;

    int positionCount() const { return int(positions_.size()); }
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (with a warning) / read as zero.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // The gradient from one colour to another.
    void SetColors(Color start, Color end) { colorGradient = Gradient({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}}); }

    void Render(RenderContext& context) override;
    bool GetWorldBounds(Rect& bounds) const override;

private:
    std::vector<Vector2> WorldPoints() const;
    std::vector<Vector3> positions_;
};

}  // namespace engine
