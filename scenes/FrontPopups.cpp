/*
 * Builds two full-screen popups as templates: the tip screen that covers a scene change, and a
 * spinner over a dimmed view. The tip screen is driven by an animator controller whose tracks find
 * their targets by object name, so the names "Black", "Tip", "Picture" and "Caption" must agree
 * between RegisterTipController and BuildTipScreen. A trigger picks one of four fades, in or out,
 * with the tip or with plain black, and each fade raises "SceneChange" close to its end.
 * RegisterFrontPopups has to run before either popup is built.
 */
#include "scenes/FrontPopups.h"

#include <string>

#include "frontend/LoadingPopup.h"
#include "frontend/PopupLoadingTutorial.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/FrontLook.h"

namespace scenes {
namespace {
using namespace engine;
using namespace engine::ui;

// Pictures are numbered from zero: Tip_0 to Tip_9.
constexpr int kTipPictures = 10;
// Fade timings: in, the tip stays a moment to be read; out, the new scene shows through.
constexpr float kFade = 0.4f;
// Added to the fade, this makes the tip's way in 0.4 + 1.2 = 1.6 s long.
constexpr float kTipHoldIn = 1.2f;
// Time the cover stays fully black before it fades, so the way out lasts 0.5 + 0.4 = 0.9 s.
constexpr float kTipHoldOut = 0.5f;
constexpr float kEventLead = 0.01f;  // end events just before the state's end

// Anchors on opposite corners with no extra size make the root fill its parent at any resolution.
void RootRect(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
}

// Picture and caption each need their own track; giving both the same keys keeps them fading
// together.
std::vector<AnimationTrack> TipAlpha(std::vector<FloatKey> keys) {
    return {Track::Alpha("Tip/Picture", keys), Track::Alpha("Tip/Caption", keys)};
}

// The event must lie inside the state, ahead of the exit-time transition that leaves it. With a
// length of 1.6 s it fires at 1.59 s, with 0.4 s at 0.39 s.
AnimatorState Fade(const char* name, float length, std::vector<AnimationTrack> tracks) {
    return {.name = name, .length = length, .tracks = std::move(tracks), .events = {{length - kEventLead, "SceneChange"}}};
}

// From "Wait" a trigger starts one fade; the two "In" fades end in "Covered", which holds the
// black at full, and the two "Out" fades end in "Shown". No transition leads back to "Wait", so a
// further trigger starts nothing.
void RegisterTipController() {
    // Takes both lists by value and returns them joined, so the caller's tracks are untouched.
    auto with = [](std::vector<AnimationTrack> a, std::vector<AnimationTrack> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // On the way in, black and tip reach full at 0.4 s and then hold until 1.6 s.
    const float inLength = kFade + kTipHoldIn;
    // On the way out, both hold until 0.5 s; the tip is gone at 0.8 s and the black at 0.9 s, so
    // the tip never hangs over the bare scene.
    const float outLength = kTipHoldOut + kFade;
    AnimatorControllers::Register(
        {.name = "Popup_LoadingTutorial",
         .parameters = {Trigger("ImageIn"), Trigger("BlackIn"), Trigger("ImageOut"), Trigger("BlackOut")},
         .states = {{.name = "Wait", .loop = true, .length = 1},
                    Fade("ImageIn", inLength,
                         with({Track::Alpha("Black", {{0, 0}, {kFade, 1}}), Track::Active("Tip", {{0, true}})},
                              TipAlpha({{0, 0}, {kFade, 1}}))),
                    Fade("BlackIn", kFade, {Track::Alpha("Black", {{0, 0}, {kFade, 1}}), Track::Active("Tip", {{0, false}})}),
                    Fade("ImageOut", outLength,
                         with({Track::Alpha("Black", {{0, 1}, {kTipHoldOut, 1}, {outLength, 0}}), Track::Active("Tip", {{0, true}})},
                              TipAlpha({{0, 1}, {kTipHoldOut, 1}, {outLength - 0.1f, 0}}))),
                    Fade("BlackOut", kFade, {Track::Alpha("Black", {{0, 1}, {kFade, 0}}), Track::Active("Tip", {{0, false}})}),
                    // Covered until the next scene takes over.
                    {.name = "Covered", .loop = true, .length = 1, .tracks = {Track::Alpha("Black", {{0, 1}})}},
                    {.name = "Shown", .loop = true, .length = 1}},
         .transitions = {{.from = "Wait", .to = "ImageIn", .conditions = {If("ImageIn")}},
                         {.from = "Wait", .to = "BlackIn", .conditions = {If("BlackIn")}},
                         {.from = "Wait", .to = "ImageOut", .conditions = {If("ImageOut")}},
                         {.from = "Wait", .to = "BlackOut", .conditions = {If("BlackOut")}},
                         {.from = "ImageIn", .to = "Covered", .hasExitTime = true},
                         {.from = "BlackIn", .to = "Covered", .hasExitTime = true},
                         {.from = "ImageOut", .to = "Shown", .hasExitTime = true},
                         {.from = "BlackOut", .to = "Shown", .hasExitTime = true}}});
}

// The tip screen: a black cover, and over it the tip picture with its line.
void BuildTipScreen(GameObject& root) {
    RootRect(root);
    auto* tip = root.AddComponent<PopupLoadingTutorial>();
    // Made before the tip group, so the group draws on top of it. It starts transparent, and the
    // fades set its alpha.
    Image* black = CreateStretchedImage(root.transform(), "Black", Color(0.04f, 0.03f, 0.1f, 0));
    black->raycastTarget = true;  // no touch reaches the scene meanwhile
    // One parent for picture and caption lets a single Active track switch both, which is how the
    // black-only fades leave the tip out.
    GameObject* group = CreateUiObject("Tip", root.transform());
    auto* groupRect = group->GetComponent<RectTransform>();
    groupRect->SetAnchors({0, 0}, {1, 1});
    groupRect->SetSizeDelta({0, 0});
    Image* picture = CreateImage(group->transform(), "Picture", {560, 560}, Color(1, 1, 1, 0));
    picture->rectTransform()->SetAnchoredPosition({0, 90});
    Text* caption = CreateText(group->transform(), "Caption", "", 36, {620, 120}, front::kCream);
    caption->alignment = TextAnchor::MiddleCenter;
    // The shared cream is not transparent, so the caption's own alpha is cleared to match the
    // picture's start.
    caption->color.a = 0;
    caption->rectTransform()->SetAnchoredPosition({0, -290});
    tip->TutorialImage = Ptr<Image>(picture);
    tip->TipText = Ptr<Localize>(caption->gameObject()->AddComponent<Localize>());
    // The sprites are looked up while the popup is being built, so the sprite manifest has to be
    // loaded by then.
    for (int k = 0; k < kTipPictures; ++k) tip->LoadingImageList.push_back(Sprites::Get("Tip_" + std::to_string(k)));
    // Off until an "Image" fade switches it on at its first key.
    group->SetActive(false);
    // The animator sits on the root because the track paths, such as "Tip/Picture", start from
    // there.
    root.AddComponent<Animator>()->SetController("Popup_LoadingTutorial");
}

// The spinner over a dimmed screen.
void BuildLoadingPopup(GameObject& root) {
    RootRect(root);
    // The dimmer takes the touches meant for what lies below, and is made first so that the
    // spinner draws over it.
    CreateStretchedImage(root.transform(), "Dim", Color(0, 0, 0, 0.55f))->raycastTarget = true;
    Image* spinner = CreateImage(root.transform(), "Spinner", {96, 96}, Color::white(), Sprites::Get("Spinner"));
    // No animator is added here; LoadingPopup gets the spinner's transform instead.
    root.AddComponent<LoadingPopup>()->LoadingImage = Ptr<Transform>(spinner->transform());
}

}  // namespace

void RegisterFrontPopups() {
    // One name stands for the controller and both templates, as they are registered in the same
    // run.
    if (Templates::Has("Popup_LoadingTutorial")) return;
    RegisterTipController();
    Templates::Register("Popup_LoadingTutorial", BuildTipScreen);
    Templates::Register("Popup_Loading", BuildLoadingPopup);
}

}  // namespace scenes
