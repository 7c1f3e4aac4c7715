#pragma once
// Measures text without fonts, the same on every machine: each character advances half the font size, a CJK
// character the whole font size, a combining mark nothing; a line is 1.25 font sizes high.
#include <memory>

#include "platform/text/TextBackend.h"
#include "platform/text/TextImageCache.h"

namespace engine {

class IRenderBackend;

class NullTextBackend : public ITextBackend {
public:
    static constexpr float kAdvance = 0.5f;
    static constexpr float kWideAdvance = 1.f;
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kAscent = 1.f;

    // With a render backend, rendered images get (empty) textures of their size.
    explicit NullTextBackend(IRenderBackend* render = nullptr);
    ~NullTextBackend() override;

    static float Advance(char32_t c, float fontSize);
    TextMetrics Measure(std::string_view utf8, const TextStyle& style) override;
    std::shared_ptr<const TextImage> Render(std::string_view utf8, const TextStyle& style) override;

private:
    IRenderBackend* render_;
    TextImageCache cache_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
