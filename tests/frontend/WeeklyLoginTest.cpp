#include <gtest/gtest.h>

#include <chrono>

#include "core/PlayerData.h"
#include "frontend/PopupHost.h"
#include "platform/core/Template.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"

namespace {

using namespace std::chrono;

engine::LocalTime At(int y, unsigned m, unsigned d, int hour) {
    return engine::LocalTime{local_days{year{y} / month{m} / day{d}}} + hours{hour};
}

struct WeeklyWorld : popuptest::Host {
    WeeklyWorld() {
        engine::PlayerPrefs::DeleteAll();
        player = engine::GameObject::Create("Don'tDestroy")->AddComponent<PlayerData>();
        player->LoadData();
        engine::Templates::Register("WeeklyLoginTest_Popup", [](engine::GameObject&) {});
        list->Popup_WeeklyBonus = "WeeklyLoginTest_Popup";
    }
    ~WeeklyWorld() { engine::Application::SetLocalClock(nullptr); }
    // The popup the weekly test opened on this day and hour, or null.
    engine::GameObject* OpenOn(int y, unsigned m, unsigned d, int hour) {
        const engine::LocalTime now = At(y, m, d, hour);
        engine::Application::SetLocalClock([now] { return now; });
        return host->CallWeeklyBonus();
    }
    PlayerData* player = nullptr;
};

}  // namespace

TEST(WeeklyLoginTest, OncePerCalendarDayAndTheSeriesRestartsAfterAMissedDay) {
    WeeklyWorld w;
    EXPECT_NE(w.OpenOn(2026, 3, 9, 23), nullptr);  // first start ever
    EXPECT_EQ(w.player->DailyDay(), 9);
    w.player->SetWeeklyXDay(3);
    EXPECT_EQ(w.OpenOn(2026, 3, 9, 23), nullptr);  // the same day
    EXPECT_NE(w.OpenOn(2026, 3, 10, 0), nullptr);  // an hour later, the next day
    EXPECT_EQ(w.player->WeeklyXDay(), 3);          // the series goes on
    EXPECT_NE(w.OpenOn(2026, 3, 12, 8), nullptr);  // a day missed
    EXPECT_EQ(w.player->WeeklyXDay(), 0);
    EXPECT_EQ(w.OpenOn(2026, 3, 11, 8), nullptr);  // the clock set back: not a new day
    EXPECT_EQ(w.player->DailyDay(), 12);
}

TEST(WeeklyLoginTest, WithoutSavedStateNothingOpens) {
    popuptest::Host w;
    EXPECT_EQ(w.host->CallWeeklyBonus(), nullptr);
}
