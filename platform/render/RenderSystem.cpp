#include "platform/render/RenderSystem.h"

#include <algorithm>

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

void RenderSystem::RefreshLayout() { layout_ = ViewLayout::Fit(backend_.OutputSize()); }

DrawKey RenderSystem::KeyOf(const Camera& camera, const Renderer& r) {
    return {camera.depth, camera.GetInstanceID(), r.sortingLayer, r.sortingOrder, r.GetInstanceID()};
}

std::vector<Renderer*> RenderSystem::Collect(const Camera& camera, const std::vector<Renderer*>& all) const {
    const Rect view = camera.WorldRect();
    std::vector<Renderer*> out;
    for (Renderer* r : all) {
        if (!camera.Sees(r->gameObject())) continue;
        Rect b;
        if (r->GetWorldBounds(b) && !b.Overlaps(view)) continue;
        out.push_back(r);
    }
    std::sort(out.begin(), out.end(), [&](const Renderer* a, const Renderer* b) {
        return KeyOf(camera, *a) < KeyOf(camera, *b);
    });
    return out;
}

namespace {
std::vector<Renderer*> DrawableRenderers(const World& world) {
    std::vector<Renderer*> all = world.FindObjectsOfType<Renderer>();
    std::erase_if(all, [](Renderer* r) { return !r->enabled || dynamic_cast<SpriteMask*>(r); });
    return all;
}

std::vector<Camera*> DrawingCameras(const World& world) {
    std::vector<Camera*> list = world.FindObjectsOfType<Camera>();
    std::erase_if(list, [](Camera* c) { return !c->enabled; });
    std::stable_sort(list.begin(), list.end(), [](Camera* a, Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return list;
}
}  // namespace

std::vector<Renderer*> RenderSystem::VisibleTo(const Camera& camera) const {
    return Collect(camera, DrawableRenderers(world_));
}

void RenderSystem::DrawCamera(Camera& camera, const std::vector<Renderer*>& all,
                              const std::vector<SpriteMask*>& masks) {
    RenderContext ctx(backend_, textures_, text_, layout_, &camera);
    if (camera.clearFlags == CameraClearFlags::SolidColor) backend_.Fill(layout_.view, camera.backgroundColor);

    std::vector<SpriteMask*> seen;
    for (SpriteMask* m : masks)
        if (camera.Sees(m->gameObject())) seen.push_back(m);
    auto applicable = [&](const Renderer* r) {
        std::vector<SpriteMask*> set;
        for (SpriteMask* m : seen)
            if (m->Covers(r->sortingOrder)) set.push_back(m);
        return set;
    };
    auto draw = [&](Renderer* r, SpriteMaskInteraction mode, int maskCount) {
        r->Render(ctx);
        records_.push_back({Ptr<Renderer>(r), Ptr<Camera>(&camera), KeyOf(camera, *r), mode, maskCount});
    };

    const std::vector<Renderer*> list = Collect(camera, all);
    std::vector<SpriteMask*> builtMask;
    bool maskBuilt = false;
    for (size_t i = 0; i < list.size();) {
        const SpriteMaskInteraction mode = list[i]->maskInteractionForDraw();
        if (mode == SpriteMaskInteraction::None) {
            draw(list[i++], mode, 0);
            continue;
        }
        // A run of draws with the same interaction and the same masks shares one masked layer.
        const std::vector<SpriteMask*> set = applicable(list[i]);
        size_t j = i + 1;
        while (j < list.size() && list[j]->maskInteractionForDraw() == mode && applicable(list[j]) == set) ++j;
        if (set.empty()) {
            // Nothing masks them: inside-only draws stay hidden, outside-only draws show whole.
            if (mode == SpriteMaskInteraction::VisibleOutsideMask)
                for (size_t k = i; k < j; ++k) draw(list[k], mode, 0);
            i = j;
            continue;
        }
        if (!maskBuilt || set != builtMask) {
            backend_.BeginMask(set.front()->alphaCutoff);
            for (SpriteMask* m : set) m->RenderMaskShape(ctx);
            backend_.EndMask();
            builtMask = set;
            maskBuilt = true;
        }
        backend_.BeginMaskedLayer(mode);
        for (size_t k = i; k < j; ++k) draw(list[k], mode, int(set.size()));
        backend_.EndMaskedLayer();
        i = j;
    }
}

void RenderSystem::Render() {
    RefreshLayout();
    const double now = world_.clock().time;
    for (TrailRenderer* t : world_.FindObjectsOfType<TrailRenderer>())
        if (t->enabled) t->Sample(now);

    records_.clear();
    backend_.BeginFrame();
    const std::vector<Renderer*> all = DrawableRenderers(world_);
    std::vector<SpriteMask*> masks = world_.FindObjectsOfType<SpriteMask>();
    std::erase_if(masks, [](SpriteMask* m) { return !m->enabled || !m->sprite; });
    for (Camera* cam : DrawingCameras(world_)) DrawCamera(*cam, all, masks);

    if (!overlays_.empty()) {
        std::vector<Overlay> passes = overlays_;  // a pass may add or remove passes
        std::stable_sort(passes.begin(), passes.end(), [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
        for (auto& o : passes) {
            RenderContext ctx(backend_, textures_, text_, layout_, nullptr);
            o.pass(ctx);
        }
    }
    backend_.SetClip(nullptr);
    backend_.EndFrame();
}

int RenderSystem::AddOverlay(int order, std::function<void(RenderContext&)> pass) {
    overlays_.push_back({nextOverlay_, order, std::move(pass)});
    return nextOverlay_++;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

}  // namespace engine
