/*
 * Gives a script component routines, delayed calls and operations that are reached by name.
 * Routines and invokes are handed to the world of the owning object; what stays here is the tables
 * from a name to its operation, its routine factory and the handles started under it. Registering
 * a name again replaces its entry, so a name has one operation and one factory. Starting a routine
 * or an invoke goes through gameObject(), so the behaviour must be attached first.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Without an owner, or once destroyed, only the flag changes.
    if (gameObject() && !IsDestroyed()) gameObject()->world().RefreshActivation(gameObject());
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return gameObject()->world().StartRoutine(this, std::move(routine));
}

RoutineHandle Behaviour::StartCoroutine(std::string_view name) {
    for (auto& [n, factory] : routineFactories_)
        if (n == name) {
            RoutineHandle h = StartCoroutine(factory());
            // Finished handles are dropped at each named start, so the list does not grow with
            // every run.
            std::erase_if(namedRoutines_, [](auto& e) { return e.second.done(); });
            namedRoutines_.emplace_back(std::string(name), h);
            return h;
        }
    return {};
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    if (handle.valid()) gameObject()->world().StopRoutine(handle.id());
}

void Behaviour::StopCoroutine(std::string_view name) {
    // Several runs can share a name, and all of them are stopped.
    for (auto& [n, h] : namedRoutines_)
        if (n == name) StopCoroutine(h);
    std::erase_if(namedRoutines_, [name](auto& e) { return e.first == name; });
}

void Behaviour::StopAllCoroutines() {
    // Goes by owner, because namedRoutines_ does not list routines started directly from a
    // Routine.
    if (gameObject()) gameObject()->world().StopRoutinesOf(this);
    namedRoutines_.clear();
}

void Behaviour::Invoke(std::string_view name, float delay) {
    gameObject()->world().AddInvoke(this, std::string(name), delay);
}

void Behaviour::CancelInvoke() { gameObject()->world().CancelInvokes(this, {}, true); }

void Behaviour::CancelInvoke(std::string_view name) { gameObject()->world().CancelInvokes(this, name, false); }

bool Behaviour::IsInvoking(std::string_view name) const { return gameObject()->world().HasInvoke(this, name); }

void Behaviour::RegisterOperation(std::string name, std::function<void(const MessageArg&)> op) {
    for (auto& [n, f] : operations_)
        if (n == name) {
            f = std::move(op);
            return;
        }
    operations_.emplace_back(std::move(name), std::move(op));
}

void Behaviour::RegisterOperation(std::string name, std::function<void()> op) {
    // Wrapped to take and drop an argument, so one table serves both forms.
    RegisterOperation(std::move(name), [op = std::move(op)](const MessageArg&) { op(); });
}

void Behaviour::RegisterRoutine(std::string name, std::function<Routine()> factory) {
    for (auto& [n, f] : routineFactories_)
        if (n == name) {
            f = std::move(factory);
            return;
        }
    routineFactories_.emplace_back(std::move(name), std::move(factory));
}

bool Behaviour::CallOperation(std::string_view name, const MessageArg& arg) {
    for (auto& [n, f] : operations_)
        if (n == name) {
            auto fn = f;  // the operation may re-register itself
            fn(arg);
            // Returns without touching the loop again: the call may have added an operation and
            // moved the vector's storage.
            return true;
        }
    return false;
}

bool Behaviour::HasOperation(std::string_view name) const {
    for (auto& [n, f] : operations_)
        if (n == name) return true;
    return false;
}

}  // namespace engine
