/*
 * Evaluates colour and alpha as two independent key tracks. SetKeys sorts both, which the binary
 * search in locate relies on, and Evaluate blends each track on its own before joining them.
 */
#include "platform/math/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Indices of the two keys to blend and the weight of the second. At or beyond an end both indices
// are equal and t is 0.
struct Span {
    size_t from, to;
    float t;
};

// The two keys around time and the blend between them; keys are ordered and not empty.
template <class Key>
Span locate(const std::vector<Key>& keys, float time) {
    // Written as a negation so that a NaN time also takes the first key.
    if (!(time > keys.front().time)) return {0, 0, 0};
    if (time >= keys.back().time) return {keys.size() - 1, keys.size() - 1, 0};
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // With keys at 0, 0.5 and 1, time 0.75 gives i = 2, so keys 1 and 2 are blended with t = 0.5.
    const size_t i = size_t(next - keys.begin());
    const float span = keys[i].time - keys[i - 1].time;
    return {i - 1, i, span > 0 ? (time - keys[i - 1].time) / span : 1.f};
}

template <class Key>
void sortByTime(std::vector<Key>& keys) {
    // Stability matters for keys that share a time: they keep their given order, so a pair between
    // other keys makes a hard edge from the first to the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    sortByTime(colorKeys_);
    sortByTime(alphaKeys_);
}

Color Gradient::Evaluate(float time) const {
    Color c = Color::white();
    if (!colorKeys_.empty()) {
        Span s = locate(colorKeys_, time);
        c = Color::Lerp(colorKeys_[s.from].color, colorKeys_[s.to].color, s.t);
    }
    // Drops the alpha blended from the colour keys; only alpha keys decide it.
    c.a = 1;
    if (!alphaKeys_.empty()) {
        Span s = locate(alphaKeys_, time);
        c.a = alphaKeys_[s.from].alpha + (alphaKeys_[s.to].alpha - alphaKeys_[s.from].alpha) * s.t;
    }
    return c;
}

}  // namespace engine
