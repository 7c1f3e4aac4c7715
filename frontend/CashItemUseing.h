#pragma once
// On the booster-animation objects: their start and end events hold the host's back key and pause popup.
#include "frontend/PopupManager.h"

class CashItemUseing : public engine::Behaviour {
public:
    engine::Ptr<PopupManager> Manager;

    void Awake() override {
        RegisterOperation("StartItemAnimation", [this] { StartItemAnimation(); });
        RegisterOperation("EndItemAnimation", [this] { EndItemAnimation(); });
    }
    void StartItemAnimation() {
        if (Manager) Manager->IsItemAnimation = true;
    }
    void EndItemAnimation() {
        if (Manager) Manager->IsItemAnimation = false;
    }
};
