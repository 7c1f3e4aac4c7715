/*
 * Turns the picture 45 degrees per pass, a full turn in eight, and destroys its own object when
 * the summed time passes the limit.
 */
#include "frontend/LoadingPopup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

void LoadingPopup::OnPopupSetting() { StartCoroutine(Spin()); }

void LoadingPopup::OffPopupSetting() { engine::Destroy(gameObject()); }

engine::Routine LoadingPopup::Spin() {
    float elapsed = 0;
    while (gameObject()->activeInHierarchy()) {
        if (LoadingImage) LoadingImage->SetLocalRotation(LoadingImage->localRotation() + 45.f);
        // Counts the current frame on top of the wait added below.
        elapsed += engine::Time::deltaTime();
        if (elapsed > kGiveUpAfter) {
            OffPopupSetting();
            co_return;
        }
        co_await engine::WaitForSeconds(kTurnEvery);
        elapsed += kTurnEvery;
    }
}
