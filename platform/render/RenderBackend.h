#pragma once
// What the renderers need of a graphics device. The SDL2 backend draws into a window (or an offscreen
// software surface); the null backend draws nothing and counts, so headless runs execute the same frame.
// All positions are window pixels, origin top-left.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace engine {

using TextureId = int;  // -1: no texture (untextured colour)
inline constexpr TextureId kNoTexture = -1;

enum class BlendMode { Alpha, Additive };

struct Vertex {
    Vector2 position;  // window pixels
    Color color = Color::white();
    Vector2 uv;        // 0..1 over the texture, v downwards from its top edge
};

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    virtual Vector2Int OutputSize() const = 0;

    // A picture file (SVG is rasterised at width x height; other formats keep their own size). -1 on failure.
    virtual TextureId LoadTexture(const std::string& file, int width, int height) = 0;
    // Straight-alpha RGBA pixels, 4 bytes each in R, G, B, A order, rows top to bottom.
    virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual Vector2Int TextureSize(TextureId texture) const = 0;

    virtual void BeginFrame() = 0;  // clears the whole window to black
    virtual void SetClip(const PixelRect* rect) = 0;  // null: no clip
    virtual void Fill(const PixelRect& rect, Color color) = 0;
    virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               BlendMode blend) = 0;

    // Masks: draws between BeginMask and EndMask make the mask (its coverage is where their alpha passes the
    // cutoff); draws between BeginMaskedLayer and EndMaskedLayer then show only inside (or outside) it.
    virtual void BeginMask(float alphaCutoff) = 0;
    virtual void EndMask() = 0;
    virtual void BeginMaskedLayer(SpriteMaskInteraction interaction) = 0;
    virtual void EndMaskedLayer() = 0;

    // Presents the frame. A capture requested before the frame writes it to a PNG file first.
    virtual void EndFrame() = 0;
    virtual void RequestCapture(std::string pngFile) = 0;
    // The last capture's outcome: true when written.
    virtual bool lastCaptureWritten() const = 0;
};

}  // namespace engine
