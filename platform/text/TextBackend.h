#pragma once
// The text backend shared by world text (TextMesh) and the UI layer's text. Both measure with Measure and draw
// the TextImage that Render returns through RenderContext::DrawText.
// Text is UTF-8; "\n" breaks a line; with style.maxWidth lines wrap at spaces, between CJK characters and,
// for a word longer than the line, between characters (never before a combining mark).
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/text/TextStyle.h"

namespace engine {

class ITextBackend {
public:
    ITextBackend() : serial_(++lastSerial_) {}
    virtual ~ITextBackend() = default;
    ITextBackend(const ITextBackend&) = delete;
    ITextBackend& operator=(const ITextBackend&) = delete;

    // Tells backends apart even when one is made where another was freed: texts keep their pictures while
    // the backend that made them is the one drawing.
    uint64_t serial() const { return serial_; }

    virtual TextMetrics Measure(std::string_view utf8, const TextStyle& style) = 0;
    // Cached by text and style while someone holds the image; null for an empty text.
    virtual std::shared_ptr<const TextImage> Render(std::string_view utf8, const TextStyle& style) = 0;

private:
    static inline uint64_t lastSerial_ = 0;
    uint64_t serial_;
};

}  // namespace engine
