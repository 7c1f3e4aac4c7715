/*
 * Builds a triangle strip around a polyline and draws it with a material. BuildLineStrip drops
 * repeated points, measures the length and puts two vertices at each remaining point, one on
 * either side; DrawLineStrip then adjusts the texture coordinates and submits the triangles. A
 * line with fewer than two distinct points yields empty geometry, which is not drawn.
 */
#include "platform/render/LineStrip.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/RenderContext.h"

namespace engine {
namespace {
Vector2 perp(Vector2 v) { return {-v.y, v.x}; }
}  // namespace

LineGeometry BuildLineStrip(const std::vector<Vector2>& input, const LineStyle& style, Color tint, bool loop) {
    LineGeometry g;
    std::vector<Vector2> pts;
    // Points within 1e-6 of the last kept one are dropped, since a zero-length segment has no
    // direction.
    for (const Vector2& p : input)
        if (pts.empty() || (p - pts.back()).sqrMagnitude() > 1e-12f) pts.push_back(p);
    if (loop && pts.size() > 2 && (pts.front() - pts.back()).sqrMagnitude() > 1e-12f) pts.push_back(pts.front());
    if (pts.size() < 2) return g;
    // The first point is repeated at the end, so a triangle has four entries; anything shorter is
    // treated as an open line.
    const bool closed = loop && pts.size() > 3;

    std::vector<float> dist(pts.size(), 0.f);
    for (size_t i = 1; i < pts.size(); ++i) dist[i] = dist[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    const float total = dist.back() > 0 ? dist.back() : 1.f;

    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 dIn, dOut;
        // At the seam of a closed line, n - 2 is the last point before the repeated first one, so
        // both ends get the same join.
        if (i > 0) dIn = (pts[i] - pts[i - 1]).normalized();
        else if (closed) dIn = (pts[0] - pts[n - 2]).normalized();
        if (i + 1 < n) dOut = (pts[i + 1] - pts[i]).normalized();
        else if (closed) dOut = (pts[1] - pts[0]).normalized();
        // An open end, or a segment too short to normalise, borrows the direction of the other
        // side.
        if (dIn.sqrMagnitude() == 0) dIn = dOut;
        if (dOut.sqrMagnitude() == 0) dOut = dIn;
        Vector2 tangent = (dIn + dOut).normalized();
        // A full reversal cancels the two directions, leaving no tangent, so the outgoing one is
        // used.
        if (tangent.sqrMagnitude() == 0) tangent = dOut;
        const Vector2 normal = perp(tangent);
        // Mitre: keep the strip's width across each segment, capped at sharp turns.
        const float cosHalf = std::max(Vector2::Dot(normal, perp(dOut)), 0.25f);
        const float t = dist[i] / total;
        const float width = (style.startWidth + (style.endWidth - style.startWidth) * t) * style.widthMultiplier;
        // A 90 degree turn has cosHalf 0.707, so a width of 0.1 is offset by 0.0707 instead of
        // 0.05. The cap limits the offset to four times the half width.
        const Vector2 off = normal * (width * 0.5f / cosHalf);
        const Color c = style.colorGradient.Evaluate(t) * tint;
        g.vertices.push_back({pts[i] + off, c, {t, 0}});
        g.vertices.push_back({pts[i] - off, c, {t, 1}});
        if (i > 0) {
            const int b = int(2 * i);
            // Point i owns vertices 2i and 2i + 1, so for i = 1 the triangles are 0, 1, 2 and 1,
            // 3, 2.
            g.indices.insert(g.indices.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
        }
    }
    return g;
}

void DrawLineStrip(RenderContext& context, const std::vector<Vector2>& points, const LineStyle& style,
                   const Material* material, bool loop) {
    const Color tint = RenderContext::Tint(Color::white(), material);
    if (tint.a <= 0) return;
    LineGeometry g = BuildLineStrip(points, style, tint, loop);
    if (g.indices.empty()) return;
    TextureId tex = kNoTexture;
    if (material) {
        tex = context.TextureOf(material->GetTexture("_MainTex"));
        const Vector2 offset = material->GetTextureOffset("_MainTex");
        const Vector2 scale = material->GetTextureScale("_MainTex");
        // Only the fractional part of the offset counts: 1.25 becomes 0.25 and -0.25 becomes 0.75.
        const Vector2 o{offset.x - std::floor(offset.x), offset.y - std::floor(offset.y)};
        // Texture coordinates with y up for the transform, then back to the backend's y down.
        for (auto& v : g.vertices) {
            const float uu = v.uv.x * scale.x + o.x;
            const float vv = (1 - v.uv.y) * scale.y + o.y;
            v.uv = {std::clamp(uu, 0.f, 1.f), std::clamp(1 - vv, 0.f, 1.f)};
        }
    }
    context.DrawTriangles(tex, g.vertices, g.indices, RenderContext::Blend(material));
}

bool PointsBounds(const std::vector<Vector2>& points, float margin, Rect& bounds) {
    // With no points, bounds is left untouched.
    if (points.empty()) return false;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Vector2& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    bounds = Rect::MinMax(x0 - margin, y0 - margin, x1 + margin, y1 + margin);
    return true;
}

}  // namespace engine
