#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {
namespace {
using Mesh = std::vector<Image::Vertex>;

void quad(Mesh& m, Rect r, Rect uv) {
    Image::Vertex a{{r.x, r.y}, {uv.x, uv.y}}, b{{r.x, r.yMax()}, {uv.x, uv.yMax()}},
        c{{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}}, d{{r.xMax(), r.y}, {uv.xMax(), uv.y}};
    m.insert(m.end(), {a, b, c, a, c, d});
}

// Where a ray from the rectangle's centre at the angle (degrees) leaves it.
Vector2 boundary(Rect r, float degrees) {
    float rad = degrees * Mathf::Deg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    float hw = r.width / 2, hh = r.height / 2;
    float k = 1e30f;
    if (std::fabs(c) > 1e-6f) k = std::min(k, hw / std::fabs(c));
    if (std::fabs(s) > 1e-6f) k = std::min(k, hh / std::fabs(s));
    return r.center() + Vector2{c * k, s * k};
}

void radial(Mesh& m, Rect r, float fill, int origin, bool clockwise) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = 360.f * fill * (clockwise ? -1.f : 1.f);
    auto uvOf = [&](Vector2 p) {
        return Vector2{r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0};
    };
    // Fan points: the start, every corner passed, the end.
    std::vector<float> angles{start};
    const float cornerAngles[4] = {std::atan2(r.height, r.width) * Mathf::Rad2Deg,
                                   std::atan2(r.height, -r.width) * Mathf::Rad2Deg,
                                   std::atan2(-r.height, -r.width) * Mathf::Rad2Deg,
                                   std::atan2(-r.height, r.width) * Mathf::Rad2Deg};
    std::vector<float> passed;
    for (float ca : cornerAngles)
        for (int turn = -2; turn <= 2; ++turn) {
            float a = ca + 360.f * float(turn);
            float rel = (a - start) / sweep;
            if (sweep != 0 && rel > 0 && rel < 1) passed.push_back(a);
        }
    std::sort(passed.begin(), passed.end(), [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.insert(angles.end(), passed.begin(), passed.end());
    angles.push_back(start + sweep);
    const Vector2 centre = r.center();
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vector2 p = boundary(r, angles[i]), q = boundary(r, angles[i + 1]);
        m.push_back({centre, uvOf(centre)});
        m.push_back({p, uvOf(p)});
        m.push_back({q, uvOf(q)});
    }
}
}  // namespace

void Image::SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(std::isfinite(v) ? v : 0.f); }

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!sprite || !rt) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite->size * (100.f / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.f)));
}

std::vector<Image::Vertex> Image::BuildMesh() const {
    Mesh m;
    auto* rt = rectTransform();
    if (!rt) return m;
    Rect r = rt->rect();
    if (preserveAspect && sprite && sprite->size.x > 0 && sprite->size.y > 0 && r.width > 0 && r.height > 0) {
        float aspect = sprite->size.x / sprite->size.y;
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r = {r.x + (r.width - w) * rt->pivot().x, r.y, w, r.height};
        } else {
            float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) * rt->pivot().y, r.width, h};
        }
    }
    const Rect full{0, 0, 1, 1};
    if (type == ImageType::Simple || fillAmount_ >= 1) {
        quad(m, r, full);
        return m;
    }
    if (fillAmount_ <= 0) return m;
    const float f = fillAmount_;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == 1)
                quad(m, {r.xMax() - r.width * f, r.y, r.width * f, r.height}, {1 - f, 0, f, 1});
            else
                quad(m, {r.x, r.y, r.width * f, r.height}, {0, 0, f, 1});
            break;
        case FillMethod::Vertical:
            if (fillOrigin == 1)
                quad(m, {r.x, r.yMax() - r.height * f, r.width, r.height * f}, {0, 1 - f, 1, f});
            else
                quad(m, {r.x, r.y, r.width, r.height * f}, {0, 0, 1, f});
            break;
        case FillMethod::Radial360: radial(m, r, f, fillOrigin, fillClockwise); break;
    }
    return m;
}

}  // namespace engine::ui
