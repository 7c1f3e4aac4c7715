#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

namespace engine {

class World;

class GameObject : public Object {
public:
    // Made in the current world, active, under parent (world root when null).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The first active object with that name, or null.
    static GameObject* Find(std::string_view name);

    std::string name;
    int layer = 0;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // This object first, then its children depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& g) {
            if (!found) found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& g) {
            auto part = g.GetComponents<T>();
            out.insert(out.end(), part.begin(), part.end());
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

    // Calls the named operation on every behaviour of this object that has it.
    void SendMessage(std::string_view operation, const MessageArg& arg = {});

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    World& world() const { return *world_; }

private:
    friend class World;
    explicit GameObject(World& world, std::string name);
    void Attach(std::unique_ptr<Component> c);
    // Visits this object and its descendants; the visitor returns false to stop.
    template <class F>
    bool VisitTree(bool includeInactive, F&& f) const {
        if (IsDestroyed() || (!includeInactive && !activeInHierarchy())) return true;
        if (!f(*this)) return false;
        for (Transform* c : transform_->children())
            if (!c->gameObject()->VisitTree(includeInactive, f)) return false;
        return true;
    }

    World* world_;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    mutable bool activeKept_ = false;  // activeInHierarchy at the world's activation stamp activeAt_
    mutable uint64_t activeAt_ = 0;
    bool kept_ = false;
    size_t pendingFreeSlot_ = SIZE_MAX;  // its place in the world's list of objects to free
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
