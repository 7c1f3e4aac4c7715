#pragma once
// The text backend shared by world text (TextMesh) and the UI layer's text. Both measure with Measure and draw
// the TextImage that Render returns through RenderContext::DrawText.
// Text is UTF-8; "\n" breaks a line; with style.maxWidth lines wrap at spaces, between CJK characters and,
// for a word longer than the line, between characters (never before a combining mark).
#include <memory>
#include <string_view>

#include "platform/text/TextStyle.h"

namespace engine {

class ITextBackend {
public:
    virtual ~ITextBackend() = default;
    virtual TextMetrics Measure(std::string_view utf8, const TextStyle& style) = 0;
    // Cached by text and style while someone holds the image; null for an empty text.
    virtual std::shared_ptr<const TextImage> Render(std::string_view utf8, const TextStyle& style) = 0;
};

}  // namespace engine
