/*
 * Checks UI geometry in screen pixels: anchors and canvas scaling, resizing, tweens and
 * reparenting, image fills, grid layout, and which element a pointer hits. Small helpers build
 * canvases and boxes, and the expected rectangles are worked out by hand. Where a test sets no
 * screen size, the screen is 720 x 1280 and the scale 1, so canvas units and pixels are the same.
 * The origin is the lower-left corner, with y pointing up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Sprite.h"
#include "platform/testing/Harness.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The match value picks what the scale follows: 0 the screen's width, 1 its height. A canvas with
// a higher order lies above the others.
Canvas* MakeCanvas(const char* name, int order = 0, float match = 0) {
    GameObject* g = CreateUiObject(name);
    auto* scaler = g->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = match;
    auto* c = g->AddComponent<Canvas>();
    c->sortingOrder = order;
    return c;
}

// Size and position only have a meaning relative to the anchors and the pivot, so those are set
// first.
RectTransform* Box(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                   Vector2 size, Vector2 pos) {
    GameObject* g = CreateUiObject(name, parent);
    auto* rt = g->GetComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// A box centred on its parent, with an image to draw and to be hit; pos is the offset from the
// parent's centre.
Image* Panel(const char* name, Transform* parent, Vector2 size, Vector2 pos) {
    RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
    return rt->gameObject()->AddComponent<Image>();
}

// Lower-left and upper-right corners in screen pixels.
Rect ScreenRect(const RectTransform* rt) {
    auto c = rt->GetWorldCorners();
    return Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

void ExpectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

// Sums the triangles of a list that has three vertices for each. The absolute value makes the
// winding irrelevant, but overlapping triangles would count twice. The i + 2 test also leaves an
// empty mesh at 0.
float Area(const std::vector<Image::Vertex>& m) {
    float a = 0;
    for (size_t i = 0; i + 2 < m.size(); i += 3) {
        Vector2 p = m[i].position, q = m[i + 1].position, r = m[i + 2].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}

}  // namespace

TEST(UiLayoutTest, AnchorsAndScalerAtTwoWindowSizes) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // The scale is width / 720 or height / 1280: 1080 / 720 = 1.5 and 1440 / 720 = 2, while
    // matching the height gives 1280 / 1280 = 1 for the same wide screen.
    for (Case k : {Case{{720, 1280}, 0, 1}, Case{{1080, 1920}, 0, 1.5f}, Case{{1440, 1280}, 0, 2}, Case{{1440, 1280}, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << k.screen << " match " << k.match);
        Harness h;
        UiSystem::Current().SetScreenSize(k.screen);
        Canvas* canvas = MakeCanvas("Canvas", 0, k.match);
        Transform* root = canvas->transform();
        RectTransform* badge = Box("Badge", root, {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-20, -30});
        // With anchors at opposite corners the size is added to the parent's: 20 less in width and
        // 40 less in height, shared between both sides, leave margins of 10 and 20.
        RectTransform* panel = Box("Panel", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0});
        RectTransform* inner = Box("Inner", panel->transform(), {0, 0}, {0, 0}, {0, 0}, {50, 50}, {5, 5});
        const float s = k.scale;
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), s);
        const Vector2 canvasSize = k.screen / s;
        ExpectRect(canvas->rectTransform()->rect(), {-canvasSize.x / 2, -canvasSize.y / 2, canvasSize.x, canvasSize.y});
        // The badge hangs from the upper-right corner: 20 in plus its width of 100 gives 120, and
        // 30 down plus its height of 50 gives 80. At 1080 x 1920 the scale of 1.5 puts it at (900,
        // 1800).
        ExpectRect(ScreenRect(badge), {k.screen.x - 120 * s, k.screen.y - 80 * s, 100 * s, 50 * s});
        ExpectRect(ScreenRect(panel), {10 * s, 20 * s, k.screen.x - 20 * s, k.screen.y - 40 * s});
        ExpectRect(ScreenRect(inner), {15 * s, 25 * s, 50 * s, 50 * s});
        EXPECT_EQ(badge->anchoredPosition(), Vector2(-20, -30));
        EXPECT_EQ(panel->offsetMin(), Vector2(10, 20));
        EXPECT_EQ(panel->offsetMax(), Vector2(-10, -20));
    }
}

TEST(UiLayoutTest, TheWindowResizingRelaysTheCanvas) {
    Harness h;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* badge = Box("Badge", canvas->transform(), {1, 0}, {1, 0}, {1, 0}, {100, 50}, {0, 0});
    ExpectRect(ScreenRect(badge), {620, 0, 100, 50});
    // Half the width gives a scale of 0.5, so the badge shrinks to 50 x 25 and starts at 360 - 50
    // = 310.
    Vector2 window{360, 640};
    UiSystem::Current().SetScreenSource([&] { return window; });
    h.Step(1);
    ExpectRect(ScreenRect(badge), {310, 0, 50, 25});
}

TEST(UiLayoutTest, TransformTweensMoveAnElementAndItsAnchoredPositionFollows) {
    Harness h(0.5f);
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* box = Box("Box", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 100});
    // The local position counts from the canvas's pivot and the anchored one from its corner, so
    // the target is given as a shift from the current place. Half of the 50 is done after one
    // step: 100 + 25.
    Tweens::LocalMove(box->transform(), box->transform()->localPosition() + Vector3(50, 0, 0), 1).SetEase(Ease::Linear);
    h.Step(1);
    EXPECT_EQ(box->anchoredPosition(), Vector2(125, 100));
    // A new parent keeps the anchored position unless the world position was kept.
    RectTransform* holder = Box("Holder", canvas->transform(), {1, 1}, {1, 1}, {1, 1}, {200, 200}, {0, 0});
    // The holder's lower-left corner is at (720 - 200, 1280 - 200) = (520, 1080), and the box
    // keeps its offset from there, so it moves on the screen.
    box->transform()->SetParent(holder->transform(), false);
    EXPECT_EQ(box->anchoredPosition(), Vector2(125, 100));
    ExpectRect(ScreenRect(box), {520 + 125, 1080 + 100, 10, 10});
    Vector3 world = box->transform()->position();
    // Keeping the world position changes the anchored one instead. The canvas's corner is at the
    // origin, so the offset becomes the screen position itself. The unfinished tween does not
    // interfere, as no step follows.
    box->transform()->SetParent(canvas->transform(), true);
    EXPECT_EQ(box->transform()->position(), world);
    EXPECT_EQ(box->anchoredPosition(), Vector2(645, 1180));
}

TEST(UiLayoutTest, ImageFillsAndNativeSize) {
    Harness h;
    Canvas* canvas = MakeCanvas("Canvas");
    Image* img = Panel("Fill", canvas->transform(), {100, 100}, {0, 0});
    img->type = ImageType::Filled;
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float area;
    };
    // The square's area is 10000, so straight fills cover amount x 10000. For radial fills this
    // holds at multiples of an eighth of a turn: 45 degrees cut out a triangle of 50 x 50 / 2 =
    // 1250. At other angles, such as 0.9, the area is not in proportion, so only a lower bound is
    // checked.
    for (Case k : {Case{FillMethod::Horizontal, 0, 0.5f, 5000}, Case{FillMethod::Vertical, 1, 0.3f, 3000},
                   Case{FillMethod::Radial360, 0, 0.125f, 1250}, Case{FillMethod::Radial360, 0, 0.25f, 2500},
                   Case{FillMethod::Radial360, 2, 0.5f, 5000}, Case{FillMethod::Radial360, 1, 0.9f, 9000 - 0},
                   Case{FillMethod::Radial360, 0, 0, 0}, Case{FillMethod::Radial360, 3, 1, 10000}}) {
        SCOPED_TRACE(testing::Message() << int(k.method) << " origin " << k.origin << " amount " << k.amount);
        img->fillMethod = k.method;
        img->fillOrigin = k.origin;
        img->SetFillAmount(k.amount);
        if (k.method == FillMethod::Radial360 && k.amount == 0.9f)
            EXPECT_GT(Area(img->BuildMesh()), 8500.f);  // a square is not a circle: between the two
        else
            EXPECT_NEAR(Area(img->BuildMesh()), k.area, 0.5f);
    }
    // Horizontal from the right keeps the right edge.
    img->fillMethod = FillMethod::Horizontal;
    img->fillOrigin = 1;
    img->SetFillAmount(0.25f);
    auto m = img->BuildMesh();
    // Vertices count from the centre, from -50 to 50, so the rightmost quarter starts at 25.
    for (auto& v : m) EXPECT_GE(v.position.x, 25.f - 1e-4f);
    // An amount above 1 is clamped when it is set.
    img->SetFillAmount(7);
    EXPECT_EQ(img->fillAmount(), 1.f);

    img->sprite = Sprites::Add({.name = "ui_star", .size = {64, 48}});
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->rect().size(), Vector2(64, 48));
}

TEST(UiLayoutTest, GridLaysCellsOutFromItsCornerWithPaddingAndSpacing) {
    Harness h;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* grid = Box("Grid", canvas->transform(), {0, 1}, {0, 1}, {0, 1}, {400, 400}, {0, 0});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 50};
    layout->spacing = {10, 5};
    layout->padding = {20, 0, 30, 0};
    layout->constraint = GridConstraint::FixedColumnCount;
    layout->constraintCount = 2;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(CreateUiObject("Cell", grid->transform())->GetComponent<RectTransform>());
    CreateUiObject("Hidden", grid->transform())->SetActive(false);
    layout->SetLayout();
    // The grid's top-left corner is the screen's (0, 1280).
    ExpectRect(ScreenRect(cells[0]), {20, 1280 - 30 - 50, 100, 50});
    // Index 3 is the second column of the second row: x = 20 + 100 + 10, and its lower edge lies
    // 50 + 5 + 50 = 105 below the top padding.
    ExpectRect(ScreenRect(cells[3]), {130, 1280 - 30 - 105, 100, 50});
    ExpectRect(ScreenRect(cells[4]), {20, 1280 - 30 - 160, 100, 50});
    // Two columns take 2 x 100 + 10 = 210 and three rows 3 x 50 + 2 x 5 = 160, to which the left
    // and top padding are added. The grid's own 400 x 400 plays no part.
    EXPECT_EQ(layout->GetPreferredSize(), Vector2(20 + 210, 30 + 160));

    // The start corner changes the order within the block of cells, not the block's place: the
    // first cell moves to the right column of the third row.
    layout->startCorner = Corner::LowerRight;
    layout->SetLayout();
    ExpectRect(ScreenRect(cells[0]), {130, 1280 - 30 - 160, 100, 50});
}

TEST(UiLayoutTest, RaycastFindsTheTopmostTargetByCanvasOrderHierarchyAndMasks) {
    Harness h;
    Canvas* board = MakeCanvas("BoardCanvas", 0);
    Canvas* popup = MakeCanvas("PopupCanvas", 10);
    Image* back = Panel("Back", board->transform(), {400, 400}, {0, 0});
    Image* front = Panel("Front", board->transform(), {100, 100}, {0, 0});
    Image* dialog = Panel("Dialog", popup->transform(), {200, 200}, {0, 0});
    UiSystem& ui = UiSystem::Current();
    const Vector2 centre{360, 640};
    EXPECT_EQ(ui.RaycastTop(centre), dialog->gameObject());
    // Each change from here takes the topmost hit out in another way, by flag, by disabled
    // component or by inactive object, and the pointer falls through to what lies below.
    dialog->raycastTarget = false;
    EXPECT_EQ(ui.RaycastTop(centre), front->gameObject());
    front->SetEnabled(false);
    EXPECT_EQ(ui.RaycastTop(centre), back->gameObject());
    back->gameObject()->SetActive(false);
    EXPECT_EQ(ui.RaycastTop(centre), nullptr);
    back->gameObject()->SetActive(true);
    popup->sortingOrder = -1;  // now under the board: the dialog draws first
    dialog->raycastTarget = true;
    EXPECT_EQ(ui.RaycastTop(centre), back->gameObject());

    // A rect mask hides what lies outside it from the pointer.
    RectTransform* viewport = Box("Viewport", board->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 300});
    viewport->gameObject()->AddComponent<RectMask2D>();
    Image* row = Panel("Row", viewport->transform(), {100, 300}, {0, 0});
    // The viewport is centred at y = 640 + 300 = 940 and reaches 50 up and down. The row is 300
    // high, so both points lie on it, but only the first is inside the mask.
    EXPECT_EQ(ui.RaycastTop({360, 940 + 40}), row->gameObject());
    EXPECT_EQ(ui.RaycastTop({360, 940 + 100}), nullptr);
    auto drawn = ui.CollectGraphics();
    // Graphics come in drawing order, bottom first, which is the reverse of the order in which the
    // pointer finds them.
    ASSERT_EQ(drawn.size(), 3u);  // the dialog (sorted first), back, row; front is disabled
    EXPECT_EQ(drawn.front().graphic, dialog);
    EXPECT_TRUE(drawn.back().clipped);
}
