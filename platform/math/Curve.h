#pragma once
// Animation curves: keys with in/out tangents, evaluated as cubic Hermite between neighbouring keys.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;  // slopes (value per second); an infinite one holds the value (a step)
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: starts and ends with zero slope.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Outside the keys the first or last value; 0 for an empty curve.
    float Evaluate(float time) const;

    // Keeps the keys ordered by time; the index of the new key, or -1 when a key has that time already.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return int(keys_.size()); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
