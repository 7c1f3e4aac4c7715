#pragma once
// Sprite pictures as backend textures, loaded on first draw. A picture that fails to load is logged once and
// drawn as a plain rectangle of the sprite's colour.
#include <map>
#include <string>
#include <tuple>

#include "platform/render/RenderBackend.h"

namespace engine {

struct Sprite;

class TextureCache {
public:
    explicit TextureCache(IRenderBackend& backend) : backend_(backend) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // -1 for a null sprite or a picture that cannot be loaded.
    TextureId Get(const Sprite* sprite);
    size_t size() const { return textures_.size(); }

private:
    IRenderBackend& backend_;
    std::map<std::tuple<std::string, int, int>, TextureId> textures_;
};

}  // namespace engine
