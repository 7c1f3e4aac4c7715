/*
 * Turns the world's renderers into one ordered frame on the backend. Render samples trails,
 * gathers renderers, masks and cameras into reused member lists, draws camera by camera, then runs
 * the overlays and presents. Each camera filters the shared sorted list and groups neighbouring
 * masked draws into layers, logging what it drew in records_. Those records last until the next
 * Render, and the raw pointers in the lists are gathered anew each frame.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <tuple>

#include "platform/core/World.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/RenderContext.h"
#include "platform/render/TrailRenderer.h"

namespace engine {

RenderSystem::RenderSystem(World& world, IRenderBackend& backend, ITextBackend* text)
    : world_(world), backend_(backend), text_(text), textures_(backend) {
    RefreshLayout();
}

RenderSystem* RenderSystem::Find(const World& world) {
    Presentation* p = Presentation::Find(world);
    return p ? &p->render() : nullptr;
}

void RenderSystem::RefreshLayout() { layout_ = ViewLayout::Fit(backend_.OutputSize(), world_.viewAspect()); }

// Field order matters, as DrawKey compares in declaration order: camera first, in the order
// CollectCameras sorts by, then the three values DrawsBefore uses. Comparing two keys therefore
// agrees with the order of drawing.
DrawKey RenderSystem::KeyOf(const Camera& camera, const Renderer& r) {
    return {camera.depth, camera.GetInstanceID(), r.sortingLayer, r.sortingOrder, r.GetInstanceID()};
}

bool RenderSystem::DrawsBefore(const Renderer* a, const Renderer* b) {
    return std::tuple(a->sortingLayer, a->sortingOrder, a->GetInstanceID()) <
           std::tuple(b->sortingLayer, b->sortingOrder, b->GetInstanceID());
}

void RenderSystem::Collect(const Camera& camera, const std::vector<Renderer*>& sorted, std::vector<Renderer*>& out) const {
    const Rect view = camera.WorldRect();
    out.clear();
    for (Renderer* r : sorted) {
        if (!camera.Sees(r->gameObject())) continue;
        Rect b;
        // A renderer that reports no bounds is kept, since it cannot be shown to lie outside the
        // view.
        if (r->GetWorldBounds(b) && !b.Overlaps(view)) continue;
        out.push_back(r);
    }
}

// Keys are unique (creation breaks ties), so one sorted list serves every camera, and a settled frame, whose
// renderers and orders are the last frame's, only checks it.
void RenderSystem::CollectDrawable() {
    drawable_.clear();
    world_.ForEachObjectOfType<Renderer>([&](Renderer* r) {
        if (r->enabled && !r->IsMaskShape()) drawable_.push_back(r);
    });
    // The set is compared first for a reason: is_sorted reads through the pointers in
    // sortedDrawable_, and only a match with the list just gathered shows that those renderers
    // still exist.
    if (drawable_ == sortedFrom_ && std::is_sorted(sortedDrawable_.begin(), sortedDrawable_.end(), DrawsBefore)) return;
    sortedFrom_ = drawable_;
    sortedDrawable_ = drawable_;
    std::sort(sortedDrawable_.begin(), sortedDrawable_.end(), DrawsBefore);
}

void RenderSystem::CollectCameras() {
    cameras_.clear();
    world_.ForEachObjectOfType<Camera>([&](Camera* c) {
        if (c->enabled) cameras_.push_back(c);
    });
    // Ids are unique, so a plain sort is stable enough (and a stable sort would ask for a buffer).
    std::sort(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

// Gathers and sorts its own list without touching the frame's cached ones, so it can be called on
// a const system outside Render.
std::vector<Renderer*> RenderSystem::VisibleTo(const Camera& camera) const {
    std::vector<Renderer*> all = world_.FindObjectsOfType<Renderer>();
    std::erase_if(all, [](Renderer* r) { return !r->enabled || dynamic_cast<SpriteMask*>(r); });
    std::sort(all.begin(), all.end(), DrawsBefore);
    std::vector<Renderer*> out;
    Collect(camera, all, out);
    return out;
}

void RenderSystem::MasksFor(const Renderer& r, std::vector<SpriteMask*>& out) const {
    out.clear();
    // Keeps the order of seenMasks_, so two results hold the same masks exactly when the vectors
    // are equal; DrawCamera relies on that.
    for (SpriteMask* m : seenMasks_)
        if (m->Covers(r.sortingOrder)) out.push_back(m);
}

void RenderSystem::DrawCamera(Camera& camera) {
    RenderContext ctx(backend_, textures_, text_, layout_, &camera);
    // With other clear flags, what earlier cameras drew stays underneath.
    if (camera.clearFlags == CameraClearFlags::SolidColor) backend_.Fill(layout_.view, camera.backgroundColor);

    seenMasks_.clear();
    for (SpriteMask* m : masks_)
        if (camera.Sees(m->gameObject())) seenMasks_.push_back(m);
    auto draw = [&](Renderer* r, SpriteMaskInteraction mode, int maskCount) {
        r->Render(ctx);
        records_.push_back({Ptr<Renderer>(r), Ptr<Camera>(&camera), KeyOf(camera, *r), mode, maskCount});
    };

    Collect(camera, sortedDrawable_, drawList_);
    const std::vector<Renderer*>& list = drawList_;
    // Mask shapes are drawn through this camera's transform, so a mask built for the previous
    // camera cannot be reused.
    builtMask_.clear();
    bool maskBuilt = false;
    for (size_t i = 0; i < list.size();) {
        const SpriteMaskInteraction mode = list[i]->maskInteractionForDraw();
        if (mode == SpriteMaskInteraction::None) {
            draw(list[i++], mode, 0);
            continue;
        }
        // A run of draws with the same interaction and the same masks shares one masked layer.
        MasksFor(*list[i], maskSet_);
        // Only neighbours are joined, which keeps the draw order. Modes None, Inside, Inside,
        // Outside under the same masks give one plain draw, a layer of two and a layer of one.
        size_t j = i + 1;
        while (j < list.size() && list[j]->maskInteractionForDraw() == mode) {
            MasksFor(*list[j], nextMaskSet_);
            if (nextMaskSet_ != maskSet_) break;
            ++j;
        }
        if (maskSet_.empty()) {
            // Nothing masks them: inside-only draws stay hidden, outside-only draws show whole.
            if (mode == SpriteMaskInteraction::VisibleOutsideMask)
                for (size_t k = i; k < j; ++k) draw(list[k], mode, 0);
            // Hidden draws are passed over without a record, so lastFrame() leaves them out.
            i = j;
            continue;
        }
        // The built mask outlasts its layer: later runs with the same set reuse it, even in the
        // other mode or after unmasked draws. Sets A, A, B cost two builds.
        if (!maskBuilt || maskSet_ != builtMask_) {
            backend_.BeginMask(maskSet_.front()->alphaCutoff);
            for (SpriteMask* m : maskSet_) m->RenderMaskShape(ctx);
            backend_.EndMask();
            builtMask_ = maskSet_;
            maskBuilt = true;
        }
        backend_.BeginMaskedLayer(mode);
        for (size_t k = i; k < j; ++k) draw(list[k], mode, int(maskSet_.size()));
        backend_.EndMaskedLayer();
        i = j;
    }
}

void RenderSystem::Render() {
    // Done every frame, so a changed window size or aspect reaches every context made below.
    RefreshLayout();
    const double now = world_.clock().time;
    // Trails sample before any drawing and whether or not a camera sees them, so they keep
    // recording off screen.
    world_.ForEachObjectOfType<TrailRenderer>([now](TrailRenderer* t) {
        if (t->enabled) t->Sample(now);
    });

    records_.clear();
    backend_.BeginFrame();
    CollectDrawable();
    masks_.clear();
    world_.ForEachObjectOfType<SpriteMask>([&](SpriteMask* m) {
        // A mask without a sprite counts as absent, so an inside-only renderer with no other mask
        // stays hidden.
        if (m->enabled && m->sprite) masks_.push_back(m);
    });
    CollectCameras();
    for (Camera* cam : cameras_) DrawCamera(*cam);

    if (!overlays_.empty()) {
        passes_ = overlays_;  // a pass may add or remove passes
        // Equal orders fall back to the id, so those passes draw in the order they were added.
        std::sort(passes_.begin(), passes_.end(),
                  [](const Overlay& a, const Overlay& b) { return std::tie(a.order, a.id) < std::tie(b.order, b.id); });
        // Runs over the snapshot: a pass removed during this loop still runs this frame, and one
        // added starts with the next.
        for (size_t i = 0; i < passes_.size(); ++i) {
            // A fresh context per pass restores the view clip, so clips one pass leaves pushed
            // don't reach the next.
            RenderContext ctx(backend_, textures_, text_, layout_, nullptr);
            (*passes_[i].pass)(ctx);
        }
    }
    // Lifts the last context's view clip so that it does not carry over into the next frame's
    // clear.
    backend_.SetClip(nullptr);
    backend_.EndFrame();
}

int RenderSystem::AddOverlay(int order, std::function<void(RenderContext&)> pass) {
    // The id doubles as the handle for RemoveOverlay and the tie-break between equal orders.
    overlays_.push_back({nextOverlay_, order, std::make_shared<std::function<void(RenderContext&)>>(std::move(pass))});
    return nextOverlay_++;
}

void RenderSystem::RemoveOverlay(int id) {
    // An id that is not registered removes nothing.
    std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

}  // namespace engine
