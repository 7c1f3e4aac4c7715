/*
 * Builds the visible part of an image as triangles in local space and draws it, with its shadow
 * copies beneath. The mesh is cached against everything it was built from, so a frame without
 * changes only transforms and draws. Whole images and straight fills form one quad and are drawn
 * from the mesh's bounds; a part radial fill is a fan around the centre and goes out triangle by
 * triangle. Drawing needs a RectTransform and does nothing without one.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine::ui {
namespace {
using Mesh = std::vector<Image::Vertex>;

// Appends two triangles that share the diagonal from the lower left to the upper right corner.
void quad(Mesh& m, Rect r, Rect uv) {
    Image::Vertex a{{r.x, r.y}, {uv.x, uv.y}}, b{{r.x, r.yMax()}, {uv.x, uv.yMax()}},
        c{{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}}, d{{r.xMax(), r.y}, {uv.xMax(), uv.y}};
    m.insert(m.end(), {a, b, c, a, c, d});
}

// Where a ray from the rectangle's centre at the angle (degrees) leaves it.
Vector2 boundary(Rect r, float degrees) {
    float rad = degrees * Mathf::Deg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    float hw = r.width / 2, hh = r.height / 2;
    // The nearer side limits the ray. For a 200x100 rectangle at 45 degrees the sides are about
    // 141 and 71 away, so it leaves through the top at (50, 50) from the centre. A ray parallel to
    // a side skips it, which avoids dividing by zero.
    float k = 1e30f;
    if (std::fabs(c) > 1e-6f) k = std::min(k, hw / std::fabs(c));
    if (std::fabs(s) > 1e-6f) k = std::min(k, hh / std::fabs(s));
    return r.center() + Vector2{c * k, s * k};
}

// Angles grow counter-clockwise, so a clockwise fill has a negative sweep. A quarter of a square
// filled clockwise from the bottom runs from -90 to -180 and passes the corner at -135, giving two
// triangles. The caller passes a fill above 0 and below 1.
void radial(Mesh& m, Rect r, float fill, int origin, bool clockwise) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = 360.f * fill * (clockwise ? -1.f : 1.f);
    auto uvOf = [&](Vector2 p) {
        return Vector2{r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0};
    };
    // Fan points: the start, every corner passed, the end.
    std::vector<float> angles{start};
    const float cornerAngles[4] = {std::atan2(r.height, r.width) * Mathf::Rad2Deg,
                                   std::atan2(r.height, -r.width) * Mathf::Rad2Deg,
                                   std::atan2(-r.height, -r.width) * Mathf::Rad2Deg,
                                   std::atan2(-r.height, r.width) * Mathf::Rad2Deg};
    std::vector<float> passed;
    // A sweep can leave the -180..180 range of atan2, so each corner is tried at several full
    // turns. On a square filled clockwise from the bottom, the lower right corner at -45 is met as
    // -405.
    for (float ca : cornerAngles)
        for (int turn = -2; turn <= 2; ++turn) {
            float a = ca + 360.f * float(turn);
            // The share of the sweep at which the corner is met; dividing by the signed sweep
            // makes it run from 0 to 1 in both directions. The ends are left out because they are
            // added separately.
            float rel = (a - start) / sweep;
            if (sweep != 0 && rel > 0 && rel < 1) passed.push_back(a);
        }
    // Sorted by share of the sweep, not by angle, so the fan also follows the fill when it runs
    // clockwise.
    std::sort(passed.begin(), passed.end(), [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.insert(angles.end(), passed.begin(), passed.end());
    angles.push_back(start + sweep);
    const Vector2 centre = r.center();
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vector2 p = boundary(r, angles[i]), q = boundary(r, angles[i + 1]);
        m.push_back({centre, uvOf(centre)});
        m.push_back({p, uvOf(p)});
        m.push_back({q, uvOf(q)});
    }
}
}  // namespace

// Keeps the amount within 0..1. NaN and both infinities become 0, so positive infinity empties the
// image instead of filling it.
void Image::SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(std::isfinite(v) ? v : 0.f); }

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!sprite || !rt) return;
    // Brings both anchors to one point, so that the size delta is the size itself and no longer
    // depends on the parent.
    rt->SetAnchorMax(rt->anchorMin());
    // At 100 pixels per unit a 256-pixel sprite becomes 256 wide, at 200 it becomes 128; a density
    // of zero or less counts as 100.
    rt->SetSizeDelta(sprite->size * (100.f / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.f)));
}

std::vector<Image::Vertex> Image::BuildMesh() const {
    Mesh m;
    if (auto* rt = rectTransform()) BuildMeshInto(m, rt->rect());
    return m;
}

// Leaves the mesh empty when a filled image has amount 0. The rectangle component must exist, as
// the aspect step reads its pivot.
void Image::BuildMeshInto(std::vector<Vertex>& m, Rect r) const {
    m.clear();
    auto* rt = rectTransform();
    if (preserveAspect && sprite && sprite->size.x > 0 && sprite->size.y > 0 && r.width > 0 && r.height > 0) {
        float aspect = sprite->size.x / sprite->size.y;
        // Shrinks the longer side and shares the spare room by the pivot: a square sprite in
        // 200x100 becomes 100 wide, set in by 50 at pivot 0.5.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r = {r.x + (r.width - w) * rt->pivot().x, r.y, w, r.height};
        } else {
            float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) * rt->pivot().y, r.width, h};
        }
    }
    const Rect full{0, 0, 1, 1};
    if (type == ImageType::Simple || fillAmount_ >= 1) {
        quad(m, r, full);
        return;
    }
    if (fillAmount_ <= 0) return;
    const float f = fillAmount_;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // Texture coordinates are cut by the same share as the rectangle, so the sprite is
            // uncovered, not squeezed: a quarter from the right shows u from 0.75 to 1. Any origin
            // other than 1 counts as 0.
            if (fillOrigin == 1)
                quad(m, {r.xMax() - r.width * f, r.y, r.width * f, r.height}, {1 - f, 0, f, 1});
            else
                quad(m, {r.x, r.y, r.width * f, r.height}, {0, 0, f, 1});
            break;
        case FillMethod::Vertical:
            if (fillOrigin == 1)
                quad(m, {r.x, r.yMax() - r.height * f, r.width, r.height * f}, {0, 1 - f, 1, f});
            else
                quad(m, {r.x, r.y, r.width, r.height * f}, {0, 0, 1, f});
            break;
        case FillMethod::Radial360: radial(m, r, f, fillOrigin, fillClockwise); break;
    }
}

const std::vector<Image::Vertex>& Image::CurrentMesh() {
    auto* rt = rectTransform();
    // Holds every value BuildMeshInto reads; a new input must join the key, or the old mesh would
    // stay on screen. The sprite's size is compared besides its pointer, to notice a sprite
    // resized in place.
    const MeshKey key{rt->rect(), rt->pivot(), sprite, sprite ? sprite->size : Vector2{}, type, fillMethod,
                      fillOrigin, fillClockwise, preserveAspect, fillAmount_};
    if (meshValid_ && key == meshKey_) return mesh_;
    meshKey_ = key;
    meshValid_ = true;
    BuildMeshInto(mesh_, key.rect);
    // The bounds start inside out so that the first vertex sets them. An empty mesh leaves them
    // so, and Render returns before using them.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f, u0 = 1, v0 = 1, u1 = 0, v1 = 0;
    for (auto& v : mesh_) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
        u0 = std::min(u0, v.uv.x), v0 = std::min(v0, v.uv.y), u1 = std::max(u1, v.uv.x), v1 = std::max(v1, v.uv.y);
    }
    meshBounds_ = Rect::MinMax(x0, y0, x1, y1);
    meshUv_ = Rect::MinMax(u0, v0, u1, v1);
    return mesh_;
}

// A mesh of one quad draws as a sprite quad (so materials run their effects); a radial fill as triangles.
// Shadow and Outline components draw offset copies first.
void Image::Render(RenderContext& ctx) {
    if (!rectTransform()) return;
    const std::vector<Vertex>& mesh = CurrentMesh();
    if (mesh.empty()) return;
    // Asks hasMaterial first, because material() would create one.
    const Material* mat = hasMaterial() ? &material() : nullptr;
    Transform* t = transform();
    auto toSpace = [t](Vector2 p, Vector2 shift) {
        Vector3 w = t->TransformPoint({p.x, p.y, 0});
        // The shift is added after the transform, so an effect's distance is in screen pixels and
        // is neither scaled nor turned with the image.
        return Vector2{w.x + shift.x, w.y + shift.y};
    };
    // Must match the case in which BuildMeshInto makes a fan; at amount 1 a radial image is a
    // plain quad.
    const bool radial = type == ImageType::Filled && fillMethod == FillMethod::Radial360 && fillAmount_ < 1;
    auto draw = [&](Color color, Vector2 shift) {
        if (!radial) {
            const Rect& b = meshBounds_;
            const Vector2 c[4] = {toSpace({b.xMin(), b.yMin()}, shift), toSpace({b.xMax(), b.yMin()}, shift),
                                  toSpace({b.xMax(), b.yMax()}, shift), toSpace({b.xMin(), b.yMax()}, shift)};
            ctx.DrawSpriteQuad(sprite, c, color, mat, meshUv_);
            return;
        }
        const Color tint = RenderContext::Tint(color, mat);
        if (tint.a <= 0) return;
        // Kept from draw to draw: a radial fill asks for no heap block once their room is grown.
        verts_.clear();
        indices_.clear();
        for (auto& v : mesh) {
            indices_.push_back(int(verts_.size()));
            // The mesh counts v from the bottom and the triangles take it from the top, hence the
            // flip.
            verts_.push_back({toSpace(v.position, shift), tint, {v.uv.x, 1 - v.uv.y}});
        }
        ctx.DrawTriangles(sprite ? ctx.TextureOf(sprite) : kNoTexture, verts_, indices_, RenderContext::Blend(mat));
    };
    const Color own = drawColor();
    for (Shadow* fx : effects()) {
        if (!fx->applies()) continue;
        // With useGraphicAlpha the effect fades along with the image: 0.5 on an image at 0.5 draws
        // at 0.25.
        const Color c = fx->effectColor.WithAlpha(fx->effectColor.a * (fx->useGraphicAlpha ? own.a : 1.f));
        const Vector2 d = fx->effectDistance;
        // An outline is also a Shadow, so it is told apart here and drawn as four copies, one
        // towards each diagonal.
        if (dynamic_cast<Outline*>(fx))
            for (Vector2 s : {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y}}) draw(c, s);
        else
            draw(c, d);
    }
    draw(own, {0, 0});
}

}  // namespace engine::ui
