/*
 * Builds the coin reward, the weekly bonus and the daily gift as object trees in code, and
 * registers the animator controllers that drive them. Registration stores controllers and builder
 * functions under names; a builder creates the children, wires them to a popup component and
 * attaches an Animator by controller name. Tracks find their targets by path, so a child's name in
 * a builder and the path in its controller must change together. Clicks go from a button's
 * listener to a popup method, while timed events and hooks on the states carry the animation's
 * progress back to the components.
 */
#include "scenes/RewardTemplates.h"

#include <string>
#include <vector>

#include "frontend/AnimatorHooks.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/Localize.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "rewards/GetCoinPopup.h"
#include "rewards/CoinMoveController.h"
#include "rewards/DailyBonusPopup.h"
#include "rewards/UserGold.h"
#include "rewards/WeeklyBonusPop.h"
#include "rewards/WeeklyGetItem.h"
#include "scenes/FrontLook.h"
#include "scenes/RewardLook.h"
#include "scenes/RewardRoulette.h"
#include "scenes/RewardShop.h"
#include "scenes/RewardStarChest.h"

namespace scenes {
namespace {
using namespace engine;
using namespace engine::ui;
using namespace rewardlook;

// The coin-reward animation: coins burst from the middle of the screen and fly into the gold banner at
// the top; when they land every gold label rolls to the new balance.
constexpr int kBurstCoins = 5;
// Height of the banner and also the height the coins fly to, so both move together when this
// changes.
constexpr float kBannerY = 520;
constexpr float kFlight = 0.7f;   // burst and flight of the coins
// The roll starts at kFlight and so ends at 0.7 + 0.8 = 1.5 s, which leaves 0.2 s of rest before
// Leave; a value below 1.5 would cut into the roll.
constexpr float kShow = 1.7f;     // the banner stays while the labels roll (0.8 s) and a moment after
constexpr float kLeave = 0.3f;
// Each name serves as a parameter, as a state and as the condition leading to that state, so one
// more entry adds a whole branch to the controller.
const char* const kTriggers[] = {"Normal", "Twice", "PlayBuy", "PlayShop", "GameClear"};

// Where each coin of the burst pops out to before it flies to the banner.
Vector3 BurstPoint(int k, float spread) {
    // Both tables hold five points, one per coin. k must stay from 0 to 4, so raising kBurstCoins
    // also needs new entries here.
    const float x[] = {-150, -70, 0, 80, 160};
    const float y[] = {40, 120, -20, 110, 30};
    // With spread 1.5, coin 4 pops out to (240, 45) instead of (160, 30).
    return {x[k] * spread, y[k] * spread, 0};
}

// One reward state: the banner pops in, the coins burst and fly, and the banner bumps as they
// arrive. The state outlasts the movement so that the labels can finish rolling.
AnimatorState CoinState(const char* name, float spread) {
    AnimatorState s{.name = name, .length = kShow};
    s.tracks.push_back(Track::Active("Banner", {{0, true}}));
    // The equal keys at 0.3 s and kFlight hold the banner still between its entrance and its bump;
    // without the second one it would start growing towards 1.12 right after the entrance.
    s.tracks.push_back(Track::Scale("Banner", {{0, {0.6f, 0.6f, 1}}, {0.2f, {1.08f, 1.08f, 1}}, {0.3f, {1, 1, 1}},
                                               {kFlight, {1, 1, 1}}, {kFlight + 0.1f, {1.12f, 1.12f, 1}},
                                               {kFlight + 0.2f, {1, 1, 1}}}));
    for (int k = 0; k < kBurstCoins; ++k) {
        const std::string coin = "Coins/Coin" + std::to_string(k);
        // Coins land 0.04 s apart, coin 0 at 0.54 s and coin 4 at 0.70 s. The last landing equals
        // kFlight for whatever number of coins, so no coin is still in the air when the event
        // below fires.
        const float landing = kFlight - 0.04f * float(kBurstCoins - 1 - k);
        s.tracks.push_back(Track::Active(coin, {{0, true}, {landing, false}}));
        // The flight ends on the banner's own coin icon, which BuildGetCoin places at x -110
        // inside the banner. The landing time must stay above 0.25 s to keep the keys in order,
        // which limits this spacing to 12 coins.
        s.tracks.push_back(Track::Position(coin, {{0, {0, -40, 0}}, {0.25f, BurstPoint(k, spread)}, {landing, {-110, kBannerY, 0}}}));
        s.tracks.push_back(Track::Scale(coin, {{0, {0.3f, 0.3f, 1}}, {0.25f, {1.1f, 1.1f, 1}}, {landing, {0.6f, 0.6f, 1}}}));
    }
    // Timed to the last landing, so the balance does not change before the coins reach the banner.
    // The event is identified by this text, so the spelling has to stay as it is.
    s.events.push_back({kFlight, "GoldRefrash"});
    return s;
}

// Control runs from Wait through one trigger state to Leave and then Gone. Nothing leads back to
// Wait, so an instance plays one reward and the next one needs a new instance.
void RegisterCoinController() {
    AnimatorController c{.name = "GetCoin"};
    // Wait hides the banner, which BuildGetCoin leaves active, until a trigger arrives. The coins'
    // parent stays active here because the trigger states switch on only the single coins beneath
    // it.
    c.states.push_back({.name = "Wait", .loop = true, .length = 1,
                        .tracks = {Track::Active("Banner", {{0, false}}), Track::Active("Coins", {{0, true}})}});
    for (const char* trigger : kTriggers) {
        c.parameters.push_back(Trigger(trigger));
        // Doubled and stage-clear rewards burst wider.
        const bool big = std::string(trigger) == "Twice" || std::string(trigger) == "GameClear";
        c.states.push_back(CoinState(trigger, big ? 1.5f : 1.0f));
        c.transitions.push_back({.from = "Wait", .to = trigger, .conditions = {If(trigger)}});
        // There is no condition: the exit time alone ends the state once its 1.7 s have played.
        c.transitions.push_back({.from = trigger, .to = "Leave", .hasExitTime = true});
    }
    // The label and the icon fade on tracks of their own beside the banner's, over the same 0.3 s.
    // Every trigger state passes through here, so the DailyBonusEvent hook serves all five
    // rewards.
    c.states.push_back({.name = "Leave", .length = kLeave,
                        .tracks = {Track::Alpha("Banner", {{0, 1}, {kLeave, 0}}),
                                   Track::Alpha("Banner/Amount", {{0, 1}, {kLeave, 0}}),
                                   Track::Alpha("Banner/Coin", {{0, 1}, {kLeave, 0}})},
                        .hooks = {Hook<DailyBonusEvent>()}});
    c.states.push_back({.name = "Gone", .loop = true, .length = 1});
    c.transitions.push_back({.from = "Leave", .to = "Gone", .hasExitTime = true});
    AnimatorControllers::Register(std::move(c));
}

// The children are made before the Animator is attached, so paths such as Banner/Amount and
// Coins/Coin0 already exist when the controller is set.
void BuildGetCoin(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    // Anchors on the parent's opposite corners with a zero size delta stretch the root over the
    // whole parent.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    Image* banner = CreateImage(root.transform(), "Banner", {300, 84}, Color::white(), Sprites::Get("Reward_GoldBanner"));
    banner->rectTransform()->SetAnchoredPosition({0, kBannerY});
    Image* icon = CreateImage(banner->transform(), "Coin", {72, 72}, Color::white(), Sprites::Get("Reward_Coin"));
    // CoinState sends the coins to this same x, so the two values must be changed together.
    icon->rectTransform()->SetAnchoredPosition({-110, 0});
    Text* amount = CreateText(banner->transform(), "Amount", "", 44, {200, 70}, front::kCream);
    amount->alignment = TextAnchor::MiddleCenter;
    amount->fontStyle = FontStyle::Bold;
    amount->gameObject()->AddComponent<Outline>()->effectColor = front::kWoodInk;
    amount->rectTransform()->SetAnchoredPosition({30, 0});
    // UserGold gets the label it writes to, and the popup in turn gets UserGold through its Gold
    // field; the label itself starts empty.
    auto* gold = amount->gameObject()->AddComponent<UserGold>();
    gold->UserGoldText = Ptr<Text>(amount);
    GameObject* coins = CreateUiObject("Coins", root.transform());
    for (int k = 0; k < kBurstCoins; ++k) {
        Image* coin = CreateImage(coins->transform(), "Coin" + std::to_string(k), {64, 64}, Color::white(),
                                  Sprites::Get("Reward_Coin"));
        // Hidden until the Active track of a trigger state switches it on, so no coin shows during
        // Wait.
        coin->gameObject()->SetActive(false);
    }
    root.AddComponent<GetCoinPopup>()->Gold = Ptr<UserGold>(gold);
    root.AddComponent<Animator>()->SetController("GetCoin");
}

// ---- the weekly login bonus ----------------------------------------------------------------------

constexpr float kOpen = 0.45f;
// Used by the weekly popup, its flying icons and the last part of the daily gift's closing, so a
// change here retimes all three.
constexpr float kClose = 0.3f;
constexpr float kHighlight = 0.6f;
// The cycle: gold and one booster by turns, and on its last day a chest of three rewards.
const std::vector<RewardItem> kWeekDays = {{EUseItem::NONE, 100}, {EUseItem::HAMMER, 1}, {EUseItem::NONE, 200},
                                           {EUseItem::CROSS, 1},  {EUseItem::NONE, 300},  {EUseItem::BOMB, 1},
                                           {EUseItem::NONE, 500}};
// The card of the last day shows this list, while _DailyBonusCount takes that day's single entry
// from kWeekDays. The first reward here repeats that entry, 500 gold, and the two should be kept
// in step.
const std::vector<RewardItem> kLastDay = {{EUseItem::NONE, 500}, {EUseItem::COLOR, 1}, {EUseItem::HAMMER, 1}};
// Indexed by the number of an EUseItem, with gold, which is NONE, in front. A new kind of item
// needs its picture at the matching position.
const char* const kItemSprites[] = {"Reward_Coin", "Fx_Booster_HAMMER", "Fx_Booster_CROSS", "Fx_Booster_BOMB",
                                    "Fx_Booster_COLOR"};

void RegisterWeeklyControllers() {
    // The first key at normal size, shared by the two card animations that scale from it.
    const Vec3Key one{0, {1, 1, 1}};
    // GetDailyBonus fires at 0.45 s, when the panel has settled. Off is accepted in Open as well
    // as in Shown, so a request to close does not have to wait for the opening to end. Close then
    // starts from full size and a dim of 0.7, the values that Open ends on.
    AnimatorControllers::Register(
        {.name = "Popup_WeeklyBonus",
         .parameters = {Trigger("Off")},
         .states = {{.name = "Open", .length = kOpen,
                     .tracks = {Track::Alpha("Dim", {{0, 0}, {kOpen * 0.6f, 0.7f}}),
                                Track::Scale("Panel", {{0, {0.5f, 0.5f, 1}}, {kOpen * 0.7f, {1.05f, 1.05f, 1}}, {kOpen, {1, 1, 1}}})},
                     .events = {{kOpen, "GetDailyBonus"}}},
                    {.name = "Shown", .loop = true, .length = 1},
                    {.name = "Close", .length = kClose,
                     .tracks = {Track::Alpha("Dim", {{0, 0.7f}, {kClose, 0}}),
                                Track::Scale("Panel", {{0, {1, 1, 1}}, {kClose, {0.2f, 0.2f, 1}}})},
                     .hooks = {Hook<EventAnim>()}},
                    {.name = "Gone", .loop = true, .length = 1}},
         .transitions = {{.from = "Open", .to = "Shown", .hasExitTime = true},
                         {.from = "Shown", .to = "Close", .conditions = {If("Off")}},
                         {.from = "Open", .to = "Close", .conditions = {If("Off")}},
                         {.from = "Close", .to = "Gone", .hasExitTime = true}}});
    // A card leaves Idle by a single trigger. On shows the tick and fades the picture to 0.45; Off
    // hides the tick; DDay swells the card to 1.18 at 0.24 s, fires CheckAnimationEnd at 0.6 s and
    // passes into Today, which pulses with the tick shown. On, Off and Today have no way out, so a
    // later trigger cannot change the card's mark.
    AnimatorControllers::Register(
        {.name = "WeeklyCover",
         .parameters = {Trigger("On"), Trigger("Off"), Trigger("DDay")},
         .states = {{.name = "Idle", .loop = true, .length = 1},
                    {.name = "On", .loop = true, .length = 1,
                     .tracks = {Track::Active("Check", {{0, true}}), Track::Alpha("Icon", {{0, 0.45f}})}},
                    {.name = "Off", .loop = true, .length = 1, .tracks = {Track::Active("Check", {{0, false}})}},
                    {.name = "DDay", .length = kHighlight,
                     .tracks = {Track::Scale("", {one, {kHighlight * 0.4f, {1.18f, 1.18f, 1}}, {kHighlight, {1, 1, 1}}})},
                     .events = {{kHighlight, "CheckAnimationEnd"}}},
                    {.name = "Today", .loop = true, .length = 1.2f,
                     .tracks = {Track::Scale("", {one, {0.6f, {1.05f, 1.05f, 1}}, {1.2f, {1, 1, 1}}}),
                                Track::Active("Check", {{0, true}})}}},
         .transitions = {{.from = "Idle", .to = "On", .conditions = {If("On")}},
                         {.from = "Idle", .to = "Off", .conditions = {If("Off")}},
                         {.from = "Idle", .to = "DDay", .conditions = {If("DDay")}},
                         {.from = "DDay", .to = "Today", .hasExitTime = true}}});
    // Shown holds the icon still until Off. Close then enlarges it while picture and amount fade,
    // and EndAnim fires at 0.3 s, when both have become invisible.
    AnimatorControllers::Register(
        {.name = "WeeklyGetItem",
         .parameters = {Trigger("Off")},
         .states = {{.name = "Shown", .loop = true, .length = 1},
                    {.name = "Close", .length = kClose,
                     .tracks = {Track::Scale("", {{0, {1, 1, 1}}, {kClose, {1.4f, 1.4f, 1}}}),
                                Track::Alpha("Icon", {{0, 1}, {kClose, 0}}), Track::Alpha("Amount", {{0, 1}, {kClose, 0}})},
                     .events = {{kClose, "EndAnim"}}},
                    {.name = "Closed", .loop = true, .length = 1}},
         .transitions = {{.from = "Shown", .to = "Close", .conditions = {If("Off")}},
                         {.from = "Close", .to = "Closed", .hasExitTime = true}}});
}

Vector2 CoverPlace(int day) {
    // Days count from 0, so 6 is the last entry of kWeekDays; its wide card sits alone, centred
    // under two rows of three.
    if (day == 6) return {0, -250};
    // The division is done on whole numbers before the cast, which is what yields a row. Day 4 is
    // column 1 of row 1 and lands at (0, -10).
    return {-170 + 170 * float(day % 3), 200 - 210 * float(day / 3)};
}

// A flying icon: the picture and its amount under it.
WeeklyGetItem* BuildFlyingIcon(Transform* parent, const char* name, Vector2 at, WeeklyBonusPop* pop) {
    GameObject* g = CreateUiObject(name, parent);
    g->GetComponent<RectTransform>()->SetAnchoredPosition(at);
    auto* icon = g->AddComponent<WeeklyGetItem>();
    icon->_mImage = Ptr<Image>(CreateImage(g->transform(), "Icon", {200, 200}));
    Text* amount = Label(g->transform(), "Amount", "", 52, {240, 70}, {0, -120}, Color::white());
    amount->gameObject()->AddComponent<Outline>()->effectColor = front::kWoodInk;
    icon->_mText = Ptr<Text>(amount);
    icon->ParentPop = Ptr<WeeklyBonusPop>(pop);
    // Has to match the name under which BuildWeeklyCoin is registered.
    icon->_coinBase = "WeeklyCoin";
    g->AddComponent<Animator>()->SetController("WeeklyGetItem");
    // Built hidden, without a sprite and with an empty amount, so it must be filled in and
    // activated before it can show a reward.
    g->SetActive(false);
    return icon;
}

// Makes a button whose click calls the given method of the popup. Inside this namespace the
// function hides the ui class of the same name, hence the full engine::ui::Button below.
GameObject* Button(Transform* parent, const char* name, const char* term, Vector2 at, WeeklyBonusPop* pop,
                   void (WeeklyBonusPop::*press)()) {
    engine::ui::Button* b = CreateButton(parent, name, {280, 96}, "", Color::white(), 40);
    b->gameObject()->GetComponent<Image>()->sprite = Sprites::Get("Reward_Button");
    RectOf(b)->SetAnchoredPosition(at);
    // Relies on CreateButton putting the caption first among the button's children.
    Text* label = b->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    label->color = Color::white();
    label->fontStyle = FontStyle::Bold;
    label->gameObject()->AddComponent<Localize>()->SetTerm(term);
    // The listener keeps a Ptr and tests it on each click, so a click that arrives after the popup
    // is gone does nothing. OnButtonClick runs before the button's own action.
    Ptr<WeeklyBonusPop> self(pop);
    b->onClick.AddListener([self, press] {
        if (!self) return;
        self->OnButtonClick();
        (self.get()->*press)();
    });
    return b->gameObject();
}

void BuildWeeklyBonus(GameObject& root) {
    // Comes before the first Term call, so the reward texts are loaded when the labels ask for
    // them.
    LoadRewardTerms();
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    // Added ahead of the children because the cards, the flying icons and the buttons all take a
    // pointer to it.
    auto* pop = root.AddComponent<WeeklyBonusPop>();
    // As a raycast target the dimmer takes the pointer hits outside the panel and keeps them from
    // what lies behind the popup.
    CreateStretchedImage(root.transform(), "Dim", Color(0, 0, 0, 0.7f))->raycastTarget = true;
    Image* panel = CreateImage(root.transform(), "Panel", {640, 900}, Color::white(), Sprites::Get("Reward_Panel"));
    Transform* p = panel->transform();
    Text* title = Term(p, "Heading", "Reward_WeeklyTitle", 52, {540, 90}, {0, 378}, Color::white());
    title->gameObject()->AddComponent<Outline>()->effectColor = front::kNight;
    for (const RewardItem& item : kWeekDays) pop->_DailyBonusCount.push_back(item);
    for (const char* name : kItemSprites) pop->_RewardItemSpriteList.push_back(Sprites::Get(name));
    for (int day = 0; day < int(kWeekDays.size()); ++day) {
        const bool last = day + 1 == int(kWeekDays.size());
        Image* card = CreateImage(p, "Day" + std::to_string(day), last ? Vector2{470, 180} : Vector2{150, 180}, Color::white(),
                                  Sprites::Get("Reward_DayCard"));
        card->rectTransform()->SetAnchoredPosition(CoverPlace(day));
        Transform* c = card->transform();
        Label(c, "DayNumber", std::to_string(day + 1), 26, {50, 34}, {30, 62}, Color::white())->alignment =
            TextAnchor::MiddleLeft;
        Term(c, "DayWord", "Reward_Day", 22, {90, 30}, {-22, 62}, Color::white())->alignment = TextAnchor::MiddleRight;
        // The conditional yields a temporary vector on both branches, for the last day a copy of
        // kLastDay, and binding it to a const reference keeps it alive through the loop below.
        const std::vector<RewardItem>& shown = last ? kLastDay : std::vector<RewardItem>{kWeekDays[day]};
        for (size_t k = 0; k < shown.size(); ++k) {
            // Centres the row on the card: three rewards land at -140, 0 and 140, a single one at
            // 0.
            const float x = (float(k) - float(shown.size() - 1) / 2) * 140;
            // The first picture keeps the plain name Icon, which is the path the On state fades;
            // further ones become Icon1 and Icon2.
            Image* icon = CreateImage(c, k == 0 ? "Icon" : "Icon" + std::to_string(k), {84, 84}, Color::white(),
                                      Sprites::Get(kItemSprites[int(shown[k].useItem)]));
            icon->rectTransform()->SetAnchoredPosition({x, 2});
            // Gold shows the bare number, such as 100, while boosters get a prefix, such as x1.
            Label(c, "Amount", (shown[k].useItem == EUseItem::NONE ? "" : "x") + std::to_string(shown[k].intValue), 28,
                  {130, 36}, {x, -62}, front::kWoodInk);
        }
        Image* tick = CreateImage(c, "Check", {56, 56}, Color::white(), Sprites::Get("Reward_Check"));
        tick->rectTransform()->SetAnchoredPosition({last ? 200.f : 48.f, -50});
        tick->gameObject()->SetActive(false);
        card->gameObject()->AddComponent<WeeklyBonusChecker>()->weeklyBonusPop = Ptr<WeeklyBonusPop>(pop);
        auto* animator = card->gameObject()->AddComponent<Animator>();
        animator->SetController("WeeklyCover");
        // Both lists grow once per day in the order of _DailyBonusCount, so one day index fits all
        // three.
        pop->DailyBonusItem_Cover.emplace_back(animator);
        pop->_DailyTransform.emplace_back(card->rectTransform());
    }
    pop->getItem = Ptr<WeeklyGetItem>(BuildFlyingIcon(root.transform(), "GetItem", {0, 40}, pop));
    // The three LastDay lists grow together, so index k means the same reward in each. Subtracting
    // 1 centres the row only for exactly three rewards.
    for (size_t k = 0; k < kLastDay.size(); ++k) {
        const float x = (float(k) - 1) * 200;
        pop->LastDayRewardItem.push_back(kLastDay[k]);
        pop->LastGetItem.emplace_back(BuildFlyingIcon(root.transform(), ("LastItem" + std::to_string(k)).c_str(), {x, 40}, pop));
        // An empty object that marks the place of reward k on the last card, with the same steps
        // of 140 and the card's height of -250.
        GameObject* from = CreateUiObject("LastFrom" + std::to_string(k), root.transform());
        from->GetComponent<RectTransform>()->SetAnchoredPosition({(float(k) - 1) * 140, CoverPlace(6).y});
        pop->LastDayRewardTransform.emplace_back(from->GetComponent<RectTransform>());
    }
    pop->ConfirmButton = Ptr<GameObject>(Button(p, "Confirm", "Reward_Take", {-150, -390}, pop, &WeeklyBonusPop::GetCoinButton));
    pop->AdsButton = Ptr<GameObject>(Button(p, "Ads", "Reward_Double", {150, -390}, pop, &WeeklyBonusPop::OnClickAdsButton));
    root.AddComponent<Animator>()->SetController("Popup_WeeklyBonus");
}

// One coin of a flying icon's burst.
void BuildWeeklyCoin(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetSizeDelta({48, 48});
    // The picture sits on the root itself. There is no Animator here, so CoinMoveController is the
    // only behaviour on the coin.
    root.AddComponent<Image>()->sprite = Sprites::Get("Reward_Coin");
    root.AddComponent<CoinMoveController>();
}

// ---- the daily gift ----------------------------------------------------------------------------------

constexpr float kGiftClose = 1.2f;  // the coins fly first, then the popup goes

// The popup and its coins have separate controllers, because the coins are animated by an Animator
// on their own parent object.
void RegisterGiftControllers() {
    // Close holds the panel and the dim unchanged for 1.2 - 0.3 = 0.9 s, exactly the length of a
    // coin burst, and only then shrinks and fades. If both are triggered together, the coins are
    // gone before the panel moves.
    AnimatorControllers::Register(
        {.name = "Popup_DailyBonus",
         .parameters = {Trigger("Off")},
         .states = {{.name = "Open", .length = kOpen,
                     .tracks = {Track::Scale("Panel", {{0, {0.5f, 0.5f, 1}}, {kOpen * 0.7f, {1.05f, 1.05f, 1}}, {kOpen, {1, 1, 1}}})}},
                    {.name = "Shown", .loop = true, .length = 1},
                    {.name = "Close", .length = kGiftClose,
                     .tracks = {Track::Alpha("Dim", {{0, 0.7f}, {kGiftClose - kClose, 0.7f}, {kGiftClose, 0}}),
                                Track::Scale("Panel", {{0, {1, 1, 1}}, {kGiftClose - kClose, {1, 1, 1}}, {kGiftClose, {0.2f, 0.2f, 1}}})},
                     .hooks = {Hook<EventAnim>()}},
                    {.name = "Gone", .loop = true, .length = 1}},
         .transitions = {{.from = "Open", .to = "Shown", .hasExitTime = true},
                         {.from = "Open", .to = "Close", .conditions = {If("Off")}},
                         {.from = "Shown", .to = "Close", .conditions = {If("Off")}},
                         {.from = "Close", .to = "Gone", .hasExitTime = true}}});
    auto burst = [](const char* name, float spread) {
        AnimatorState s{.name = name, .length = 0.9f};
        for (int k = 0; k < kBurstCoins; ++k) {
            // No Coins/ prefix, unlike in CoinState: this Animator sits on the Coins object, so
            // paths start below it.
            const std::string coin = "Coin" + std::to_string(k);
            s.tracks.push_back(Track::Active(coin, {{0, true}, {0.85f, false}}));
            // All coins arrive together at 0.85 s, the moment their Active tracks hide them.
            s.tracks.push_back(Track::Position(coin, {{0, {0, 0, 0}}, {0.3f, BurstPoint(k, spread)}, {0.85f, {0, 420, 0}}}));
        }
        return s;
    };
    // Wait leads to one burst and then to Done, which has no exit, so each popup instance can play
    // a single burst.
    AnimatorControllers::Register({.name = "DailyGiftCoins",
                                   .parameters = {Trigger("Normal"), Trigger("Twice")},
                                   .states = {{.name = "Wait", .loop = true, .length = 1}, burst("Normal", 1), burst("Twice", 1.6f),
                                              {.name = "Done", .loop = true, .length = 1}},
                                   .transitions = {{.from = "Wait", .to = "Normal", .conditions = {If("Normal")}},
                                                   {.from = "Wait", .to = "Twice", .conditions = {If("Twice")}},
                                                   {.from = "Normal", .to = "Done", .hasExitTime = true},
                                                   {.from = "Twice", .to = "Done", .hasExitTime = true}}});
}

// Differs from the weekly helper in taking finished text instead of a term, as these captions are
// amounts, and in returning nothing, as the popup keeps no reference to its buttons.
void GiftButton(Transform* parent, const char* name, const char* text, Vector2 at, DailyBonusPopup* pop,
                void (DailyBonusPopup::*press)()) {
    engine::ui::Button* b = CreateButton(parent, name, {280, 96}, text, Color::white(), 40);
    b->gameObject()->GetComponent<Image>()->sprite = Sprites::Get("Reward_Button");
    RectOf(b)->SetAnchoredPosition(at);
    Text* label = b->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    label->color = Color::white();
    label->fontStyle = FontStyle::Bold;
    Ptr<DailyBonusPopup> self(pop);
    b->onClick.AddListener([self, press] {
        if (!self) return;
        self->OnButtonClick();
        (self.get()->*press)();
    });
}

void BuildDailyGift(GameObject& root) {
    LoadRewardTerms();
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto* pop = root.AddComponent<DailyBonusPopup>();
    CreateStretchedImage(root.transform(), "Dim", Color(0, 0, 0, 0.7f))->raycastTarget = true;
    Image* panel = CreateImage(root.transform(), "Panel", {560, 620}, Color::white(), Sprites::Get("Reward_Panel"));
    Transform* p = panel->transform();
    Term(p, "Heading", "Reward_GiftTitle", 48, {480, 80}, {0, 255}, Color::white())
        ->gameObject()->AddComponent<Outline>()->effectColor = front::kNight;
    Image* coin = CreateImage(p, "Coin", {150, 150}, Color::white(), Sprites::Get("Reward_Coin"));
    coin->rectTransform()->SetAnchoredPosition({0, 60});
    // Label and captions are made from the popup's own constants, so a changed gift amount shows
    // up here without further edits.
    Label(p, "Amount", std::to_string(DailyBonusPopup::kGift), 56, {300, 70}, {0, -60}, front::kWoodInk);
    GiftButton(p, "Take", std::to_string(DailyBonusPopup::kGift).c_str(), {-135, -210}, pop, &DailyBonusPopup::OnClickDailyBonus);
    GiftButton(p, "Twice", ("x2  " + std::to_string(DailyBonusPopup::kDoubleGift)).c_str(), {135, -210}, pop,
               &DailyBonusPopup::OnCilckRewardDailyBonus);
    GameObject* coins = CreateUiObject("Coins", root.transform());
    for (int k = 0; k < kBurstCoins; ++k)
        CreateImage(coins->transform(), "Coin" + std::to_string(k), {64, 64}, Color::white(), Sprites::Get("Reward_Coin"))
            ->gameObject()->SetActive(false);
    auto* coinAnimator = coins->AddComponent<Animator>();
    coinAnimator->SetController("DailyGiftCoins");
    // The popup is handed the coins' Animator because it is a different one from the Animator on
    // its root, which plays the opening and closing.
    pop->CoinAnimator = Ptr<Animator>(coinAnimator);
    root.AddComponent<Animator>()->SetController("Popup_DailyBonus");
}

}  // namespace

void RegisterRewardTemplates() {
    // GetCoin stands for the whole set: once it is registered, a repeated call returns before
    // registering anything twice.
    if (Templates::Has("GetCoin")) return;
    // Controllers go in ahead of the templates, so each name passed to SetController is known
    // before a builder can run.
    RegisterCoinController();
    RegisterWeeklyControllers();
    RegisterGiftControllers();
    Templates::Register("Popup_DailyBonus", BuildDailyGift);
    Templates::Register("GetCoin", BuildGetCoin);
    Templates::Register("Popup_WeeklyBonus", BuildWeeklyBonus);
    Templates::Register("WeeklyCoin", BuildWeeklyCoin);
    RegisterShopTemplates();
    RegisterRouletteTemplates();
    RegisterStarChestTemplates();
}

}  // namespace scenes
