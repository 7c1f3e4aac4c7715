#include "platform/math/Random.h"

namespace engine {
namespace {
// xoshiro128** with a splitmix64 seeding: small, fast and identical on every build.
struct State {
    uint32_t s[4];
};
State& state() {
    static State st{{0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x5851F42Du}};
    return st;
}
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) {
    uint64_t a = splitmix(seed), b = splitmix(seed);
    auto& s = state().s;
    s[0] = uint32_t(a);
    s[1] = uint32_t(a >> 32);
    s[2] = uint32_t(b);
    s[3] = uint32_t(b >> 32);
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

uint32_t Random::NextUInt() {
    auto& s = state().s;
    uint32_t result = rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    // Lemire's multiply-shift: unbiased enough for game use and never reaches max.
    uint64_t r = (uint64_t(NextUInt()) * span) >> 32;
    return int(int64_t(min) + int64_t(r));
}

float Random::value() { return float(double(NextUInt()) / 4294967295.0); }

float Random::Range(float min, float max) {
    float v = value();
    return v >= 1.f ? max : min + (max - min) * v;  // exact upper end despite rounding
}

}  // namespace engine
