#include "rewards/UserGold.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/PlayerData.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

void UserGold::Start() { GoldFixed(); }

void UserGold::Goldsynchronization() {
    if (!PlayerData::GetInstance()) return;
    StopAllCoroutines();
    StartCoroutine(ProductionEvent(kRollTime));
}

void UserGold::GoldFixed() {
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    MyGold = player->Gold();
    Show();
}

void UserGold::GetRewardGold(int num) {
    MyGold = SaturatingAdd(MyGold, -int64_t{num});
    Show();
}

int64_t UserGold::RollStep(float frameTime, int64_t difference, float time) {
    if (time <= 0) return difference;
    // Differences stay within two ints' range, well inside a double's exact integers.
    return static_cast<int64_t>(std::trunc(double(frameTime) * double(difference) / double(time)));
}

int UserGold::SaturatingAdd(int64_t a, int64_t b) {
    constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Both operands come from ints, so their sum cannot overflow 64 bits.
    const int64_t sum = a + b;
    return static_cast<int>(sum < lo ? lo : sum > hi ? hi : sum);
}

engine::Routine UserGold::ProductionEvent(float time) {
    const int64_t difference = int64_t{PlayerData::GetInstance()->Gold()} - MyGold;
    const bool rising = difference >= 0;
    int64_t remaining = difference;
    for (;;) {
        const int64_t step = RollStep(engine::Time::deltaTime(), difference, time);
        MyGold = SaturatingAdd(MyGold, step);
        remaining -= step;
        const bool passed = rising ? remaining < 0 : remaining > 0;
        if (passed || step == 0) break;
        Show();
        co_await engine::WaitForEndOfFrame();
    }
    // The balance may have gone while the roll ran; then the label keeps what it showed.
    if (PlayerData* player = PlayerData::GetInstance()) MyGold = player->Gold();
    Show();
    co_await engine::NextFrame();
}

void UserGold::Show() {
    if (UserGoldText) UserGoldText->text = std::to_string(MyGold);
}
