#pragma once
// The window and the letterboxed view inside it. The game sees a portrait view with the reference aspect
// (720 x 1280); the window around it may have any size, and bars fill the rest.
// Screen coordinates are view pixels with the origin at the view's bottom-left corner; window coordinates
// are window pixels with the origin at the window's top-left corner (as the OS reports the mouse).
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

struct ViewLayout {
    static constexpr int kReferenceWidth = 720;
    static constexpr int kReferenceHeight = 1280;

    Vector2Int window{kReferenceWidth, kReferenceHeight};
    PixelRect view{0, 0, kReferenceWidth, kReferenceHeight};  // window coordinates

    // The largest centred view of the reference aspect (or of `aspect`) that fits the window.
    static ViewLayout Fit(Vector2Int window, Vector2Int aspect = {kReferenceWidth, kReferenceHeight});

    Vector2 WindowToScreen(Vector2 windowPixel) const;
    Vector2 ScreenToWindow(Vector2 screenPixel) const;
    bool ContainsScreen(Vector2 screenPixel) const;
    // View pixels per reference pixel.
    float scale() const { return float(view.height) / float(kReferenceHeight); }
};

// The current world's view, read the way game code expects.
class Screen {
public:
    static int width();   // view pixels
    static int height();
    static Vector2Int windowSize();
    static ViewLayout layout();
};

}  // namespace engine
