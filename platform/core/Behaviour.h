#pragma once
// The script component: engine-ordered hooks, routines, and operations callable by name.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {

// Argument of an operation called by name (animation events carry an int, float or string).
using MessageArg = std::variant<std::monostate, int, float, std::string>;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // True while the behaviour receives its frame hooks.
    bool isActiveAndEnabled() const { return on_ && !IsDestroyed(); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Runs the body at once up to its first wait. Ignored (with a log line) on an inactive object.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(std::string_view name);
    void StopCoroutine(const RoutineHandle& handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Calls the operation registered under name after delay seconds of scaled time.
    void Invoke(std::string_view name, float delay);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    void RegisterOperation(std::string name, std::function<void(const MessageArg&)> op);
    void RegisterOperation(std::string name, std::function<void()> op);
    void RegisterRoutine(std::string name, std::function<Routine()> factory);
    // False when no operation has that name.
    bool CallOperation(std::string_view name, const MessageArg& arg = {});
    bool HasOperation(std::string_view name) const;

private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool on_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool ended_ = false;  // OnDestroy ran
    std::vector<std::pair<std::string, std::function<void(const MessageArg&)>>> operations_;
    std::vector<std::pair<std::string, std::function<Routine()>>> routineFactories_;
    std::vector<std::pair<std::string, RoutineHandle>> namedRoutines_;
};

}  // namespace engine
