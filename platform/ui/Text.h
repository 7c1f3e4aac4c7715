#pragma once
// A text label. The text backend shapes and draws it; layout here is the box and alignment.
#include <string>

#include "platform/math/Vector.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class FontStyle { Normal, Bold };

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    std::string font;  // empty: the default font chain
    float lineSpacing = 1;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    // Shrinks the font (down to minSize) until the text fits its box, as long texts of some languages need.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    Text() { raycastTarget = false; }
};

// A copy of the graphic drawn behind it, offset by effectDistance (pixels of the canvas).
class Shadow : public Behaviour {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
};

// Four copies of the graphic around it.
class Outline : public Shadow {};

}  // namespace engine::ui
