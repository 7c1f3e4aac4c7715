/*
 * Supplies the shared look of the reward popups and the map's reward buttons. Term builds on Label
 * and PopupFrame builds on Picture and Term, so a change to a lower one shows in the rest.
 * PopupFrame and PopupController belong together: the animation finds its targets by the names the
 * frame gives them.
 */
#include "scenes/RewardLook.h"

#include "frontend/AnimatorHooks.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace scenes::rewardlook {
using namespace engine;
using namespace engine::ui;

void LoadRewardTerms() {
    // One known term stands for the whole table: if it is present, the table is not loaded again.
    if (!Localization::HasTerm("Reward_Day")) Localization::LoadTable(kRewardTerms);
}

Transform* PopupFrame(GameObject& root, const char* panelSprite, Vector2 size, Vector2 at, const char* titleTerm,
                      float titleY, Color outline) {
    LoadRewardTerms();
    auto* rt = root.GetComponent<RectTransform>();
    if (!rt) rt = root.AddComponent<RectTransform>();
    // Anchors on opposite corners with no size delta make the root exactly as large as its parent.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    // Takes the taps that miss the panel, so they do not reach what lies beneath. Created before
    // the panel so that it draws under it.
    CreateStretchedImage(root.transform(), "Dim", Color(0, 0, 0, 0.7f))->raycastTarget = true;
    Transform* panel = Picture(root.transform(), "Panel", panelSprite, size, at)->transform();
    Term(panel, "Heading", titleTerm, 52, {480, 90}, {0, titleY}, Color::white())
        ->gameObject()->AddComponent<Outline>()->effectColor = outline;
    return panel;
}

Text* Label(Transform* parent, const char* name, const std::string& text, int size, Vector2 box, Vector2 at, Color color) {
    Text* t = CreateText(parent, name, text, size, box, color);
    t->alignment = TextAnchor::MiddleCenter;
    t->fontStyle = FontStyle::Bold;
    t->rectTransform()->SetAnchoredPosition(at);
    return t;
}

Text* Term(Transform* parent, const char* name, const char* term, int size, Vector2 box, Vector2 at, Color color) {
    Text* t = Label(parent, name, "", size, box, at, color);
    // The label starts empty and Localize supplies the text from the term.
    t->gameObject()->AddComponent<Localize>()->SetTerm(term);
    return t;
}

// Key times scale with the lengths given. With open = 0.5 the veil reaches 0.7 at 0.3 s, and the
// panel overshoots to 1.04 at 0.35 s and settles at 1 by 0.5 s. Off is accepted in both Open and
// Shown, so a popup can be closed before it has finished opening. The 0.7 matches the alpha of the
// frame's veil.
AnimatorController PopupController(const char* name, float open, float close) {
    return {.name = name,
            .parameters = {Trigger("Off")},
            .states = {{.name = "Open", .length = open,
                        .tracks = {Track::Alpha("Dim", {{0, 0}, {open * 0.6f, 0.7f}}),
                                   Track::Scale("Panel", {{0, {0.6f, 0.6f, 1}}, {open * 0.7f, {1.04f, 1.04f, 1}}, {open, {1, 1, 1}}})}},
                       {.name = "Shown", .loop = true, .length = 1},
                       {.name = "Close", .length = close,
                        .tracks = {Track::Alpha("Dim", {{0, 0.7f}, {close, 0}}),
                                   Track::Scale("Panel", {{0, {1, 1, 1}}, {close, {0.3f, 0.3f, 1}}})},
                        .hooks = {Hook<EventAnim>()}},
                       {.name = "Gone", .loop = true, .length = 1}},
            .transitions = {{.from = "Open", .to = "Shown", .hasExitTime = true},
                            {.from = "Open", .to = "Close", .conditions = {If("Off")}},
                            {.from = "Shown", .to = "Close", .conditions = {If("Off")}},
                            {.from = "Close", .to = "Gone", .hasExitTime = true}}};
}

Image* Picture(Transform* parent, const char* name, const char* sprite, Vector2 size, Vector2 at) {
    // White leaves the sprite's own colours unchanged, and the size comes from the caller, not
    // from the sprite.
    Image* image = CreateImage(parent, name, size, Color::white(), Sprites::Get(sprite));
    image->rectTransform()->SetAnchoredPosition(at);
    return image;
}

}  // namespace scenes::rewardlook
