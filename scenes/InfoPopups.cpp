/*
 * Builds the information windows and the map's corner controls from code, with no stored layouts.
 * RegisterInfoPopups files builder functions under template names; a builder fills a fresh root
 * object with its popup component, its art and its localized labels, and its buttons call back
 * into that component. AddMapInfoButtons places the corner controls on a shared canvas, and their
 * taps look up the popup manager at the moment of the tap. Templates have to be registered before
 * a popup of that name is opened. Callbacks hold their targets through Ptr and test them before
 * use.
 */
#include "scenes/InfoPopups.h"

#include <functional>
#include <string>

#include "core/PlayerData.h"
#include "frontend/InfoPopups.h"
#include "frontend/LanguageSetting.h"
#include "frontend/LoadingImageManager.h"
#include "frontend/MenuPopups.h"
#include "frontend/PopupList.h"
#include "frontend/PopupManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "scenes/MenuPopups.h"
#include "scenes/PopupScene.h"

namespace scenes {
namespace {
using namespace engine;
using namespace engine::ui;

// The names here are keys shared between places: the terms path is read by EnsureTerms, and the
// controller name is used both when registering and when BuildPresent attaches the Animator, so
// the two must stay the same.
constexpr const char* kInfoTerms = "Terms/InfoPopups";
constexpr const char* kPresentController = "PresentWindow";
constexpr int kCornerCanvasOrder = 60;  // with the map's other corner buttons, under the popups
// Seconds for each phase of the present window: 0.3 opening, 2.2 showing and 0.25 closing, so it
// stays 2.75 seconds in all.
constexpr float kPresentOpen = 0.3f, kPresentShow = 2.2f, kPresentClose = 0.25f;
const Color kTick = Color::Hex(0x4BAE4F);

// One term stands for the whole table: if it is known, the table counts as loaded. Renaming or
// dropping that term in the table would make each call load the table again.
void EnsureTerms() {
    if (!Localization::HasTerm("Info_RateUsTitle")) Localization::LoadTable(kInfoTerms);
}

// Both anchors get the same point, so the position is an offset from that point and the element
// keeps its own size whatever the parent's size. The default point is the parent's centre.
void At(RectTransform* rt, Vector2 pos, Vector2 anchor = {0.5f, 0.5f}) {
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(pos);
}

Image* Art(Transform* parent, const char* sprite, Vector2 size, Vector2 pos) {
    Image* art = CreateImage(parent, "Art", size, Color::white(), Sprites::Get(sprite));
    // Pictures must not take taps, or they would block what lies beneath them.
    art->raycastTarget = false;
    At(art->rectTransform(), pos);
    return art;
}

// Binds a popup's method to a button without keeping a raw pointer. The Ptr is tested on each tap,
// so a tap that arrives when the popup is gone does nothing.
template <class Popup>
std::function<void()> Call(Popup* popup, void (Popup::*op)()) {
    Ptr<Popup> owner(popup);
    return [owner, op] {
        if (owner) (owner.get()->*op)();
    };
}

// ---- templates ----

void BuildRateUs(GameObject& root) {
    EnsureTerms();
    auto* popup = root.AddComponent<RateUsPopup>();
    // MenuFrame returns the panel, and the rest is placed relative to its centre with y pointing
    // up.
    Transform* panel = MenuFrame(root, {600, 640}, "Info_RateUsTitle", popup);
    Art(panel, "Info_RateUs", {360, 120}, {0, 140});
    MenuLabel(panel, "Message", "Info_RateUsText", 36, {520, 150}, {0, -20});
    // Two buttons 260 wide at x = -140 and 140 cover -270 to -10 and 10 to 270, which leaves a gap
    // of 20 between them and 30 to each edge of the 600 wide panel.
    MenuButton(panel, "Review", "Info_Review", {260, 96}, {-140, -200}, MenuColour::Go, popup,
               Call(popup, &RateUsPopup::OnClickReview));
    MenuButton(panel, "Later", "Info_Later", {260, 96}, {140, -200}, MenuColour::Stop, popup,
               Call(popup, &RateUsPopup::OffPopupSetting));
    AnimateMenu(root);
}

void BuildMoreGame(GameObject& root) {
    EnsureTerms();
    auto* popup = root.AddComponent<MoreGamePopup>();
    Transform* panel = MenuFrame(root, {600, 620}, "Info_MoreGamesTitle", popup);
    Art(panel, "Info_MoreGames", {150, 150}, {0, 130});
    MenuLabel(panel, "Message", "Info_MoreGamesText", 36, {520, 130}, {0, -40});
    MenuButton(panel, "Store", "Info_Store", {420, 96}, {0, -190}, MenuColour::Calm, popup,
               Call(popup, &MoreGamePopup::OnClickStorePage));
    AnimateMenu(root);
}

// A box the player ticks, with the consent it stands for beside it.
Toggle* ConsentBox(Transform* panel, const std::string& name, const std::string& term, float y) {
    Toggle* box = CreateToggle(panel, name, {520, 72}, "", nullptr, 28);
    At(RectOf(box), {0, y});
    // Consent has to be given by the player, so the box starts unticked; setting it without
    // notifying keeps listeners from taking this as a change.
    box->SetIsOnWithoutNotify(false);
    // The whole row takes the tap, not only the box.
    box->gameObject()->AddComponent<Image>()->color = Color(1, 1, 1, 0);
    if (Transform* check = box->transform()->Find("Background/Checkmark"))
        check->gameObject()->GetComponent<Image>()->color = kTick;
    // The toggle was made with an empty label because the Localize component supplies the wording
    // from the term. Best fit shrinks longer translations to stay inside the row, up to size 28.
    if (Transform* label = box->transform()->Find("Label")) {
        auto* text = label->gameObject()->GetComponent<Text>();
        text->color = Color::Hex(0x3B2A4A);
        text->resizeTextForBestFit = true;
        text->resizeTextMaxSize = 28;
        label->gameObject()->AddComponent<Localize>()->SetTerm(term);
    }
    return box;
}

// Shared by both consent forms; the form picks the message and is stored on the popup, while the
// list of terms decides how many boxes there are.
void BuildConsent(GameObject& root, EConsentForm form, std::initializer_list<const char*> boxes) {
    EnsureTerms();
    auto* popup = root.AddComponent<PrivacyPolicyPopup>();
    popup->_form = form;
    // The panel grows with the boxes; everything is laid out from its top.
    const float height = 628.f + 84.f * float(boxes.size()), top = height / 2;
    Transform* panel = MenuFrame(root, {640, height}, "Info_TermsTitle", popup);
    // An answer is owed: no way out but the accept button (or the back key, which accepts).
    if (Transform* close = panel->Find("Close")) close->gameObject()->SetActive(false);
    Art(panel, "Info_Terms", {110, 130}, {0, top - 170});
    MenuLabel(panel, "Message", form == EConsentForm::KR ? "Info_TermsText_KR" : "Info_TermsText", 30, {560, 120},
              {0, top - 305});
    // The first box sits 410 below the top and each further one 84 lower. With three boxes the
    // height is 880 and top is 440, so the boxes are at 30, -54 and -138, and y ends at -222.
    // Policy then lands at -242 and Accept at -347, whose lower edge is 45 above the panel's
    // bottom. Two boxes give the same margin, because the height grows by the same 84 per box.
    float y = top - 410;
    int n = 0;
    for (const char* term : boxes) {
        // The popup receives the boxes in the order of the terms, and the objects are named from
        // Consent1 upwards.
        popup->_toggleList.emplace_back(ConsentBox(panel, "Consent" + std::to_string(++n), term, y));
        y -= 84;
    }
    MenuButton(panel, "Policy", "Info_ReadPolicy", {440, 80}, {0, y - 20}, MenuColour::Calm, popup,
               Call(popup, &PrivacyPolicyPopup::PrivacyPolicyOpenRUL));
    MenuButton(panel, "Accept", "Info_Accept", {440, 96}, {0, y - 125}, MenuColour::Go, popup,
               Call(popup, &PrivacyPolicyPopup::PrivacyCheck));
    AnimateMenu(root);
}

// The present shows for a moment and goes by itself.
class EndPresent : public StateMachineBehaviour {
public:
    // Runs when the state it is hooked to is left, and removes the whole popup object that carries
    // the Animator.
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override { Destroy(animator.gameObject()); }
};

// A straight run from Open through Show and Close to Gone, each step taken when the state's time
// is up. Gone is empty, but it is needed: the hook on Close fires on leaving that state, so there
// has to be a state to go to. The track paths such as "Panel/Body/Gift" must match the child names
// made in BuildPresent.
void RegisterPresentController() {
    AnimatorControllers::Register(
        {.name = kPresentController,
         .states = {{.name = "Open",
                     .length = kPresentOpen,
                     .tracks = {Track::Scale("Panel", {{0, {0.4f, 0.4f, 1}}, {kPresentOpen * 0.7f, {1.08f, 1.08f, 1}},
                                                       {kPresentOpen, {1, 1, 1}}}),
                                Track::Alpha("Dim", {{0, 0.f}, {kPresentOpen, 0.62f}})}},
                    {.name = "Show",
                     .length = kPresentShow,
                     .tracks = {Track::Scale("Panel/Body/Gift", {{0, {1, 1, 1}}, {kPresentShow / 2, {1.1f, 1.1f, 1}},
                                                                {kPresentShow, {1, 1, 1}}})}},
                    {.name = "Close",
                     .length = kPresentClose,
                     .tracks = {Track::Scale("Panel", {{0, {1, 1, 1}}, {kPresentClose, {0.5f, 0.5f, 1}}}),
                                Track::Alpha("Dim", {{0, 0.62f}, {kPresentClose, 0.f}})},
                     .hooks = {Hook<EndPresent>()}},
                    {.name = "Gone"}},
         .transitions = {{.from = "Open", .to = "Show", .hasExitTime = true},
                         {.from = "Show", .to = "Close", .hasExitTime = true},
                         {.from = "Close", .to = "Gone", .hasExitTime = true}}});
}

void BuildPresent(GameObject& root) {
    EnsureTerms();
    auto* popup = root.AddComponent<RewardItemPop>();
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    // The dim layer fills the screen and takes taps, so nothing under the present can be pressed
    // while it shows. Its alpha of 0.62 equals the value where the Open track ends and the Close
    // track begins.
    CreateStretchedImage(root.transform(), "Dim", Color(0.03f, 0.05f, 0.12f, 0.62f))->raycastTarget = true;
    // The border is simply a larger square behind the body: 574 against 560 shows 7 units on each
    // side. The body is a child of it, so scaling the panel scales everything together.
    Image* edge = CreateImage(root.transform(), "Panel", {574, 574}, Color::Hex(0x7A4A9E));
    Image* body = CreateImage(edge->transform(), "Body", {560, 560}, Color::Hex(0xFFF4E0));
    Image* gift = CreateImage(body->transform(), "Gift", {190, 190}, Color::white(), Sprites::Get("Info_Present"));
    gift->raycastTarget = false;
    At(gift->rectTransform(), {0, 130});
    MenuLabel(body->transform(), "Title", "Info_PresentTitle", 44, {500, 70}, {0, -10});
    MenuLabel(body->transform(), "Message", "Info_PresentText", 30, {500, 60}, {0, -70});
    const char* boosters[] = {"Fx_Booster_HAMMER", "Fx_Booster_COLOR", "Fx_Booster_CROSS", "Fx_Booster_BOMB"};
    for (int i = 0; i < 4; ++i) {
        // Four icons, 120 apart and centred on the panel: x is -180, -60, 60 and 180.
        const float x = -180.f + 120.f * float(i);
        Image* icon = CreateImage(body->transform(), "Booster" + std::to_string(i), {84, 84}, Color::white(),
                                  Sprites::Get(boosters[i]));
        icon->raycastTarget = false;
        At(icon->rectTransform(), {x, -150});
        // The amount comes from the component's own constant, so the text follows it when that
        // value changes.
        Text* plus = CreateText(body->transform(), "Plus" + std::to_string(i), "+" + std::to_string(RewardItemPop::kEach),
                                30, {84, 40}, Color::Hex(0x3B2A4A));
        plus->alignment = TextAnchor::MiddleCenter;
        plus->fontStyle = FontStyle::Bold;
        At(plus->rectTransform(), {x, -215});
    }
    (void)popup;
    // The controller is looked up by name, so RegisterPresentController has to have run;
    // RegisterInfoPopups does that before it registers this template.
    root.AddComponent<Animator>()->SetController(kPresentController);
}

// ---- the map ----

Canvas* CornerCanvas() {
    // Finds the canvas by name first, so further calls share one canvas instead of stacking
    // several.
    if (GameObject* found = GameObject::Find("InfoCanvas")) return found->GetComponent<Canvas>();
    return CreateCanvas("InfoCanvas", kCornerCanvasOrder);
}

Button* CornerButton(Transform* parent, const char* name, const char* sprite, Vector2 pos, Vector2 anchor) {
    Button* b = CreateButton(parent, name, {92, 92}, "", Color::white());
    At(RectOf(b), pos, anchor);
    // When the picture is not found, the plain white button remains and can still be tapped.
    if (const Sprite* s = Sprites::Get(sprite)) b->gameObject()->GetComponent<Image>()->sprite = s;
    return b;
}

void AddSocialButton(Transform* parent) {
    // The corner column hangs from the top right, hence the negative offsets. Its rows are at
    // -170, -274, -378 and -482: steps of 104 for controls 92 high, leaving gaps of 12.
    Button* b = CornerButton(parent, "SocialButton", "Info_Social", {-66, -378}, {1, 1});
    Image* coin = CreateImage(b->transform(), "Coin", {44, 44}, Color::white(), Sprites::Get("Info_Coin"));
    coin->raycastTarget = false;
    At(coin->rectTransform(), {-30, 30});
    auto* badge = b->gameObject()->AddComponent<FaceBookCoin>();
    badge->CoinImage = Ptr<GameObject>(coin->gameObject());
    Ptr<FaceBookCoin> self(badge);
    b->onClick.AddListener([self] {
        PopupSetting::PlaySound(&SoundManager::ButtonPush);
        PopupManager* host = PopupManager::Find();
        // The tap sound plays either way, but the page opens only when no popup is on top.
        if (self && host && !host->TopPopup()) self->OnClickSocialPage();
    });
}

void AddMoreGamesButton(Transform* parent) {
    Button* b = CornerButton(parent, "MoreGamesButton", "Info_MoreGames", {-66, -482}, {1, 1});
    b->onClick.AddListener([] {
        PopupSetting::PlaySound(&SoundManager::ButtonPush);
        PopupManager* host = PopupManager::Find();
        PopupList* list = PopupList::GetInstance();
        if (host && list && !host->TopPopup()) host->Open(list->Popup_MoreGame, "Popup_MoreGame");
    });
}

// The music and effects switches under the settings button: a toggle whose child "IconToggle" shows it.
Toggle* SoundSwitch(Transform* parent, const char* name, Vector2 pos) {
    RectTransform* rt = RectOf(CreateUiObject(name, parent)->transform());
    rt->SetSizeDelta({92, 92});
    At(rt, pos, {1, 1});
    Image* icon = CreateImage(rt->transform(), "IconToggle", {92, 92}, Color::white());
    auto* toggle = rt->gameObject()->AddComponent<Toggle>();
    toggle->SetTargetGraphic(icon);
    return toggle;
}

// The holder is stretched over its parent so that the switches' top right anchors still mean the
// corner of the canvas.
void AddSoundSwitches(Transform* parent) {
    GameObject* holder = CreateUiObject("SoundSwitches", parent);
    RectTransform* rt = holder->GetComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto* manager = holder->AddComponent<ToggleManager>();
    Toggle* effects = SoundSwitch(rt->transform(), "EffectsSwitch", {-66, -170});
    Toggle* music = SoundSwitch(rt->transform(), "MusicSwitch", {-66, -274});
    // Each toggle is paired with its two pictures, the on picture first.
    manager->Toggles = {{Ptr<Toggle>(effects), {Sprites::Get("Menu_Sound_On"), Sprites::Get("Menu_Sound_Off")}},
                        {Ptr<Toggle>(music), {Sprites::Get("Menu_Music_On"), Sprites::Get("Menu_Music_Off")}}};
    Ptr<ToggleManager> self(manager);
    for (Toggle* t : {effects, music}) {
        Ptr<Toggle> toggle(t);
        // The new value is ignored; the manager is handed the toggle itself.
        t->onValueChanged.AddListener([self, toggle](bool) {
            if (self && toggle) self->ToggleVlaueChange(toggle.get());
        });
    }
}

// On a cold start a player who has not yet accepted the form of every language but Korean is asked
// first; the Korean form is the title's own.
class FirstStartConsent : public Behaviour {
public:
    Ptr<PopupManager> host;
    void Update() override {
        // Switched off before any check, so the question is considered on one update only. If the
        // player data, the list or the host is not there by then, it is not tried again.
        SetEnabled(false);
        PlayerData* player = PlayerData::GetInstance();
        PopupList* list = PopupList::GetInstance();
        if (!LoadingImageManager::_isGameStart || !player || !list || !host) return;
        if (player->NumLanguage() == languages::kKorean || player->IsTermsOfUse_EU()) return;
        host->Open(list->Popup_PrivacyPolicy_EU, "Popup_PrivacyPolicy_EU");
    }
};

}  // namespace

void RegisterInfoPopups() {
    // The first template stands for the whole set, so a repeated call changes nothing. A new
    // template belongs below this check.
    if (Templates::Has("Popup_Rate_Us")) return;
    RegisterPresentController();
    Templates::Register("Popup_Rate_Us", BuildRateUs);
    Templates::Register("Popup_MoreGame", BuildMoreGame);
    Templates::Register("Popup_PrivacyPolicy_KR", [](GameObject& root) {
        BuildConsent(root, EConsentForm::KR, {"Info_ConsentTerms", "Info_ConsentPrivacy", "Info_ConsentAge"});
    });
    Templates::Register("Popup_PrivacyPolicy_EU", [](GameObject& root) {
        BuildConsent(root, EConsentForm::EU, {"Info_ConsentTerms", "Info_ConsentPrivacy"});
    });
    Templates::Register(RewardItemPop::kTemplate, BuildPresent);
    RegisterShowcase("Showcase_RateUs", [](PopupManager& h) { h.OnClickRateUs(); }, "MainScene");
    RegisterShowcase("Showcase_MoreGames", [](PopupManager& h) { h.Open("Popup_MoreGame", "more games"); }, "MainScene");
    RegisterShowcase("Showcase_TermsKR", [](PopupManager& h) { h.OnClickPrivacyPolicy_KR(); }, "MainScene");
    RegisterShowcase("Showcase_TermsEU", [](PopupManager& h) { h.Open("Popup_PrivacyPolicy_EU", "consent"); }, "MainScene");
    RegisterShowcase("Showcase_Present", [](PopupManager& h) { h.Open(RewardItemPop::kTemplate, "present"); }, "MainScene");
}

// The host is used only for the first start consent; the buttons find their manager themselves.
// Nothing here looks for earlier buttons, so call it once for each canvas.
void AddMapInfoButtons(PopupManager* host) {
    EnsureTerms();
    Transform* canvas = CornerCanvas()->transform();
    AddSocialButton(canvas);
    AddMoreGamesButton(canvas);
    AddSoundSwitches(canvas);
    GameObject::Create("FirstStartConsent")->AddComponent<FirstStartConsent>()->host = Ptr<PopupManager>(host);
}

}  // namespace scenes
