/*
 * Fits a root canvas to the screen and works out how many pixels one of its units covers. Enabling
 * a canvas registers it with the world's UiSystem and then refreshes it; the refresh asks an
 * enabled CanvasScaler on the same object for the scale, or uses 1. A canvas below another enabled
 * one keeps its own layout, as the refresh returns early for it.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

RectTransform* Canvas::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// Walks to the top without stopping, so the last enabled canvas met, the highest, wins; with none
// above, the canvas is its own root.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

void Canvas::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UiSystem::Of(gameObject()->world()).Register(this);
    Refresh();
}

void Canvas::OnDisable() { UiSystem::Of(gameObject()->world()).Unregister(this); }

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    const Vector2 screen = UiSystem::Of(gameObject()->world()).screenSize();
    auto* scaler = gameObject()->GetComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1.f;
    // Catches zero, negative, NaN and infinite scales, since s divides the screen size below.
    if (!(s > 0) || !std::isfinite(s)) s = 1;
    scaleFactor_ = s;
    Transform* t = transform();
    // Overlay canvases ignore the transforms above them: one canvas unit is s pixels from the screen's corner.
    Transform* parent = t->parent();
    // Dividing by the parent's scale cancels it, so the world scale comes out as s; a parent scale
    // near zero is left out to avoid an infinite result.
    Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    t->SetRotation(0);
    t->SetLocalScale({div(s, ps.x), div(s, ps.y), 1});
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    t->SetPosition({screen.x / 2, screen.y / 2, 0});
    // A 1080x1920 screen at s = 1.5 gives 720x1280 units, which cover the screen from its centre.
    rt->SetSizeDelta({screen.x / s, screen.y / s});
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float sx = screen.x / referenceResolution.x;
    const float sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float m = Mathf::Clamp01(matchWidthOrHeight);
            // Averaging logarithms makes doubling and halving cancel out: sx = 2 and sy = 0.5 at m
            // = 0.5 give 1, where a plain average would give 1.25.
            return std::pow(2.f, std::log2(sx) * (1 - m) + std::log2(sy) * m);
        }
    }
    return 1;
}

void CanvasScaler::OnEnable() {
    // The canvas may have refreshed before this scaler was enabled, so the scale is worked out
    // again.
    if (auto* c = gameObject()->GetComponent<Canvas>()) c->Refresh();
}

}  // namespace engine::ui
