#pragma once
// An orthographic camera: it frames orthographicSize world units above and below its position, across the
// letterboxed view, and draws the renderers whose object layer is in its culling mask. Cameras draw in
// order of depth (lowest first), then creation. Its rotation is not used.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"
#include "platform/render/Screen.h"

namespace engine {

class GameObject;

enum class CameraClearFlags { SolidColor, Depth };  // Depth: draws over the cameras before it

class Camera : public Component {
public:
    bool enabled = true;
    float orthographicSize = 6.4f;  // half the view height in world units (6.4 shows 1280 pixels at 100 per unit)
    float depth = 0;
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n set: draws objects on layer n
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;

    static bool LayerInMask(int layer, uint32_t mask) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }
    bool Sees(const GameObject* object) const;

    int pixelWidth() const { return layout().view.width; }
    int pixelHeight() const { return layout().view.height; }
    float aspect() const;
    // World rectangle the camera shows.
    Rect WorldRect() const;

    // Screen points are view pixels from the bottom-left corner; z carries the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;  // 0..1 across the view
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    // The view this camera draws into (the world's current layout; the reference size without a window).
    ViewLayout layout() const;

    // The enabled camera on an active object with the lowest depth (then the first made); null when none.
    static Camera* main();
    // Enabled cameras on active objects in draw order.
    static std::vector<Camera*> allCameras();
};

}  // namespace engine
