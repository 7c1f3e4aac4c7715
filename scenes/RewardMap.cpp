/*
 * Puts a gold banner, a roulette button and a daily gift button on a canvas of their own over the
 * map. The gold label is handed to UserGold and the roulette's click to RouletteStatus, while the
 * gift's click goes straight to the popup host. Both clicks look the host up at that moment and do
 * nothing but play the push sound when a popup is already open.
 */
#include "scenes/RewardMap.h"

#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "frontend/PopupManager.h"
#include "frontend/PopupSetting.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "rewards/DailyBonusPopup.h"
#include "rewards/RouletteStatus.h"
#include "rewards/UserGold.h"
#include "scenes/FrontLook.h"
#include "scenes/RewardLook.h"

namespace scenes {
namespace {
using namespace engine;
using namespace engine::ui;
using namespace rewardlook;

constexpr int kMapRewardsCanvasOrder = 60;  // over the map, under the popups

// Shows the gift button only while today's gift is still to take.
class DailyGiftButton : public Behaviour {
public:
    // Waits until the player data is loaded before judging, so the button stays visible until
    // then. Hiding is one way: nothing here shows the button again.
    void Update() override {
        const PlayerData* player = PlayerData::GetInstance();
        if (player && player->IsLoaded() && DailyBonusPopup::IsTakenToday(*player)) gameObject()->SetActive(false);
    }
};

// Both anchors share one point, so the size stays fixed and pos counts from that point: {0.5, 1}
// with {0, -56} is 56 below the middle of the top edge.
void Anchor(RectTransform* rt, Vector2 anchor, Vector2 pos) {
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(pos);
}

}  // namespace

void AddMapRewards() {
    // The button labels below use these terms, so the table is loaded first.
    LoadRewardTerms();
    Canvas* canvas = CreateCanvas("MapRewardsCanvas", kMapRewardsCanvasOrder);
    Image* banner = Picture(canvas->transform(), "GoldBanner", "Reward_GoldBanner", {260, 72}, {});
    Anchor(banner->rectTransform(), {0.5f, 1}, {0, -56});
    Picture(banner->transform(), "Coin", "Reward_Coin", {62, 62}, {-96, 0});
    Text* gold = Label(banner->transform(), "Gold", "", 36, {170, 60}, {26, 0}, front::kCream);
    gold->gameObject()->AddComponent<Outline>()->effectColor = front::kWoodInk;
    gold->gameObject()->AddComponent<UserGold>()->UserGoldText = Ptr<Text>(gold);

    Button* roulette = CreateButton(canvas->transform(), "RouletteButton", {110, 110}, "", Color::white());
    roulette->gameObject()->GetComponent<Image>()->sprite = Sprites::Get("Roulette_Wheel");
    Anchor(RectOf(roulette), {0, 1}, {76, -168});
    Picture(roulette->transform(), "Pointer", "Roulette_Pointer", {30, 34}, {0, 50});
    Term(roulette->transform(), "Label", "Roulette_Button", 24, {150, 36}, {0, -66}, Color::white())
        ->gameObject()->AddComponent<Outline>()->effectColor = front::kNight;
    auto* status = roulette->gameObject()->AddComponent<RouletteStatus>();
    // The listener holds a checked pointer, so a click after the component is gone does nothing.
    Ptr<RouletteStatus> self(status);
    roulette->onClick.AddListener([self] {
        PopupSetting::PlaySound(&SoundManager::ButtonPush);
        PopupManager* host = PopupManager::Find();
        if (self && host && !host->TopPopup()) self->OnClickButton();
    });

    Button* gift = CreateButton(canvas->transform(), "DailyGiftButton", {100, 100}, "", Color::white());
    gift->gameObject()->GetComponent<Image>()->sprite = Sprites::Get("Chest_Closed");
    // 150 below the roulette button, which leaves room for the label hanging under the wheel.
    Anchor(RectOf(gift), {0, 1}, {76, -318});
    Term(gift->transform(), "Label", "Reward_GiftButton", 24, {150, 36}, {0, -62}, Color::white())
        ->gameObject()->AddComponent<Outline>()->effectColor = front::kNight;
    gift->gameObject()->AddComponent<DailyGiftButton>();
    gift->onClick.AddListener([] {
        PopupSetting::PlaySound(&SoundManager::ButtonPush);
        PopupManager* host = PopupManager::Find();
        const PlayerData* player = PlayerData::GetInstance();
        // Asks again whether the gift is taken, because the button hides itself in its next Update
        // and a click can come before that.
        if (host && !host->TopPopup() && player && !DailyBonusPopup::IsTakenToday(*player)) host->OnClickDailyBonus();
    });
}

}  // namespace scenes
