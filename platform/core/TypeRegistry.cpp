/*
 * Keeps one list per looked-up type and updates it as components are added and removed. Add gives
 * each component a rising serial and appends it to the lists of its class, so entries stay sorted
 * and Remove can find one by binary search. Removal leaves a hole, and holes are closed up later,
 * outside any iteration.
 */
#include "platform/core/TypeRegistry.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

// The class is looked up by its dynamic type once per component and then remembered in
// registryKind_, which Remove clears again.
ComponentKind& TypeRegistry::KindOf(Component* c) const {
    if (c->registryKind_) return *c->registryKind_;
    auto& slot = kinds_[std::type_index(typeid(*c))];
    if (!slot) slot = std::make_unique<ComponentKind>();
    c->registryKind_ = slot.get();
    return *slot;
}

// Tests the lists made since the kind was last brought up to date, with one of its components.
void TypeRegistry::Update(ComponentKind& kind, Component* c) const {
    for (; kind.known < made_.size(); ++kind.known)
        if (made_[kind.known]->cast(c)) kind.lists.push_back(made_[kind.known]);
}

TypeList& TypeRegistry::MakeList(size_t slot, TypeList::Cast cast) const {
    if (bySlot_.size() <= slot) bySlot_.resize(slot + 1);
    bySlot_[slot] = std::make_unique<TypeList>();
    TypeList& list = *bySlot_[slot];
    list.cast = cast;
    made_.push_back(&list);
    world_.ForEachRegistered([&](Component* c) {
        ComponentKind& kind = KindOf(c);
        Update(kind, c);
        // The new list is the last one made and Update appends in that order, so if this class
        // belongs to it, it is at the back.
        if (!kind.lists.empty() && kind.lists.back() == &list)
            list.entries.push_back({c->registrySerial_, c, cast(c)});
    });
    // The world need not hand out components in registration order, but Remove's binary search
    // needs rising serials.
    std::sort(list.entries.begin(), list.entries.end(),
              [](const TypeList::Entry& a, const TypeList::Entry& b) { return a.serial < b.serial; });
    list.additions = list.entries.size();
    return list;
}

void TypeRegistry::Add(Component* c) {
    c->registrySerial_ = nextSerial_++;
    ComponentKind& kind = KindOf(c);
    Update(kind, c);
    for (TypeList* list : kind.lists) {
        list->entries.push_back({c->registrySerial_, c, list->cast(c)});
        ++list->additions;
    }
}

void TypeRegistry::Remove(Component* c) {
    // Without a kind the component is in no list: it was not added, or was removed already.
    if (!c->registryKind_) return;
    for (TypeList* list : c->registryKind_->lists) {
        auto it = std::lower_bound(list->entries.begin(), list->entries.end(), c->registrySerial_,
                                   [](const TypeList::Entry& e, uint64_t s) { return e.serial < s; });
        if (it == list->entries.end() || it->component != c) continue;
        it->component = nullptr;
        it->typed = nullptr;
        // Closed up once half the list is holes, so removals cost a constant each on average.
        if (++list->holes * 2 > list->entries.size()) {
            // Compacting now would shift entries under the index of a running ForEach, so it waits
            // until the outermost one ends.
            if (iterating_ > 0)
                compactPending_ = true;
            else
                Compact(*list);
        }
    }
    c->registryKind_ = nullptr;
}

void TypeRegistry::Compact(TypeList& list) {
    std::erase_if(list.entries, [](const TypeList::Entry& e) { return e.component == nullptr; });
    list.holes = 0;
}

void TypeRegistry::CompactPending() const {
    if (!compactPending_) return;
    compactPending_ = false;
    // Each list is tested again, since the flag does not say which of them passed the limit.
    for (TypeList* list : made_)
        if (list->holes * 2 > list->entries.size()) Compact(*list);
}

}  // namespace engine
