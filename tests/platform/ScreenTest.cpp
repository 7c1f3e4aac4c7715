/*
 * Checks how window pixels, screen pixels and world units map onto each other when a portrait view
 * is fitted into a window of another shape. The layout is tested alone first, then together with a
 * camera and pointer input. There a world point is turned into a window position, pushed as a
 * click and followed to the handler on a collider.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/InputBackend.h"
#include "platform/input/PointerEvents.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/testing/Harness.h"

using namespace engine;

namespace {

struct Presses : Behaviour, IPointerDownHandler {
    int count = 0;
    Vector2 at;
    void OnPointerDown(PointerEventData& e) override {
        ++count;
        at = e.position;
    }
};

}  // namespace

TEST(ScreenTest, TheViewKeepsThePortraitAspectInsideAnyWindow) {
    // The view is the largest 720:1280 rectangle that fits, centred in the window. For 1000 by
    // 1000 the width is 1000 * 720 / 1280 = 562.5, rounded to 563, and the left bar is (1000 -
    // 563) / 2 = 218.5, cut to 218.
    struct Case {
        Vector2Int window;
        PixelRect view;
    } cases[] = {
        {{720, 1280}, {0, 0, 720, 1280}},
        {{1000, 1000}, {218, 0, 563, 1000}},     // bars left and right
        {{720, 1600}, {0, 160, 720, 1280}},      // bars above and below
        {{1920, 1080}, {656, 0, 608, 1080}},
        {{0, 0}, {0, 0, 1, 1}},                   // a minimised window still has a view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window);
        const ViewLayout l = ViewLayout::Fit(c.window);
        EXPECT_EQ(l.view, c.view);
        const Vector2 screen{10, 20};
        EXPECT_EQ(l.WindowToScreen(l.ScreenToWindow(screen)), screen);
    }
}

TEST(ScreenTest, WorldAndScreenPointsAtTwoWindowSizes) {
    // The first window has no bars, so only the second shows whether the view's offset is applied.
    for (Vector2Int window : {Vector2Int{720, 1280}, Vector2Int{1000, 1000}}) {
        SCOPED_TRACE(testing::Message() << window);
        Harness h;
        h.SetWindowSize(window);
        GameObject* g = GameObject::Create("cam");
        g->transform()->SetLocalPosition({1, 2, -10});
        auto* cam = g->AddComponent<Camera>();
        // Half the view's height in units: 12.8 units over 1280 pixels makes 100 pixels a unit.
        cam->orthographicSize = 6.4f;
        const ViewLayout l = ViewLayout::Fit(window);
        const float w = float(l.view.width), ht = float(l.view.height);
        EXPECT_EQ(cam->pixelHeight(), l.view.height);
        EXPECT_EQ(Screen::width(), l.view.width);

        const Vector3 centre = cam->WorldToScreenPoint({1, 2, 0});
        EXPECT_NEAR(centre.x, w / 2, 1e-3);
        EXPECT_NEAR(centre.y, ht / 2, 1e-3);
        // Half the width is 6.4 * 720 / 1280 = 3.6 units in the first window, so the corner is at
        // (4.6, 8.4).
        const Vector3 topRight = cam->WorldToScreenPoint({1 + 6.4f * w / ht, 2 + 6.4f, 0});
        EXPECT_NEAR(topRight.x, w, 1e-2);
        EXPECT_NEAR(topRight.y, ht, 1e-2);
        const Vector3 back = cam->ScreenToWorldPoint({100, 300, 10});
        EXPECT_NEAR(cam->WorldToScreenPoint(back).x, 100, 1e-3);
        EXPECT_NEAR(cam->WorldToScreenPoint(back).y, 300, 1e-3);
        EXPECT_NEAR(back.z, 0, 1e-5);  // ten units in front of a camera at z -10

        // A click in the window reaches the collider drawn under it; one on the bars reaches nothing.
        GameObject* box = GameObject::Create("box");
        box->transform()->SetLocalPosition({2.5f, -1, 0});
        box->AddComponent<BoxCollider2D>()->size = {0.2f, 0.2f};
        auto* presses = box->AddComponent<Presses>();
        // The cast throws if the Harness runs on another input backend.
        auto& input = dynamic_cast<NullInputBackend&>(h.presentation().inputBackend());
        const Vector3 s = cam->WorldToScreenPoint({2.5f, -1, 0});
        // Pointer events carry window pixels, so the bars' offset has to be added back before
        // pushing.
        const Vector2 win = l.ScreenToWindow({s.x, s.y});
        input.Push(InputEvent::Pointer(InputEvent::Type::PointerDown, win));
        input.Push(InputEvent::Pointer(InputEvent::Type::PointerUp, win));
        h.Step();
        EXPECT_EQ(presses->count, 1);
        // The handler gets screen pixels. In the second window an unconverted position would be
        // 218 too far right.
        EXPECT_NEAR(presses->at.x, s.x, 1e-3);
        // Only the 1000-pixel window has a left bar. The press lands in its middle, at x 109, and
        // the count must stay 1.
        if (l.view.x > 0) {
            input.Push(InputEvent::Pointer(InputEvent::Type::PointerDown, {float(l.view.x) / 2, win.y}));
            h.Step();
            EXPECT_EQ(presses->count, 1);
        }
    }
}
