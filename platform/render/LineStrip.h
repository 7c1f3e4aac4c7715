#pragma once
// Turns a polyline with a width and colour at every point into a triangle strip, with mitred joins.
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Gradient.h"
#include "platform/math/Vector.h"
#include "platform/render/RenderBackend.h"

namespace engine {

class Material;
class RenderContext;

struct LineStyle {
    float startWidth = 0.1f, endWidth = 0.1f, widthMultiplier = 1.f;
    Gradient colorGradient;
};

struct LineGeometry {
    std::vector<Vertex> vertices;  // world units
    std::vector<int> indices;
};

// t along the line runs 0..1 by length from the first point; widths, colours and the texture (stretched
// once over the whole line) follow it.
LineGeometry BuildLineStrip(const std::vector<Vector2>& points, const LineStyle& style, Color tint, bool loop);

// Draws a strip with a material's "_MainTex" texture, texture transform, tint and blending.
void DrawLineStrip(RenderContext& context, const std::vector<Vector2>& points, const LineStyle& style,
                   const Material* material, bool loop);

bool PointsBounds(const std::vector<Vector2>& points, float margin, Rect& bounds);

}  // namespace engine
