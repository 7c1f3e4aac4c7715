/*
 * Builds the star chest popup and the animators that pace it. The chest's animator drops it in,
 * idles, shakes and stays open, and hooks that run on leaving the drop and the shake carry the
 * sequence on. A tap on the open button goes to StarChestScript::StartAnim; once the shake ends,
 * StarChestAnim calls ChestOpen and starts the WhatItem coroutine. BuildStarChest joins the
 * script, the popup and the buttons through their fields, while states, triggers and child
 * pictures are matched by name.
 */
#include "scenes/RewardStarChest.h"

#include <string>

#include "frontend/AnimatorHooks.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "rewards/StarChest.h"
#include "scenes/FrontLook.h"
#include "scenes/RewardLook.h"

namespace scenes {
namespace {
using namespace engine;
using namespace engine::ui;
using namespace rewardlook;

constexpr float kOpen = 0.35f, kClose = 0.25f;
constexpr float kAppear = 0.5f, kShake = 0.6f, kPop = 0.35f;
const std::vector<int> kGold = {100, 200, 500};

// On the chest's shaking state: when it is left the lid is up and the reveal starts.
struct StarChestAnim : StateMachineBehaviour {
    // Sets Open on the animators first, inactive ones included, then calls ChestOpen and starts
    // the coroutine. The script is looked up on the animator's own object, so it and the animator
    // have to share one.
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
        GameObject* chest = animator.gameObject();
        for (Animator* a : chest->GetComponentsInChildren<Animator>(true)) a->SetTrigger("Open");
        if (auto* script = chest->GetComponent<StarChestScript>()) {
            script->ChestOpen();
            script->StartCoroutine("WhatItem");
        }
    }
};

// On the chest's drop-in: when it is left the open button starts to beckon.
struct StarChestOpenAnim : StateMachineBehaviour {
    // Appear can be left for Idle or, on an early Open, straight for Shake, and this runs in both
    // cases. A missing script, button or animator is passed over.
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
        if (auto* script = animator.gameObject()->GetComponent<StarChestScript>(); script && script->OpenButton)
            if (auto* button = script->OpenButton->GetComponent<Animator>()) button->SetTrigger("Start");
    }
};

struct StarChestCloseAnim : StateMachineBehaviour {};

// Grows from 0.2 to 1.2 at 0.245 seconds, which is 0.7 of kPop, and settles at 1 by 0.35.
AnimatorState Pop(const char* name) {
    return {.name = name, .length = kPop,
            .tracks = {Track::Scale("", {{0, {0.2f, 0.2f, 1}}, {kPop * 0.7f, {1.2f, 1.2f, 1}}, {kPop, {1, 1, 1}}})}};
}

// An animator that waits, pops in on its trigger and then rests.
AnimatorController PopIn(const char* name, const char* trigger) {
    // The trigger's name is also the name of the middle state, and so links the parameter, the
    // state and both transitions. For ChestLeftItem with the trigger Left the states are Wait,
    // Left and Rest. No transition leads back to Wait, so a second trigger doesn't repeat the pop.
    return {.name = name,
            .parameters = {Trigger(trigger), Trigger("Open")},
            .states = {{.name = "Wait", .loop = true, .length = 1}, Pop(trigger), {.name = "Rest", .loop = true, .length = 1}},
            .transitions = {{.from = "Wait", .to = trigger, .conditions = {If(trigger)}},
                            {.from = trigger, .to = "Rest", .hasExitTime = true}}};
}

void RegisterChestControllers() {
    AnimatorControllers::Register(PopupController("Popup_StarChestOpen", kOpen, kClose));
    // The chest falls from 260 to 40 and settles at 60. Open is accepted in Appear and in Idle, so
    // a tap during the drop isn't lost. Shake swings up to 8 degrees each way with the closed
    // picture showing; the Opened state, entered when the shake has run its 0.6 seconds, swaps the
    // pictures.
    AnimatorControllers::Register(
        {.name = "StarChest",
         .parameters = {Trigger("Open")},
         .states = {{.name = "Appear", .length = kAppear,
                     .tracks = {Track::Position("", {{0, {0, 260, 0}}, {kAppear * 0.7f, {0, 40, 0}}, {kAppear, {0, 60, 0}}})},
                     .hooks = {Hook<StarChestOpenAnim>()}},
                    {.name = "Idle", .loop = true, .length = 1.6f,
                     .tracks = {Track::Scale("", {{0, {1, 1, 1}}, {0.8f, {1.04f, 0.97f, 1}}, {1.6f, {1, 1, 1}}})}},
                    {.name = "Shake", .length = kShake,
                     .tracks = {Track::Rotation("", {{0, 0}, {0.1f, -8}, {0.2f, 8}, {0.3f, -8}, {0.4f, 8}, {0.5f, -4}, {kShake, 0}}),
                                Track::Active("Closed", {{0, true}}), Track::Active("Opened", {{0, false}})},
                     .hooks = {Hook<StarChestAnim>()}},
                    {.name = "Opened", .loop = true, .length = 1,
                     .tracks = {Track::Active("Closed", {{0, false}}), Track::Active("Opened", {{0, true}})}},
                    {.name = "Closed", .loop = true, .length = 1, .hooks = {Hook<StarChestCloseAnim>()}}},
         .transitions = {{.from = "Appear", .to = "Idle", .hasExitTime = true},
                         {.from = "Idle", .to = "Shake", .conditions = {If("Open")}},
                         {.from = "Appear", .to = "Shake", .conditions = {If("Open")}},
                         {.from = "Shake", .to = "Opened", .hasExitTime = true}}});
    AnimatorControllers::Register(PopIn("ChestLeftItem", "Left"));
    AnimatorControllers::Register(PopIn("ChestRightItem", "Right"));
    AnimatorControllers::Register(PopIn("ChestButton", "Start"));
}

