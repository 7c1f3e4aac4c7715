#pragma once
// Base of the scene managers: finds the one live manager of a type, never creates one.
#include "platform/core/Behaviour.h"
#include "platform/core/World.h"

// Base is the behaviour the manager derives from: engine::Behaviour, or a port that a lower layer finds it by.
template <class T, class Base = engine::Behaviour>
class Singleton : public Base {
public:
    // The cached manager while it lives; otherwise the first live one in the loaded scenes, or null.
    static T* GetInstance() {
        if (T* cached = instance.get()) return cached;
        instance = engine::Ptr<T>(engine::FindObjectOfType<T>());
        return instance.get();
    }

private:
    // A weak handle, so a manager destroyed with its scene is never handed out again.
    static inline engine::Ptr<T> instance;
};
