#pragma once
// The painter handed to renderers and to overlay passes. It maps its space to the window: world units for a
// camera pass (y up), screen pixels for an overlay pass (view pixels, origin bottom-left, y up). Positions
// given to every call are in that space.
//
// The UI layer draws in an overlay pass (RenderSystem::AddOverlay), after every camera:
//   - images: DrawSpriteQuad with the four corners of the rect (and a uv rect for fills and slices), or
//     DrawTriangles with TextureOf(sprite) for radial fills; a material brings its tint and effect;
//   - text: context.text()->Render(text, style) gives a TextImage; to put its text block's top-left corner
//     at screen point (x, y): DrawText(*image, {1, 0, 0, -1, x - image->padding, y + image->padding}, colors)
//     (image pixels run down, screen pixels up); Measure gives the block's size for layout;
//   - rect masks: PushClip / PopClip with an axis-aligned rect (nested clips intersect).
#include <span>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/Affine.h"
#include "platform/render/RenderBackend.h"
#include "platform/text/TextStyle.h"

namespace engine {

class Camera;
class Material;
class TextureCache;
class ITextBackend;
struct Sprite;

class RenderContext {
public:
    RenderContext(IRenderBackend& backend, TextureCache& textures, ITextBackend* text, const ViewLayout& layout,
                  const Camera* camera);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    IRenderBackend& backend() { return backend_; }
    ITextBackend* text() { return text_; }
    const ViewLayout& layout() const { return layout_; }
    const Camera* camera() const { return camera_; }  // null in an overlay pass
    const Affine2D& spaceToWindow() const { return toWindow_; }
    // Window pixels per unit of the space (uniform: the view keeps its aspect).
    float pixelsPerUnit() const;
    TextureId TextureOf(const Sprite* sprite);

    // Corners in order bottom-left, bottom-right, top-right, top-left. uv is the part of the sprite shown
    // (0..1, y up). The material, when given, tints, blends and runs its effect (see Material.h).
    void DrawSpriteQuad(const Sprite* sprite, const Vector2 (&corners)[4], Color color, const Material* material,
                        Rect uv = {0, 0, 1, 1}, bool flipX = false, bool flipY = false);
    // Vertices in the context's space with uv in texture terms (0..1, v down from the top edge).
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendMode blend = BlendMode::Alpha);
    // imageToSpace maps image pixels (origin top-left, y down) into the space.
    void DrawText(const TextImage& image, const Affine2D& imageToSpace, const TextColors& colors);

    void PushClip(const Rect& spaceRect);
    void PopClip();

    // What a material makes of a draw: its tint, blending and texture transform.
    static Color Tint(Color color, const Material* material);
    static BlendMode Blend(const Material* material);

private:
    void DrawQuadRaw(TextureId texture, const Vector2 (&windowCorners)[4], const Vector2 (&uv)[4], Color color,
                     BlendMode blend);
    void DrawShineBand(TextureId texture, const Vector2 (&corners)[4], const Rect& uvRect, const Material& m);
    void ApplyClip();

    IRenderBackend& backend_;
    TextureCache& textures_;
    ITextBackend* text_;
    ViewLayout layout_;
    const Camera* camera_;
    Affine2D toWindow_;
    PixelRect viewClip_;
    size_t clipBase_;  // where this context's clips start on the shared clip stack
};

}  // namespace engine
