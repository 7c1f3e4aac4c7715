#include <gtest/gtest.h>

#include "frontend/LoadingPopup.h"
#include "frontend/PopupHost.h"

// The advert spinner turns every 0.2 s and gives up by itself after about five seconds.
TEST(LoadingPopupTest, TheSpinnerTurnsAndGivesUpAfterFiveSeconds) {
    popuptest::Host w;
    engine::GameObject* popup = engine::GameObject::Create("Popup_Loading", w.host->transform());
    engine::GameObject* wheel = engine::GameObject::Create("Spinner", popup->transform());
    popup->AddComponent<LoadingPopup>()->LoadingImage = engine::Ptr<engine::Transform>(wheel->transform());
    engine::Ptr<engine::GameObject> alive(popup);
    w.harness.Step(2);
    w.host->OnBackKey();  // the back key does not close it
    w.harness.Step(60);
    ASSERT_TRUE(alive);
    EXPECT_NE(wheel->transform()->localRotation(), 0.f);
    w.harness.Step(60 * 3 + 30);  // 4.5 s
    EXPECT_TRUE(alive) << "gave up well before five seconds";
    w.harness.Step(60);  // 5.5 s
    EXPECT_FALSE(alive);
}
