/*
 * Sends presses, drags, typed text and window sizes through the harness and checks which object
 * ends up handling them. Points are given in a 720 x 1280 view with y growing upwards, so {360,
 * 640} is the centre and each test derives its points from the layout it built. UI over the board
 * has to keep input from the collider beneath, and a press that becomes a drag belongs to the list
 * rather than to the button it began on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/BoxCollider2D.h"
#include "platform/input/InputSystem.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Camera.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Counts presses and clicks apart, so a press that leaks through without becoming a click still
// shows.
struct BoardCell : Behaviour, IPointerDownHandler, IPointerClickHandler {
    int downs = 0, clicks = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// A camera over a board of one collider at the screen's centre.
BoardCell* MakeBoard() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    GameObject* cell = GameObject::Create("Cell");
    cell->AddComponent<BoxCollider2D>()->size = {6, 6};
    return cell->AddComponent<BoardCell>();
}

void Tap(Harness& h, Vector2 at) {
    h.PressAtScreen(at);
    h.ReleaseAtScreen(at);
}

}  // namespace

TEST(UiRoutingTest, AClickOnAPopupButtonNeverReachesTheBoardBeneath) {
    Harness h;
    BoardCell* board = MakeBoard();
    Canvas* canvas = CreateCanvas("PopupCanvas", 10);
    GameObject* popup = CreateUiObject("Popup", canvas->transform());
    RectOf(popup->transform())->SetAnchors({0, 0}, {1, 1});
    // With the anchors at opposite corners, a zero size delta makes the popup as large as its
    // canvas, so the stretched blocker covers all of it.
    RectOf(popup->transform())->SetSizeDelta({0, 0});
    CreateStretchedImage(popup->transform(), "Blocker", Color(0, 0, 0, 0.5f));
    Button* ok = CreateButton(popup->transform(), "Ok", {200, 80}, "OK");
    int clicks = 0;
    ok->onClick.AddListener([&] { ++clicks; });
    const Vector2 centre{360, 640};

    h.MoveToScreen(centre);
    EXPECT_TRUE(h.presentation().input().IsPointerOverUI());
    Tap(h, centre);  // on the button's label: the press goes up to the button
    Tap(h, {100, 300});  // on the blocker, still over the board's collider
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(board->downs, 0);
    EXPECT_EQ(board->clicks, 0);

    // The counterpart of the zeros above: the same tap reaches the cell once the popup is hidden,
    // so it was the popup that held the input back.
    popup->SetActive(false);
    h.MoveToScreen(centre);
    EXPECT_FALSE(h.presentation().input().IsPointerOverUI());
    Tap(h, centre);
    EXPECT_EQ(board->clicks, 1);
    EXPECT_EQ(clicks, 1);
}

TEST(UiRoutingTest, DraggingAListFromAButtonScrollsAndDoesNotClick) {
    Harness h;
    Canvas* canvas = CreateCanvas("Canvas");
    ScrollRect* list = CreateScrollView(canvas->transform(), "List", {400, 400});
    list->movementType = MovementType::Clamped;
    list->inertia = false;  // the content stops where the pointer lets go
    RectTransform* content = list->content();
    // 1600 of content in a view of 400 leaves 1200 to scroll, so a drag of 150 stays clear of the
    // clamp.
    content->SetSizeDelta({0, 1600});
    Button* row = CreateButton(content->transform(), "Row", {400, 100}, "Row");
    RectOf(row)->SetAnchors({0.5f, 1}, {0.5f, 1});
    RectOf(row)->SetAnchoredPosition({0, -50});  // its centre at the list's top edge less 50
    int clicks = 0;
    row->onClick.AddListener([&] { ++clicks; });
    // The view's centre is at 640, the list's top edge 200 above it and the row's centre 50 below
    // that edge: y = 790.
    const Vector2 onRow{360, 640 + 200 - 50};

    // A plain tap at this point does click, so the unchanged count after the drag is due to the
    // dragging and not to a missed button.
    Tap(h, onRow);
    EXPECT_EQ(clicks, 1);
    h.PressAtScreen(onRow);
    h.DragToScreen(onRow + Vector2{0, 150}, 5);
    h.ReleaseAtScreen(onRow + Vector2{0, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(content->anchoredPosition().y, 150, 1.f);
}

TEST(UiRoutingTest, TypingGoesToTheFocusedFieldAndAPressElsewhereEndsTheEdit) {
    Harness h;
    Canvas* canvas = CreateCanvas("Canvas");
    InputField* field = CreateInputField(canvas->transform(), "Name", {300, 60}, "name");
    std::vector<std::string> ends;
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    Tap(h, {360, 640});
    ASSERT_TRUE(field->isFocused());
    h.TypeText("Pipq");
    h.KeyDown(KeyCode::Backspace);
    h.KeyUp(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Pip");
    EXPECT_EQ(field->textComponent()->text, "Pip");
    h.KeyDown(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    // The second edit goes on from the text of the first: "s" is added after "Pip", which gives
    // "Pips" in the list of ends.
    Tap(h, {360, 640});
    h.TypeText("s");
    Tap(h, {100, 100});  // nothing there: the edit ends
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Pip", "Pips"}));
}

TEST(UiRoutingTest, CanvasesFollowTheWindowAndDrawInTheOverlayPass) {
    Harness h;
    Canvas* canvas = CreateCanvas("Canvas", 0, 0);
    Image* corner = CreateImage(canvas->transform(), "Corner", {100, 100}, Color::white());
    // Anchor and pivot both sit at the top right, so the image's corner 2 coincides with the
    // canvas's top right corner and shows the canvas size.
    RectOf(corner)->SetAnchors({1, 1}, {1, 1});
    RectOf(corner)->SetPivot({1, 1});
    CreateText(canvas->transform(), "Label", "Hello", 30, {300, 60});
    h.Step(1);
    EXPECT_GT(h.renderStats().triangles, 0);
    h.SetWindowSize({1080, 1920});
    h.Step(1);
    // 1080 / 720 and 1920 / 1280 both give 1.5.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    EXPECT_EQ(Vector2(RectOf(corner)->GetWorldCorners()[2]), Vector2(1080, 1920));
    h.SetWindowSize({1440, 1280});  // the view stays portrait, letterboxed: 720 x 1280
    h.Step(1);
    // The width would allow a scale of 2 and the height only 1, and the smaller one counts.
    // Corners are measured from the view and not from the window, hence 720 across rather than
    // 1440.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);
    EXPECT_EQ(Vector2(RectOf(corner)->GetWorldCorners()[2]), Vector2(720, 1280));
}
