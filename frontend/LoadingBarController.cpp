#include "frontend/LoadingBarController.h"

#include "platform/ui/Image.h"

namespace {
// Sums of twentieths drift in floating point; the bar counts as there once within this.
constexpr float kReached = 1e-4f;
}  // namespace

void LoadingBarController::Awake() {
    if (_mImage) _mImage->SetFillAmount(0);
}

// Deactivating the object stops its routines, so the bar starts again when shown again.
void LoadingBarController::OnEnable() { StartCoroutine(Bar()); }

float LoadingBarController::fillAmount() const { return _mImage ? _mImage->fillAmount() : 0.f; }

engine::Routine LoadingBarController::Bar() {
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        engine::ui::Image* image = _mImage.get();
        if (!image) continue;
        const float target = float(persent_) * 0.01f;
        if (target > image->fillAmount() + kReached) image->SetFillAmount(image->fillAmount() + kStep);
        if (target <= image->fillAmount() + kReached) checking_ = true;
    }
}
