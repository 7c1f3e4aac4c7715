#pragma once
// A trail behind a moving object: it keeps the object's positions for `time` seconds (scaled time) and draws
// them as a line that starts at the object (gradient and width at 0) and ends at the oldest point.
#include <vector>

#include "platform/math/Gradient.h"
#include "platform/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 5.f;
    float startWidth = 0.1f, endWidth = 0.f, widthMultiplier = 1.f;
    Gradient colorGradient;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() { points_.clear(); }
    // Adds a point the object passed `age` seconds ago (older points first).
    void AddPosition(Vector3 position, float age = 0);
    int positionCount() const { return int(points_.size()); }
    Vector3 GetPosition(int index) const;

    // Called once a frame by the render system with the world's time.
    void Sample(double now);
    void Render(RenderContext& context) override;
    bool GetWorldBounds(Rect& bounds) const override;

private:
    struct Point {
        Vector2 position;
        double time;
    };
    std::vector<Vector2> LinePoints() const;
    std::vector<Point> points_;  // oldest first
};

}  // namespace engine
