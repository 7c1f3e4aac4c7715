#pragma once
// Draws a world's frame in the Render phase: every enabled camera in depth order, each drawing the renderers
// its culling mask and view take in, sorted by sorting layer, sorting order and creation; then the overlay
// passes (the UI layer) over all cameras.
//
// Extension points:
//   - AddOverlay(order, pass): a pass drawn after the cameras in screen pixels (see RenderContext); passes
//     with a lower order draw first. The UI layer's canvases draw here.
//   - Renderer subclasses: override Render and GetWorldBounds.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

namespace engine {

class World;
class ITextBackend;
class RenderContext;

// Everything that orders one draw; compared field by field.
struct DrawKey {
    float cameraDepth = 0;
    uint64_t cameraCreation = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    uint64_t creation = 0;
    auto operator<=>(const DrawKey&) const = default;
};

struct DrawRecord {
    Ptr<Renderer> renderer;
    Ptr<Camera> camera;
    DrawKey key;
    SpriteMaskInteraction mask = SpriteMaskInteraction::None;
    int maskCount = 0;  // masks that applied to it
};

class RenderSystem {
public:
    RenderSystem(World& world, IRenderBackend& backend, ITextBackend* text);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The render system of a world with presentation installed, or null.
    static RenderSystem* Find(const World& world);

    void Render();
    // Reads the window size from the backend.
    void RefreshLayout();
    const ViewLayout& layout() const { return layout_; }

    IRenderBackend& backend() { return backend_; }
    ITextBackend* text() { return text_; }
    TextureCache& textures() { return textures_; }

    // The draws of the last frame, in the order they were drawn (renderers hidden by a mask are left out).
    const std::vector<DrawRecord>& lastFrame() const { return records_; }

    static DrawKey KeyOf(const Camera& camera, const Renderer& renderer);
    // The renderers a camera draws this frame, in draw order.
    std::vector<Renderer*> VisibleTo(const Camera& camera) const;

    int AddOverlay(int order, std::function<void(RenderContext&)> pass);
    void RemoveOverlay(int id);

private:
    struct Overlay {
        int id, order;
        std::shared_ptr<std::function<void(RenderContext&)>> pass;  // shared: the frame's snapshot copies no callable
    };
    // The renderers of `sorted` (in draw order) the camera sees, in that order.
    void Collect(const Camera& camera, const std::vector<Renderer*>& sorted, std::vector<Renderer*>& out) const;
    // The draw order within one camera: sorting layer, sorting order, creation.
    static bool DrawsBefore(const Renderer* a, const Renderer* b);
    void CollectDrawable();
    void CollectCameras();
    void DrawCamera(Camera& camera);
    // The masks under the camera that act on a renderer.
    void MasksFor(const Renderer& r, std::vector<SpriteMask*>& out) const;

    World& world_;
    IRenderBackend& backend_;
    ITextBackend* text_;
    TextureCache textures_;
    ViewLayout layout_;
    std::vector<DrawRecord> records_;
    std::vector<Overlay> overlays_;
    int nextOverlay_ = 1;
    // Lists of one frame, kept so that their room is reused the next frame.
    std::vector<Renderer*> drawable_, drawList_;
    // The drawables in draw order, sorted again only when the set or an order changes; with the set (in
    // registration order) they were sorted from.
    std::vector<Renderer*> sortedDrawable_, sortedFrom_;
    std::vector<Camera*> cameras_;
    std::vector<SpriteMask*> masks_, seenMasks_, maskSet_, nextMaskSet_, builtMask_;
    std::vector<Overlay> passes_;
};

}  // namespace engine
