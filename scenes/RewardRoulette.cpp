/*
 * Builds the roulette popup in code and registers it, together with its animators, under the name
 * Popup_Roulette. BuildRoulette puts a RoulettePopup on the root and fills its fields with the
 * parts it creates: the wheel, the slot views, the buttons that take turns in one place, the
 * won-item display and the coin burst. Taps travel through listeners to the popup's own methods.
 * The controllers and the objects they move are tied by name, so a child's name and its track path
 * have to change together.
 */
#include "scenes/RewardRoulette.h"

#include <cmath>
#include <string>

#include "core/SoundManager.h"
#include "frontend/AnimatorHooks.h"
#include "frontend/PopupManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "rewards/RoulettePopup.h"
#include "rewards/RouletteStatus.h"
#include "scenes/FrontLook.h"
#include "scenes/RewardLook.h"

namespace scenes {
namespace {
using namespace engine;
using namespace engine::ui;
using namespace rewardlook;

constexpr float kOpen = 0.35f, kClose = 0.25f;
constexpr float kWonIn = 0.45f, kWonOut = 0.3f;
constexpr float kSpinTime = 4.2f;
constexpr float kSpinStartSpeed = 620;  // degrees a second as the wheel sets off
constexpr float kItemRadius = 172;
// Slot weights in slot order (hammer, 100 gold, colour, 150 gold, bomb, 50 gold, cross, 200 gold): gold
// comes up most, the colour booster least.
const std::vector<float> kWeights = {10, 22, 5, 16, 8, 24, 8, 7};
// Read by the same index as kWeights, so the two lists need the same length and order. The amounts
// come from RoulettePopup::RewardOf instead, which has to agree with these pictures slot by slot.
const char* const kSlotSprites[] = {"Fx_Booster_HAMMER", "Reward_Coin", "Fx_Booster_COLOR", "Reward_Coin",
                                    "Fx_Booster_BOMB",   "Reward_Coin", "Fx_Booster_CROSS", "Reward_Coin"};

// The won item pops in, glows in a loop and waits for the Off trigger. Off is accepted in Show as
// well as in Shown, so a reward taken during the first 0.45 seconds still reaches Hide. The scale
// overshoots: 0.2 at the start, 1.15 at 0.315 seconds (0.7 of kWonIn), then 1.
void RegisterRouletteControllers() {
    AnimatorControllers::Register(PopupController("Popup_Roulette", kOpen, kClose));
    AnimatorControllers::Register(
        {.name = "RouletteWonItem",
         .parameters = {Trigger("Off")},
         .states = {{.name = "Show", .length = kWonIn,
                     .tracks = {Track::Scale("", {{0, {0.2f, 0.2f, 1}}, {kWonIn * 0.7f, {1.15f, 1.15f, 1}}, {kWonIn, {1, 1, 1}}}),
                                Track::Alpha("Glow", {{0, 0}, {kWonIn, 1}})},
                     .events = {{kWonIn, "AnimationControlEnd"}}},
                    {.name = "Shown", .loop = true, .length = 2,
                     .tracks = {Track::Scale("Glow", {{0, {1, 1, 1}}, {1, {1.08f, 1.08f, 1}}, {2, {1, 1, 1}}})}},
                    {.name = "Hide", .length = kWonOut,
                     .tracks = {Track::Scale("", {{0, {1, 1, 1}}, {kWonOut, {0.3f, 0.3f, 1}}}),
                                Track::Alpha("Glow", {{0, 1}, {kWonOut, 0}})},
                     .events = {{kWonOut, "AnimationControlActive"}}},
                    {.name = "Hidden", .loop = true, .length = 1}},
         .transitions = {{.from = "Show", .to = "Shown", .hasExitTime = true},
                         {.from = "Show", .to = "Hide", .conditions = {If("Off")}},
                         {.from = "Shown", .to = "Hide", .conditions = {If("Off")}},
                         {.from = "Hide", .to = "Hidden", .hasExitTime = true}}});
    // Coins fly up out of the wheel towards the gold banner, then the effect hides itself.
    AnimatorState burst{.name = "Burst", .length = 0.8f};
    for (int k = 0; k < 5; ++k) {
        const std::string coin = "Coin" + std::to_string(k);
        // Spreads the coins evenly about the centre: -160, -80, 0, 80 and 160. Odd coins rise to
        // 120 instead of 90 in the first quarter second, and then all five close in on one point
        // 700 above the start.
        const float x = -160.f + 80.f * float(k);
        burst.tracks.push_back(Track::Position(coin, {{0, {0, 0, 0}}, {0.25f, {x, 90.f + 30.f * float(k % 2), 0}}, {0.8f, {0, 700, 0}}}));
        burst.tracks.push_back(Track::Scale(coin, {{0, {0.4f, 0.4f, 1}}, {0.25f, {1, 1, 1}}, {0.8f, {0.6f, 0.6f, 1}}}));
    }
    burst.tracks.push_back(Track::Active("", {{0, true}, {0.8f, false}}));
    AnimatorControllers::Register({.name = "RouletteSparkle", .states = {burst, {.name = "Done", .loop = true, .length = 1}},
                                   .transitions = {{.from = "Burst", .to = "Done", .hasExitTime = true}}});
}

// Makes one of the popup's labelled buttons and ties it to a RoulettePopup method. The label is
// taken as the button's first child. A tap calls OnButtonClick before the method given in press,
// and does nothing if the popup is gone.
GameObject* PopupButton(Transform* parent, const char* name, const char* sprite, const char* term, Vector2 at,
                        RoulettePopup* pop, void (RoulettePopup::*press)()) {
    Button* b = CreateButton(parent, name, {300, 96}, "", Color::white(), 36);
    b->gameObject()->GetComponent<Image>()->sprite = Sprites::Get(sprite);
    RectOf(b)->SetAnchoredPosition(at);
    Text* label = b->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    label->color = Color::white();
    label->fontStyle = FontStyle::Bold;
    label->gameObject()->AddComponent<Outline>()->effectColor = Color(0, 0, 0, 0.35f);
    label->gameObject()->AddComponent<Localize>()->SetTerm(term);
    Ptr<RoulettePopup> self(pop);
    b->onClick.AddListener([self, press] {
        if (!self) return;
        self->OnButtonClick();
        (self.get()->*press)();
    });
    return b->gameObject();
}

// Slot s (from 1) sits where a turn of the wheel by deg * s + deg / 2 brings it under the pointer.
void BuildSlots(Transform* wheel, RoulettePopup* pop) {
    // One slot's share of the turn, worked out from the number of weights, so the layout follows
    // kWeights. At 45 degrees a slot, slot 1 is centred at 67.5 and slot 8 at 382.5, which is 22.5
    // past the top.
    const float deg = RoulettePopup::SlotAngle(kWeights.size());
    for (int s = 1; s <= int(kWeights.size()); ++s) {
        const float clockwise = deg * float(s) + deg / 2;
        const float a = clockwise * 3.14159265f / 180.f;
        GameObject* slot = CreateUiObject("Slot" + std::to_string(s), wheel);
        auto* rt = slot->GetComponent<RectTransform>();
        // The angle runs clockwise from the top, so sine gives x and cosine gives y, the reverse
        // of the usual pair. At 67.5 degrees that is about (159, 66).
        rt->SetAnchoredPosition({kItemRadius * std::sin(a), kItemRadius * std::cos(a)});
        // Turns the slot by the same angle so that its top faces the rim; the icon then lies on
        // the outer side and the amount nearer the hub.
        slot->transform()->SetLocalRotation(-clockwise);
        const RewardItem reward = RoulettePopup::RewardOf(s);
        const bool gold = reward.useItem == EUseItem::NONE;
        Image* icon = Picture(slot->transform(), "Icon", kSlotSprites[s - 1], gold ? Vector2{70, 70} : Vector2{86, 86}, {0, 18});
        Text* amount = Label(slot->transform(), "Amount", std::to_string(reward.intValue), 30, {120, 40}, {0, -40},
                             Color::white());
        amount->gameObject()->AddComponent<Outline>()->effectColor = front::kWoodInk;
        auto* view = slot->AddComponent<RouletteItemStatus>();
        view->mImage = Ptr<Image>(icon);
        view->mText = Ptr<Text>(amount);
        // Views are added in slot order, so slot s is at index s - 1.
        pop->RouletteItems_Info.emplace_back(view);
    }
}

void BuildRoulette(GameObject& root) {
    auto* pop = root.AddComponent<RoulettePopup>();
    pop->_listener = Ptr<AnimationListener>(root.AddComponent<AnimationListener>());
    Transform* p = PopupFrame(root, "Reward_Panel", {640, 980}, {0, 0}, "Roulette_Title", 414, front::kNight);

    Image* wheel = Picture(p, "Wheel", "Roulette_Wheel", {540, 540}, {0, 50});
    // Slots are children of the wheel and turn with it. The hub and the pointer below hang on the
    // panel, so they stay still.
    BuildSlots(wheel->transform(), pop);
    pop->RouletteBase = Ptr<GameObject>(wheel->gameObject());
    pop->ItemList = kWeights;
    // Degrees turned against seconds: the curve leaves 0 at kSpinStartSpeed and arrives flat at
    // 1080, three full turns, after 4.2 seconds. The average is about 257 degrees a second, so the
    // wheel slows down on the way.
    pop->SpinSpeedController = AnimationCurve{Keyframe{0, 0, 0, kSpinStartSpeed}, Keyframe{kSpinTime, 1080, 0, 0}};
    Picture(p, "Hub", "Roulette_Hub", {120, 120}, {0, 50});
    Picture(p, "Pointer", "Roulette_Pointer", {80, 100}, {0, 318});

    pop->SpinButton = Ptr<GameObject>(PopupButton(p, "Spin", "Reward_Button", "Roulette_Spin", {0, -330}, pop,
                                                  &RoulettePopup::OnClickButtonSpin));
    GameObject* more = PopupButton(p, "MoreAds", "Reward_ButtonBlue", "Roulette_OneMore", {0, -330}, pop,
                                   &RoulettePopup::OnClickAdsOneMore);
    Picture(more->transform(), "Icon", "Shop_Video", {64, 64}, {-108, 4});
    // The label is still child 0 because the icon was added after it; it moves right to make room
    // for the icon.
    more->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({30, 0});
    pop->MoreAdsButton = Ptr<GameObject>(more);
    Image* offline = Picture(p, "MoreNoAds", "Reward_ButtonGray", {300, 96}, {0, -330});
    Term(offline->transform(), "Text", "Roulette_Offline", 30, {280, 80}, {0, 4}, Color::white());
    pop->MoreNoAdsButton = Ptr<GameObject>(offline->gameObject());
    pop->GetItemButton = Ptr<GameObject>(PopupButton(p, "GetItem", "Reward_Button", "Reward_Take", {0, -330}, pop,
                                                     &RoulettePopup::OnClickGetItem));
    Button* close = CreateButton(p, "Close", {80, 80}, "", Color::white());
    close->gameObject()->GetComponent<Image>()->sprite = Sprites::Get("Reward_Close");
    RectOf(close)->SetAnchoredPosition({276, 420});
    Ptr<RoulettePopup> self(pop);
    close->onClick.AddListener([self] {
        if (self) self->OffPopupSetting();
    });
    pop->X_Button = Ptr<GameObject>(close->gameObject());
    // These three share the place of the spin button, so they start hidden and spin alone is on
    // offer.
    for (GameObject* g : {more, offline->gameObject(), pop->GetItemButton.get()}) g->SetActive(false);

    GameObject* won = CreateUiObject("WonItem", p);
    won->GetComponent<RectTransform>()->SetAnchoredPosition({0, 50});
    Picture(won->transform(), "Glow", "Roulette_Glow", {320, 320}, {0, 0});
    auto* display = won->AddComponent<AnimationGetItem>();
    display->mImage = Ptr<Image>(Picture(won->transform(), "Icon", "Reward_Coin", {120, 120}, {0, 20}));
    Text* amount = Label(won->transform(), "Amount", "", 56, {260, 70}, {0, -80}, Color::white());
    amount->gameObject()->AddComponent<Outline>()->effectColor = front::kWoodInk;
    display->mText = Ptr<Text>(amount);
    display->ParentObject = Ptr<GameObject>(&root);
    won->AddComponent<Animator>()->SetController("RouletteWonItem");
    won->SetActive(false);
    pop->animationGetItem = Ptr<AnimationGetItem>(display);

    GameObject* sparkle = CreateUiObject("GetItemParticle", p);
    sparkle->GetComponent<RectTransform>()->SetAnchoredPosition({0, 50});
    for (int k = 0; k < 5; ++k) Picture(sparkle->transform(), ("Coin" + std::to_string(k)).c_str(), "Reward_Coin", {60, 60}, {0, 0});
    sparkle->AddComponent<Animator>()->SetController("RouletteSparkle");
    sparkle->SetActive(false);
    pop->getItemParticle = Ptr<GameObject>(sparkle);
    root.AddComponent<Animator>()->SetController("Popup_Roulette");
}

}  // namespace

void RegisterRouletteTemplates() {
    // The template stands for the controllers as well, since one call registers them all; later
    // calls return here and register nothing twice.
    if (Templates::Has("Popup_Roulette")) return;
    RegisterRouletteControllers();
    Templates::Register("Popup_Roulette", BuildRoulette);
}

}  // namespace scenes
