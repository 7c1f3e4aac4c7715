#pragma once
// A named picture with its size and pivot, from the sprite manifest. 100 pixels make one scene unit.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"

namespace engine {

struct Sprite {
    std::string name;
    std::string file;            // path under the resources folder
    Vector2 size{};              // pixels
    Vector2 pivot{0.5f, 0.5f};   // 0..1 from the bottom-left corner
    float pixelsPerUnit = 100.f;
    int texture = -1;            // the render backend's texture, -1 until loaded

    // The texture cache that last found its picture, and the texture: a draw skips the look-up by file. A copy
    // starts without it, since a copy may name another file.
    struct TextureMemo {
        uint64_t cache = 0;
        int texture = -1;
        TextureMemo() = default;
        TextureMemo(const TextureMemo&) {}
        TextureMemo& operator=(const TextureMemo&) {
            cache = 0;
            texture = -1;
            return *this;
        }
    };
    mutable TextureMemo memo;

    Vector2 worldSize() const { return size / pixelsPerUnit; }
};

// Every sprite the manifest names. Look-ups of unknown names give null.
class Sprites {
public:
    // Reads a manifest: a JSON array of {"name", "file", "width", "height", "pivotX", "pivotY"}.
    static bool LoadManifest(std::string_view resourcePath);
    static const Sprite* Get(std::string_view name);
    // Adds or replaces one sprite (tests and generated content).
    static const Sprite* Add(Sprite sprite);
    static std::vector<const Sprite*> All();
    static void Clear();
};

}  // namespace engine
