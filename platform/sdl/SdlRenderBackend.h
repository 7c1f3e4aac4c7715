#pragma once
// Draws through an SDL_Renderer (a window's, or a software renderer on a surface). Masks work on the
// renderer's side with the blend modes every SDL render driver has (the software one included), and no pixel
// is read back frame after frame:
//   - a mask that is one upright picture with no transparent pixel is a clip rectangle;
//   - any other (shaped) mask is drawn into two textures, its coverage and its complement (colour = coverage
//     a and 1 - a). Before a masked layer the frame under the mask's bounds is saved; the layer draws
//     straight into the frame; then, over those bounds, frame * keep + saved * (1 - keep) puts the mask back
//     (a multiply and an add), keep being a inside the mask and 1 - a outside it. To be saved, the frame is
//     drawn into a target texture and copied to the window at its end while shaped masks are in use.
//     On the software renderer, which blends pixel by pixel on the processor anyway, the putting back is
//     done only where the mask does not wholly show the layer (the mask's coverage is read once when it is
//     made, each row's wholly shown span found), with the very arithmetic of the multiply and the add, and
//     the frame stays in the window: in place in the renderer's own surface, row by row, or (when the frame
//     is drawn into a texture to be written to a file) through pixel copies over bands of rows.
// On the software renderer a picture drawn at another size is stretched on every draw; a picture drawn at
// the same size frame after frame is stretched once into a texture of that size, which then draws as a plain
// copy (the same stretch SDL makes on each draw, so the pixels do not change). A picture drawn at its own size
// untinted stores its largest wholly opaque rectangle without blending (found once, when first so drawn or
// when stretched), and blends only the strips around it; an upright untextured rectangle of an opaque colour
// is a plain fill.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/RenderBackend.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlRenderBackend : public IRenderBackend {
public:
    // surface: what a software renderer made on a surface draws into (a window's renderer finds its own).
    explicit SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    Vector2Int OutputSize() const override;
    TextureId LoadTexture(const std::string& file, int width, int height) override;
    TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
    void DestroyTexture(TextureId texture) override;
    Vector2Int TextureSize(TextureId texture) const override;
    void BeginFrame() override;
    void SetClip(const PixelRect* rect) override;
    void Fill(const PixelRect& rect, Color color) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendMode blend) override;
    void BeginMask(float alphaCutoff) override;
    void EndMask() override;
    void BeginMaskedLayer(SpriteMaskInteraction interaction) override;
    void EndMaskedLayer() override;
    void EndFrame() override;
    void RequestCapture(std::string pngFile) override { capture_ = std::move(pngFile); }
    bool lastCaptureWritten() const override { return captureWritten_; }

    // Reads the pixels drawn so far this frame (straight RGBA, rows top to bottom), for tests.
    std::vector<uint8_t> ReadPixels();
    // How many pictures are kept stretched to a size they are drawn at, for tests.
    size_t PrescaledCount() const;
    // Whether masks are put back on the processor (the software renderer's way, on there by default); off,
    // the general way, for tests to compare.
    void SetProcessorMasks(bool on) { processorMasks_ = on && software_; }
    // Whether wholly opaque draws are stored without blending (pictures' opaque cores, opaque untextured
    // rectangles; on by default); off, they blend as any other, for tests to compare. How many draws of this
    // frame were so stored.
    void SetOpaqueStores(bool on) { opaqueStores_ = on; }
    size_t OpaqueStores() const { return storesDrawn_; }

