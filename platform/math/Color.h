/*
 * Holds a colour as four floats, with constexpr helpers to build, blend and multiply it. Lerp
 * clamps its blend factor but not the channels, and neither the constructor nor the product
 * clamps, so values outside 0..1 pass through.
 */
#pragma once
#include <cstdint>
#include <ostream>

namespace engine {

// Linear RGBA in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // 0xRRGGBB or 0xRRGGBBAA when withAlpha.
    static constexpr Color Hex(uint32_t rgb, bool withAlpha = false) {
        // Makes room for an opaque alpha byte, so both forms unpack the same way: 0xFF8000 becomes
        // 0xFF8000FF, which gives red 1, green about 0.502, blue 0 and alpha 1.
        if (!withAlpha) rgb = (rgb << 8) | 0xFFu;
        return {((rgb >> 24) & 0xFF) / 255.f, ((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f,
                (rgb & 0xFF) / 255.f};
    }
    static constexpr Color Lerp(Color x, Color y, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is multiplied too, so tinting with an alpha of 0.5 halves the opacity.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Compares the floats exactly, so computed colours can differ by rounding alone.
    constexpr bool operator==(const Color&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, Color c) {
    return o << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