// Adds no listener: the caller wires the tap, because it has to reach both the popup and the chest
// script.
Button* ChestButton(Transform* parent, const char* name, const char* term, Vector2 at) {
    Button* b = CreateButton(parent, name, {300, 96}, "", Color::white(), 36);
    b->gameObject()->GetComponent<Image>()->sprite = Sprites::Get("Reward_Button");
    RectOf(b)->SetAnchoredPosition(at);
    Text* label = b->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    label->color = Color::white();
    label->fontStyle = FontStyle::Bold;
    label->gameObject()->AddComponent<Outline>()->effectColor = Color(0, 0, 0, 0.35f);
    label->gameObject()->AddComponent<Localize>()->SetTerm(term);
    b->gameObject()->AddComponent<Animator>()->SetController("ChestButton");
    return b;
}

// A revealed reward: its parent pops in on trigger; the picture and the amount under it.
GameObject* RevealSlot(Transform* parent, const char* name, const char* controller, Vector2 at, Text** amount) {
    GameObject* holder = CreateUiObject(name, parent);
    holder->GetComponent<RectTransform>()->SetAnchoredPosition(at);
    Image* icon = Picture(holder->transform(), "Item", "Reward_Coin", {110, 110}, {0, 10});
    // Given a place to store it, the label is handed back to the caller, which passes it to the
    // script; given null, the label is made with the text 1.
    if (amount) {
        *amount = Label(holder->transform(), "Amount", "", 44, {220, 56}, {0, -74}, front::kWoodInk);
    } else {
        Label(holder->transform(), "Amount", "1", 44, {220, 56}, {0, -74}, front::kWoodInk);
    }
    holder->AddComponent<Animator>()->SetController(controller);
    holder->SetActive(false);
    // Gives back the picture, not the holder. The animator sits on the holder, which is also what
    // was hidden, so to show the reward the picture's parent has to be activated and triggered.
    return icon->gameObject();
}

void BuildStarChest(GameObject& root) {
    auto* pop = root.AddComponent<StarChestPopup>();
    Transform* p = PopupFrame(root, "Reward_Panel", {640, 860}, {0, 0}, "Chest_Title", 358, front::kNight);

    Image* light = Picture(p, "ChestLight", "Roulette_Glow", {520, 520}, {0, 70});
    light->gameObject()->SetActive(false);
    GameObject* chest = CreateUiObject("Chest", p);
    // Only the size is set here, since the Appear track supplies the position and ends with the
    // chest at 60.
    chest->GetComponent<RectTransform>()->SetSizeDelta({260, 260});
    Picture(chest->transform(), "Closed", "Chest_Closed", {260, 260}, {0, 0});
    Picture(chest->transform(), "Opened", "Chest_Open", {260, 260}, {0, 0})->gameObject()->SetActive(false);
    auto* script = chest->AddComponent<StarChestScript>();
    GameObject* sparkle = CreateUiObject("ChestParticle", chest->transform());
    for (int k = 0; k < 4; ++k)
        Picture(sparkle->transform(), ("Spark" + std::to_string(k)).c_str(), "Chest_Sparkle", {60, 60},
                {-110.f + 73.f * float(k), 90.f + 30.f * float(k % 2)});
    sparkle->SetActive(false);
    script->ChestParticle = Ptr<GameObject>(sparkle);
    script->ChestLight = Ptr<GameObject>(light->gameObject());
    Text* goldText = nullptr;
    script->lItem = Ptr<GameObject>(RevealSlot(p, "LeftItem", "ChestLeftItem", {-140, -150}, &goldText));
    script->_goldText = Ptr<Text>(goldText);
    script->rItem = Ptr<GameObject>(RevealSlot(p, "RightItem", "ChestRightItem", {140, -150}, nullptr));
    for (const char* name : {"Fx_Booster_HAMMER", "Fx_Booster_CROSS", "Fx_Booster_BOMB", "Fx_Booster_COLOR"})
        script->ItemList.push_back(Sprites::Get(name));
    script->GoldImage = Sprites::Get("Reward_Coin");
    script->Gold = kGold;

    Button* open = ChestButton(p, "Open", "Chest_Open", {0, -330});
    Button* close = ChestButton(p, "Close", "Reward_Take", {0, -330});
    // Close lies in the same place as open, so it starts hidden.
    close->gameObject()->SetActive(false);
    Ptr<StarChestScript> self(script);
    Ptr<StarChestPopup> popup(pop);
    // The click goes to the popup and the animation to the script. Each Ptr is tested by itself,
    // so one missing object doesn't stop the other call.
    open->onClick.AddListener([self, popup] {
        if (popup) popup->OnButtonClick();
        if (self) self->StartAnim();
    });
    close->onClick.AddListener([self, popup] {
        if (popup) popup->OnButtonClick();
        if (self) self->EndAnim();
    });
    script->OpenButton = Ptr<GameObject>(open->gameObject());
    script->CloseButton = Ptr<GameObject>(close->gameObject());
    pop->_buttonClose = Ptr<GameObject>(close->gameObject());
    chest->AddComponent<Animator>()->SetController("StarChest");
    root.AddComponent<Animator>()->SetController("Popup_StarChestOpen");
}

}  // namespace

void RegisterStarChestTemplates() {
    // Controllers and template are registered together, so finding the template is enough to know
    // that this has already run.
    if (Templates::Has("Popup_StarChestOpen")) return;
    RegisterChestControllers();
    Templates::Register("Popup_StarChestOpen", BuildStarChest);
}

}  // namespace scenes
