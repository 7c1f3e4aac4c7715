/*
 * Builds the coin shop, the watch-an-advert button and the notice shown while a video gets ready.
 * Both shop templates run BuildShop and differ in the two values that reach the advert button;
 * BuildShop lays out the frame, hands the parts the popup needs to ShopPopup fields and adds one
 * card for each pack. Taps on the shop's own buttons go through FaceButton's listener to
 * ShopPopup, while the advert button answers to its own RewardAdsButton component and so can be
 * placed in other popups too.
 */
#include "scenes/RewardShop.h"

#include <string>

#include "frontend/AnimatorHooks.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "rewards/RewardAdsButton.h"
#include "rewards/ShopPopup.h"
#include "rewards/UserGold.h"
#include "scenes/FrontLook.h"
#include "scenes/RewardLook.h"

namespace scenes {
namespace {
using namespace engine;
using namespace engine::ui;
using namespace rewardlook;

constexpr float kOpen = 0.35f;
constexpr float kClose = 0.25f;
constexpr int kPacks = 6;

void RegisterShopController() {
    AnimatorControllers::Register(PopupController("Popup_Shop", kOpen, kClose));
}

// A button with a picture face and a label; press runs after the popup's click sound.
Button* FaceButton(Transform* parent, const char* name, const char* sprite, Vector2 size, Vector2 at, ShopPopup* pop,
                   void (ShopPopup::*press)()) {
    Button* b = CreateButton(parent, name, size, "", Color::white(), 34);
    b->gameObject()->GetComponent<Image>()->sprite = Sprites::Get(sprite);
    RectOf(b)->SetAnchoredPosition(at);
    Text* label = b->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    label->color = Color::white();
    label->fontStyle = FontStyle::Bold;
    label->gameObject()->AddComponent<Outline>()->effectColor = Color(0, 0, 0, 0.35f);
    // Without a popup and a method no listener is added; BuildRewardAdsButton uses this and adds
    // its own. Otherwise the Ptr is tested on each tap, and a popup that is gone is left alone.
    if (pop && press) {
        Ptr<ShopPopup> self(pop);
        b->onClick.AddListener([self, press] {
            if (!self) return;
            self->OnButtonClick();
            (self.get()->*press)();
        });
    }
    return b;
}

// Counts on the label being the button's first child, which holds as long as pictures are added
// after it.
Text* ButtonLabel(Button* b) { return b->transform()->GetChild(0)->gameObject()->GetComponent<Text>(); }

void BuildPack(Transform* panel, ShopPopup* pop, int k) {
    using Press = void (ShopPopup::*)();
    // Pack k buys through the method at index k, so the order here has to match the cards, and the
    // table needs kPacks entries.
    static constexpr Press kPress[kPacks] = {&ShopPopup::Purchurs_0, &ShopPopup::Purchurs_1, &ShopPopup::Purchurs_2,
                                             &ShopPopup::Purchurs_3, &ShopPopup::Purchurs_4, &ShopPopup::Purchurs_5};
    // Two columns, filled row by row; k / 2 is a whole-number division and gives the row. Pack 0
    // is at (-157, 208), pack 3 at (157, -44) and pack 5 at (157, -296). With cards of 300 by 236
    // this leaves gaps of 14 and 16.
    const Vector2 at{k % 2 == 0 ? -157.f : 157.f, 208.f - 252.f * float(k / 2)};
    Image* card = Picture(panel, ("Pack" + std::to_string(k)).c_str(), "Shop_Card", {300, 236}, at);
    Transform* c = card->transform();
    Picture(c, "Coins", ("Shop_Pack" + std::to_string(k)).c_str(), {104, 112}, {0, 36});
    Picture(c, "Coin", "Reward_Coin", {40, 40}, {-96, -28});
    Text* amount = Label(c, "Amount", "", 40, {220, 52}, {18, -28}, front::kWoodInk);
    pop->TotalGoldValue.emplace_back(amount);
    // The last pack has no ribbon, so BonusGoldValue gets five entries and TotalGoldValue six;
    // index k means the same pack in both, but 5 is out of range for the bonus list.
    if (k < 5) {
        Image* ribbon = Picture(c, "Ribbon", "Shop_Ribbon", {220, 44}, {0, 104});
        Text* bonus = Label(ribbon->transform(), "Bonus", "", 22, {200, 40}, {0, 2}, Color::white());
        bonus->gameObject()->AddComponent<Outline>()->effectColor = Color::Hex(0x7A1230);
        pop->BonusGoldValue.emplace_back(bonus);
    }
    Button* buy = FaceButton(c, "Buy", "Reward_Button", {200, 66}, {0, -82}, pop, kPress[k]);
    ButtonLabel(buy)->fontSize = 32;
    ButtonLabel(buy)->gameObject()->AddComponent<Localize>()->SetTerm("Shop_Buy");
}

void BuildShop(GameObject& root, ERewardType videoType, int videoAnim) {
    auto* pop = root.AddComponent<ShopPopup>();
    Transform* p = PopupFrame(root, "Shop_Panel", {680, 1140}, {0, -10}, "Shop_Title", 494, front::kWoodInk);
    FaceButton(p, "Close", "Reward_Close", {80, 80}, {292, 500}, pop, &ShopPopup::OffPopupSetting);

    Image* banner = Picture(p, "GoldBanner", "Reward_GoldBanner", {300, 84}, {0, 392});
    Picture(banner->transform(), "Coin", "Reward_Coin", {72, 72}, {-110, 0});
    Text* goldText = Label(banner->transform(), "Gold", "", 40, {200, 70}, {30, 0}, front::kCream);
    goldText->gameObject()->AddComponent<Outline>()->effectColor = front::kWoodInk;
    auto* gold = goldText->gameObject()->AddComponent<UserGold>();
    gold->UserGoldText = Ptr<Text>(goldText);
    pop->Gold = Ptr<UserGold>(gold);

    for (int k = 0; k < kPacks; ++k) BuildPack(p, pop, k);

    Button* adsFree = FaceButton(p, "AdsFree", "Reward_ButtonBlue", {300, 96}, {-157, -482}, pop, &ShopPopup::Purchurs_Ads);
    Picture(adsFree->transform(), "Icon", "Shop_AdsFree", {70, 70}, {-104, 2});
    ButtonLabel(adsFree)->rectTransform()->SetAnchoredPosition({34, 2});
    ButtonLabel(adsFree)->fontSize = 30;
    ButtonLabel(adsFree)->gameObject()->AddComponent<Localize>()->SetTerm("Shop_AdsFree");
    pop->adsFreeNormalButton = Ptr<GameObject>(adsFree->gameObject());
    // Lies exactly on the buy button, as a plain picture without a listener. It starts hidden, and
    // the popup gets both objects so that it can show one or the other.
    Image* owned = Picture(p, "AdsFreeOwned", "Reward_ButtonGray", {300, 96}, {-157, -482});
    Picture(owned->transform(), "Icon", "Shop_AdsFree", {70, 70}, {-104, 2})->color = Color(1, 1, 1, 0.5f);
    Term(owned->transform(), "Text", "Shop_AdsFreeOwned", 28, {200, 80}, {34, 2}, Color::white());
    owned->gameObject()->SetActive(false);
    pop->adsFreeGrayButton = Ptr<GameObject>(owned->gameObject());

    pop->rewardAdsButton = Ptr<RewardAdsButton>(BuildRewardAdsButton(p, {157, -482}, videoType, videoAnim));
    Button* restore = FaceButton(p, "Restore", "Reward_ButtonGray", {200, 60}, {0, -400}, pop, &ShopPopup::RestorePurchases);
    ButtonLabel(restore)->fontSize = 24;
    ButtonLabel(restore)->gameObject()->AddComponent<Localize>()->SetTerm("Shop_Restore");
    pop->Restory = Ptr<GameObject>(restore->gameObject());
    root.AddComponent<Animator>()->SetController("Popup_Shop");
}

// The notice a watch-an-advert button puts up on an empty host while the video gets ready; it fades and goes.
void BuildAdvertNotice(GameObject& root) {
    LoadRewardTerms();
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    Image* strip = CreateImage(root.transform(), "Strip", {560, 90}, Color(0.1f, 0.08f, 0.25f, 0.85f));
    strip->rectTransform()->SetAnchoredPosition({0, -420});
    Term(strip->transform(), "Text", "Reward_VideoNotice", 30, {540, 80}, {0, 0}, Color::white());
    root.AddComponent<Animator>()->SetController("Pop_RewardExcption");
}

void RegisterNoticeController() {
    // The strip fades in during the first 0.2 seconds and stays until 2.0, then strip and text
    // fade together for 0.4. The peak of 0.85 equals the alpha of the strip's colour in
    // BuildAdvertNotice. EventAnim hangs on Fade, the last state before Gone.
    constexpr float kShow = 2.0f, kFade = 0.4f;
    AnimatorControllers::Register(
        {.name = "Pop_RewardExcption",
         .states = {{.name = "Show", .length = kShow, .tracks = {Track::Alpha("Strip", {{0, 0}, {0.2f, 0.85f}})}},
                    {.name = "Fade", .length = kFade,
                     .tracks = {Track::Alpha("Strip", {{0, 0.85f}, {kFade, 0}}), Track::Alpha("Strip/Text", {{0, 1}, {kFade, 0}})},
                     .hooks = {Hook<EventAnim>()}},
                    {.name = "Gone", .loop = true, .length = 1}},
         .transitions = {{.from = "Show", .to = "Fade", .hasExitTime = true},
                         {.from = "Fade", .to = "Gone", .hasExitTime = true}}});
}

}  // namespace

RewardAdsButton* BuildRewardAdsButton(Transform* parent, Vector2 at, ERewardType type, int animType, int coins) {
    Button* b = FaceButton(parent, "RewardAds", "Reward_Button", {300, 96}, at, nullptr, nullptr);
    Picture(b->transform(), "Icon", "Shop_Video", {72, 72}, {-98, 4});
    Picture(b->transform(), "Coin", "Reward_Coin", {46, 46}, {100, 4});
    Text* label = ButtonLabel(b);
    // The same coins value goes into the label and into RewardCoin below, so the amount shown and
    // the amount set on the component can't drift apart.
    label->text = "+" + std::to_string(coins);
    // Narrows the label to fit between the pictures: it spans -57 to 73, while the video icon ends
    // at -62 and the coin starts at 77.
    label->rectTransform()->SetSizeDelta({130, 80});
    label->rectTransform()->SetAnchoredPosition({8, 4});
    auto* button = b->gameObject()->AddComponent<RewardAdsButton>();
    button->RewardCoin = coins;
    button->RewardType = type;
    button->RewardAnimType = animType;
    Ptr<RewardAdsButton> self(button);
    b->onClick.AddListener([self] {
        if (self) self->ShowAds();
    });
    return button;
}

void RegisterShopTemplates() {
    // Popup_Shop_Main stands for the whole set, since all three templates and both controllers are
    // registered in this one call. A second call changes nothing.
    if (Templates::Has("Popup_Shop_Main")) return;
    RegisterShopController();
    RegisterNoticeController();
    Templates::Register("Pop_RewardExcption", BuildAdvertNotice);
    Templates::Register("Popup_Shop_Main", [](GameObject& g) { BuildShop(g, ERewardType::MAIN, 0); });
    // In a stage the coins of a watched video land with the in-stage shop's animation.
    Templates::Register("Popup_Shop_Play", [](GameObject& g) { BuildShop(g, ERewardType::PLAY, 3); });
}

}  // namespace scenes
