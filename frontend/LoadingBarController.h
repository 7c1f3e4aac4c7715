#pragma once
// The stepped loading bar: every frame, at the end of the frame, the bar grows by a twentieth of its length
// towards the target and reports once it has reached it. It never moves back.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace engine::ui {
class Image;
}

class LoadingBarController : public engine::Behaviour {
public:
    static constexpr float kStep = 0.05f;

    // The bar image, drawn by its fill amount.
    engine::Ptr<engine::ui::Image> _mImage;

    int _Persent() const { return persent_; }
    void Set_Persent(int value) { persent_ = value; }
    bool _Checking() const { return checking_; }
    void Set_Checking(bool value) { checking_ = value; }

    void Awake() override;
    void OnEnable() override;

    float fillAmount() const;

private:
    engine::Routine Bar();

    int persent_ = 0;
    bool checking_ = false;
};
