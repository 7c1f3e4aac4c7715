/*
 * Pairs a table of texture sizes with a set of counters. Drawing calls raise the counters, which
 * stats() exposes, while texture calls edit the table, whose size liveTextures() reports. Clips
 * and the closing calls of masks and layers are accepted and ignored.
 */
#pragma once
// Draws nothing; keeps texture sizes and counts what a frame asked for, for headless runs and tests.
#include <unordered_map>

#include "platform/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public IRenderBackend {
public:
    struct Stats {
        int64_t frames = 0;
        int drawCalls = 0;  // of the last frame
        int triangles = 0;
        int fills = 0;
        int maskLayers = 0;
        int masks = 0;
    };

    explicit NullRenderBackend(Vector2Int windowSize = {ViewLayout::kReferenceWidth, ViewLayout::kReferenceHeight})
        : size_(windowSize) {}

    void SetOutputSize(Vector2Int size) { size_ = size; }
    const Stats& stats() const { return stats_; }
    size_t liveTextures() const { return textures_.size(); }

    Vector2Int OutputSize() const override { return size_; }
    TextureId LoadTexture(const std::string& file, int width, int height) override;
    TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
    void DestroyTexture(TextureId texture) override { textures_.erase(texture); }
    Vector2Int TextureSize(TextureId texture) const override;
    void BeginFrame() override;
    void SetClip(const PixelRect*) override {}
    void Fill(const PixelRect&, Color) override { ++stats_.fills; }
    // Three indices make one triangle, so a quad's six add 2; the integer division drops a
    // remainder of one or two.
    void DrawTriangles(TextureId, std::span<const Vertex>, std::span<const int> indices, BlendMode) override {
        ++stats_.drawCalls;
        stats_.triangles += int(indices.size() / 3);
    }
    void BeginMask(float) override { ++stats_.masks; }
    void EndMask() override {}
    // Counted apart from masks: one mask used by three layers adds 1 to masks and 3 here.
    void BeginMaskedLayer(SpriteMaskInteraction) override { ++stats_.maskLayers; }
    void EndMaskedLayer() override {}
    void EndFrame() override;
    void RequestCapture(std::string pngFile) override;
    // Stays false after RequestCapture too, since EndFrame drops the request with a warning.
    bool lastCaptureWritten() const override { return false; }

private:
    Vector2Int size_;
    Stats stats_;
    std::unordered_map<TextureId, Vector2Int> textures_;
    TextureId next_ = 1;
    std::string capture_;
};

}  // namespace engine
