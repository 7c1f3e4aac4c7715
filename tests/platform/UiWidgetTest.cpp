/*
 * Exercises toggles, buttons, input fields and scroll views by calling their handlers directly
 * with hand-made pointer events, without screen input or hit testing. Typed text and editing keys
 * go through the current UiSystem, which passes them to the focused field. Frames advance only
 * where a test steps the harness, so a group's starting toggle, the spring back, the fling and the
 * scrollbar's size are read after a step, while the effects of a click or a drag are mostly read
 * at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

Transform* MakeCanvas() {
    GameObject* g = CreateUiObject("Canvas");
    g->AddComponent<CanvasScaler>();
    g->AddComponent<Canvas>();
    return g->transform();
}

RectTransform* Box(const char* name, Transform* parent, Vector2 size, Vector2 pos = {}) {
    auto* rt = CreateUiObject(name, parent)->GetComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// Press and current position start out equal, as for a pointer that has not moved; a drag then
// changes only the current one.
PointerEventData Pointer(Vector2 at) {
    PointerEventData e;
    e.position = e.pressPosition = at;
    return e;
}

// The log is filled by listeners that the test adds, with entries such as "2+" for toggle 2 going
// on and "2-" for it going off.
struct ToggleRig {
    ToggleGroup* group;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

ToggleRig MakeToggles(Transform* parent, int n, bool allowSwitchOff) {
    ToggleRig r;
    GameObject* holder = CreateUiObject("Group", parent);
    r.group = holder->AddComponent<ToggleGroup>();
    // Set before the first toggle joins, so the group has its rule from the start.
    r.group->allowSwitchOff = allowSwitchOff;
    for (int i = 0; i < n; ++i) {
        GameObject* g = CreateUiObject("Toggle" + std::to_string(i), holder->transform());
        g->AddComponent<Image>();
        auto* check = CreateUiObject("Check", g->transform())->AddComponent<Image>();
        auto* t = g->AddComponent<Toggle>();
        t->SetGraphic(check);
        t->SetGroup(r.group);
        r.toggles.push_back(t);
    }
    return r;
}

// Keeps the order down, up, click. The cast is needed because a Selectable is not itself known to
// handle clicks.
void Click(Selectable* s) {
    PointerEventData e = Pointer({});
    s->OnPointerDown(e);
    s->OnPointerUp(e);
    if (auto* c = dynamic_cast<IPointerClickHandler*>(s)) c->OnPointerClick(e);
}

}  // namespace

TEST(UiWidgetTest, ToggleGroupKeepsExactlyOneOnUnlessSwitchingOffIsAllowed) {
    Harness h;
    Transform* canvas = MakeCanvas();
    ToggleRig r = MakeToggles(canvas, 3, false);
    // Added before the first step so that the group's own choice of toggle 0 is logged too. The
    // index is captured by value, since each listener needs its own.
    for (size_t i = 0; i < r.toggles.size(); ++i)
        r.toggles[i]->onValueChanged.AddListener([&r, i](bool on) { r.log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    h.Step(1);  // the group starts with its first toggle on
    ASSERT_EQ(r.group->ActiveToggles(), std::vector<Toggle*>{r.toggles[0]});
    Click(r.toggles[2]);
    EXPECT_EQ(r.group->ActiveToggles(), std::vector<Toggle*>{r.toggles[2]});
    Click(r.toggles[2]);  // the last one on stays on
    EXPECT_TRUE(r.toggles[2]->isOn());
    r.toggles[1]->SetIsOn(true);
    EXPECT_EQ(r.group->ActiveToggles(), std::vector<Toggle*>{r.toggles[1]});
    // The first step gives "0+", the click on 2 gives "0-" and "2+", the second click on 2 gives
    // nothing, and SetIsOn gives "2-" and "1+". The old toggle reports off before the new one
    // reports on.
    EXPECT_EQ(r.log, (std::vector<std::string>{"0+", "0-", "2+", "2-", "1+"}));
    EXPECT_EQ(r.toggles[2]->graphic()->tint.a, 0.f);
    EXPECT_EQ(r.toggles[1]->graphic()->tint.a, 1.f);

    r.toggles[0]->SetInteractable(false);
    Click(r.toggles[0]);
    EXPECT_FALSE(r.toggles[0]->isOn());

    // Where switching off is allowed the group starts with none on, and a second click on the same
    // toggle turns it off again.
    ToggleRig loose = MakeToggles(canvas, 2, true);
    h.Step(1);
    EXPECT_TRUE(loose.group->ActiveToggles().empty());
    Click(loose.toggles[0]);
    Click(loose.toggles[0]);
    EXPECT_FALSE(loose.group->AnyTogglesOn());
}

TEST(UiWidgetTest, ButtonClicksOnlyWhileInteractableAndTintsItsGraphic) {
    Harness h;
    Transform* canvas = MakeCanvas();
    GameObject* g = CreateUiObject("Button", canvas);
    auto* img = g->AddComponent<Image>();
    auto* b = g->AddComponent<Button>();
    // Without a fade the tint is in place at once, so it can be compared without stepping frames.
    b->colors.fadeDuration = 0;
    int clicks = 0;
    int once = 0;
    int id = 0;
    b->onClick.AddListener([&] { ++clicks; });
    // The listener captures id by reference because AddListener returns it only after the lambda
    // has been made. Two clicks leave once at 1 and clicks at 2: the removal takes effect without
    // disturbing the other listener.
    id = b->onClick.AddListener([&] {
        ++once;
        b->onClick.RemoveListener(id);  // removing itself while the event runs
    });
    Click(b);
    Click(b);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(once, 1);
    PointerEventData e = Pointer({});
    b->OnPointerDown(e);
    EXPECT_EQ(img->tint, b->colors.pressedColor);
    b->OnPointerUp(e);
    b->SetInteractable(false);
    EXPECT_EQ(img->tint, b->colors.disabledColor);
    Click(b);
    EXPECT_EQ(clicks, 2);
    // Interactable again, so that the refusal of the next press is due to the inactive object
    // alone.
    b->SetInteractable(true);
    g->SetActive(false);
    b->Press();
    EXPECT_EQ(clicks, 2);
}

TEST(UiWidgetTest, InputFieldTakesTypedTextWithinItsLimitAndEndsItsEdit) {
    Harness h;
    Transform* canvas = MakeCanvas();
    GameObject* g = CreateUiObject("Field", canvas);
    g->AddComponent<Image>();
    auto* field = g->AddComponent<InputField>();
    auto* text = CreateUiObject("Text", g->transform())->AddComponent<Text>();
    auto* placeholder = CreateUiObject("Placeholder", g->transform())->AddComponent<Text>();
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->characterLimit = 5;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    UiSystem& ui = UiSystem::Current();

    ui.SubmitText("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->enabled());
    Click(field);
    EXPECT_TRUE(field->isFocused());
    // These two characters leave room for three of the limit of 5. From the next text the line
    // break is dropped and a, b and c fit, which makes 5 characters in 9 bytes of UTF-8.
    ui.SubmitText("한글");
    ui.SubmitText("ab\ncdef");  // the limit counts characters, not bytes; control characters never enter
    EXPECT_EQ(field->text(), "한글abc");
    EXPECT_EQ(text->text, "한글abc");
    EXPECT_FALSE(placeholder->enabled());
    // The caret moves from the end to between b and c, so Backspace removes the b.
    ui.SubmitKey(EditKey::Left);
    ui.SubmitKey(EditKey::Backspace);
    EXPECT_EQ(field->text(), "한글ac");
    ui.SubmitKey(EditKey::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"한글ac"});
    // The two accepted texts and the Backspace each report a change; moving the caret and pressing
    // Enter do not.
    EXPECT_EQ(changes.size(), 3u);

    // Escape restores the text the edit began with; a press elsewhere ends an edit too.
    Click(field);
    ui.SubmitText("x");
    ui.SubmitKey(EditKey::Escape);
    EXPECT_EQ(field->text(), "한글ac");
    Click(field);
    ui.NotifyPress(text->gameObject());  // inside the field: still editing
    EXPECT_TRUE(field->isFocused());
    ui.NotifyPress(nullptr);
    EXPECT_FALSE(field->isFocused());
    // Enter, Escape and the press outside each ended one edit, so cancelling reports an end as
    // well.
    EXPECT_EQ(ends.size(), 3u);

    field->contentType = ContentType::IntegerNumber;
    // A limit of 0 does not mean that nothing fits: the five characters of the result stay.
    field->characterLimit = 0;
    field->SetText("-12a3-4");
    // The letter is dropped, and a minus is kept only at the front.
    EXPECT_EQ(field->text(), "-1234");
}

namespace {
// A 400 x 400 viewport in the middle of the screen with 400 x 2000 of content hanging from its top.
struct ScrollRig {
    ScrollRect* scroll;
    RectTransform* content;
    std::vector<Vector2> values;
};

ScrollRig MakeScroll(MovementType type) {
    Transform* canvas = MakeCanvas();
    RectTransform* view = Box("Scroll", canvas, {400, 400});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Box("Content", view->transform(), {400, 2000});
    // Anchored to the viewport's top edge with the pivot at its own top, the content has an
    // anchored y equal to the distance scrolled: 0 at the top, 2000 - 400 = 1600 at the bottom.
    // The stretched anchors make the width relative to the viewport, so the size is set again with
    // 0 across.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 2000});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->horizontal = false;
    scroll->movementType = type;
    ScrollRig r{scroll, content, {}};
    return r;
}

// Moves in equal parts, for instance 640 to 540 in 4 steps by way of 615, 590 and 565. It does not
// end the drag, so a test can look at the content while it is still held and then call Release.
void Drag(ScrollRect* s, Vector2 from, Vector2 to, int steps) {
    PointerEventData e = Pointer(from);
    s->OnBeginDrag(e);
    for (int i = 1; i <= steps; ++i) {
        e.position = from + (to - from) * (float(i) / float(steps));
        s->OnDrag(e);
    }
}

void Release(ScrollRect* s, Vector2 at) {
    PointerEventData e = Pointer(at);
    s->OnEndDrag(e);
}
}  // namespace

TEST(UiWidgetTest, ClampedScrollingStopsAtTheEdges) {
    Harness h;
    ScrollRig r = MakeScroll(MovementType::Clamped);
    r.scroll->onValueChanged.AddListener([&](Vector2 v) { r.values.push_back(v); });
    h.Step(1);
    EXPECT_FLOAT_EQ(r.scroll->verticalNormalizedPosition(), 1);  // the top is in view
    Drag(r.scroll, {360, 640}, {360, 540}, 4);  // pulling the top down: nothing to show above
    EXPECT_FLOAT_EQ(r.content->anchoredPosition().y, 0);
    Drag(r.scroll, {360, 640}, {360, 1040}, 4);
    Release(r.scroll, {360, 1040});
    EXPECT_FLOAT_EQ(r.content->anchoredPosition().y, 400);
    h.Step(1);
    // The normalized position runs from 1 at the top to 0 at the bottom, so 400 scrolled out of
    // 1600 gives 0.75.
    EXPECT_NEAR(r.scroll->verticalNormalizedPosition(), 1 - 400.f / 1600, 1e-4f);
    ASSERT_FALSE(r.values.empty());
    EXPECT_NEAR(r.values.back().y, 0.75f, 1e-4f);
    // Far past the bottom: clamped there.
    Drag(r.scroll, {360, 0}, {360, 3000}, 2);
    // From 400 the drag of 3000 would lead to 3400; the clamp holds it at 1600.
    EXPECT_FLOAT_EQ(r.content->anchoredPosition().y, 1600);
    r.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(r.content->anchoredPosition().y, 800);
}

TEST(UiWidgetTest, ElasticScrollingStretchesPastTheEdgeAndSpringsBack) {
    Harness h;
    ScrollRig r = MakeScroll(MovementType::Elastic);
    h.Step(1);
    Drag(r.scroll, {360, 640}, {360, 440}, 4);  // 200 past the top
    const float stretched = r.content->anchoredPosition().y;
    EXPECT_LT(stretched, 0);
    // Past the edge the content follows by less than the pointer's 200.
    EXPECT_GT(stretched, -200);
    Release(r.scroll, {360, 440});
    h.Step(60);
    EXPECT_NEAR(r.content->anchoredPosition().y, 0, 0.5f);
    // The speed is exactly zero, so the spring has come to rest and is not still creeping towards
    // the edge.
    EXPECT_EQ(r.scroll->velocity(), Vector2(0, 0));
}

TEST(UiWidgetTest, InertiaCarriesAReleasedFlingAndDecelerates) {
    Harness h;
    ScrollRig r = MakeScroll(MovementType::Clamped);
    h.Step(1);
    PointerEventData e = Pointer({360, 300});
    r.scroll->OnBeginDrag(e);
    for (int i = 1; i <= 5; ++i) {
        e.position.y = 300 + 20.f * float(i);
        r.scroll->OnDrag(e);
        // A frame after each move gives the view time over which to measure a speed. Drag makes
        // its moves with no frames between them, so it is not used here.
        h.Step(1);
    }
    Release(r.scroll, e.position);
    const float atRelease = r.content->anchoredPosition().y;
    EXPECT_GT(r.scroll->velocity().y, 100);
    h.Step(10);
    const float later = r.content->anchoredPosition().y;
    EXPECT_GT(later, atRelease);
    h.Step(600);
    EXPECT_EQ(r.scroll->velocity(), Vector2(0, 0));
    EXPECT_LE(r.content->anchoredPosition().y, 1600);
}

TEST(UiWidgetTest, ScrollbarFollowsTheViewAndDrivesIt) {
    Harness h;
    ScrollRig r = MakeScroll(MovementType::Clamped);
    // Half the view's width plus half the bar's own, 200 + 10, puts the bar just outside the right
    // edge.
    RectTransform* track = Box("Bar", r.scroll->transform(), {20, 400}, {210, 0});
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    RectTransform* handle = Box("Handle", track->transform(), {0, 0});
    handle->gameObject()->AddComponent<Image>();
    bar->SetHandleRect(handle);
    r.scroll->SetVerticalScrollbar(bar);
    h.Step(1);
    // The size is the visible share of the content, 400 / 2000.
    EXPECT_FLOAT_EQ(bar->size(), 0.2f);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    // The bar drives the view at once, without a step: value 0 is the bottom, where the handle
    // spans the lowest fifth of the track.
    bar->SetValue(0);
    EXPECT_FLOAT_EQ(r.content->anchoredPosition().y, 1600);
    EXPECT_FLOAT_EQ(handle->anchorMin().y, 0);
    EXPECT_FLOAT_EQ(handle->anchorMax().y, 0.2f);
}
