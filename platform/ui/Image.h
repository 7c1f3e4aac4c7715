#pragma once
// A sprite (or a plain colour when it has none), drawn whole or filled part way.
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector.h"
#include "platform/render/RenderBackend.h"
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
    void BuildMeshInto(std::vector<Vertex>& mesh, Rect rect) const;
    // The mesh of the current rectangle, sprite and fill, made again only when one of them changes.
    const std::vector<Vertex>& CurrentMesh();

    // What mesh_ was made from.
    struct MeshKey {
        Rect rect;
        Vector2 pivot;
        const Sprite* sprite;
        Vector2 spriteSize;
        ImageType type;
        FillMethod fillMethod;
        int fillOrigin;
        bool fillClockwise, preserveAspect;
        float fillAmount;
        bool operator==(const MeshKey&) const = default;
    };
    float fillAmount_ = 1;
    MeshKey meshKey_{};
    bool meshValid_ = false;
    std::vector<Vertex> mesh_;
    Rect meshBounds_, meshUv_;  // of mesh_: the quad a one-quad mesh draws as
    std::vector<engine::Vertex> verts_;
    std::vector<int> indices_;
};

}  // namespace engine::ui
