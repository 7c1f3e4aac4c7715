/*
 * Hands out texture ids backed by nothing but a size, and keeps counters that BeginFrame resets
 * and draw calls raise.
 */
#include "platform/render/NullRenderBackend.h"

#include "platform/core/Log.h"

namespace engine {

TextureId NullRenderBackend::LoadTexture(const std::string&, int width, int height) {
    return CreateTexture(width, height, nullptr);
}

TextureId NullRenderBackend::CreateTexture(int width, int height, const uint8_t*) {
    // The pixels are ignored; only the size is kept. Ids count up from 1, so a destroyed texture's
    // id is not handed out again.
    textures_[next_] = {width, height};
    return next_++;
}

Vector2Int NullRenderBackend::TextureSize(TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? Vector2Int{} : it->second;
}

void NullRenderBackend::BeginFrame() {
    // The frame total has to survive the reset; the other counters start again from zero.
    const int64_t frames = stats_.frames;
    stats_ = Stats{};
    stats_.frames = frames;
}

void NullRenderBackend::EndFrame() {
    ++stats_.frames;
    if (!capture_.empty()) {
        Debug::LogWarning("screenshot ", capture_, " not written: a headless run draws no pixels");
        capture_.clear();
    }
}

void NullRenderBackend::RequestCapture(std::string pngFile) { capture_ = std::move(pngFile); }

}  // namespace engine
