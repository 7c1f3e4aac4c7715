#pragma once
// A gold label: shows a value and, when the popup host refreshes it, rolls from what it shows to the
// player's balance. It never watches the balance itself.
#include <cstdint>

#include "frontend/GoldLabel.h"
#include "platform/core/Object.h"

namespace engine::ui {
class Text;
}

class UserGold : public GoldLabel {
public:
    static constexpr float kRollTime = 0.8f;

    engine::Ptr<engine::ui::Text> UserGoldText;
    int MyGold = 0;  // the value shown; runs between the old and the new balance during a roll

    void Start() override;
    void Goldsynchronization() override;
    void GoldFixed() override;
    // Shows num less, so that a later refresh rolls up to the balance again.
    void GetRewardGold(int num);

    // One frame's whole gold of a roll over `time` seconds: truncated toward zero, so a small difference
    // moves nothing and the roll snaps.
    static int64_t RollStep(float frameTime, int64_t difference, float time);
    // a + b held to the range of an int.
    static int SaturatingAdd(int64_t a, int64_t b);

private:
    engine::Routine ProductionEvent(float time);
    void Show();
};
