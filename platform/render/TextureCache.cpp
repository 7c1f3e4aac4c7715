/*
 * Turns a sprite into a backend texture in two steps: the memo inside the sprite answers repeated
 * draws, and the map keyed by file and size answers the first draw of each sprite. Sprites with
 * the same file and size share one texture, which the cache destroys with itself, so the backend
 * must outlive it.
 */
#include "platform/render/TextureCache.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/services/Resources.h"

namespace engine {

TextureCache::~TextureCache() {
    for (auto& [key, id] : textures_)
        if (id >= 0) backend_.DestroyTexture(id);
}

TextureId TextureCache::Get(const Sprite* sprite) {
    if (!sprite || sprite->file.empty()) return kNoTexture;
    // Serials differ between caches, so a memo left by another cache does not match here.
    if (sprite->memo.cache == serial_) return sprite->memo.texture;
    const TextureId id = Find(*sprite);
    sprite->memo.cache = serial_;
    sprite->memo.texture = id;
    return id;
}

TextureId TextureCache::Find(const Sprite& sprite) {
    const int w = int(std::lround(sprite.size.x)), h = int(std::lround(sprite.size.y));
    if (auto it = textures_.find(KeyView{sprite.file, w, h}); it != textures_.end()) return it->second;
    TextureId id = kNoTexture;
    if (auto path = Resources::FilePath(sprite.file, "")) {
        id = backend_.LoadTexture(*path, w, h);
        if (id < 0) Debug::LogWarning("sprite ", sprite.name, ": picture ", sprite.file, " could not be loaded");
    } else {
        Debug::LogWarning("sprite ", sprite.name, ": no picture ", sprite.file, " under the resources folder");
    }
    // Failures are stored too, so a missing picture is not tried or logged again.
    textures_.emplace(Key{sprite.file, w, h}, id);
    return id;
}

}  // namespace engine
