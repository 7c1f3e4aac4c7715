#pragma once
// What a text looks like to the text backend, and the pictures it makes of it. Colours are not part of the
// style: a TextImage holds white coverage layers that the renderer tints, so colour and alpha tweens cost
// nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace engine {

using TextureId = int;

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    float fontSize = 32;      // pixels: the em size
    bool bold = false;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1.f;  // multiple of the line height
    float maxWidth = 0;       // wraps lines longer than this many pixels; 0 never wraps
    float outlineWidth = 0;   // pixels; 0 makes no outline layer

    bool operator==(const TextStyle&) const = default;
};

struct TextLine {
    std::string text;
    float width = 0;   // pixels
    float x = 0;       // left edge within the block (alignment applied)
    float baseline = 0;  // from the block's top
};

// Where the lines of a text fall, in pixels, before any outline padding.
struct TextMetrics {
    float width = 0, height = 0;
    float lineHeight = 0;
    float ascent = 0;
    std::vector<TextLine> lines;
};

// A rendered text: coverage textures of the glyphs and of their outline, both width x height, with the text
// block padded by `padding` pixels on every side. Textures belong to the image and go with it.
struct TextImage {
    int width = 0, height = 0;
    float padding = 0;
    TextureId fill = -1;
    TextureId outline = -1;  // -1 without outline
    TextMetrics metrics;
    std::function<void(TextureId)> release;  // frees the textures

    TextImage() = default;
    TextImage(const TextImage&) = delete;
    TextImage& operator=(const TextImage&) = delete;
    ~TextImage() {
        if (!release) return;
        if (fill >= 0) release(fill);
        if (outline >= 0) release(outline);
    }
};

// Colours a TextImage is drawn with. The shadow is a copy of the outlined shape (or of the glyphs) offset by
// shadowOffset pixels (x right, y down), drawn first.
struct TextColors {
    Color fill = Color::white();
    Color outline = Color::black();
    Color shadow = Color(0, 0, 0, 0.5f);
    Vector2 shadowOffset{0, 0};  // (0, 0): no shadow
};

}  // namespace engine
