#pragma once
// Text in the world, drawn like a sprite in sorting order. 100 font pixels make one world unit at
// characterSize 1. Outline and shadow are drawn from the same text picture.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/text/TextStyle.h"

namespace engine {

class ITextBackend;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class TextMesh : public Renderer {
public:
    std::string text;
    float fontSize = 32;  // pixels
    float characterSize = 1;
    bool bold = false;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1;
    float maxWidth = 0;  // font pixels; 0 never wraps
    Color color = Color::white();
    float outlineWidth = 0;  // font pixels; 0: no outline
    Color outlineColor = Color::black();
    Vector2 shadowOffset{0, 0};  // font pixels, x right and y down; (0, 0): no shadow
    Color shadowColor = Color(0, 0, 0, 0.5f);

    TextStyle style(float rasterScale = 1) const;
    // Width and height of the text block in world units (before the object's scale).
    Vector2 size() const;

    void Render(RenderContext& context) override;
    bool GetWorldBounds(Rect& bounds) const override;

private:
    Vector2 AnchorOffset(Vector2 blockSize) const;  // pixels from the block's top-left to the anchor
    // The picture and the size last asked of the backend, with what they were asked for.
    std::shared_ptr<const TextImage> image_;
    uint64_t imageBackend_ = 0;  // its serial
    TextStyle imageStyle_;
    std::string imageText_;
    struct Measured {
        uint64_t backend = 0;  // its serial
        TextStyle style;
        std::string text;
        Vector2 size;
    };
    mutable Measured measured_;
};

}  // namespace engine
