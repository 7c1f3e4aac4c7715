/*
 * Creates objects in the current world, answers whether they are active and passes messages to
 * their behaviours. An object counts as active in the hierarchy only if it and its ancestors all
 * have their own flag set. That answer is cached under the world's activation stamp, so SetActive
 * reports the change to the world before it asks for a refresh.
 */
#include "platform/core/GameObject.h"

#include "platform/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& w = World::Current();
    GameObject* g = w.CreateGameObject(std::move(name), parent);
    w.RefreshActivation(g);
    return g;
}

GameObject* GameObject::Find(std::string_view name) {
    World* w = World::CurrentOrNull();
    return w ? w->FindActiveByName(name) : nullptr;
}

bool GameObject::activeInHierarchy() const {
    const uint64_t now = world_->activationStamp();
    if (activeAt_ == now) return activeKept_;
    bool active = true;
    // Stops at the first inactive link: with the child on, its parent off and the root on, the
    // walk ends after two steps with false.
    for (const Transform* t = transform_; t && active; t = t->parent()) active = t->gameObject()->activeSelf_;
    activeKept_ = active;
    activeAt_ = now;
    return active;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || IsDestroyed()) return;
    activeSelf_ = value;
    world_->NoteActivationChange();
    world_->RefreshActivation(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    world_->RegisterComponent(raw);
    if (dynamic_cast<Behaviour*>(raw)) world_->RefreshActivation(this);
}

void GameObject::SendMessage(std::string_view operation, const MessageArg& arg) {
    // Weak handles are collected first, because an operation may add components, which can move
    // components_, or destroy a behaviour later in the list, which is then skipped.
    std::vector<Ptr<Behaviour>> list;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
    for (auto& p : list)
        if (p) p->CallOperation(operation, arg);
}

}  // namespace engine
