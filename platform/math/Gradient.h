#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, each blended linearly between neighbours.
#include <algorithm>
#include <vector>

#include "platform/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    Gradient() = default;
    // Two ends: start at 0, end at 1.
    static Gradient Between(Color start, Color end) {
        Gradient g;
        g.SetKeys({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
        return g;
    }
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
        colorKeys = std::move(colors);
        alphaKeys = std::move(alphas);
    }

    // No keys read as opaque white; times outside the keys take the nearest key.
    Color Evaluate(float t) const {
        Color c = Color::white();
        if (!colorKeys.empty()) {
            auto k = sorted(colorKeys);
            c = sample<Color>(k, t, [](const GradientColorKey& x) { return x.color; },
                              [](Color a, Color b, float u) { return Color::Lerp(a, b, u); });
        }
        c.a = 1;
        if (!alphaKeys.empty()) {
            auto k = sorted(alphaKeys);
            c.a = sample<float>(k, t, [](const GradientAlphaKey& x) { return x.alpha; },
                                [](float a, float b, float u) { return a + (b - a) * u; });
        }
        return c;
    }

private:
    template <class K>
    static std::vector<K> sorted(const std::vector<K>& keys) {
        std::vector<K> k = keys;
        std::stable_sort(k.begin(), k.end(), [](const K& a, const K& b) { return a.time < b.time; });
        return k;
    }
    template <class V, class K, class Get, class Mix>
    static V sample(const std::vector<K>& k, float t, Get get, Mix mix) {
        if (t <= k.front().time) return get(k.front());
        for (size_t i = 1; i < k.size(); ++i) {
            if (t <= k[i].time) {
                const float span = k[i].time - k[i - 1].time;
                const float u = span > 0 ? (t - k[i - 1].time) / span : 1.f;
                return mix(get(k[i - 1]), get(k[i]), u);
            }
        }
        return get(k.back());
    }
};

}  // namespace engine
