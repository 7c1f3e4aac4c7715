/*
 * Drives pointer and key input through a Harness and checks what the engine makes of it: which
 * object a point hits, which handlers are called and in what order. The fixture builds a camera
 * and boxes whose handlers append to one shared journal; the event tests move, press or drag
 * through the harness, then compare the journal with an exact sequence. Taking the journal also
 * empties it, so an expectation covers just the events since the previous one and the steps of a
 * test cannot be reordered freely. The InputTest cases use their own Harness and read Input
 * directly or listen for pause calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/testing/Harness.h"

using namespace engine;

namespace {

// Writes every event it receives into a shared journal as "name:event".
struct Recorder : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerEnterHandler,
                  IPointerExitHandler, IPointerOverHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    // Borrowed and null until set. Log dereferences it unchecked, so it must be set before a frame
    // can deliver an event.
    std::vector<std::string>* journal = nullptr;
    // The over event repeats on every frame of hovering, so it is logged on request; otherwise it
    // would flood the exact sequences the other tests compare.
    bool logOver = false;
    void Log(const char* what) { journal->push_back(name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnPointerOver(PointerEventData&) override {
        if (logOver) Log("over");
    }
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("end"); }
};

// Takes presses but no drag events, so a drag that starts on it has to be given to an ancestor. A
// Recorder in its place would take the drag itself.
struct ClickOnly : Behaviour, IPointerClickHandler, IPointerUpHandler, IPointerDownHandler {
    std::vector<std::string>* journal = nullptr;
    void OnPointerDown(PointerEventData&) override { journal->push_back(name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { journal->push_back(name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { journal->push_back(name() + ":click"); }
};

// The counterpart of ClickOnly: without press handlers, its entries in the journal can only come
// from being chosen as the drag target.
struct DragOnly : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string>* journal = nullptr;
    void OnBeginDrag(PointerEventData&) override { journal->push_back(name() + ":begin"); }
    void OnDrag(PointerEventData&) override { journal->push_back(name() + ":drag"); }
    void OnEndDrag(PointerEventData&) override { journal->push_back(name() + ":end"); }
};

// A UI stand-in: one rectangle of the screen belongs to one object.
struct FakeUi : IUiRaycaster {
    // In screen pixels, the same space as the point given to RaycastTop.
    Rect area;
    GameObject* object = nullptr;
    // A null answer means the UI does not claim the point, and the search goes on to the colliders
    // in the world.
    GameObject* RaycastTop(Vector2 p) override { return area.Contains(p) ? object : nullptr; }
};

struct PointerTest : testing::Test {
    Harness h;
    std::vector<std::string> journal;
    Camera* cam = nullptr;

    // The camera is moved back to z -10 because the boxes are placed at z 0. It is kept in cam so
    // that a test can change its culling mask.
    void SetUp() override {
        GameObject* g = GameObject::Create("cam");
        g->transform()->SetLocalPosition({0, 0, -10});
        cam = g->AddComponent<Camera>();
    }
    // The box is centred on pos, so a 1 x 1 box at x 0.3 spans -0.2 to 0.8. The order goes to the
    // renderer and is ignored when withRenderer is false. The renderer gets no sprite: the
    // collider gives the hit shape and the renderer just supplies the sorting order.
    GameObject* Box(const std::string& name, Vector2 pos, int order, bool withRenderer = true, Vector2 size = {1, 1}) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetLocalPosition({pos.x, pos.y, 0});
        g->AddComponent<BoxCollider2D>()->size = size;
        if (withRenderer) g->AddComponent<SpriteRenderer>()->sortingOrder = order;
        g->AddComponent<Recorder>()->journal = &journal;
        return g;
    }
    // Empties the vector in place, so the journal pointers held by the handlers stay valid.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    using V = std::vector<std::string>;
};

}  // namespace

// Along x, low spans -0.5 to 0.5, high -0.2 to 0.8 and bare -0.8 to 0.2. At 0.1 all three overlap
// and order 7 wins; at -0.4 low beats bare; at -0.75 bare is alone. The boxes off and hidden have
// larger orders than high, so they would win at 0.1 if they were not excluded.
TEST_F(PointerTest, TheHighestSortingOrderUnderThePointerIsHit) {
    Box("low", {0, 0}, 1);
    Box("high", {0.3f, 0}, 7);
    Box("bare", {-0.3f, 0}, 0, false);  // no renderer: below anything drawn
    GameObject* off = Box("off", {0, 0}, 99);
    off->GetComponent<BoxCollider2D>()->enabled = false;
    GameObject* hidden = Box("hidden", {0, 0}, 50);
    hidden->layer = 3;
    // Clears bit 3, the layer of hidden. Hit testing follows the camera's mask, so an object the
    // camera does not draw cannot be hit.
    cam->cullingMask = ~(1u << 3);

    auto& input = h.presentation().input();
    const Vector2 s = h.ScreenOf({0.1f, 0});
    EXPECT_EQ(input.RaycastColliders(s)->name, "high");
    EXPECT_EQ(input.RaycastColliders(h.ScreenOf({-0.4f, 0}))->name, "low");
    EXPECT_EQ(input.RaycastColliders(h.ScreenOf({-0.75f, 0}))->name, "bare");
    EXPECT_EQ(input.RaycastColliders(h.ScreenOf({3, 3})), nullptr);

    // A turned, stretched box holds the points of its own shape only.
    GameObject* turned = Box("turned", {2, 3}, 100, true, {2, 0.2f});
    // The 2 x 0.2 box is stretched to 3 x 0.2 and then stands upright, covering x 1.9 to 2.1 and y
    // 1.5 to 4.5. The point (2, 4.4) is inside. The point (2.5, 3) would be inside if the rotation
    // were ignored, so it must miss.
    turned->transform()->SetLocalRotation(90);
    turned->transform()->SetLocalScale({1.5f, 1, 1});
    EXPECT_EQ(input.RaycastColliders(h.ScreenOf({2, 4.4f}))->name, "turned");
    EXPECT_EQ(input.RaycastColliders(h.ScreenOf({2.5f, 3})), nullptr);
}

// Hover and press are tracked separately: enter and exit follow the object under the pointer,
// while drag, up and end stay with the object that was pressed.
TEST_F(PointerTest, APressCapturesThePointerUntilRelease) {
    Box("a", {-1, 0}, 0);
    Box("b", {1, 0}, 0);
    h.MoveToScreen(h.ScreenOf({-1, 0}));
    EXPECT_EQ(Take(), (V{"a:enter"}));
    h.PressAt({-1, 0});
    EXPECT_EQ(Take(), (V{"a:down"}));
    h.DragTo({1, 0});  // over b, still held by a
    EXPECT_EQ(Take(), (V{"a:exit", "b:enter", "a:begin", "a:drag"}));
    h.Release();
    EXPECT_EQ(Take(), (V{"a:up", "a:end"}));  // no click: released over another object

    // The pointer already rests on b from the drag, so no second enter comes before the press.
    h.PressAt({1, 0});
    h.ReleaseAt({1, 0});
    EXPECT_EQ(Take(), (V{"b:down", "b:up", "b:click"}));
}

TEST_F(PointerTest, OverNoticesEveryFrameAndHandlersOnAncestors) {
    GameObject* cell = Box("cell", {0, 0}, 0);
    cell->GetComponent<Recorder>()->logOver = true;
    // A child with a collider and no handler passes its events to the cell.
    GameObject* child = GameObject::Create("child", cell->transform());
    // Two units up, the child lies outside the cell's own box, which ends at y 0.5. A hit there
    // can only come from the child's collider.
    child->transform()->SetLocalPosition({0, 2, 0});
    child->AddComponent<BoxCollider2D>();
    h.MoveToScreen(h.ScreenOf({0, 0}));
    h.Step(2);
    // Three overs for two steps: the move itself runs a frame, which gives the enter and the first
    // over.
    EXPECT_EQ(Take(), (V{"cell:enter", "cell:over", "cell:over", "cell:over"}));
    cell->GetComponent<Recorder>()->logOver = false;
    h.MoveToScreen(h.ScreenOf({0, 2}));  // into the child: still inside the cell
    EXPECT_EQ(Take(), V{});
    h.PressAt({0, 2});
    h.Release();
    EXPECT_EQ(Take(), (V{"cell:down", "cell:up", "cell:click"}));
    h.MoveToScreen(h.ScreenOf({3, 3}));
    EXPECT_EQ(Take(), (V{"cell:exit"}));
}

// The button has no collider and the block has no place in the UI, so the journal shows which of
// the two searches answered.
TEST_F(PointerTest, UiComesFirstAndBlocksTheBoardBeneath) {
    Box("block", {0, 0}, 0);
    GameObject* button = GameObject::Create("button");
    button->AddComponent<Recorder>()->journal = &journal;
    FakeUi ui;
    ui.object = button;
    const Vector2 centre = h.ScreenOf({0, 0});
    // The rect reaches 30 pixels each way from the centre, less than the block does, which leaves
    // a rim where the block can still be hit.
    ui.area = Rect(centre.x - 30, centre.y - 30, 60, 60);
    h.presentation().input().SetUiRaycaster(&ui);

    h.PressAtScreen(centre);
    EXPECT_TRUE(Input::IsPointerOverUI());
    h.ReleaseAtScreen(centre);
    EXPECT_EQ(Take(), (V{"button:enter", "button:down", "button:up", "button:click"}));
    h.MoveToScreen(h.ScreenOf({0, 0.45f}));  // outside the UI rect, still on the block
    EXPECT_FALSE(Input::IsPointerOverUI());
    EXPECT_EQ(Take(), (V{"button:exit", "block:enter"}));
    // The input keeps the address of ui, a local that dies before the fixture's harness does, so
    // it is cleared here.
    h.presentation().input().SetUiRaycaster(nullptr);
}

// A press goes to the nearest handler for presses, the button, and a drag to the nearest handler
// for drags, its parent list. Once the drag begins, the button gets its up early and no click.
TEST_F(PointerTest, DraggingAUiListUnderAButtonCancelsTheButtonsClick) {
    GameObject* list = GameObject::Create("list");
    list->AddComponent<DragOnly>()->journal = &journal;
    GameObject* button = GameObject::Create("button", list->transform());
    button->AddComponent<ClickOnly>()->journal = &journal;
    FakeUi ui;
    ui.object = button;
    ui.area = Rect(0, 0, 720, 1280);
    h.presentation().input().SetUiRaycaster(&ui);

    h.PressAtScreen({300, 300});
    h.DragToScreen({300, 306});  // under the UI drag threshold: still a press
    h.ReleaseAtScreen({300, 306});
    EXPECT_EQ(Take(), (V{"button:down", "button:up", "button:click"}));

    h.PressAtScreen({300, 300});
    // Moves 40 pixels in two steps, past the threshold that the 6 pixels above stayed under. The
    // begin comes once and each step gives one drag.
    h.DragToScreen({300, 340}, 2);
    h.ReleaseAtScreen({300, 340});
    EXPECT_EQ(Take(), (V{"button:down", "list:begin", "button:up", "list:drag", "list:drag", "list:end"}));
    h.presentation().input().SetUiRaycaster(nullptr);
}

// The press is still held when its target goes away. Neither the drag nor the release may reach
// the destroyed object, so the journal stops at the down.
TEST_F(PointerTest, ADestroyedPressTargetGetsNothingMore) {
    GameObject* a = Box("a", {0, 0}, 0);
    h.PressAt({0, 0});
    Destroy(a);
    h.DragTo({0.2f, 0});
    h.Release();
    EXPECT_EQ(Take(), (V{"a:enter", "a:down"}));
}

// The down state lasts for one frame and the held state until the key goes up, at which point the
// key no longer counts as held.
TEST(InputTest, EscapeIsPressedOnceAndHeldUntilReleased) {
    Harness h;
    h.KeyDown(KeyCode::Escape);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    h.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    h.KeyUp(KeyCode::Escape);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    h.TypeText("héllo");
    // The accented letter takes more than one byte in UTF-8, so this also shows that typed text is
    // not cut or changed byte by byte.
    EXPECT_EQ(Input::inputString(), "héllo");
    h.PressAtScreen({10, 20});
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    EXPECT_EQ(Input::touchCount(), 1);
    h.Release();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputTest, MinimisingTheWindowPausesTheApp) {
    struct Listener : Behaviour {
        std::vector<bool> calls;
        void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    };
    Harness h;
    auto* l = GameObject::Create("l")->AddComponent<Listener>();
    // Events are pushed straight into the backend here. The cast is to a reference, so a harness
    // with another backend would throw std::bad_cast instead of yielding null.
    auto& input = dynamic_cast<NullInputBackend&>(h.presentation().inputBackend());
    input.Push({InputEvent::Type::Pause});
    h.Step();
    input.Push({InputEvent::Type::Resume});
    input.Push({InputEvent::Type::Resume});  // restoring twice is one resume
    h.Step();
    EXPECT_EQ(l->calls, (std::vector<bool>{true, false}));
}
