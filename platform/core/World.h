#pragma once
// The world: owns every object and runs one frame in a fixed order of phases:
//   1. input and pointer events              (Phase::Input hooks)
//   2. fixed steps (0.02 s accumulator, capped per frame): FixedUpdate, then fixed-step routines
//   3. pending Starts, then Update
//   4. routines waiting for the next frame, for seconds or for a condition; Invoke calls
//   5. animators                             (Phase::Animators hooks)
//   6. tweens                                (Phase::Tweens hooks)
//   7. LateUpdate
//   8. render                                (Phase::Render hooks)
//   9. routines waiting for the end of the frame
//  10. deferred and delayed destroys
//  11. scene activation
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

enum class Phase { Input, Animators, Tweens, Render, SceneUnload };

struct Clock {
    double time = 0, unscaledTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.f;
    float maximumDeltaTime = 1.f / 3.f;  // caps the fixed steps one slow frame may run
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code talks to; set by the program and by the test harness.
    static World& Current();
    static World* CurrentOrNull();
    static void SetCurrent(World* world);

    // Advances one frame by dt seconds of unscaled time.
    void Step(float dt);

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Deferred to the frame's end; reads as destroyed at once. delay > 0 waits that much scaled time first.
    void Destroy(Object* object, float delay = 0);
    // Frees now, with OnDisable and OnDestroy.
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    // A new life for an object that a pool takes back: handles taken before read as dead from now on and
    // stay dead once it is handed out again. The world's own handles to it are taken anew.
    void RenewLife(Object* object);

    // Look-ups by type read the type's list (see TypeRegistry), never the whole world.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const TypeList::Entry& e : registry_.ListOf<T>().entries)
            if (e.component && Findable(e.component, includeInactive)) return static_cast<T*>(e.typed);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObjectOfType<T>([&](T* t) { out.push_back(t); }, includeInactive);
        return out;
    }
    // The same without building a list: f(T*) for each, in registration order.
    template <class T, class F>
    void ForEachObjectOfType(F&& f, bool includeInactive = false) const {
        registry_.ForEach<T>([&](T* t, const Component* c) {
            if (Findable(c, includeInactive)) f(t);
        });
    }
    // How many components of T were ever made, and how many are registered now (live or not yet freed):
    // a failed look-up stays failed until the first count moves.
    template <class T>
    uint64_t AdditionsOfType() const {
        return registry_.ListOf<T>().additions;
    }
    template <class T>
    size_t RegisteredOfType() const {
        return registry_.ListOf<T>().live();
    }
    // Tells worlds apart even when one is made where another was freed.
    uint64_t serial() const { return serial_; }
    // Counts changes of activation and of parents: objects keep activeInHierarchy until it moves.
    uint64_t activationStamp() const { return activationStamp_; }
    void NoteActivationChange() { ++activationStamp_; }
    GameObject* FindActiveByName(std::string_view name) const;
    const std::vector<Transform*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size() - objectHoles_; }

    // Building many objects at once: hooks run when the outermost scope closes, like a loaded scene.
    class ActivationScope {
    public:
        explicit ActivationScope(World& w);
        ~ActivationScope();
        ActivationScope(const ActivationScope&) = delete;
        ActivationScope& operator=(const ActivationScope&) = delete;

    private:
        World& w_;
    };

    // Per-world state of engine systems (tweens, animators, backends), made on first use.
    template <class S>
    S& Service() {
        for (auto& [type, ptr] : services_)
            if (type == std::type_index(typeid(S))) return *static_cast<S*>(ptr.get());
        auto owned = std::make_shared<S>();
        S& ref = *owned;
        services_.emplace_back(std::type_index(typeid(S)), owned);
        return ref;
    }
    template <class S>
    S* FindService() const {
        for (auto& [type, ptr] : services_)
            if (type == std::type_index(typeid(S))) return static_cast<S*>(ptr.get());
        return nullptr;
    }

    int AddHook(Phase phase, std::function<void()> hook);
    void RemoveHook(int id);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    // Scene loading; see SceneManager for the public calls.
    struct SceneLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> op;  // null for an immediate load
        int framesLeft = 0;
    };
    void RequestScene(std::shared_ptr<SceneLoad> load);
    void LoadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    // The view's aspect as width and height; every scene load starts again at the portrait phone view, and
    // a scene made for a desktop window asks for its own while it is built.
    Vector2Int viewAspect() const { return viewAspect_; }
    void SetViewAspect(Vector2Int aspect);
    static constexpr Vector2Int kPortraitAspect{720, 1280};

    // Routine plumbing used by Behaviour.
    RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(const Behaviour* owner);
    size_t runningRoutineCount() const;
    void AddInvoke(Behaviour* owner, std::string name, float delay);
    void CancelInvokes(const Behaviour* owner, std::string_view name, bool all);
    bool HasInvoke(const Behaviour* owner, std::string_view name) const;

    // Re-evaluates Awake/OnEnable/OnDisable for a subtree after any change of activity.
    void RefreshActivation(GameObject* root);
    void RegisterComponent(Component* c);

    void BroadcastApplicationPause(bool paused);

