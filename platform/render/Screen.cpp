/*
 * Places a view of fixed shape inside a window of any size and converts points between the two
 * coordinate systems. Screen's readers go through layout(), which falls back to a reference-size
 * view when there is no current world or render system.
 */
#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"

namespace engine {

ViewLayout ViewLayout::Fit(Vector2Int window, Vector2Int aspect) {
    ViewLayout l;
    l.window = {std::max(window.x, 1), std::max(window.y, 1)};
    aspect = {std::max(aspect.x, 1), std::max(aspect.y, 1)};
    int h = l.window.y;
    // Full height is tried first, full width only if that is too wide: a 600 x 1280 window gives
    // 720, so the view becomes 600 x 1067 at y 106.
    int w = int(std::lround(double(h) * aspect.x / aspect.y));
    if (w > l.window.x) {
        w = l.window.x;
        h = int(std::lround(double(w) * aspect.y / aspect.x));
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    l.view = {(l.window.x - w) / 2, (l.window.y - h) / 2, w, h};
    return l;
}

Vector2 ViewLayout::WindowToScreen(Vector2 p) const {
    // Subtracting from the view's bottom edge flips y; the same subtraction in ScreenToWindow
    // undoes it.
    return {p.x - float(view.x), float(view.y + view.height) - p.y};
}

Vector2 ViewLayout::ScreenToWindow(Vector2 p) const {
    return {p.x + float(view.x), float(view.y + view.height) - p.y};
}

bool ViewLayout::ContainsScreen(Vector2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < float(view.width) && p.y < float(view.height);
}

ViewLayout Screen::layout() {
    if (World* w = World::CurrentOrNull())
        if (auto* r = RenderSystem::Find(*w)) return r->layout();
    return ViewLayout::Fit({ViewLayout::kReferenceWidth, ViewLayout::kReferenceHeight});
}

int Screen::width() { return layout().view.width; }
int Screen::height() { return layout().view.height; }
Vector2Int Screen::windowSize() { return layout().window; }

}  // namespace engine
