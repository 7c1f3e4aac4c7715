#pragma once
// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty), used to carry transforms to the screen.
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector.h"

namespace engine {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotate(float degrees) {
        const float r = degrees * Mathf::Deg2Rad;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Scale, then rotate, then translate: the order a Transform applies its local values.
    // An unturned transform (most of them) needs no sine or cosine.
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s) {
        if (degrees == 0) return {s.x, 0, 0, s.y, t.x, t.y};
        return Translate(t) * Rotate(degrees) * Scale(s);
    }
    // Local to world of a transform, through all its parents; worked out again only after it or a parent
    // moved (the transform keeps it).
    static Affine2D Of(const Transform* t) {
        if (!t) return {};
        if (const Transform::WorldMap* w = t->keptWorldMap()) return {w->a, w->b, w->c, w->d, w->tx, w->ty};
        Affine2D m;
        for (const Transform* p = t; p; p = p->parent()) {
            const Vector3 s = p->localScale();
            m = TRS(p->localPosition(), p->localRotation(), {s.x, s.y}) * m;
        }
        t->KeepWorldMap({m.a, m.b, m.c, m.d, m.tx, m.ty});
        return m;
    }

    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    Affine2D Inverse() const {
        const float det = determinant();
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace engine
