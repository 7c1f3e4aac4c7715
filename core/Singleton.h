#pragma once
// Base of the scene managers: finds the one live manager of a type, never creates one.
#include "platform/core/Behaviour.h"
#include "platform/core/World.h"

// Base is the behaviour the manager derives from: engine::Behaviour, or a port that a lower layer finds it by.
template <class T, class Base = engine::Behaviour>
class Singleton : public Base {
public:
    // The cached manager while it lives; otherwise the first live one in the loaded scenes, or null. A
    // look-up that finds no object of the type at all is not repeated until one is made.
    static T* GetInstance() {
        if (T* cached = instance.get()) return cached;
        engine::World* world = engine::World::CurrentOrNull();
        if (!world) return nullptr;
        const uint64_t made = world->AdditionsOfType<T>();
        if (missWorld == world->serial() && missMade == made) return nullptr;
        instance = engine::Ptr<T>(world->FindObjectOfType<T>());
        if (instance || world->RegisteredOfType<T>() != 0) {
            missWorld = 0;
        } else {
            missWorld = world->serial();
            missMade = made;
        }
        return instance.get();
    }

private:
    // A weak handle, so a manager destroyed with its scene is never handed out again.
    static inline engine::Ptr<T> instance;
    static inline uint64_t missWorld = 0, missMade = 0;
};
