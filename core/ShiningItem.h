#pragma once
// A band of light that sweeps once over a sprite (and its interface image) through its material.
#include "platform/core/Behaviour.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"

class ShiningItem : public engine::Behaviour {
public:
    float shiningTime = 1;  // seconds of one sweep
    float width = 0.2f;     // band width
    engine::Ptr<engine::ui::Image> image;
    bool isShining = false;
    engine::Ptr<engine::SpriteRenderer> sr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void StartShine();

private:
    engine::Routine Shine();
    void SetFloat(const char* name, float value);
};
