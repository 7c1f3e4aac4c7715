#pragma once
// A behaviour that writes each of its hooks to a shared list, for tests of engine order.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace testing_support {

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

struct Recorder : engine::Behaviour {
    std::string tag;
    explicit Recorder(std::string t = "") : tag(std::move(t)) {}
    void Note(const std::string& hook) { Events().push_back(tag.empty() ? hook : tag + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
};

// The events since the last call, then forgets them.
inline std::vector<std::string> TakeEvents() {
    auto out = std::move(Events());
    Events().clear();
    return out;
}

}  // namespace testing_support