private:
    enum class Mode { Frame, Mask, Layer };
    // A mask shape recorded between BeginMask and EndMask.
    struct MaskDraw {
        TextureId texture;
        size_t firstVertex, vertexCount, firstIndex, indexCount;
    };
    SDL_Texture* Target(SDL_Texture*& slot, Vector2Int size);
    void UseTarget(SDL_Texture* target);
    void ClearIfPending();
    void ClearAround(const PixelRect& kept);
    void ApplyClip();
    PixelRect FullTarget() const { return {0, 0, targetSize_.x, targetSize_.y}; }
    void RecordMaskShape(TextureId texture, std::span<const Vertex> v, std::span<const int> idx);
    bool MaskIsOneRect(PixelRect& rect) const;
    bool BuildMaskTextures();
    // The parts of the mask's bounds where a layer inside (or outside) it must be put back.
    void FindMaskFixes();
    const std::vector<PixelRect>& MaskFixes(bool inside) const { return inside ? fixInside_ : fixOutside_; }
    // The processor's way of putting the frame back (software renderer): what lies under the mask's fixes is
    // read before the layer, and put back after it; false when the pixels could not be had.
    bool SaveOnProcessor(bool inside);
    void ComposeOnProcessor(bool inside);
    // The surface the frame is drawn into, when its pixels can be worked in place (the software renderer
    // drawing into the window or its own surface, 32-bit pixels); null otherwise.
    SDL_Surface* FrameSurface();
    // Each part of the layer's area that a mask fix covers, band by band.
    template <class Area>
    void ForEachFixArea(bool inside, Area area) const;
    // The mask's coverage over its bounds: where it shows the layer, and where it hides it.
    std::pair<const uint32_t*, const uint32_t*> CoveragePlanes(bool inside) const;
    // Each row of the layer's area that must be put back, as up to two runs beside its wholly shown span.
    template <class Run>
    void ForEachRunToPutBack(bool inside, Run run) const;
    void SaveInPlace(SDL_Surface* s, bool inside);
    void ComposeInPlace(SDL_Surface* s, bool inside);
    void DrawMaskInto(SDL_Texture* target, Color background, Color shape);
    void Geometry(SDL_Texture* t, std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend,
                  const Color* colourOverride = nullptr);
    bool DrawAsCopy(SDL_Texture* t, TextureId id, std::span<const Vertex> v, std::span<const int> idx, BlendMode blend,
                    const Color* colourOverride = nullptr);
    bool SameAsLastMask() const;
    struct Prescale;
    // The picture's part src stretched to w x h, when that size has been drawn before; null otherwise (the
    // draw stretches as it goes).
    const Prescale* Prescaled(SDL_Texture* t, TextureId id, const SDL_Rect& src, const SDL_Rect& dst);
    PixelRect CoreOfTarget(int w, int h);
    const PixelRect& CoreOf(TextureId id);
    bool DrawAsFill(std::span<const Vertex> v, std::span<const int> idx, BlendMode blend);
    bool DrawAroundCore(SDL_Texture* t, const SDL_Rect& from, const SDL_Rect& cell, const PixelRect& core);
    void ForgetPrescaled(TextureId id);
    void SweepPrescaled();
    void CopyRect(SDL_Texture* from, SDL_Texture* to, const PixelRect& rect, int sdlBlend);
    bool WriteCapture();
    bool SaveFromWindow(const PixelRect& area);

    SDL_Renderer* r_;
    SDL_Surface* ownSurface_;
    std::vector<SDL_Texture*> textures_;  // index = id; null for a free slot
    std::vector<Vector2Int> sizes_;
    std::vector<uint8_t> minAlpha_;       // the least alpha of each texture's pixels
    std::vector<PixelRect> cores_;        // the largest wholly opaque rectangle of each, if any
    static constexpr PixelRect kCoreUnknown{0, 0, -1, -1};
    static constexpr int kMinCoreSide = 16;  // smaller cores save less than the draws they add cost
    bool opaqueStores_ = true;
    size_t storesDrawn_ = 0;
    std::vector<uint32_t> scratchPixels_;
    std::vector<int> scratchHeights_, scratchStack_;
    PixelRect clip_{};
    bool clipped_ = false;
    bool drawBlocked_ = false;            // the clip in force is empty
    bool clearPending_ = false;           // the frame is yet to be cleared to black

    Mode mode_ = Mode::Frame;
    SDL_Texture* base_ = nullptr;         // the frame's target (null, the window, only if no texture could be made)
    SDL_Texture* frame_tex_ = nullptr;
    SDL_Texture* keep_tex_ = nullptr;     // the mask's coverage in colour
    SDL_Texture* drop_tex_ = nullptr;     // its complement
    SDL_Texture* save_tex_ = nullptr;     // the frame under the mask before a layer
    Vector2Int targetSize_{};
    static constexpr int kShapedMaskFrames = 120;  // frames drawn offscreen after the last shaped mask
    int framesSinceShapedMask_ = kShapedMaskFrames;

    // The mask being made or in force.
    std::vector<Vertex> maskVertices_;
    std::vector<int> maskIndices_;
    std::vector<MaskDraw> maskDraws_;
    float cutoff_ = 0.2f;
    PixelRect maskClip_{};                // the clip when the mask was drawn
    PixelRect maskBounds_{};              // where its shapes reach, within that clip
    bool maskIsRect_ = false;
    PixelRect maskRect_{};
    bool maskTexturesBuilt_ = false;
    std::vector<Vertex> lastMaskVertices_;
    std::vector<int> lastMaskIndices_;
    std::vector<MaskDraw> lastMaskDraws_;
    bool lastMaskBuilt_ = false;
    PixelRect builtBounds_{};
    Vector2Int builtSize_{};
    uint64_t builtGeneration_ = 0, textureGeneration_ = 0;
    std::vector<PixelRect> fixInside_, fixOutside_;
    std::vector<std::pair<int, int>> wholeInside_, wholeOutside_;  // per row of the bounds, [first, end)
    std::vector<uint32_t> coverage_;  // the mask's textures over its bounds as last read: keep, then drop
    bool coverageRead_ = false;
    bool layerOnProcessor_ = false;
    SDL_Surface* layerSurface_ = nullptr;  // the layer is put back in place in this surface
    std::vector<uint32_t> layerPixels_, savedPixels_;  // reused from frame to frame
    SDL_Texture* patch_tex_ = nullptr;                 // the put-back pixels on their way to the frame

    // The masked layer being drawn.
    SpriteMaskInteraction layerMode_ = SpriteMaskInteraction::None;
    bool layerClipped_ = false, layerHidden_ = false, layerFixup_ = false;
    PixelRect layerClip_{}, layerArea_{};

    // Stretched pictures by picture, part and size.
    struct PrescaleKey {
        TextureId id;
        int sx, sy, sw, sh, w, h;
        bool operator==(const PrescaleKey&) const = default;
    };
    struct PrescaleHash {
        size_t operator()(const PrescaleKey& k) const;
    };
    struct Prescale {
        SDL_Texture* texture = nullptr;
        uint64_t firstFrame = 0, lastFrame = 0;
        PixelRect core{};
    };
    static constexpr size_t kMaxPrescaled = 512;
    static constexpr uint64_t kPrescaleIdleFrames = 120;  // a size not drawn for this long is let go
    bool software_ = false;                               // the renderer draws on the processor
    bool processorMasks_ = false;
    uint64_t frame_ = 0;
    std::unordered_map<PrescaleKey, Prescale, PrescaleHash> prescaled_;
    PixelRect activeClip_{};
    bool activeClipOn_ = false;

    std::vector<SDL_Vertex> geometry_;  // reused from draw to draw
    std::string capture_;
    bool capturing_ = false, captureWritten_ = false;
};

}  // namespace engine
