#pragma once
// A popup host with a template list in a headless world, for the popup tests.
#include <string>

#include "frontend/PopupList.h"
#include "frontend/PopupManager.h"
#include "platform/core/GameObject.h"
#include "platform/testing/Harness.h"

namespace popuptest {

struct Host {
    engine::Harness harness;
    PopupList* list = nullptr;
    PopupManager* host = nullptr;

    Host() {
        list = engine::GameObject::Create("PopupList")->AddComponent<PopupList>();
        engine::GameObject* parent = engine::GameObject::Create("Canvas");
        host = engine::GameObject::Create(PopupManager::kObjectName, parent->transform())->AddComponent<PopupManager>();
        harness.Step();
    }
    // The names of the host's children, first to last, as one string "a,b".
    std::string Stack() const {
        std::string out;
        for (engine::Transform* c : host->transform()->children()) {
            if (c->gameObject()->IsDestroyed()) continue;
            if (!out.empty()) out += ",";
            out += c->gameObject()->name;
        }
        return out;
    }
    // Holds the back key for the given frames, then lets it go.
    void HoldBackKey(int frames) {
        harness.KeyDown(engine::KeyCode::Escape);
        harness.Step(frames - 1);
        harness.KeyUp(engine::KeyCode::Escape);
    }
};

}  // namespace popuptest
