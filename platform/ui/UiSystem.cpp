/*
 * Keeps the UI state of one world and turns it into drawing, pointer hits and typed input.
 * FrameStart runs at each input phase: it takes the screen size, hooks Draw into the render system
 * and this object into the pointer router, then feeds presses, text and keys to the focused field.
 * Components register by object in nodes_, and Collect walks the root canvases through that map
 * into one sorted list. Draw reads the list forwards and RaycastTop backwards, so what is painted
 * last is hit first. That list is a shared scratch member, valid only until the next Collect.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderSystem.h"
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

// Of calls this on every lookup, so the flag lets the body run once. It is set before FrameStart,
// so that a lookup made from inside that call adds no second hook. The hook holds bare pointers to
// this object and the world, and both have to outlive it.
void UiSystem::Attach(World& world) {
    if (attached_) return;
    attached_ = true;
    World* w = &world;
    world.AddHook(Phase::Input, [this, w] { FrameStart(*w); });
    // The first caller gets a screen size and a connected router at once instead of at the next
    // input phase.
    FrameStart(world);
}

namespace {
struct KeyMap {
    KeyCode key;
    EditKey edit;
};
// The table's order is the order of delivery when several keys go down in one frame: Backspace
// reaches the field before Enter.
constexpr KeyMap kEditKeys[] = {{KeyCode::Backspace, EditKey::Backspace}, {KeyCode::Delete, EditKey::Delete},
                                {KeyCode::LeftArrow, EditKey::Left},      {KeyCode::RightArrow, EditKey::Right},
                                {KeyCode::Home, EditKey::Home},           {KeyCode::End, EditKey::End},
                                {KeyCode::Return, EditKey::Enter},        {KeyCode::KeypadEnter, EditKey::Enter},
                                {KeyCode::Escape, EditKey::Escape}};
}  // namespace

void UiSystem::FrameStart(World& world) {
    RenderSystem* render = RenderSystem::Find(world);
    Vector2 size = screen_;
    if (screenSource_)
        size = screenSource_();
    else if (render)
        size = {float(render->layout().view.width), float(render->layout().view.height)};
    // Only a change goes through, because SetScreenSize refreshes every canvas.
    if (size.x != screen_.x || size.y != screen_.y) SetScreenSize(size);

    // A presentation installed anew brings a new render system: the canvases draw in its overlay pass.
    if (render && render != overlayOwner_) {
        overlayOwner_ = render;
        render->AddOverlay(kOverlayOrder, [this](RenderContext& c) { Draw(c); });
    }
    InputSystem* input = InputSystem::Find(world);
    if (!input) return;
    if (input->uiRaycaster() != this) input->SetUiRaycaster(this);
    // The router has read this frame's input already when it was installed first, the usual order;
    // otherwise this reads the last frame's, one frame late but never twice.
    if (input->GetMouseButtonDown(0)) {
        PointerHit hit = input->Raycast(input->mousePosition());
        // A hit outside the UI counts as a press on nothing. This comes before the typed input, so
        // a press elsewhere ends the edit and the same frame's text does not reach the old field.
        NotifyPress(hit.ui ? hit.object : nullptr);
    }
    if (!focused_) return;
    // Text goes in before the keys, so letters typed in the same frame as Enter are part of what
    // Enter acts on.
    if (!input->inputString().empty()) SubmitText(input->inputString());
    for (const KeyMap& k : kEditKeys)
        if (input->GetKeyDown(k.key)) SubmitKey(k.edit);
}

void UiSystem::SetScreenSize(Vector2 pixels) {
    // Written as negated comparisons so that NaN is refused along with zero and negative sizes;
    // the last good size then stays.
    if (!(pixels.x > 0) || !(pixels.y > 0)) return;
    screen_ = pixels;
    // The loop runs over a copy, since a Refresh that registers or unregisters a canvas would
    // change canvases_ underneath it.
    auto list = canvases_;
    for (auto& c : list)
        if (c) c->Refresh();
}

void UiSystem::Register(Canvas* canvas) {
    // The node is set before the duplicate check, so registering again restores the link without
    // listing the canvas twice.
    nodes_[canvas->gameObject()].canvas = canvas;
    for (auto& c : canvases_)
        if (c == canvas) return;
    std::erase_if(canvases_, [](auto& c) { return !c; });
    canvases_.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](auto& c) { return !c || c.raw() == canvas; });
    // The node is cleared only if it still names this canvas; another one registered on the same
    // object since then keeps its place.
    if (auto it = nodes_.find(canvas->gameObject()); it != nodes_.end() && it->second.canvas == canvas) {
        it->second.canvas = nullptr;
        Forget(canvas->gameObject());
    }
}

namespace {
// Gives the upright box around the four corners. A rotated rectangle gets a larger box: a 100 x
// 100 square turned by 45 degrees gives about 141 x 141, and a mask turned like that clips to the
// box.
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
    // Rectangles that do not meet give a size of zero, not a negative one: x ranges 0 to 10 and 20
    // to 30 give x0 = 20 and x1 = 10, which is raised to 20.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}
}  // namespace

void UiSystem::Register(Graphic* g) {
    auto& list = nodes_[g->gameObject()].graphics;
    if (std::find(list.begin(), list.end(), g) == list.end()) list.push_back(g);
}

void UiSystem::Unregister(Graphic* g) {
    auto it = nodes_.find(g->gameObject());
    if (it == nodes_.end()) return;
    std::erase(it->second.graphics, g);
    Forget(g->gameObject());
}

void UiSystem::Register(RectMask2D* m) { nodes_[m->gameObject()].mask = m; }

void UiSystem::Unregister(RectMask2D* m) {
    auto it = nodes_.find(m->gameObject());
    if (it == nodes_.end() || it->second.mask != m) return;
    it->second.mask = nullptr;
    Forget(m->gameObject());
}

// Drops a node once it carries nothing, so that a later object at the same address cannot inherit
// it. Iterators and references to the node are invalid after this call.
void UiSystem::Forget(const GameObject* g) {
    auto it = nodes_.find(g);
    if (it != nodes_.end() && it->second.graphics.empty() && !it->second.mask && !it->second.canvas) nodes_.erase(it);
}

// Depth first, parents before children; a sorting canvas inside starts a batch of its own.
void UiSystem::Walk(Transform* t, int order, int batch, Rect clip, bool clipped, bool isRoot) const {
    GameObject* g = t->gameObject();
    // An inactive object hides its whole subtree, because the children are reached only from here.
    if (g->IsDestroyed() || !g->activeSelf()) return;
    if (auto it = nodes_.find(g); it != nodes_.end()) {
        const Node& n = it->second;
        // The root has its order and batch from Collect already. A nested canvas without
        // overrideSorting stays in its parent's batch. All these values are passed by copy, so a
        // change applies to this subtree and not to siblings.
        if (!isRoot && n.canvas && n.canvas->overrideSorting) {
            order = n.canvas->sortingOrder;
            batch = nextBatch_++;
        }
        if (n.mask)
            if (auto* rt = g->GetComponent<RectTransform>()) {
                Rect r = screenBounds(*rt);
                // Nested masks narrow the clip step by step. The mask is applied before the
                // graphics are listed, so it clips those on its own object too.
                clip = clipped ? intersect(clip, r) : r;
                clipped = true;
            }
        for (Graphic* gr : n.graphics)
            if (!gr->IsDestroyed()) keyed_.push_back({order, batch, int(keyed_.size()), {gr, clip, clipped}});
    }
    for (Transform* child : t->children()) Walk(child, order, batch, clip, clipped, false);
}

std::vector<UiSystem::Element> UiSystem::CollectGraphics() const { return Collect(); }

// Each graphic is keyed by its batch's sorting order, the batch (root canvases in sorting order, then a batch
// per sorting canvas inside, in walk order) and its place in the walk: one sort of lists kept from frame to
// frame gives the draw order, with no list made per frame.
const std::vector<UiSystem::Element>& UiSystem::Collect() const {
    roots_.clear();
    // The index records the order of registration and decides between roots with equal sorting
    // orders.
    for (size_t i = 0; i < canvases_.size(); ++i)
        if (Canvas* c = canvases_[i].get(); c && c->isActiveAndEnabled() && c->isRootCanvas())
            roots_.push_back({c->sortingOrder, int(i), c});
    std::sort(roots_.begin(), roots_.end(),
              [](const Root& a, const Root& b) { return std::tie(a.order, a.index) < std::tie(b.order, b.index); });
    keyed_.clear();
    nextBatch_ = 0;
    // Batch numbers are handed out as the walk goes: root A takes 0, a sorting canvas inside it 1,
    // root B 2. With equal sorting orders the nested canvas therefore draws after A's own graphics
    // and before B.
    for (const Root& r : roots_) Walk(r.canvas->transform(), r.order, nextBatch_++, Rect{}, false, true);
    // seq is unique, so no two keys are equal and the unstable sort still gives one fixed order.
    std::sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.order, a.batch, a.seq) < std::tie(b.order, b.batch, b.seq);
    });
    drawList_.clear();
    for (const Keyed& k : keyed_) drawList_.push_back(k.element);
    return drawList_;
}

GameObject* UiSystem::RaycastTop(Vector2 p) {
    const auto& list = Collect();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget) continue;
        // The edges count as inside. A target hidden by its mask does not block the pointer; the
        // search goes on to what lies beneath.
        if (it->clipped && !(p.x >= it->clip.x && p.x <= it->clip.xMax() && p.y >= it->clip.y && p.y <= it->clip.yMax()))
            continue;
        auto* rt = g->rectTransform();
        if (rt && rt->ContainsWorldPoint(p)) return g->gameObject();
    }
    return nullptr;
}

// Back to front; graphics wholly outside their masks are skipped, and consecutive ones share a clip.
void UiSystem::Draw(RenderContext& ctx) {
    // The loop reads the shared list in place, so a Render must not cause another Collect, for
    // instance through RaycastTop.
    const auto& list = Collect();
    bool clipping = false;
    Rect current{};
    for (const Element& e : list) {
        Graphic* g = e.graphic;
        if (!IsAlive(g) || !g->rectTransform()) continue;
        if (e.clipped) {
            if (!screenBounds(*g->rectTransform()).Overlaps(e.clip)) continue;
            // Each clip is already the intersection of its masks, so one pushed clip at a time is
            // enough: ten graphics in a row under one mask cost one push and one pop.
            if (!clipping || !(current == e.clip)) {
                if (clipping) ctx.PopClip();
                ctx.PushClip(e.clip);
                clipping = true;
                current = e.clip;
            }
        } else if (clipping) {
            ctx.PopClip();
            clipping = false;
        }
        g->Render(ctx);
    }
    // Leaves the context's clip stack as it was found.
    if (clipping) ctx.PopClip();
}

void UiSystem::SetFocus(InputField* field) {
    InputField* old = focused_.get();
    if (old == field) return;
    // The new focus is in place before the old field is told, so its handler already sees the new
    // one through focused().
    focused_ = field;
    if (old) old->OnFocusLost();
}

void UiSystem::SubmitText(std::string_view utf8) {
    // A disabled field keeps the focus, but what is typed meanwhile is dropped.
    if (auto* f = focused_.get(); f && f->isActiveAndEnabled()) f->ProcessText(utf8);
}

void UiSystem::SubmitKey(EditKey key) {
    if (auto* f = focused_.get(); f && f->isActiveAndEnabled()) f->ProcessKey(key);
}

void UiSystem::NotifyPress(GameObject* pressed) {
    InputField* f = focused_.get();
    if (!f) return;
    // A press on a child of the field counts as a press on the field, hence the climb through the
    // parents. A null press skips the loop and ends the edit.
    for (Transform* t = pressed ? pressed->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == f->gameObject()) return;
    SetFocus(nullptr);
}

}  // namespace engine::ui
