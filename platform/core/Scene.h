#pragma once
// Scene builders by name, and loading with held activation.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AsyncOperation {
    float progress = 0;                // 0.9 once loaded and waiting for activation, 1 when done
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneManager {
public:
    static void Register(std::string name, std::function<void()> builder);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    // Unloads every object not kept and builds the scene at this frame's scene-activation phase.
    static void LoadScene(std::string_view name);
    // Loads over a few frames; activates once allowSceneActivation is set. Null for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::string GetActiveSceneName();

    // Frames a background load takes before it reports 0.9.
    static constexpr int kLoadFrames = 3;

    static const std::function<void()>* FindBuilder(std::string_view name);
};

}  // namespace engine
