/*
 * Draws a label through the text backend and, when an input field is editing it, the caret. Render
 * works out a raster scale from the transform and the canvas, builds a style at that scale, lets
 * best fit replace the font size, then reuses or renews the picture and places it in the box. The
 * box and the caret are laid out in local units while the backend works in raster pixels, so
 * lengths are multiplied by raster on the way in and divided by it on the way out.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Affine.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {
namespace {
// The text before the caret, in characters of UTF-8.
std::string prefix(const std::string& s, int chars) {
    size_t i = 0;
    for (int n = 0; i < s.size() && n < chars; ++n) {
        // A character is its lead byte and the continuation bytes (top bits 10) after it, so a cut
        // never falls inside one. A count past the end gives the whole string, and one of zero or
        // less gives an empty one.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(0, i);
}
}  // namespace

TextStyle Text::StyleAt(float raster) const {
    TextStyle s;
    // The anchor's number holds a column (modulo 3: left, centre, right) and a row (divided by 3,
    // from the top); only the column matters to the backend.
    const int a = int(alignment);
    s.alignment = a % 3 == 0 ? TextAlignment::Left : a % 3 == 1 ? TextAlignment::Center : TextAlignment::Right;
    s.fontSize = float(fontSize) * raster;
    s.bold = fontStyle == FontStyle::Bold;
    s.lineSpacing = lineSpacing;
    // With Overflow, maxWidth keeps its default and the box's width is not passed on.
    if (auto* rt = rectTransform(); rt && horizontalOverflow == HorizontalWrapMode::Wrap)
        s.maxWidth = std::max(1.f, rt->rect().width * raster);
    // The widest outline wins, by its larger component: a distance of (1, -3) at raster 2 gives a
    // width of 6.
    for (Shadow* fx : effects())
        if (fx->applies() && dynamic_cast<Outline*>(fx))
            s.outlineWidth = std::max(s.outlineWidth, std::max(std::fabs(fx->effectDistance.x), std::fabs(fx->effectDistance.y)) * raster);
    return s;
}

// The largest size from resizeTextMaxSize down to resizeTextMinSize at which the text fits its box; measured
// again only when the text, the box or the scale changes.
float Text::FitFontSize(ITextBackend& backend, TextStyle style, float raster) {
    // Render has already returned if there is no rect transform, so it is not tested again here.
    const Rect r = rectTransform()->rect();
    const FitKey key{r.width, r.height, raster, style, resizeTextMinSize, resizeTextMaxSize, backend.serial()};
    if (fitValid_ && key == fitKey_ && text == fitText_) return fitSize_;
    fitKey_ = key;
    fitText_ = text;
    fitValid_ = true;
    int size = std::max(resizeTextMinSize, resizeTextMaxSize);
    // The smallest size is taken without measuring, even if the text overflows at it. With 10 to
    // 40, sizes 40 down to 11 are tried; a maximum below the minimum gives the minimum at once.
    for (; size > resizeTextMinSize; --size) {
        style.fontSize = float(size) * raster;
        TextMetrics m = backend.Measure(text, style);
        if (m.width <= r.width * raster + 0.5f && m.height <= r.height * raster + 0.5f) break;
    }
    fitSize_ = float(size);
    return fitSize_;
}

void Text::Render(RenderContext& ctx) {
    RectTransform* rt = rectTransform();
    ITextBackend* backend = ctx.text();
    if (!rt || !backend) return;
    const Affine2D toSpace = Affine2D::Of(transform());
    // Rasterised at the pixels the text covers on the window, in quarter steps.
    const float unitPixels = Vector2(toSpace.ApplyVector({1, 0})).magnitude() * ctx.pixelsPerUnit();
    // A scale of 1.6 becomes round(6.4) / 4 = 1.5, so small changes of scale keep the same style
    // and picture. The floor of 0.25 also keeps the divisions by raster away from zero.
    const float raster = std::max(0.25f, std::round(unitPixels * 4) / 4);
    TextStyle style = StyleAt(raster);
    // The fitted size is in canvas units, so it is scaled to raster pixels like the size from
    // StyleAt.
    if (resizeTextForBestFit && !text.empty()) style.fontSize = FitFontSize(*backend, style, raster) * raster;
    const Rect r = rt->rect();
    const int a = int(alignment);
    // The share of the spare room left before the block: anchor 5 is column 2 of row 1, so fx = 1
    // (right) and fy = 0.5 (middle).
    const float fx = float(a % 3) / 2, fy = float(a / 3) / 2;

    // A picture is made anew when the backend's serial, the style or the text differs from what
    // the last was made of, and also after a request that gave none.
    if (text.empty()) {
        image = nullptr;
    } else if (!image || backend->serial() != imageBackend_ || !(style == imageStyle_) || text != imageText_) {
        image = backend->Render(text, style);
        imageBackend_ = backend->serial();
        imageStyle_ = style;
        imageText_ = text;
    }
    const float w = image ? image->metrics.width / raster : 0;
    // Without a picture, one font size stands in for the height, so an empty field still has a
    // place and a height for its caret.
    const float h = image ? image->metrics.height / raster : style.fontSize / raster;
    const float x0 = r.x + (r.width - w) * fx;
    const float top = r.yMax() - (r.height - h) * fy;
    const Color fill = RenderContext::Tint(drawColor(), hasMaterial() ? &material() : nullptr);
    if (image) {
        const float pad = image->padding;
        // Image pixels (y down) to local units (y up) at the block's top-left corner.
        const Affine2D imageToLocal{1 / raster, 0, 0, -1 / raster, x0 - pad / raster, top + pad / raster};
        TextColors colors;
        colors.fill = fill;
        // Colours are assigned, not added up, so of several shadows, or several outlines, the last
        // one that applies sets the colour.
        for (Shadow* fx2 : effects()) {
            if (!fx2->applies()) continue;
            const float alpha = fx2->useGraphicAlpha ? fill.a : 1.f;
            // An Outline is also a Shadow, so it has to be picked out by its type first.
            if (dynamic_cast<Outline*>(fx2)) {
                colors.outline = fx2->effectColor.WithAlpha(fx2->effectColor.a * alpha);
            } else {
                colors.shadow = fx2->effectColor.WithAlpha(fx2->effectColor.a * alpha);
                // The picture's y runs down, hence the sign: a distance of (1, -1) at raster 2
                // becomes (2, 2).
                colors.shadowOffset = {fx2->effectDistance.x * raster, -fx2->effectDistance.y * raster};
            }
        }
        ctx.DrawText(*image, toSpace * imageToLocal, colors);
    }

    // The caret of the field being edited, blinking twice a second.
    InputField* field = UiSystem::Of(gameObject()->world()).focused();
    if (!field || field->textComponent() != this || std::fmod(Time::unscaledTime(), 1.f) >= 0.5f) return;
    const std::string before = prefix(text, field->caretPosition());
    float caretX = x0;
    if (!before.empty()) caretX += backend->Measure(before, style).width / raster;
    // Measuring gives only the width before the caret; the first line's own offset within the
    // block is added here. The caret stays on that first line.
    if (image && !image->metrics.lines.empty()) caretX += image->metrics.lines.front().x / raster;
    const float lineH = image ? image->metrics.lineHeight / raster : h;
    // At least two raster pixels and at least one unit wide: raster 1 gives 2 units, raster 4
    // gives 1.
    const float cw = std::max(2.f / raster, 1.f);
    const Vector2 c[4] = {toSpace.Apply({caretX, top - lineH}), toSpace.Apply({caretX + cw, top - lineH}),
                          toSpace.Apply({caretX + cw, top}), toSpace.Apply({caretX, top})};
    ctx.DrawSpriteQuad(nullptr, c, fill, nullptr);
}

}  // namespace engine::ui
