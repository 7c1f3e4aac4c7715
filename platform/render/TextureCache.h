#pragma once
// Sprite pictures as backend textures, loaded on first draw. A picture that fails to load is logged once and
// drawn as a plain rectangle of the sprite's colour.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/render/RenderBackend.h"

namespace engine {

struct Sprite;

class TextureCache {
public:
    explicit TextureCache(IRenderBackend& backend) : backend_(backend), serial_(++lastSerial_) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // -1 for a null sprite or a picture that cannot be loaded.
    TextureId Get(const Sprite* sprite);
    size_t size() const { return textures_.size(); }

private:
    TextureId Find(const Sprite& sprite);  // by file and size, loading it the first time
    // Keyed by picture file and size; looked up through a view, so a draw builds no string.
    struct Key {
        std::string file;
        int width, height;
    };
    struct KeyView {
        std::string_view file;
        int width, height;
    };
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tie(a.width, a.height, a.file) < std::tie(b.width, b.height, b.file);
        }
    };

    IRenderBackend& backend_;
    std::map<Key, TextureId, Less> textures_;
    static inline uint64_t lastSerial_ = 0;
    uint64_t serial_;  // what sprites remember it by (never 0)
};

}  // namespace engine
