/*
 * Builds ready-made UI objects in code and returns the main component of each, keeping no state of
 * its own. The helper box makes a sized object and stretch ties one to its parent's edges; the
 * larger widgets are put together from these, CreateImage and CreateText. Parts are created first
 * and then handed to the widget that drives them, so the caller gets it already wired.
 */
#include "platform/ui/UiFactory.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine::ui {
namespace {
RectTransform* box(Transform* parent, const std::string& name, Vector2 size) {
    // The result is used untested, so CreateUiObject has to supply the RectTransform.
    auto* rt = CreateUiObject(name, parent)->GetComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

void stretch(RectTransform* rt, float margin) {
    rt->SetAnchors({0, 0}, {1, 1});
    // With the anchors on opposite corners the size is relative to the parent: a margin of 12 in a
    // parent of 300 x 80 gives -24 each way, and so 276 x 56.
    rt->SetSizeDelta({-2 * margin, -2 * margin});
    rt->SetAnchoredPosition({0, 0});
}
}  // namespace

Canvas* CreateCanvas(const std::string& name, int sortingOrder, float matchWidthOrHeight) {
    GameObject* g = CreateUiObject(name);
    auto* scaler = g->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = matchWidthOrHeight;
    auto* c = g->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    // Comes last, once the scaler is in place and both components have their settings.
    c->Refresh();
    return c;
}

Image* CreateImage(Transform* parent, const std::string& name, Vector2 size, Color color, const Sprite* sprite) {
    auto* img = box(parent, name, size)->gameObject()->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    return img;
}

Image* CreateStretchedImage(Transform* parent, const std::string& name, Color color, float margin) {
    // The size is zero because stretch replaces it.
    Image* img = CreateImage(parent, name, {0, 0}, color);
    stretch(img->rectTransform(), margin);
    return img;
}

Text* CreateText(Transform* parent, const std::string& name, const std::string& text, int fontSize, Vector2 size,
                 Color color) {
    auto* t = box(parent, name, size)->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

Button* CreateButton(Transform* parent, const std::string& name, Vector2 size, const std::string& label,
                     Color background, int fontSize) {
    Image* img = CreateImage(parent, name, size, background);
    auto* b = img->gameObject()->AddComponent<Button>();
    // Text turns raycastTarget off in its constructor, so the label does not catch presses meant
    // for the button.
    Text* t = CreateText(img->transform(), "Text", label, fontSize, size);
    // Replaces the fixed size just given, so the label follows the button when that is resized
    // later.
    stretch(t->rectTransform(), 0);
    return b;
}

Toggle* CreateToggle(Transform* parent, const std::string& name, Vector2 size, const std::string& label,
                     ToggleGroup* group, int fontSize) {
    RectTransform* root = box(parent, name, size);
    // The box is a square as high as the toggle. For 300 x 40 it is 40 wide with a check mark of
    // 24, and the label starts at 52 and is 248 wide.
    const float side = size.y;
    Image* background = CreateImage(root->transform(), "Background", {side, side}, Color(0.82f, 0.84f, 0.88f));
    background->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    // The anchor is the middle of the left edge and the pivot is the box's centre, so half a side
    // to the right puts the box flush with that edge.
    background->rectTransform()->SetAnchoredPosition({side / 2, 0});
    Image* check = CreateImage(background->transform(), "Checkmark", {side * 0.6f, side * 0.6f}, Color(0.2f, 0.6f, 0.3f));
    // Lets a press on the check mark through to the box behind it.
    check->raycastTarget = false;
    Text* t = CreateText(root->transform(), "Label", label, fontSize, {size.x - side * 1.3f, size.y});
    t->alignment = TextAnchor::MiddleLeft;
    t->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    // With the pivot on its left edge, the label's position is where its text begins, 0.3 of a
    // side past the box.
    t->rectTransform()->SetPivot({0, 0.5f});
    t->rectTransform()->SetAnchoredPosition({side * 1.3f, 0});
    auto* toggle = root->gameObject()->AddComponent<Toggle>();
    // The toggle sits on the root but the box to tint is a child, so it has to be named.
    toggle->SetTargetGraphic(background);
    // A new toggle is off, so this also hides the check mark at once.
    toggle->SetGraphic(check);
    // A null group changes nothing here. Joining a real one leaves its other toggles alone, as
    // this one is still off.
    toggle->SetGroup(group);
    return toggle;
}

InputField* CreateInputField(Transform* parent, const std::string& name, Vector2 size, const std::string& placeholder,
                             int fontSize) {
    Image* frame = CreateImage(parent, name, size, Color::white());
    auto* field = frame->gameObject()->AddComponent<InputField>();
    // Both texts get an empty size because the loop below stretches them over the frame, 12 units
    // in from each edge.
    Text* hint = CreateText(frame->transform(), "Placeholder", placeholder, fontSize, {}, Color(0.5f, 0.5f, 0.5f));
    Text* text = CreateText(frame->transform(), "Text", "", fontSize, {}, Color::black());
    for (Text* t : {hint, text}) {
        stretch(t->rectTransform(), 12);
        t->alignment = TextAnchor::MiddleLeft;
        // Overflow gives the backend no width to wrap at, which keeps a long entry on one line.
        t->horizontalOverflow = HorizontalWrapMode::Overflow;
    }
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    return field;
}

ScrollRect* CreateScrollView(Transform* parent, const std::string& name, Vector2 size, bool vertical, Color background) {
    Image* frame = CreateImage(parent, name, size, background);
    auto* scroll = frame->gameObject()->AddComponent<ScrollRect>();
    // The nesting is frame, viewport, content: the mask sits on the viewport, so it clips the
    // content and not the frame.
    RectTransform* viewport = box(frame->transform(), "Viewport", {});
    stretch(viewport, 0);
    viewport->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = box(viewport->transform(), "Content", {});
    // Anchors and pivot lie on the same starting edge, so a content that gets longer grows away
    // from it: downwards when vertical, to the right when horizontal.
    if (vertical) {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
    }
    // Across the scroll direction, zero means as wide as the viewport, since the anchors span it.
    // Along it, zero is the real length, so the content has to be given one before there is
    // anything to scroll.
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    // Exactly one axis scrolls, the one the content was anchored for above.
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    return scroll;
}

}  // namespace engine::ui
