/*
 * Keeps a process-wide table of scene names with the functions that build them, and turns load
 * calls into requests to the current world. No builder runs here: both load calls check the name,
 * fill in a SceneLoad and pass it to RequestScene. The async form also returns an operation object
 * shared with that request.
 */
#include "platform/core/Scene.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {
namespace {
std::vector<std::pair<std::string, std::function<void()>>>& builders() {
    // Built on first use, so scenes can be registered during static initialisation.
    static std::vector<std::pair<std::string, std::function<void()>>> b;
    return b;
}
}  // namespace

void SceneManager::Register(std::string name, std::function<void()> builder) {
    for (auto& [n, b] : builders())
        if (n == name) {
            // The entry keeps its place, so the order of Names() does not change.
            b = std::move(builder);
            return;
        }
    builders().emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::Has(std::string_view name) { return FindBuilder(name) != nullptr; }

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> out;
    for (auto& [n, b] : builders()) out.push_back(n);
    return out;
}

// The pointer leads into the table, so it must not be kept across a Register call that adds a name
// and may move the entries.
const std::function<void()>* SceneManager::FindBuilder(std::string_view name) {
    for (auto& [n, b] : builders())
        if (n == name) return &b;
    return nullptr;
}

void SceneManager::LoadScene(std::string_view name) {
    if (!Has(name)) {
        Debug::LogError("LoadScene: no scene named ", name);
        return;
    }
    auto load = std::make_shared<World::SceneLoad>();
    load->name = std::string(name);
    World::Current().RequestScene(std::move(load));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!Has(name)) {
        Debug::LogError("LoadSceneAsync: no scene named ", name);
        return nullptr;
    }
    auto load = std::make_shared<World::SceneLoad>();
    load->name = std::string(name);
    load->op = std::make_shared<AsyncOperation>();
    load->framesLeft = kLoadFrames;
    // Copied out first, because load is empty once it has been moved into the request.
    auto op = load->op;
    World::Current().RequestScene(std::move(load));
    return op;
}

std::string SceneManager::GetActiveSceneName() {
    World* w = World::CurrentOrNull();
    return w ? w->activeSceneName() : std::string();
}

}  // namespace engine
