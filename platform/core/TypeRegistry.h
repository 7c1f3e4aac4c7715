#pragma once
// The components of each type the program looks up, kept as components come and go, so that a look-up by
// type reads one list instead of walking the world. A list is made on the first look-up of its type and
// holds its components in registration order (what "the first object of a type" means).
//
// Membership is decided once per concrete class: the first component of a class is tested against every
// list, later ones of the same class join the same lists without a test.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class World;

// What one concrete component class belongs to.
struct ComponentKind {
    std::vector<struct TypeList*> lists;  // every list its components are in
    size_t known = 0;                     // lists tested so far, in the registry's order of making
};

struct TypeList {
    struct Entry {
        uint64_t serial;  // registration order
        Component* component;  // null once removed
        void* typed;           // the component as the list's type
    };
    using Cast = void* (*)(Component*);

    Cast cast;
    std::vector<Entry> entries;
    size_t holes = 0;
    uint64_t additions = 0;  // components ever added

    size_t live() const { return entries.size() - holes; }
};

class TypeRegistry {
public:
    explicit TypeRegistry(const World& world) : world_(world) {}
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // The list of T, made (from every registered component) on first use.
    template <class T>
    TypeList& ListOf() const {
        const size_t slot = SlotOf<T>();
        if (slot < bySlot_.size() && bySlot_[slot]) return *bySlot_[slot];
        return MakeList(slot, [](Component* c) -> void* { return dynamic_cast<T*>(c); });
    }

    // Calls f(T*, Component*) for each component of T in registration order. Components added meanwhile are visited
    // too; removed ones are skipped.
    template <class T, class F>
    void ForEach(F&& f) const {
        TypeList& list = ListOf<T>();
        ++iterating_;
        for (size_t i = 0; i < list.entries.size(); ++i)
            if (list.entries[i].component) f(static_cast<T*>(list.entries[i].typed), list.entries[i].component);
        if (--iterating_ == 0) CompactPending();
    }

    void Add(Component* c);
    void Remove(Component* c);

private:
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = nextSlot_++;
        return slot;
    }
    TypeList& MakeList(size_t slot, TypeList::Cast cast) const;
    ComponentKind& KindOf(Component* c) const;
    void Update(ComponentKind& kind, Component* c) const;
    static void Compact(TypeList& list);
    void CompactPending() const;

    static inline size_t nextSlot_ = 0;
    const World& world_;
    mutable std::vector<std::unique_ptr<TypeList>> bySlot_;
    mutable std::vector<TypeList*> made_;  // in the order they were made
    mutable std::unordered_map<std::type_index, std::unique_ptr<ComponentKind>> kinds_;
    mutable int iterating_ = 0;
    mutable bool compactPending_ = false;
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
