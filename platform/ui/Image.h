#pragma once
// A sprite (or a plain colour when it has none), drawn whole or filled part way.
#include <vector>

#include "platform/math/Vector.h"
#include "platform/ui/Graphic.h"

namespace engine {
struct Sprite;
}

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right,
// 2 top, 3 left.

class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);

    // The rectangle takes the sprite's size in pixels.
    void SetNativeSize();

    // The visible part as triangles in local space, with texture coordinates (0..1, bottom-left origin).
    struct Vertex {
        Vector2 position;
        Vector2 uv;
    };
    std::vector<Vertex> BuildMesh() const;

    void Render(RenderContext& context) override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine::ui
