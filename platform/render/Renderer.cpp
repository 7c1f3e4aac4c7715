/*
 * Turns sprites and their transforms into world-space quads for drawing, masking and culling.
 * Drawing and bounds share SpriteCorners, so the area a camera tests is the area the quad covers.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/Affine.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"

namespace engine {
namespace {

// The sprite's rectangle in world units, corners bottom-left, bottom-right, top-right, top-left.
void SpriteCorners(const Sprite& s, const Transform* t, Vector2 (&out)[4]) {
    const Vector2 size = s.worldSize();
    // Places the pivot at the local origin: a 2 x 1 sprite with pivot (0.5, 0) spans x -1..1 and y
    // 0..1 before the transform.
    const float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
    const Vector2 local[4] = {{x0, y0}, {x0 + size.x, y0}, {x0 + size.x, y0 + size.y}, {x0, y0 + size.y}};
    const Affine2D m = Affine2D::Of(t);
    for (int i = 0; i < 4; ++i) out[i] = m.Apply(local[i]);
}

bool CornersBounds(const Vector2 (&c)[4], Rect& bounds) {
    // Takes the axis-aligned box around the corners, so a rotated sprite gets a larger one: a unit
    // square turned by 45 degrees is about 1.41 wide.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    bounds = Rect::MinMax(x0, y0, x1, y1);
    return true;
}

}  // namespace

Material& Renderer::material() {
    // Made on first access, so a renderer whose material is never asked for or set carries none.
    if (!material_) material_ = std::make_shared<Material>("Sprite");
    return *material_;
}

void SpriteRenderer::Render(RenderContext& context) {
    if (!sprite) return;
    Vector2 corners[4];
    SpriteCorners(*sprite, transform(), corners);
    context.DrawSpriteQuad(sprite, corners, color, materialOrNull(), {0, 0, 1, 1}, flipX, flipY);
}

bool SpriteRenderer::GetWorldBounds(Rect& bounds) const {
    // False means no bounds, so culling keeps the renderer; Render then draws nothing for it.
    if (!sprite) return false;
    Vector2 corners[4];
    SpriteCorners(*sprite, transform(), corners);
    return CornersBounds(corners, bounds);
}

void SpriteMask::RenderMaskShape(RenderContext& context) const {
    if (!sprite) return;
    Vector2 corners[4];
    SpriteCorners(*sprite, transform(), corners);
    // White without a material leaves the texture's own alpha as the value held against the mask's
    // cutoff.
    context.DrawSpriteQuad(sprite, corners, Color::white(), nullptr);
}

bool SpriteMask::GetWorldBounds(Rect& bounds) const {
    if (!sprite) return false;
    Vector2 corners[4];
    SpriteCorners(*sprite, transform(), corners);
    return CornersBounds(corners, bounds);
}

}  // namespace engine
