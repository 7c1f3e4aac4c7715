/*
 * Animates the material values _Width and _TimeController on whichever of the two renderers the
 * object has. Start finds them, StartShine launches the sweep, and the coroutine raises the
 * progress frame by frame before it switches the band off.
 */
#include "core/ShiningItem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

void ShiningItem::Awake() {
    RegisterRoutine("Shine", [this] { return Shine(); });
}

void ShiningItem::Start() {
    sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    image = gameObject()->GetComponent<engine::ui::Image>();
}

void ShiningItem::OnDestroy() {
    // Leaves the shared look of the material as it was before any sweep.
    SetFloat("_Width", 0.2f);
    SetFloat("_TimeController", 0);
}

void ShiningItem::StartShine() { StartCoroutine(Shine()); }

void ShiningItem::SetFloat(const char* name, float value) {
    if (engine::SpriteRenderer* renderer = sr.get()) renderer->material().SetFloat(name, value);
    if (engine::ui::Image* picture = image.get()) picture->material().SetFloat(name, value);
}

engine::Routine ShiningItem::Shine() {
    isShining = true;
    SetFloat("_Width", width);
    float elapsed = 0;
    while (elapsed <= shiningTime) {
        elapsed += engine::Time::deltaTime();
        // A sweep time of 0 would divide by zero, so it jumps straight to 1; otherwise 0.5 of 2
        // seconds gives 0.25.
        SetFloat("_TimeController", shiningTime > 0 ? engine::Mathf::Clamp01(elapsed / shiningTime) : 1.f);
        co_await engine::NextFrame();
    }
    // isShining stays true through this extra second.
    co_await engine::WaitForSeconds(1.f);
    SetFloat("_Width", 0);
    isShining = false;
}
