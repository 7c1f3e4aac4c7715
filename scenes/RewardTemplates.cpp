#include "scenes/RewardTemplates.h"

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "rewards/GetCoinPopup.h"
#include "rewards/UserGold.h"
#include "scenes/FrontLook.h"

namespace scenes {
namespace {
using namespace engine;
using namespace engine::ui;

// The coin-reward animation: coins burst from the middle of the screen and fly into the gold banner at
// the top; when they land every gold label rolls to the new balance.
constexpr int kBurstCoins = 5;
constexpr float kBannerY = 520;
constexpr float kFlight = 0.7f;   // burst and flight of the coins
constexpr float kShow = 1.7f;     // the banner stays while the labels roll (0.8 s) and a moment after
constexpr float kLeave = 0.3f;
const char* const kTriggers[] = {"Normal", "Twice", "PlayBuy", "PlayShop", "GameClear"};

// Where each coin of the burst pops out to before it flies to the banner.
Vector3 BurstPoint(int k, float spread) {
    const float x[] = {-150, -70, 0, 80, 160};
    const float y[] = {40, 120, -20, 110, 30};
    return {x[k] * spread, y[k] * spread, 0};
}

AnimatorState CoinState(const char* name, float spread) {
    AnimatorState s{.name = name, .length = kShow};
    s.tracks.push_back(Track::Active("Banner", {{0, true}}));
    s.tracks.push_back(Track::Scale("Banner", {{0, {0.6f, 0.6f, 1}}, {0.2f, {1.08f, 1.08f, 1}}, {0.3f, {1, 1, 1}},
                                               {kFlight, {1, 1, 1}}, {kFlight + 0.1f, {1.12f, 1.12f, 1}},
                                               {kFlight + 0.2f, {1, 1, 1}}}));
    for (int k = 0; k < kBurstCoins; ++k) {
        const std::string coin = "Coins/Coin" + std::to_string(k);
        const float landing = kFlight - 0.04f * float(kBurstCoins - 1 - k);
        s.tracks.push_back(Track::Active(coin, {{0, true}, {landing, false}}));
        s.tracks.push_back(Track::Position(coin, {{0, {0, -40, 0}}, {0.25f, BurstPoint(k, spread)}, {landing, {-110, kBannerY, 0}}}));
        s.tracks.push_back(Track::Scale(coin, {{0, {0.3f, 0.3f, 1}}, {0.25f, {1.1f, 1.1f, 1}}, {landing, {0.6f, 0.6f, 1}}}));
    }
    s.events.push_back({kFlight, "GoldRefrash"});
    return s;
}

void RegisterCoinController() {
    AnimatorController c{.name = "GetCoin"};
    c.states.push_back({.name = "Wait", .loop = true, .length = 1,
                        .tracks = {Track::Active("Banner", {{0, false}}), Track::Active("Coins", {{0, true}})}});
    for (const char* trigger : kTriggers) {
        c.parameters.push_back(Trigger(trigger));
        // Doubled and stage-clear rewards burst wider.
        const bool big = std::string(trigger) == "Twice" || std::string(trigger) == "GameClear";
        c.states.push_back(CoinState(trigger, big ? 1.5f : 1.0f));
        c.transitions.push_back({.from = "Wait", .to = trigger, .conditions = {If(trigger)}});
        c.transitions.push_back({.from = trigger, .to = "Leave", .hasExitTime = true});
    }
    c.states.push_back({.name = "Leave", .length = kLeave,
                        .tracks = {Track::Alpha("Banner", {{0, 1}, {kLeave, 0}}),
                                   Track::Alpha("Banner/Amount", {{0, 1}, {kLeave, 0}}),
                                   Track::Alpha("Banner/Coin", {{0, 1}, {kLeave, 0}})},
                        .hooks = {Hook<DailyBonusEvent>()}});
    c.states.push_back({.name = "Gone", .loop = true, .length = 1});
    c.transitions.push_back({.from = "Leave", .to = "Gone", .hasExitTime = true});
    AnimatorControllers::Register(std::move(c));
}

void BuildGetCoin(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    Image* banner = CreateImage(root.transform(), "Banner", {300, 84}, Color::white(), Sprites::Get("Reward_GoldBanner"));
    banner->rectTransform()->SetAnchoredPosition({0, kBannerY});
    Image* icon = CreateImage(banner->transform(), "Coin", {72, 72}, Color::white(), Sprites::Get("Reward_Coin"));
    icon->rectTransform()->SetAnchoredPosition({-110, 0});
    Text* amount = CreateText(banner->transform(), "Amount", "", 44, {200, 70}, front::kCream);
    amount->alignment = TextAnchor::MiddleCenter;
    amount->fontStyle = FontStyle::Bold;
    amount->gameObject()->AddComponent<Outline>()->effectColor = front::kWoodInk;
    amount->rectTransform()->SetAnchoredPosition({30, 0});
    auto* gold = amount->gameObject()->AddComponent<UserGold>();
    gold->UserGoldText = Ptr<Text>(amount);
    GameObject* coins = CreateUiObject("Coins", root.transform());
    for (int k = 0; k < kBurstCoins; ++k) {
        Image* coin = CreateImage(coins->transform(), "Coin" + std::to_string(k), {64, 64}, Color::white(),
                                  Sprites::Get("Reward_Coin"));
        coin->gameObject()->SetActive(false);
    }
    root.AddComponent<GetCoinPopup>()->Gold = Ptr<UserGold>(gold);
    root.AddComponent<Animator>()->SetController("GetCoin");
}

}  // namespace

void RegisterRewardTemplates() {
    if (Templates::Has("GetCoin")) return;
    RegisterCoinController();
    Templates::Register("GetCoin", BuildGetCoin);
}

}  // namespace scenes
