#pragma once
// Draws through an SDL_Renderer (a window's, or a software renderer on a surface). Masks are made exactly on
// the CPU: the mask and the masked layer are drawn into target textures, read back over the area they
// touch, combined per pixel and drawn back, so every SDL render driver (the software one included) masks the
// same way.
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderBackend : public IRenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer* renderer);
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

private:
    enum class Mode { Frame, Mask, Layer };
    SDL_Texture* Target(SDL_Texture*& slot, Vector2Int size, bool streaming = false);
    void UseTarget(SDL_Texture* target);
    void ApplyClip();
    void BeginOffscreen(SDL_Texture* target, Mode mode);
    std::vector<uint32_t> ReadTouched(PixelRect& area);
    void ComposeLayer();
    void LayerBlend(BlendMode blend);
    bool DrawAsCopy(SDL_Texture* t, TextureId id, std::span<const Vertex> v, std::span<const int> idx, BlendMode blend);
    void Touch(float x, float y);
    PixelRect TouchedArea() const;
    bool WriteCapture();

    SDL_Renderer* r_;
    std::vector<SDL_Texture*> textures_;  // index = id; null for a free slot
    std::vector<Vector2Int> sizes_;
    PixelRect clip_{};
    bool clipped_ = false, clipEmpty_ = false;

    Mode mode_ = Mode::Frame;
    SDL_Texture* base_ = nullptr;       // the frame's target: null (the window) or the capture texture
    SDL_Texture* capture_tex_ = nullptr;
    SDL_Texture* mask_tex_ = nullptr;
    SDL_Texture* layer_tex_ = nullptr;
    SDL_Texture* compose_tex_ = nullptr;
    Vector2Int targetSize_{};
    std::vector<uint8_t> mask_;         // mask coverage per output pixel (0 or 1)
    float cutoff_ = 0.2f;
    SpriteMaskInteraction layerMode_ = SpriteMaskInteraction::None;
    BlendMode layerBlend_ = BlendMode::Alpha;
    float touchX0_ = 0, touchY0_ = 0, touchX1_ = -1, touchY1_ = -1;
    std::string capture_;
    bool capturing_ = false, captureWritten_ = false;
};

}  // namespace engine
