/*
 * Owns the game objects and drives them frame by frame. Step makes this world current, advances
 * the clock and runs the phases in a fixed order, ending with the freeing of destroyed objects and
 * a possible scene change. Destroy marks and queues; RunDestroys later calls the last hooks and
 * releases the memory. Since a hook can create or destroy objects, the passes go by index, by
 * handle or over a snapshot. The flags on_, awoken_, started_ and ended_ are set before their hook
 * is called, so a hook that leads back here does not set off the same one again.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace engine {

// One started coroutine. The entry owns the frame behind h until SweepRoutines or the world's
// destructor destroys it, while status is shared with handles and waiting parents and can outlive
// it. until is in scaled or unscaled seconds, depending on the kind of wait.
struct World::RoutineEntry {
    Routine::Handle h;
    Behaviour* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    std::shared_ptr<RoutineStatus> status;
    int64_t waitFrame = 0;
    int64_t waitFixedStep = 0;
    double until = 0;
    bool waitedInEndOfFrame = false;
    bool stopped = false;
    // Set while the body is on the call stack. Such an entry is neither resumed nor swept, because
    // a coroutine must be suspended for either.
    bool running = false;

    bool ownerAlive() const { return ownerLife && !ownerLife->destroyed; }
};

// until is in scaled time. frame is when the call was asked for, which keeps a delay of 0 from
// firing in that same frame.
struct World::InvokeEntry {
    Ptr<Behaviour> owner;
    std::string name;
    double until;
    int64_t frame;
};

struct World::DelayedDestroy {
    Ptr<Object> target;
    double until;
};

namespace {
World* currentWorld = nullptr;
uint64_t nextWorldSerial = 1;
}

// A world made while none is current becomes current by itself; otherwise it takes SetCurrent or a
// Step.
World::World() : serial_(nextWorldSerial++) {
    if (!currentWorld) currentWorld = this;
}

World::~World() {
    // Coroutine frames go first, while the objects their local variables may refer to still exist.
    for (auto& r : routines_)
        if (r->h) r->h.destroy();
    routines_.clear();
    // Children before parents is not required: objects are freed without hooks here.
    // Components too read as destroyed, so handles to them (cached managers) never dangle.
    for (auto& slot : objects_)
        if (slot.object) {
            for (auto& c : slot.object->components_) c->MarkDestroyed();
            slot.object->MarkDestroyed();
        }
    objects_.clear();
    services_.clear();
    if (currentWorld == this) currentWorld = nullptr;
}

// Must not be called without a current world; CurrentOrNull is for callers that may have none.
World& World::Current() { return *currentWorld; }
World* World::CurrentOrNull() { return currentWorld; }
void World::SetCurrent(World* world) { currentWorld = world; }

// ---- objects ---------------------------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* g = owned.get();
    // Appending keeps the list sorted by id, which the binary search in ForgetObject needs.
    objects_.push_back({g->GetInstanceID(), std::move(owned)});
    auto t = std::make_unique<Transform>();
    g->transform_ = t.get();
    t->owner_ = g;
    g->components_.push_back(std::move(t));
    RegisterComponent(g->transform_);
    // A destroyed parent is passed over and the object becomes a root. No Awake comes from here:
    // the caller adds components first and then calls RefreshActivation.
    if (parent && IsAlive(parent)) {
        g->transform_->parent_ = parent;
        parent->children_.push_back(g->transform_);
        NoteActivationChange();  // in case its activation was asked before it had its parent
    } else {
        roots_.push_back(g->transform_);
    }
    return g;
}

void World::RegisterComponent(Component* c) {
    registry_.Add(c);
    // Queued even while inactive; RunStarts keeps the entry until the behaviour is on.
    if (auto* b = dynamic_cast<Behaviour*>(c)) pendingStarts_.emplace_back(b);
}

bool World::Findable(const Component* c, bool includeInactive) const {
    if (c->IsDestroyed()) return false;
    return includeInactive || c->gameObject()->activeInHierarchy();
}

GameObject* World::FindActiveByName(std::string_view name) const {
    // Goes in creation order, so among active objects of one name the oldest wins. Freed slots are
    // null and skipped.
    for (auto& slot : objects_)
        if (const GameObject* o = slot.object.get(); o && !o->IsDestroyed() && o->name == name && o->activeInHierarchy())
            return slot.object.get();
    return nullptr;
}

World::ActivationScope::ActivationScope(World& w) : w_(w) { ++w_.activationHold_; }

World::ActivationScope::~ActivationScope() {
    // Scopes nest, and only the outermost one lets the held objects go.
    if (--w_.activationHold_ > 0) return;
    // The list is emptied before any hook runs, since a hook may open a scope of its own and fill
    // it again.
    auto held = std::move(w_.heldActivations_);
    w_.heldActivations_.clear();
    for (auto& g : held)
        if (g) w_.RefreshActivation(g.get());
}

void World::RefreshActivation(GameObject* root) {
    if (!IsAlive(root)) return;
    if (activationHold_ > 0) {
        heldActivations_.emplace_back(root);
        return;
    }
    // Snapshot first: hooks may build or destroy objects.
    std::vector<Ptr<Behaviour>> list;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        for (auto& c : g->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
        auto& kids = g->transform_->children_;
        // Pushed in reverse so that they are popped in child order: with children A and B, the
        // list gets the parent's behaviours, then A's whole subtree, then B's.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    for (auto& p : list) {
        Behaviour* b = p.get();
        if (!b) continue;
        bool active = b->gameObject()->activeInHierarchy();
        // Awake needs an active object but not an enabled behaviour. The state is read again
        // afterwards, since Awake may destroy the behaviour or switch its object off.
        if (active && !b->awoken_) {
            b->awoken_ = true;
            b->Awake();
            if (!p) continue;
            active = b->gameObject()->activeInHierarchy();
        }
        // Acts only on a change between on_ and the wanted state, so refreshing a tree twice calls
        // nothing the second time.
        bool shouldBeOn = active && b->enabled_;
        if (shouldBeOn && !b->on_) {
            b->on_ = true;
            b->OnEnable();
        } else if (!shouldBeOn && b->on_) {
            b->on_ = false;
            b->OnDisable();
        }
        // Disabling a behaviour alone leaves its routines running here; an inactive object stops
        // them.
        if (p && !b->gameObject()->activeInHierarchy()) StopRoutinesOf(b);
    }
}

void World::Destroy(Object* object, float delay) {
    if (!IsAlive(object)) return;
    if (delay > 0) {
        // The delay counts in scaled time, so it stands still while the time scale is 0.
        delayedDestroys_.push_back({Ptr<Object>(object), clock_.time + delay});
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        // The whole subtree reads as destroyed at once, but OnDestroy and the freeing wait for
        // RunDestroys. The slot lets Release find the queue entry without a search.
        MarkDestroyed(g);
        g->pendingFreeSlot_ = pendingFree_.size();
        pendingFree_.push_back(g);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogWarning("a Transform cannot be destroyed on its own; destroy its object");
            return;
        }
        if (auto* b = dynamic_cast<Behaviour*>(c)) StopRoutinesOf(b);
        c->MarkDestroyed();
        pendingComponentFree_.push_back(c);
    }
}

void World::MarkDestroyed(GameObject* g) {
    g->MarkDestroyed();
    for (auto& c : g->components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) StopRoutinesOf(b);
        c->MarkDestroyed();
    }
    for (Transform* t : g->transform_->children_) MarkDestroyed(t->gameObject());
}

void World::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        // An object already marked by Destroy is still accepted and freed early. The pointer is
        // dead once this returns.
        if (!g->IsDestroyed()) MarkDestroyed(g);
        FreeObject(g);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) return;
        if (auto* b = dynamic_cast<Behaviour*>(c)) StopRoutinesOf(b);
        c->MarkDestroyed();
        FreeComponent(c);
    }
}

void World::FreeComponent(Component* c) {
    GameObject* owner = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->on_) {
            b->on_ = false;
            b->OnDisable();
        }
        // A behaviour that never had its Awake gets no OnDestroy either.
        if (b->awoken_ && !b->ended_) {
            b->ended_ = true;
            b->OnDestroy();
        }
    }
    // The registry still has to read the component's kind and serial, so it is told before the
    // erase below frees the component.
    registry_.Remove(c);
    auto& list = owner->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](auto& u) { return u.get() == c; }), list.end());
}

namespace {
// An object and its descendants, parents before children.
std::vector<GameObject*> Subtree(GameObject* g) {
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{g};
    while (!stack.empty()) {
        GameObject* x = stack.back();
        stack.pop_back();
        order.push_back(x);
        for (Transform* t : x->transform()->children()) stack.push_back(t->gameObject());
    }
    return order;
}
}  // namespace

// OnDisable and OnDestroy for a subtree, children first; each behaviour's OnDestroy runs once.
void World::RunDestroyHooks(const std::vector<GameObject*>& order) {
    // The order has parents before children, so walking it backwards reaches the children first.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (auto& c : (*it)->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                if (b->on_) {
                    b->on_ = false;
                    b->OnDisable();
                }
                if (b->awoken_ && !b->ended_) {
                    b->ended_ = true;
                    b->OnDestroy();
                }
            }
}

// The memory of a subtree already detached from its parent.
void World::Release(const std::vector<GameObject*>& order) {
    for (GameObject* x : order) {
        for (auto& c : x->components_) registry_.Remove(c.get());
        // The stored slot counts only if the queue really holds this object there. Nulling it
        // keeps FreeQueued from using an object that was freed with another subtree.
        if (x->pendingFreeSlot_ < pendingFree_.size() && pendingFree_[x->pendingFreeSlot_] == x)
            pendingFree_[x->pendingFreeSlot_] = nullptr;
    }
    for (GameObject* x : order) ForgetObject(x);
}

// Hooks first for the whole subtree (children first), then the memory.
void World::FreeObject(GameObject* g) {
    RunDestroyHooks(Subtree(g));
    DetachFromParent(g->transform_);
    Release(Subtree(g));  // again: a hook may have moved objects in or out
}

// The objects queued from `from` on, freed together: every hook first, then one pass over each parent's
// children to take them out (one by one, each removal would shift the rest of its siblings), then the
// memory. A hook that frees one of them at once leaves a null in the queue.
void World::FreeQueued(size_t from) {
    // The end is fixed here: objects that hooks queue during this call come after it and wait for
    // the next round of RunDestroys.
    const size_t to = pendingFree_.size();
    for (size_t i = from; i < to; ++i)
        if (GameObject* g = pendingFree_[i]) RunDestroyHooks(Subtree(g));
    std::vector<Transform*> parents;
    bool fromRoots = false;
    for (size_t i = from; i < to; ++i) {
        GameObject* g = pendingFree_[i];
        if (!g) continue;
        Transform* t = g->transform_;
        // The two marks save searching: with 1000 queued siblings, their parent is listed once and
        // its child list is filtered in a single pass.
        t->leaving_ = true;
        if (!t->parent_) {
            fromRoots = true;
        } else if (!t->parent_->losingChildren_) {
            t->parent_->losingChildren_ = true;
            parents.push_back(t->parent_);
        }
    }
    auto leaving = [](const Transform* t) { return t->leaving_; };
    for (Transform* p : parents) {
        std::erase_if(p->children_, leaving);
        p->losingChildren_ = false;
    }
    if (fromRoots) std::erase_if(roots_, leaving);
    for (size_t i = from; i < to; ++i)
        if (GameObject* g = pendingFree_[i]) {
            g->transform_->leaving_ = false;
            // The kept maps were worked out under the old parent, so they are dropped as the link
            // goes.
            g->transform_->Moved();
            g->transform_->parent_ = nullptr;
            NoteActivationChange();
        }
    for (size_t i = from; i < to; ++i) {
        GameObject* g = pendingFree_[i];
        if (!g) continue;
        // Collected afresh because hooks may have rearranged the tree. A queued object that sat
        // below another queued one has been detached by now, so its old ancestor's subtree no
        // longer contains it.
        const std::vector<GameObject*> order = Subtree(g);
        RunDestroyHooks(order);  // for objects a hook moved in
        Release(order);
    }
}

// Objects are in creation order, so ids sort them; a freed one leaves a hole, closed up once half the list
// is holes, so freeing many objects costs time in proportion to their number.
void World::ForgetObject(GameObject* g) {
    auto it = std::lower_bound(objects_.begin(), objects_.end(), g->GetInstanceID(),
                               [](const ObjectSlot& o, uint64_t id) { return o.id < id; });
    if (it == objects_.end() || it->object.get() != g) return;
    // The slot keeps its id, so the list stays sorted for the search. With 8 slots the fourth hole
    // changes nothing (8 > 8 is false) and the fifth closes the list up.
    it->object.reset();
    if (++objectHoles_ * 2 > objects_.size()) {
        std::erase_if(objects_, [](const ObjectSlot& o) { return !o.object; });
        objectHoles_ = 0;
    }
}

void World::DetachFromParent(Transform* t) {
    t->Moved();
    NoteActivationChange();
    if (t->parent_)
        std::erase(t->parent_->children_, t);
    else
        std::erase(roots_, t);
    t->parent_ = nullptr;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!IsAlive(object)) return;
    // The mark goes on the root because LoadSceneNow looks at roots only, so the whole tree around
    // the object stays.
    object->transform()->root()->gameObject()->kept_ = true;
}

// ---- frame -----------------------------------------------------------------------------------

void World::Step(float dt) {
    World* previous = currentWorld;
    // Free functions such as Destroy and the Time getters act on the current world, so this one
    // takes over for the frame and the previous one is put back at the end.
    currentWorld = this;
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = dt;
    clock_.unscaledTime += dt;
    // Scaled once per frame, so a SetTimeScale from a hook changes the step only from the next
    // frame on.
    clock_.deltaTime = dt * clock_.timeScale;
    clock_.time += clock_.deltaTime;

    RunHooks(Phase::Input);
    RunFixedSteps();
    RunStarts();
    RunUpdates(&Behaviour::Update);
    ResumeRoutines(false, false);
    RunInvokes();
    RunHooks(Phase::Animators);
    RunHooks(Phase::Tweens);
    RunUpdates(&Behaviour::LateUpdate);
    RunHooks(Phase::Render);
    inEndOfFrame_ = true;
    ResumeRoutines(true, false);
    inEndOfFrame_ = false;
    // Destroyed objects stay in memory through all the phases above. They are gone before a new
    // scene is built.
    RunDestroys();
    RunSceneActivation();
    if (previous) currentWorld = previous;
}

void World::RunFixedSteps() {
    // Capping a long frame limits how many steps it can ask for. From an empty accumulator with a
    // step of 0.02, a frame of 0.05 runs two steps and carries about 0.01 over.
    clock_.fixedAccumulator += std::min(clock_.deltaTime, clock_.maximumDeltaTime);
    const float step = clock_.fixedDeltaTime;
    // A small tolerance so that 0.02 s of frames yields exactly one step despite float sums.
    while (clock_.fixedAccumulator + 1e-7 >= step) {
        clock_.fixedAccumulator -= step;
        ++clock_.fixedStepCount;
        // While this is set, Time::deltaTime returns the fixed step.
        clock_.inFixedStep = true;
        RunUpdates(&Behaviour::FixedUpdate);
        ResumeRoutines(false, true);
        clock_.inFixedStep = false;
    }
}

void World::RunStarts() {
    // New behaviours may appear during a Start; they are served in the same pass. Those still off wait in
    // place (the list is closed up as it is read, so a frame makes no new list).
    size_t kept = 0;
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* b = pendingStarts_[i].get();
        if (!b || b->started_) continue;
        if (!b->on_) {
            // If only entries 1 and 3 of four are still off, they move to places 0 and 1, and the
            // resize below cuts the list to two.
            if (kept != i) pendingStarts_[kept] = std::move(pendingStarts_[i]);
            ++kept;
            continue;
        }
        b->started_ = true;
        b->Start();
    }
    pendingStarts_.resize(kept);
}

// Behaviours added during the pass are visited but wait for their Start; freed ones are skipped.
void World::RunUpdates(void (Behaviour::*hook)()) {
    registry_.ForEach<Behaviour>([hook](Behaviour* b, const Component*) {
        // on_ is tested at the moment of the call, so a behaviour switched off by an earlier one
        // in the same pass is left out.
        if (b->on_ && b->started_ && !b->IsDestroyed()) (b->*hook)();
    });
}

int World::AddHook(Phase phase, std::function<void()> hook) {
    // Held by shared_ptr so that the snapshots in RunHooks can share it: a hook removed during its
    // phase can still take its turn there.
    hooks_.push_back({nextHookId_, phase, std::make_shared<std::function<void()>>(std::move(hook))});
    return nextHookId_++;
}

void World::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const HookEntry& h) { return h.id == id; });
}

void World::RunHooks(Phase phase) {
    // A snapshot, since a hook may add or remove hooks; kept per depth so its capacity is reused.
    if (int(hookRuns_.size()) <= hookDepth_) hookRuns_.resize(size_t(hookDepth_) + 1);
    auto& run = hookRuns_[size_t(hookDepth_)];
    run.clear();
    for (auto& h : hooks_)
        if (h.phase == phase) run.push_back(h.fn);
    ++hookDepth_;
    // Indexed anew on each turn, because a nested RunHooks may grow hookRuns_ and leave the
    // reference run dangling.
    for (size_t i = 0; i < hookRuns_[size_t(hookDepth_ - 1)].size(); ++i) {
        auto fn = hookRuns_[size_t(hookDepth_ - 1)][i];
        (*fn)();
    }
    hookRuns_[size_t(--hookDepth_)].clear();
}

void World::BroadcastApplicationPause(bool paused) {
    // Collected as handles first, since a pause hook may destroy behaviours that come later in the
    // list.
    std::vector<Ptr<Behaviour>> list;
    registry_.ForEach<Behaviour>([&](Behaviour* b, const Component*) { list.emplace_back(b); });
    for (auto& p : list)
        if (p && p->on_) p->OnApplicationPause(paused);
}

// ---- routines --------------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    // A refused start gives an empty handle, the same as an invalid routine does.
    if (!IsAlive(owner) || !owner->gameObject()->activeInHierarchy()) {
        Debug::LogWarning("routine not started: its owner ", owner ? owner->name() : std::string("<none>"),
                          " is inactive or destroyed");
        return {};
    }
    auto e = std::make_unique<RoutineEntry>();
    e->h = routine.release();
    e->owner = owner;
    // The token tells later passes that the owner is gone without reading the owner itself.
    e->ownerLife = owner->lifeToken();
    e->status = std::make_shared<RoutineStatus>();
    e->status->id = nextRoutineId_++;
    RoutineHandle handle(e->status);
    RoutineEntry* raw = e.get();
    routines_.push_back(std::move(e));
    // Runs the body up to its first wait, so a short routine may be done before the caller gets
    // its handle. raw stays good if the body starts more routines, because the vector holds
    // pointers to entries and not the entries.
    Resume(*raw);
    return handle;
}

void World::Resume(RoutineEntry& r) {
    auto& wait = r.h.promise().wait;
    // Cleared before the body goes on, since it leaves its next wait in the same place when it
    // suspends.
    wait.kind = WaitKind::None;
    wait.condition = nullptr;
    wait.other.reset();
    r.running = true;
    r.h.resume();
    r.running = false;
    if (r.h.done()) {
        r.status->done = true;
        return;
    }
    // Ready compares against these stamps, so a wait never ends in the frame or fixed step in
    // which it began. The end-of-frame wait is the exception and needs the third stamp.
    r.waitFrame = clock_.frameCount;
    r.waitFixedStep = clock_.fixedStepCount;
    r.waitedInEndOfFrame = inEndOfFrame_;
    if (wait.kind == WaitKind::Seconds) r.until = clock_.time + wait.seconds;
    if (wait.kind == WaitKind::SecondsRealtime) r.until = clock_.unscaledTime + wait.seconds;
    if (wait.child) {
        // co_await SomeRoutine(): the child runs now for the same owner.
        auto child = std::move(wait.child);
        // The child runs to its first wait inside this call. The parent then watches the child's
        // status, which also reads done when the child is stopped.
        RoutineHandle h = StartRoutine(r.owner, std::move(*child));
        wait.other = h.status();
        // A child that could not start has no status to watch, so the parent simply goes on in the
        // next frame.
        if (!wait.other) wait.kind = WaitKind::NextFrame;
    }
}

bool World::Ready(const RoutineEntry& r, bool endOfFramePhase, bool fixedPhase) const {
    const auto& w = r.h.promise().wait;
    // A wait begun during frame 10's updates ends at the end of frame 10. One begun in that
    // end-of-frame phase itself ends in frame 11, so a loop on this wait turns once per frame.
    if (endOfFramePhase) return w.kind == WaitKind::EndOfFrame && (clock_.frameCount > r.waitFrame || !r.waitedInEndOfFrame);
    if (fixedPhase) return w.kind == WaitKind::FixedStep && clock_.fixedStepCount > r.waitFixedStep;
    if (clock_.frameCount <= r.waitFrame) return false;
    switch (w.kind) {
        case WaitKind::NextFrame:
        case WaitKind::None: return true;
        // A wait of 0.5 begun at time 2.0 ends in the first frame whose time reaches 2.5; the
        // small tolerance absorbs rounding in the summed clock.
        case WaitKind::Seconds: return clock_.time + 1e-9 >= r.until;
        case WaitKind::SecondsRealtime: return clock_.unscaledTime + 1e-9 >= r.until;
        // The condition is called once per frame, from the ordinary pass. A missing one counts as
        // met, for this kind and the next.
        case WaitKind::Until: return !w.condition || w.condition();
        case WaitKind::While: return !w.condition || !w.condition();
        case WaitKind::Other: return !w.other || w.other->done;
        // End-of-frame and fixed-step waits land here and are left to their own passes.
        default: return false;
    }
}

void World::ResumeRoutines(bool endOfFramePhase, bool fixedPhase) {
    // Going by index lets resumed bodies add routines. The new ones are reached in this same loop,
    // but their fresh stamps keep Ready from passing them yet.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry* r = routines_[i].get();
        if (r->stopped || r->status->done || r->running) continue;
        if (!r->ownerAlive()) {
            r->stopped = true;
            continue;
        }
        if (Ready(*r, endOfFramePhase, fixedPhase)) Resume(*r);
    }
    SweepRoutines();
}

void World::SweepRoutines() {
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& r) {
        if (r->running) return false;
        if (!(r->stopped || r->status->done)) return false;
        // Covers routines that were only marked as stopped, so whoever watches the status sees
        // them end.
        r->status->done = true;
        r->h.destroy();
        return true;
    });
}

void World::StopRoutine(uint64_t id) {
    for (auto& r : routines_)
        if (r->status->id == id) r->stopped = true;
}

void World::StopRoutinesOf(const Behaviour* owner) {
    for (auto& r : routines_)
        if (r->owner == owner) {
            r->stopped = true;
            r->status->done = true;  // waiting parents see it end
        }
}

size_t World::runningRoutineCount() const {
    size_t n = 0;
    for (auto& r : routines_)
        if (!r->stopped && !r->status->done) ++n;
    return n;
}

void World::AddInvoke(Behaviour* owner, std::string name, float delay) {
    // Scaled time again, and a delay of 0 means the next frame's RunInvokes at the earliest.
    invokes_.push_back({Ptr<Behaviour>(owner), std::move(name), clock_.time + delay, clock_.frameCount});
}

void World::CancelInvokes(const Behaviour* owner, std::string_view name, bool all) {
    std::erase_if(invokes_, [&](const InvokeEntry& e) { return e.owner.raw() == owner && (all || e.name == name); });
}

bool World::HasInvoke(const Behaviour* owner, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeEntry& e) { return e.owner.raw() == owner && e.name == name; });
}

void World::RunInvokes() {
    std::vector<InvokeEntry> due;
    std::erase_if(invokes_, [&](const InvokeEntry& e) {
        if (!e.owner) return true;
        if (clock_.frameCount > e.frame && clock_.time + 1e-9 >= e.until) {
            // Taken out before any call is made, because a called operation may add or cancel
            // invokes and change the list.
            due.push_back(e);
            return true;
        }
        return false;
    });
    for (auto& e : due)
        if (e.owner && e.owner->gameObject()->activeInHierarchy()) e.owner->CallOperation(e.name);
}

// ---- destroys and scenes ---------------------------------------------------------------------

void World::RunDestroys() {
    std::vector<DelayedDestroy> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        if (!d.target) return true;
        if (clock_.time + 1e-9 >= d.until) {
            due.push_back(d);
            return true;
        }
        return false;
    });
    for (auto& d : due)
        if (d.target) Destroy(d.target.get());

    // Hooks run during freeing may destroy more; loop until settled. Objects freed with an earlier one's
    // subtree leave a null in the list.
    size_t next = 0;
    while (!pendingComponentFree_.empty() || next < pendingFree_.size()) {
        auto comps = std::move(pendingComponentFree_);
        pendingComponentFree_.clear();
        // Single components go before whole objects: freeing an object also frees its components,
        // which would leave pointers to them in this list.
        for (Component* c : comps) FreeComponent(c);
        // The queue is worked through by position and cleared only at the end, since
        // pendingFreeSlot_ holds indexes into it.
        const size_t from = next;
        next = pendingFree_.size();
        FreeQueued(from);
    }
    pendingFree_.clear();
}

void World::RequestScene(std::shared_ptr<SceneLoad> load) {
    // Only the latest request is kept. The warning is for a direct load that pushes out one
    // running in the background.
    if (pendingScene_ && pendingScene_->op && !load->op)
        Debug::LogWarning("scene ", pendingScene_->name, " was loading; ", load->name, " replaces it");
    pendingScene_ = std::move(load);
}

void World::RunSceneActivation() {
    if (!pendingScene_) return;
    // This second owner keeps the name and the operation alive after pendingScene_ is reset below.
    auto load = pendingScene_;
    if (load->op) {
        if (load->framesLeft > 0) {
            --load->framesLeft;
            const int done = SceneManager::kLoadFrames - load->framesLeft;
            // Exactly 0.9 at the end: callers compare against it.
            load->op->progress = load->framesLeft == 0 ? 0.9f : 0.9f * float(done) / float(SceneManager::kLoadFrames);
            return;
        }
        if (!load->op->allowSceneActivation) return;
    }
    // Cleared before the load so that a request made by the scene's own builder is kept for the
    // next frame.
    pendingScene_.reset();
    LoadSceneNow(load->name);
    if (load->op) {
        load->op->progress = 1.f;
        load->op->isDone = true;
    }
}

void World::SetViewAspect(Vector2Int aspect) {
    // Zero or negative sides are ignored and the old aspect stays.
    if (aspect.x > 0 && aspect.y > 0) viewAspect_ = aspect;
}

void World::LoadSceneNow(const std::string& name) {
    const auto* builder = SceneManager::FindBuilder(name);
    // Checked before anything is unloaded, so an unknown name leaves the present scene standing.
    if (!builder) {
        Debug::LogError("no scene named ", name);
        return;
    }
    World* previous = currentWorld;
    currentWorld = this;
    RunHooks(Phase::SceneUnload);
    // Handles: an OnDestroy on the way out may free another of these objects first.
    std::vector<Ptr<GameObject>> unkept;
    for (Transform* t : roots_)
        if (!t->gameObject()->kept_) unkept.emplace_back(t->gameObject());
    for (auto& g : unkept)
        if (g) DestroyImmediate(g.get());
    RunDestroys();  // also frees those that were only marked destroyed
    // Set after the old objects are gone, so their OnDestroy hooks still see the old scene as
    // active.
    activeScene_ = name;
    viewAspect_ = kPortraitAspect;
    {
        // Held until the builder returns, so each Awake can find the objects of the whole scene,
        // whatever order they were built in.
        ActivationScope scope(*this);
        (*builder)();
    }
    if (previous) currentWorld = previous;
}

// ---- free functions --------------------------------------------------------------------------

GameObject* Instantiate(std::string_view templateName, Transform* parent, bool keepWorld) {
    const Template* t = Templates::Find(templateName);
    if (!t) {
        Debug::LogError("no template named ", templateName);
        return nullptr;
    }
    return Instantiate(*t, parent, keepWorld);
}

void Destroy(Object* object, float delay) {
    if (World* w = World::CurrentOrNull()) w->Destroy(object, delay);
}

void DestroyImmediate(Object* object) {
    if (World* w = World::CurrentOrNull()) w->DestroyImmediate(object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (World* w = World::CurrentOrNull()) w->DontDestroyOnLoad(object);
}

}  // namespace engine
