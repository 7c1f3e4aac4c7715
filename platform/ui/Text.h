#pragma once
// A text label. The text backend shapes and draws it; layout here is the box and alignment.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Vector.h"
#include "platform/text/TextBackend.h"
#include "platform/text/TextMesh.h"
#include "platform/text/TextStyle.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

// The same anchors as world text: where the text sits in its box.
using engine::TextAnchor;
enum class HorizontalWrapMode { Wrap, Overflow };
enum class FontStyle { Normal, Bold };

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    // Shrinks the font (down to minSize) until the text fits its box, as long texts of some languages need.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // Labels let the pointer through to what they label; set it for a text that should catch presses.
    Text() { raycastTarget = false; }

    // The style the text backend gets at a raster scale (backend pixels per canvas unit), before best fit.
    TextStyle StyleAt(float raster) const;
    void Render(RenderContext& context) override;

    // The last picture the text backend made of it, kept so that the backend's cache holds it.
    std::shared_ptr<const TextImage> image;

private:
    float FitFontSize(ITextBackend& backend, TextStyle style, float raster);
    // What the best fit was measured for (with fitText_).
    struct FitKey {
        float width = 0, height = 0, raster = 0;
        TextStyle style;
        int minSize = 0, maxSize = 0;
        uint64_t backend = 0;  // its serial
        bool operator==(const FitKey&) const = default;
    };
    FitKey fitKey_;
    std::string fitText_;
    bool fitValid_ = false;
    float fitSize_ = 0;
    // What image was made of: while these hold, the picture is drawn again without asking the backend.
    uint64_t imageBackend_ = 0;  // its serial
    TextStyle imageStyle_;
    std::string imageText_;
};

// A copy of the graphic drawn behind it, offset by effectDistance (pixels of the canvas).
class Shadow : public Behaviour {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    bool applies() const { return enabled() && !IsDestroyed(); }
};

// Four copies of the graphic around it.
class Outline : public Shadow {};

}  // namespace engine::ui
