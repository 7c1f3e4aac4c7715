/*
 * Provides float vectors in two and three dimensions and an integer pair, with arithmetic and
 * interpolation done by value. Conversions are implicit: Vector2 gains a z of 0 as a Vector3,
 * Vector3 drops its z as a Vector2, and Vector2Int widens to Vector2, but nothing here turns
 * floats back into integers. The float types compare within a tolerance, whereas Vector2Int
 * compares exactly, which is what lets it have an ordering and a std::hash and serve as a
 * container key.
 */
#pragma once
// Small value types for 2D scene maths. Rows grow downwards only in board code; here y grows upwards.
#include <cmath>
#include <functional>
#include <ostream>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // A length of 1e-5 or less gives the zero vector, so callers can test for "no direction"
    // instead of receiving NaN. (3, 4) has length 5 and gives (0.6, 0.8).
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is clamped to 0..1, so the result stays between a and b: from (0, 0) to (10, 0), t 0.25
    // gives (2.5, 0) and t 1.5 gives (10, 0).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d{target.x - current.x, target.y - current.y};
        float m = d.magnitude();
        // Returns the target itself once it is within reach, so repeated steps end exactly there
        // and don't overshoot. The zero test matters for a negative maxDelta, where the division
        // below would be 0 / 0.
        if (m <= maxDelta || m == 0.f) return target;
        // From (0, 0) to (3, 4) with maxDelta 2 the distance is 5, so the step is (1.2, 1.6). A
        // negative maxDelta moves away from the target.
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Approximate equality, as game code compares positions after float arithmetic.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // z becomes 0, so a Vector3 that passes through Vector2 and back loses its depth.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engines game code expects
    constexpr operator Vector2() const { return {x, y}; }   // NOLINT

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return LerpUnclamped(a, b, t);
    }
    // Without the clamp, t outside 0..1 extrapolates: from x 0 to x 10, t 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0.f) return target;
        return current + d / m * maxDelta;
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // The limit is on the squared distance, so points less than about 1e-5 apart count as equal, z
    // included. Such equality isn't transitive, so don't build sorting or hashed lookup on it.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector2Int {
    int x = 0, y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    Vector2Int& operator+=(Vector2Int o) { x += o.x; y += o.y; return *this; }
    constexpr bool operator==(const Vector2Int&) const = default;
    // Orders by x and then y, following the order in which the fields are declared: (1, 9) comes
    // before (2, 0).
    constexpr auto operator<=>(const Vector2Int&) const = default;
    constexpr operator Vector2() const { return {float(x), float(y)}; }  // NOLINT
};

inline std::ostream& operator<<(std::ostream& o, Vector2 v) { return o << '(' << v.x << ", " << v.y << ')'; }
inline std::ostream& operator<<(std::ostream& o, Vector3 v) {
    return o << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
inline std::ostream& operator<<(std::ostream& o, Vector2Int v) { return o << '(' << v.x << ", " << v.y << ')'; }

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
    size_t operator()(const engine::Vector2Int& v) const noexcept {
        // x fills the upper 32 bits and y the lower 32, so different pairs give different keys.
        // The cast to unsigned keeps a negative y from sign-extending over x: (1, -1) becomes
        // 0x1FFFFFFFF.
        return std::hash<long long>{}((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
    }
};
