/*
 * Stands in for a font renderer: widths come from fixed advances per character, line breaking from
 * textlayout::Layout, and pictures are blank textures of the measured size. Render looks in the
 * cache first, so equal requests share one image while someone holds it.
 */
#include "platform/text/NullTextBackend.h"

#include <cmath>

#include "platform/render/RenderBackend.h"
#include "platform/text/TextLayout.h"

namespace engine {

NullTextBackend::NullTextBackend(IRenderBackend* render) : render_(render) {}
NullTextBackend::~NullTextBackend() = default;

float NullTextBackend::Advance(char32_t c, float fontSize) {
    if (textlayout::IsCombining(c)) return 0;
    return fontSize * (textlayout::IsWide(c) ? kWideAdvance : kAdvance);
}

// "ab" at font size 32 measures 32 wide and 40 high, with its baseline at 32.
TextMetrics NullTextBackend::Measure(std::string_view utf8, const TextStyle& style) {
    const float size = style.fontSize;
    return textlayout::Layout(utf8, style, size * kLineHeight, size * kAscent, [size](std::u32string_view run) {
        float w = 0;
        for (char32_t c : run) w += Advance(c, size);
        return w;
    });
}

std::shared_ptr<const TextImage> NullTextBackend::Render(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return nullptr;
    if (auto live = cache_.Find(utf8, style)) return live;
    auto image = std::make_shared<TextImage>();
    image->metrics = Measure(utf8, style);
    image->padding = std::ceil(style.outlineWidth);
    // A width of 10.5 with outline 1.5 gets padding 2, and 14.5 rounds up to 15 pixels.
    image->width = int(std::ceil(image->metrics.width + 2 * image->padding));
    image->height = int(std::ceil(image->metrics.height + 2 * image->padding));
    if (render_) {
        image->fill = render_->CreateTexture(image->width, image->height, nullptr);
        if (style.outlineWidth > 0) image->outline = render_->CreateTexture(image->width, image->height, nullptr);
        // Images can outlive this backend. Once alive_ is gone the callback leaves the render
        // backend alone, as its pointer may no longer be valid.
        std::weak_ptr<int> alive = alive_;
        IRenderBackend* r = render_;
        image->release = [alive, r](TextureId t) {
            if (!alive.expired()) r->DestroyTexture(t);
        };
    }
    cache_.Store(utf8, style, image);
    return image;
}

}  // namespace engine
