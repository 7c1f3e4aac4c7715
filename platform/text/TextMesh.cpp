/*
 * Draws a text object and reports its bounds, asking the text backend again only when its inputs
 * change. Two results are cached apart: size() measures at scale 1 for bounds, and Render asks for
 * a picture at the window's resolution. Both compare text, style and backend serial, so the public
 * fields can be changed freely between frames without a notification.
 */
#include "platform/text/TextMesh.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Affine.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/text/TextBackend.h"

namespace engine {

// Every length scales with the raster, including maxWidth, so wrapping keeps its proportions.
// lineSpacing is a ratio and stays as it is.
TextStyle TextMesh::style(float rasterScale) const {
    TextStyle s;
    s.fontSize = fontSize * rasterScale;
    s.bold = bold;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.maxWidth = maxWidth * rasterScale;
    s.outlineWidth = outlineWidth * rasterScale;
    return s;
}

// Relies on TextAnchor running row by row from the top left: MiddleRight is 5, so column 5 % 3 = 2
// and row 5 / 3 = 1 give the full width and half the height. The result is in the units of block.
Vector2 TextMesh::AnchorOffset(Vector2 block) const {
    const int i = int(anchor);
    const float fx[3] = {0, 0.5f, 1}, fy[3] = {0, 0.5f, 1};
    return {block.x * fx[i % 3], block.y * fy[i / 3]};
}

Vector2 TextMesh::size() const {
    RenderSystem* rs = gameObject() ? RenderSystem::Find(gameObject()->world()) : nullptr;
    if (!rs || !rs->text() || text.empty()) return {};
    // Measured again only when the text, its style or the backend changes: bounds are asked every frame.
    const TextStyle s = style();
    if (measured_.backend != rs->text()->serial() || !(measured_.style == s) || measured_.text != text) {
        const TextMetrics m = rs->text()->Measure(text, s);
        measured_.backend = rs->text()->serial();
        measured_.style = s;
        measured_.text = text;
        measured_.size = {m.width, m.height};
    }
    // characterSize is applied after the cache, so changing it measures nothing again. 200 pixels
    // at 0.5 make 1 unit.
    return measured_.size * (characterSize / 100.f);
}

bool TextMesh::GetWorldBounds(Rect& bounds) const {
    const Vector2 s = size();
    if (s.x <= 0 || s.y <= 0) return false;
    const Vector2 a = AnchorOffset(s);
    const Affine2D m = Affine2D::Of(transform());
    // Local y points up, so the block runs from a.y down to a.y - s.y. All four corners are
    // transformed because rotation can make any of them the outermost.
    const Vector2 c[4] = {m.Apply({-a.x, a.y - s.y}), m.Apply({s.x - a.x, a.y - s.y}), m.Apply({s.x - a.x, a.y}),
                          m.Apply({-a.x, a.y})};
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const float pad = (outlineWidth + std::fabs(shadowOffset.x) + std::fabs(shadowOffset.y)) * characterSize / 100.f;
    bounds = Rect::MinMax(x0 - pad, y0 - pad, x1 + pad, y1 + pad);
    return true;
}

void TextMesh::Render(RenderContext& context) {
    if (text.empty() || !context.text()) return;
    // Rasterise at the window's resolution, in quarter steps so that zooming cameras do not re-render each frame.
    const float raster = std::max(0.25f, std::round(context.pixelsPerUnit() / 100.f * 4) / 4);
    const TextStyle s = style(raster);
    if (!image_ || imageBackend_ != context.text()->serial() || !(imageStyle_ == s) || imageText_ != text) {
        // Holding the image also keeps it alive in a backend cache of weak references.
        image_ = context.text()->Render(text, s);
        imageBackend_ = context.text()->serial();
        imageStyle_ = s;
        imageText_ = text;
    }
    if (!image_) return;
    // Divides the raster out again: font size 32 at raster 1.25 is drawn at 40 pixels, and 40 /
    // 125 is still 0.32 units.
    const float k = characterSize / (100.f * raster);  // world units per image pixel
    // The metrics leave out the outline padding, so an outline does not shift the anchored text;
    // the matrix below adds the padding separately.
    const Vector2 anchorPx = AnchorOffset({image_->metrics.width, image_->metrics.height});
    const float pad = image_->padding;
    // Image pixels (y down) to the object's local units (y up), anchored at the transform.
    const Affine2D imageToLocal{k, 0, 0, -k, -(pad + anchorPx.x) * k, (pad + anchorPx.y) * k};
    TextColors colors;
    colors.fill = RenderContext::Tint(color, materialOrNull());
    // Outline and shadow fade with the text.
    colors.outline = outlineColor.WithAlpha(outlineColor.a * colors.fill.a);
    colors.shadow = shadowColor.WithAlpha(shadowColor.a * colors.fill.a);
    // From font pixels to image pixels.
    colors.shadowOffset = shadowOffset * raster;
    context.DrawText(*image_, Affine2D::Of(transform()) * imageToLocal, colors);
}

}  // namespace engine
