/*
 * Keeps a process-wide list of named recipes and turns one into a live object tree, holding
 * activation back until the tree is built and parented.
 */
#include "platform/core/Template.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {
namespace {
std::vector<Template>& registry() {
    static std::vector<Template> r;
    return r;
}
}  // namespace

void Templates::Register(std::string name, std::function<void(GameObject&)> build) {
    for (auto& t : registry())
        if (t.name == name) {
            Debug::LogWarning("template ", name, " registered twice; the later recipe wins");
            t.build = std::move(build);
            return;
        }
    registry().push_back({std::move(name), std::move(build)});
}

// The pointer leads into the registry's vector, so it must not be kept across a Register of a new
// name or a Clear.
const Template* Templates::Find(std::string_view name) {
    for (auto& t : registry())
        if (t.name == name) return &t;
    return nullptr;
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> out;
    for (auto& t : registry()) out.push_back(t.name);
    return out;
}

void Templates::Clear() { registry().clear(); }

GameObject* Instantiate(const Template& recipe, Transform* parent, bool keepWorld) {
    World& w = World::Current();
    GameObject* g = nullptr;
    {
        World::ActivationScope scope(w);
        g = w.CreateGameObject(recipe.name, nullptr);
        if (recipe.build) recipe.build(*g);
        // The recipe has run with g as a root; it joins its parent only now, still inside the
        // hold, so no Awake sees the tree half built.
        if (parent) g->transform()->SetParent(parent, keepWorld);
        w.RefreshActivation(g);
    }
    // Closing the scope may have run the hooks, and one of them may have destroyed g.
    return IsAlive(g) ? g : nullptr;
}

}  // namespace engine
