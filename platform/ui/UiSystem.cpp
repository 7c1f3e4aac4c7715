#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

UiSystem& UiSystem::Of(World& world) {
    UiSystem& s = world.Service<UiSystem>();
    s.Attach(world);
    return s;
}

UiSystem& UiSystem::Current() { return Of(World::Current()); }

void UiSystem::Attach(World& world) {
    if (attached_) return;
    attached_ = true;
    world.AddHook(Phase::Input, [this] { PollScreen(); });
}

void UiSystem::PollScreen() {
    if (!screenSource_) return;
    Vector2 s = screenSource_();
    if (s.x != screen_.x || s.y != screen_.y) SetScreenSize(s);
}

void UiSystem::SetScreenSize(Vector2 pixels) {
    if (!(pixels.x > 0) || !(pixels.y > 0)) return;
    screen_ = pixels;
    auto list = canvases_;
    for (auto& c : list)
        if (c) c->Refresh();
}

void UiSystem::Register(Canvas* canvas) {
    for (auto& c : canvases_)
        if (c == canvas) return;
    std::erase_if(canvases_, [](auto& c) { return !c; });
    canvases_.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](auto& c) { return !c || c.raw() == canvas; });
}

namespace {
struct Batch {
    int order;
    std::vector<UiSystem::Element> items;
};

Rect screenBounds(const RectTransform& rt) {
    auto c = rt.GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// Depth first, parents before children; a sorting canvas inside starts a batch of its own.
void walk(Transform* t, std::vector<Batch>& batches, size_t batch, Rect clip, bool clipped, bool isRoot) {
    GameObject* g = t->gameObject();
    if (g->IsDestroyed() || !g->activeSelf()) return;
    if (!isRoot)
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) {
            batches.push_back({c->sortingOrder, {}});
            batch = batches.size() - 1;
        }
    if (auto* m = g->GetComponent<RectMask2D>(); m && m->enabled())
        if (auto* rt = g->GetComponent<RectTransform>()) {
            Rect r = screenBounds(*rt);
            clip = clipped ? intersect(clip, r) : r;
            clipped = true;
        }
    for (auto& comp : g->components())
        if (auto* gr = dynamic_cast<Graphic*>(comp.get()); gr && !gr->IsDestroyed() && gr->enabled())
            batches[batch].items.push_back({gr, clip, clipped});
    for (Transform* child : t->children()) walk(child, batches, batch, clip, clipped, false);
}
}  // namespace

std::vector<UiSystem::Element> UiSystem::CollectGraphics() const {
    std::vector<Canvas*> roots;
    for (auto& c : canvases_)
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c.get());
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Batch> batches;
    for (Canvas* c : roots) {
        batches.push_back({c->sortingOrder, {}});
        walk(c->transform(), batches, batches.size() - 1, Rect{}, false, true);
    }
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) { return a.order < b.order; });
    std::vector<Element> out;
    for (auto& b : batches) out.insert(out.end(), b.items.begin(), b.items.end());
    return out;
}

GameObject* UiSystem::RaycastTop(Vector2 p) {
    auto list = CollectGraphics();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget) continue;
        if (it->clipped && !(p.x >= it->clip.x && p.x <= it->clip.xMax() && p.y >= it->clip.y && p.y <= it->clip.yMax()))
            continue;
        auto* rt = g->rectTransform();
        if (rt && rt->ContainsWorldPoint(p)) return g->gameObject();
    }
    return nullptr;
}

void UiSystem::SetFocus(InputField* field) {
    InputField* old = focused_.get();
    if (old == field) return;
    focused_ = field;
    if (old) old->OnFocusLost();
}

void UiSystem::SubmitText(std::string_view utf8) {
    if (auto* f = focused_.get(); f && f->isActiveAndEnabled()) f->ProcessText(utf8);
}

void UiSystem::SubmitKey(EditKey key) {
    if (auto* f = focused_.get(); f && f->isActiveAndEnabled()) f->ProcessKey(key);
}

void UiSystem::NotifyPress(GameObject* pressed) {
    InputField* f = focused_.get();
    if (!f) return;
    for (Transform* t = pressed ? pressed->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == f->gameObject()) return;
    SetFocus(nullptr);
}

}  // namespace engine::ui
