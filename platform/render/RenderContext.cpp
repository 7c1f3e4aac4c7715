/*
 * Maps draws into window pixels and passes them to the backend as triangles. The constructor fixes
 * toWindow_, from a camera or as plain screen pixels, and the draw calls put their positions
 * through it. Sprites first take the material's tint, texture transform and blending; text becomes
 * up to three stacked quads. Clips live on a per-thread stack shared by contexts, each owning the
 * part above its clipBase_, so nested contexts must be destroyed in reverse order of creation.
 */
#include "platform/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

namespace engine {
namespace {

Affine2D CameraToWindow(const Camera& cam, const ViewLayout& l) {
    const Vector3 p = cam.transform()->position();
    // Keeps the division below finite when the size is zero or negative.
    const float size = cam.orthographicSize > 1e-6f ? cam.orthographicSize : 1e-6f;
    // orthographicSize is half the view's height in world units: a view 1080 pixels high with size
    // 5 gives 108 pixels per unit. The same k serves both axes, negated for y because window rows
    // run down.
    const float k = float(l.view.height) / (2 * size);
    return {k, 0, 0, -k, float(l.view.x) + float(l.view.width) / 2 - k * p.x,
            float(l.view.y) + float(l.view.height) / 2 + k * p.y};
}

Affine2D ScreenToWindow(const ViewLayout& l) {
    return {1, 0, 0, -1, float(l.view.x), float(l.view.y + l.view.height)};
}

// Rounds towards minus infinity, so the result is not negative: -0.25 gives 0.75.
float frac(float v) { return v - std::floor(v); }

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rects that don't meet get a zero size, not a negative one: spans 0..10 and 20..30 give x0 =
    // 20, x1 = 10, width 0.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A convex polygon of at most eight corners (a square cut by two half-planes has at most six).
struct Polygon {
    Vector2 p[8];
    int n = 0;
};

// Keeps the part of a convex polygon where n . p >= limit.
Polygon ClipHalfPlane(const Polygon& poly, Vector2 n, float limit) {
    Polygon out;
    for (int i = 0; i < poly.n; ++i) {
        const Vector2 a = poly.p[i], b = poly.p[(i + 1) % poly.n];
        // Signed distances from the cutting line. When exactly one end is inside, da and db
        // differ, so the division below cannot be by zero; da = 1 and db = -3 put the new corner a
        // quarter of the way from a to b.
        const float da = Vector2::Dot(n, a) - limit, db = Vector2::Dot(n, b) - limit;
        if (da >= 0 && out.n < 8) out.p[out.n++] = a;
        if ((da >= 0) != (db >= 0) && out.n < 8) out.p[out.n++] = a + (b - a) * (da / (da - db));
    }
    return out;
}

// The clips pushed by the live contexts, innermost last; reused from frame to frame.
std::vector<PixelRect>& ClipStack() {
    thread_local std::vector<PixelRect> stack;
    return stack;
}

// Window-space copies of a draw's vertices, reused from draw to draw (one thread renders).
std::vector<Vertex>& VertexScratch() {
    thread_local std::vector<Vertex> scratch;
    return scratch;
}

}  // namespace

RenderContext::RenderContext(IRenderBackend& backend, TextureCache& textures, ITextBackend* text,
                             const ViewLayout& layout, const Camera* camera)
    : backend_(backend), textures_(textures), text_(text), layout_(layout), camera_(camera),
      toWindow_(camera ? CameraToWindow(*camera, layout) : ScreenToWindow(layout)), viewClip_(layout.view),
      clipBase_(ClipStack().size()) {
    // Starts the pass clipped to the view, replacing whatever clip the previous pass left on the
    // backend.
    backend_.SetClip(&viewClip_);
}

// Drops clips this context pushed and did not pop, so the enclosing or next context finds the
// stack as it was.
RenderContext::~RenderContext() { ClipStack().resize(clipBase_); }

float RenderContext::pixelsPerUnit() const { return std::fabs(toWindow_.a); }

TextureId RenderContext::TextureOf(const Sprite* sprite) { return textures_.Get(sprite); }

Color RenderContext::Tint(Color color, const Material* m) {
    if (!m) return color;
    Color c = color * m->GetColor("_Color");
    // Multiplies on top of the alpha from _Color: 0.5 there and an _Alpha of 0.5 leave a quarter
    // of the colour's own alpha.
    c.a *= m->GetFloat("_Alpha", 1.f);
    return c;
}

BlendMode RenderContext::Blend(const Material* m) {
    // "Shine" gets Alpha here as well; its glow is a separate additive draw made by
    // DrawSpriteQuad.
    return m && m->shader == "Additive" ? BlendMode::Additive : BlendMode::Alpha;
}

void RenderContext::DrawQuadRaw(TextureId texture, const Vector2 (&w)[4], const Vector2 (&uv)[4], Color color,
                                BlendMode blend) {
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {w[i], color, uv[i]};
    static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
    backend_.DrawTriangles(texture, v, kIdx, blend);
}

void RenderContext::DrawSpriteQuad(const Sprite* sprite, const Vector2 (&corners)[4], Color color,
                                   const Material* material, Rect uv, bool flipX, bool flipY) {
    const Color tint = Tint(color, material);
    // Leaves before the texture lookup, and skips the shine band along with the sprite.
    if (tint.a <= 0) return;
    const TextureId tex = sprite ? TextureOf(sprite) : kNoTexture;
    Vector2 offset{0, 0}, scale{1, 1};
    if (material) {
        offset = material->GetTextureOffset("_MainTex");
        scale = material->GetTextureScale("_MainTex");
        // Whole turns of the offset are dropped because the coordinates are clamped to 0..1 below:
        // an ever-growing offset of 3.25 acts as 0.25 and does not push every corner to the edge.
        offset = {frac(offset.x), frac(offset.y)};
    }
    // Corner texture coordinates with y up, then flipped and moved by the texture transform.
    Vector2 local[4] = {{uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
    Vector2 tc[4];
    Vector2 win[4];
    for (int i = 0; i < 4; ++i) {
        Vector2 t = local[i];
        // Mirrors within the shown part, not the whole texture: for a uv span of 0.2..0.6, 0.2
        // becomes 0.6 and back.
        if (flipX) t.x = uv.xMin() + uv.xMax() - t.x;
        if (flipY) t.y = uv.yMin() + uv.yMax() - t.y;
        t = {t.x * scale.x + offset.x, t.y * scale.y + offset.y};
        // Turns y-up sprite coordinates into the backend's v, which runs down from the top edge.
        tc[i] = {std::clamp(t.x, 0.f, 1.f), std::clamp(1.f - t.y, 0.f, 1.f)};
        win[i] = toWindow_.Apply(corners[i]);
    }
    DrawQuadRaw(tex, win, tc, tint, Blend(material));
    if (material && material->shader == "Shine" && material->GetFloat("_Width") > 0)
        DrawShineBand(tex, corners, uv, *material);
}

// A bright diagonal band across the sprite, added over it, sweeping from the bottom-left corner
// (_TimeController 0) to the top-right (1).
void RenderContext::DrawShineBand(TextureId texture, const Vector2 (&corners)[4], const Rect& uvRect,
                                  const Material& m) {
    // Works in the sprite's unit square, where x + y runs from 0 at the bottom-left corner to 2 at
    // the top-right. The band is the strip where x + y lies within width of centre, so width is
    // half its extent.
    const float width = m.GetFloat("_Width");
    const float t = std::clamp(m.GetFloat("_TimeController"), 0.f, 1.f);
    // Starts and ends with the band just off the square. With width 0.2, t = 0 gives a centre of
    // -0.2 and a band of -0.4..0; t = 0.5 gives 0.8..1.2; t = 1 gives 2..2.4.
    const float centre = -width + t * (2 + 2 * width);
    Polygon poly;
    poly.n = 4;
    poly.p[0] = {0, 0}, poly.p[1] = {1, 0}, poly.p[2] = {1, 1}, poly.p[3] = {0, 1};
    poly = ClipHalfPlane(poly, {1, 1}, centre - width);
    // The upper limit x + y <= centre + width, negated to fit the >= form of ClipHalfPlane.
    poly = ClipHalfPlane(poly, {-1, -1}, -(centre + width));
    if (poly.n < 3) return;
    const Vector2 origin = corners[0], ax = corners[1] - corners[0], ay = corners[3] - corners[0];
    Vertex verts[8];
    // A fan over n corners has n - 2 triangles, so the eight corners a Polygon can hold need six.
    int idx[3 * 6];
    int count = 0;
    for (int i = 0; i < poly.n; ++i) {
        const Vector2 q = poly.p[i];
        // Corners 0, 1 and 3 span the sprite's axes, so the band follows its rotation and scale.
        const Vector2 p = origin + ax * q.x + ay * q.y;
        const Vector2 u{uvRect.x + q.x * uvRect.width, uvRect.y + q.y * uvRect.height};
        verts[i] = {toWindow_.Apply(p), Color(1, 1, 1, 0.75f), {u.x, 1 - u.y}};
    }
    for (int i = 1; i + 1 < poly.n; ++i) {
        idx[count++] = 0;
        idx[count++] = i;
        idx[count++] = i + 1;
    }
    backend_.DrawTriangles(texture, std::span<const Vertex>(verts, size_t(poly.n)), std::span<const int>(idx, size_t(count)),
                           BlendMode::Additive);
}

void RenderContext::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                  BlendMode blend) {
    // The caller's vertices are read-only, so positions are mapped in a copy; uv and colour pass
    // through unchanged.
    std::vector<Vertex>& win = VertexScratch();
    win.assign(vertices.begin(), vertices.end());
    for (auto& v : win) v.position = toWindow_.Apply(v.position);
    backend_.DrawTriangles(texture, win, indices, blend);
}

void RenderContext::DrawText(const TextImage& image, const Affine2D& imageToSpace, const TextColors& colors) {
    if (image.width <= 0 || image.height <= 0) return;
    const float w = float(image.width), h = float(image.height);
    static constexpr Vector2 kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    auto quad = [&](TextureId tex, Vector2 shift, Color c) {
        // Lets callers below pass a missing outline or fill texture without checking.
        if (tex < 0 || c.a <= 0) return;
        const Vector2 px[4] = {{0, h}, {w, h}, {w, 0}, {0, 0}};
        Vector2 win[4];
        // The shift is added before imageToSpace, so the shadow offset is in image pixels, y down.
        for (int i = 0; i < 4; ++i) win[i] = toWindow_.Apply(imageToSpace.Apply(px[i] + shift));
        DrawQuadRaw(tex, win, kUv, c, BlendMode::Alpha);
    };
    const bool shadow = colors.shadowOffset.x != 0 || colors.shadowOffset.y != 0;
    // Painted back to front: shadow, outline, fill. The shadow takes the outline's shape when
    // there is one, otherwise the fill's.
    if (shadow) quad(image.outline >= 0 ? image.outline : image.fill, colors.shadowOffset, colors.shadow);
    quad(image.outline, {0, 0}, colors.outline);
    quad(image.fill, {0, 0}, colors.fill);
}

void RenderContext::ApplyClip() {
    const auto& clips = ClipStack();
    // Looks only above clipBase_: clips of an enclosing context do not affect this one, which
    // falls back to its view.
    backend_.SetClip(clips.size() > clipBase_ ? &clips.back() : &viewClip_);
}

void RenderContext::PushClip(const Rect& r) {
    const Vector2 a = toWindow_.Apply({r.xMin(), r.yMin()}), b = toWindow_.Apply({r.xMax(), r.yMax()});
    // The y flip swaps top and bottom, hence min and max. Edges round outwards so partly covered
    // pixels stay visible: 10.3..20.2 becomes 10..21.
    const int x0 = int(std::floor(std::min(a.x, b.x))), x1 = int(std::ceil(std::max(a.x, b.x)));
    const int y0 = int(std::floor(std::min(a.y, b.y))), y1 = int(std::ceil(std::max(a.y, b.y)));
    auto& clips = ClipStack();
    const PixelRect top = clips.size() > clipBase_ ? clips.back() : viewClip_;
    // Stores the intersection with the clip below, so the top entry alone is the full clip and
    // popping restores the outer one.
    clips.push_back(Intersect(top, {x0, y0, x1 - x0, y1 - y0}));
    ApplyClip();
}

void RenderContext::PopClip() {
    // A pop without a matching push removes nothing, so it cannot take a clip belonging to an
    // enclosing context.
    if (auto& clips = ClipStack(); clips.size() > clipBase_) clips.pop_back();
    ApplyClip();
}

}  // namespace engine
