#pragma once
// Plays an animator controller on its object. Advanced by the world's animator phase on the engine clock,
// so headless runs fire the same events at the same times as windowed ones.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

namespace engine {

struct Sprite;

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    float speed = 1;
    bool unscaledTime = false;  // advance on unscaled time (menus while the game is paused)

    // By registered name; an unknown name leaves the animator without a controller.
    void SetController(std::string_view name);
    void SetController(std::shared_ptr<const RuntimeAnimatorController> controller);
    void SetController(AnimatorController controller);
    const RuntimeAnimatorController* controller() const { return ctrl_.get(); }

    // Ignored while the animator is not active and enabled; unknown names log once.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Switches to the state at the next update, from the given normalised time.
    void Play(std::string_view state, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentStateInfo() const;
    bool IsInTransition() const { return bool(fade_); }

    // The first hook of that type attached to any state of this animator.
    template <class T>
    T* GetBehaviour() const {
        for (auto& s : states_)
            for (auto& h : s.hooks)
                if (auto* t = dynamic_cast<T*>(h.get())) return t;
        return nullptr;
    }

    // Advances by dt seconds (before speed). The animator phase calls it.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Where one track of one state writes; resolved on first use and again if the target dies.
    struct Binding {
        Ptr<Transform> target;
        bool missingLogged = false;
        std::vector<const Sprite*> sprites;  // per key, for sprite tracks
        bool spritesResolved = false;
    };
    struct StateRuntime {
        std::vector<std::unique_ptr<StateMachineBehaviour>> hooks;
        std::vector<Binding> bindings;
    };
    struct Fade;

    void Rebuild();
    void Restart();
    int Param(std::string_view name, AnimatorParameterType type, bool quietIfMissing = false) const;
    bool CanReceive(std::string_view what) const;
    bool ConditionsHold(const RuntimeAnimatorController::Transition& t) const;
    int FindTransition() const;
    double NextBoundary(int& which) const;
    // Each returns false when the animator must stop this update (destroyed, inactive, or restarted).
    bool Take(int transition);
    bool EnterState(int state, double time);
    bool ExitState(int state, double time);
    bool FireEvents(int state, double from, double to, bool fromEntry);
    bool Step(double& remaining);
    bool StillRunning(uint64_t serial) const;
    void ApplyTracks();
    void BeginFade(int from, double fromTime, int to, float duration);
    bool EndFade();
    AnimatorStateInfo InfoFor(int state, double time) const;
    Binding& Bind(int state, int track);

    std::shared_ptr<const RuntimeAnimatorController> ctrl_;
    std::vector<double> params_;
    std::vector<StateRuntime> states_;
    int current_ = 0;
    double time_ = 0;
    bool entered_ = false;
    bool justEntered_ = false;
    int boundaryHit_ = -1;
    std::unique_ptr<Fade> fade_;  // set while a cross-fade runs
    std::optional<std::pair<int, float>> pendingPlay_;
    uint64_t serial_ = 0;
    mutable std::vector<std::string> warned_;
};

// Per-world list of animators, advanced in the animator phase.
class AnimatorSystem {
public:
    void Add(Animator* a);
    void Remove(Animator* a);
    void Tick(float scaledDt, float unscaledDt);
    void Attach(class World& world);

private:
    std::vector<Ptr<Animator>> list_;
    bool attached_ = false;
};

}  // namespace engine