private:
    struct RoutineEntry;
    struct InvokeEntry;
    struct DelayedDestroy;
    struct HookEntry {
        int id;
        Phase phase;
        std::shared_ptr<std::function<void()>> fn;
    };

    bool Findable(const Component* c, bool includeInactive) const;
    void RunHooks(Phase phase);
    void RunFixedSteps();
    void RunStarts();
    void RunUpdates(void (Behaviour::*hook)());
    void ResumeRoutines(bool endOfFramePhase, bool fixedPhase);
    bool Ready(const RoutineEntry& r, bool endOfFramePhase, bool fixedPhase) const;
    void Resume(RoutineEntry& r);
    void SweepRoutines();
    void RunInvokes();
    void RunDestroys();
    void RunSceneActivation();
    void MarkDestroyed(GameObject* g);
    void FreeObject(GameObject* g);
    void FreeQueued(size_t from);
    void RunDestroyHooks(const std::vector<GameObject*>& order);
    void Release(const std::vector<GameObject*>& order);
    void FreeComponent(Component* c);
    void DetachFromParent(Transform* t);
    friend class Transform;
    friend class GameObject;
    friend class TypeRegistry;
    // Every registered component, object by object.
    template <class F>
    void ForEachRegistered(F&& f) const {
        for (auto& slot : objects_)
            if (slot.object)
                for (auto& c : slot.object->components_)
                    if (c->registrySerial_) f(c.get());
    }
    void ForgetObject(GameObject* g);
    std::vector<Transform*>& rootList() { return roots_; }

    Clock clock_;
    struct ObjectSlot {
        uint64_t id;
        std::unique_ptr<GameObject> object;  // null once freed
    };
    std::vector<ObjectSlot> objects_;  // in creation order
    size_t objectHoles_ = 0;
    std::vector<Transform*> roots_;
    TypeRegistry registry_{*this};
    std::vector<Ptr<Behaviour>> pendingStarts_;
    std::vector<GameObject*> pendingFree_;           // marked destroyed, freed at the destroy phase; null once freed
    std::vector<Component*> pendingComponentFree_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<HookEntry> hooks_;
    std::vector<std::vector<std::shared_ptr<std::function<void()>>>> hookRuns_;  // one per nested RunHooks
    int hookDepth_ = 0;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    std::shared_ptr<SceneLoad> pendingScene_;
    std::string activeScene_;
    Vector2Int viewAspect_ = kPortraitAspect;
    int activationHold_ = 0;
    std::vector<Ptr<GameObject>> heldActivations_;
    uint64_t nextRoutineId_ = 1;
    int nextHookId_ = 1;
    bool inEndOfFrame_ = false;
    uint64_t serial_;
    uint64_t activationStamp_ = 1;
};

// Free functions in the style game code expects; they act on the current world.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr, bool keepWorld = false);
void Destroy(Object* object, float delay = 0);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);
void RenewLife(Object* object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    World* w = World::CurrentOrNull();
    return w ? w->FindObjectOfType<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    World* w = World::CurrentOrNull();
    return w ? w->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
