/*
 * Keeps popups as children of its own object and uses the child order as the stack: the last
 * active child is on top and receives the back key. Openings by field go through OpenField to
 * Open, which logs and returns null when a template is missing, so callers test the result before
 * handing over arguments; OpenSingle first refuses a template that is already open. _isStageClear
 * and IsItemAnimation block the back key while they are set. The gold labels are a separate list
 * of handles, cleared of dead entries before each refresh.
 */
#include "frontend/PopupManager.h"

#include <algorithm>

#include "blocks/BlockManager.h"
#include "core/Config.h"
#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "frontend/CongratulationClearPopup.h"
#include "frontend/CongratulationClearPopup_Starloom.h"
#include "frontend/ContinuePopups.h"
#include "frontend/MissionClearPopup.h"
#include "frontend/LoadingImageManager.h"
#include "frontend/PopupSetting.h"
#include "match/StageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/Application.h"

namespace {

// Children of the host from the last to the first, as handles: closing one may reorder the rest.
std::vector<engine::Ptr<engine::GameObject>> ChildrenLastFirst(const engine::Transform* host) {
    std::vector<engine::Ptr<engine::GameObject>> out;
    const auto& children = host->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) out.emplace_back((*it)->gameObject());
    return out;
}

// Hands a follow-up to the popup that a template made; the popup registers the operation under this name.
template <class Arg>
void FollowUp(engine::GameObject* popup, const char* operation, Arg arg) {
    if (popup) popup->SendMessage(operation, engine::MessageArg(arg));
}

}  // namespace

PopupManager* PopupManager::Find() {
    engine::GameObject* host = engine::GameObject::Find(kObjectName);
    return host ? host->GetComponent<PopupManager>() : nullptr;
}

void PopupManager::Start() {
    // The tip screen raised this mark before the scene change, so the new scene starts by calling
    // for the tip screen again.
    if (LoadingImageManager::CallLoadingPopup) CallLoadingTutorialPop();
    // GoldAdd ignores a label it already holds, so one that was registered earlier is not listed
    // twice.
    for (GoldLabel* label : engine::FindObjectsOfType<GoldLabel>()) GoldAdd(label);
    // Only a scene with a board has a stage in play. It is a first clear when the stage follows
    // the player's level: at level 14, stage 15 is first and stage 9 is a replay. The answer is
    // worked out once here, so a level raised during the stage does not change what the result
    // popups receive.
    if (BlockManager::GetInstance())
        if (PlayerData* player = PlayerData::GetInstance())
            _isFirst = player->PresentLevel() + 1 == StageManager::StageNumber;
}

// ---- back key and app pause ----

void PopupManager::Update() {
    // A held key keeps reporting itself, so the delay turns a long press into one step per
    // kBackKeyRepeat seconds. It runs down before the early returns, hence also while a stage
    // clear blocks the key.
    BackKeyDelay = std::max(0.f, BackKeyDelay - engine::Time::deltaTime());
    if (_isStageClear || engine::Application::platform() != engine::RuntimePlatform::Android) return;
    if (BackKeyDelay > 0 || !engine::Input::GetKey(engine::KeyCode::Escape)) return;
    OnBackKey();
    BackKeyDelay = kBackKeyRepeat;
}

void PopupManager::OnBackKey() { BackKey(true); }

void PopupManager::CloseTopPopup() { BackKey(false); }

// Shared by the back key and CloseTopPopup. They differ only with no popup open: the back key then
// opens BackKeyPop, while CloseTopPopup does nothing.
void PopupManager::BackKey(bool openWhenNone) {
    // Stray children count in PopupCount and could be taken for the top popup, so they are removed
    // before either is asked.
    DeleteExceptionPopup();
    if (_isStageClear || IsItemAnimation) return;
    // While a stage tutorial is active the key is swallowed, so it neither closes the tutorial nor
    // opens the pause menu over it.
    if (BlockManager::GetInstance())
        if (StageManager* stage = StageManager::GetInstance(); stage && stage->IsTutorialActive()) return;
    if (PopupCount() == 0) {
        if (openWhenNone && !BackKeyPop.empty()) Open(BackKeyPop, "BackKeyPop");
        return;
    }
    // With only hidden children there is no top, and a coin animation on top may have no
    // PopupSetting; in both cases the key does nothing.
    if (engine::GameObject* top = TopPopup())
        if (auto* popup = top->GetComponent<PopupSetting>()) popup->PressedBackKey();
}

// A child belongs here if it carries PopupSetting or is the coin animation; anything else is
// destroyed.
void PopupManager::DeleteExceptionPopup() {
    for (const auto& child : ChildrenLastFirst(transform()))
        if (child && !child->GetComponent<PopupSetting>() && !child->GetComponent<GetCoinAnimation>())
            engine::Destroy(child.get());
}

// The argument is ignored, so pausing and resuming take the same path. The second call finds the
// pause menu already open and does not stack another one.
void PopupManager::OnApplicationPause(bool) {
    if (BackKeyPop.empty()) return;
    StageManager* stage = StageManager::GetInstance();
    if (PopupCount() > 0 || (stage && stage->IsTutorialActive())) {
        DeleteExceptionPopup();
        return;
    }
    PopupList* list = PopupList::GetInstance();
    // Opens the menu only where the back key would open the game pause popup too; scenes with
    // another BackKeyPop stay as they are.
    if (list && BackKeyPop == list->Popup_GamePause) Open(BackKeyPop, "Popup_GamePause");
}

// ---- the stack ----

// A popup waiting hidden (the mission guide above the tip screen) is not on top until it shows.
engine::GameObject* PopupManager::TopPopup() const {
    const auto& children = transform()->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (engine::GameObject* g = (*it)->gameObject(); !g->IsDestroyed() && g->activeSelf()) return g;
    return nullptr;
}

// Counts hidden children as well, unlike TopPopup: with just a hidden mission guide the count is 1
// and the top is null.
int PopupManager::PopupCount() const {
    const auto& children = transform()->children();
    return int(std::count_if(children.begin(), children.end(),
                             [](const engine::Transform* c) { return !c->gameObject()->IsDestroyed(); }));
}

// Each popup closes in its own way, so this is more than hiding: a mission result closed here
// starts leaving for the map. The handles are tested because closing one popup may destroy
// another.
void PopupManager::CloseAllPopups() {
    for (const auto& child : ChildrenLastFirst(transform()))
        if (child)
            if (auto* popup = child->GetComponent<PopupSetting>()) popup->OffPopupSetting();
}

engine::GameObject* PopupManager::Open(const PopupList::TemplateRef& ref, const char* what) {
    if (ref.empty()) {
        engine::Debug::LogError("PopupManager: the scene sets no template for ", what);
        return nullptr;
    }
    if (!engine::Templates::Has(ref)) {
        engine::Debug::LogError("PopupManager: no template ", ref, " for ", what);
        return nullptr;
    }
    return engine::Instantiate(ref, transform(), false);
}

// Once moved to the host's parent the popup is no longer in the stack: it is not counted, gets no
// back key and is left alone by CloseAllPopups.
engine::GameObject* PopupManager::OpenBeside(const PopupList::TemplateRef& ref, const char* what) {
    engine::GameObject* popup = Open(ref, what);
    if (popup) popup->transform()->SetParent(transform()->parent(), false);
    return popup;
}

// Takes the field as a member pointer, so the list is looked up at the moment of opening and a
// missing list is reported rather than dereferenced.
engine::GameObject* PopupManager::OpenField(PopupList::TemplateRef PopupList::*field, const char* what, bool beside) {
    PopupList* list = PopupList::GetInstance();
    if (!list) {
        engine::Debug::LogError("PopupManager: no popup list in the loaded scenes for ", what);
        return nullptr;
    }
    return beside ? OpenBeside(list->*field, what) : Open(list->*field, what);
}

// Compares object names with the template name, so a popup renamed after opening would not be
// found. An empty reference counts as not open, which leaves the error report to Open.
bool PopupManager::IsOpen(const PopupList::TemplateRef& ref) const {
    if (ref.empty()) return false;
    for (const engine::Transform* c : transform()->children())
        if (!c->gameObject()->IsDestroyed() && c->gameObject()->name == ref) return true;
    return false;
}

// A result or an offer open twice would pay or charge twice; the second opening is refused.
engine::GameObject* PopupManager::OpenSingle(PopupList::TemplateRef PopupList::*field, const char* what) {
    PopupList* list = PopupList::GetInstance();
    if (list && IsOpen(list->*field)) {
        engine::Debug::LogWarning("PopupManager: ", what, " is already open");
        return nullptr;
    }
    return OpenField(field, what);
}

// ---- opening operations ----

void PopupManager::OnClickTutorial() { OpenField(&PopupList::Popup_Tutorial, "Popup_Tutorial"); }
void PopupManager::OnClickRateUs() { OpenField(&PopupList::Popup_Rate_Us, "Popup_Rate_Us"); }
void PopupManager::OnClickStarChest() { OpenField(&PopupList::Popup_StarChestOpen, "Popup_StarChestOpen"); }
void PopupManager::OnClickShopPlayButton() { OpenField(&PopupList::Popup_Shop_Play, "Popup_Shop_Play"); }
void PopupManager::OnClickShopMainButton() { OpenField(&PopupList::Popup_Shop_Main, "Popup_Shop_Main"); }
void PopupManager::OnClickSetup() { OpenField(&PopupList::Popup_Setup_AOS, "Popup_Setup_AOS"); }
void PopupManager::OnClickLanguage() { OpenField(&PopupList::Popup_Language, "Popup_Language"); }
void PopupManager::OnClickPrivacyPolicy_KR() {
    OpenField(&PopupList::Popup_PrivacyPolicy_KR, "Popup_PrivacyPolicy_KR");
}
void PopupManager::OnClickDailyBonus() { OpenField(&PopupList::Popup_DailyBonus, "Popup_DailyBonus"); }
void PopupManager::OnClickLoadQuestion() { OpenField(&PopupList::Popup_LoadQuestion, "Popup_LoadQuestion"); }
void PopupManager::OnShufflePop() { OpenField(&PopupList::Popup_Shuffle, "Popup_Shuffle"); }
void PopupManager::OnClickMovePlus() { OpenField(&PopupList::Popup_RemainMovePlus, "Popup_RemainMovePlus"); }
void PopupManager::OnImpossibleMission() {
    OpenField(&PopupList::Popup_ImpossibleMission, "Popup_ImpossibleMission");
}
void PopupManager::CallLoadingPop() { OpenField(&PopupList::Popup_Loading, "Popup_Loading"); }

engine::GameObject* PopupManager::OnClickMissionGuid() {
    return OpenField(&PopupList::Popup_MissionGuid, "Popup_MissionGuid");
}
engine::GameObject* PopupManager::OnMissionFail() { return OpenSingle(&PopupList::Popup_MissionFail, "Popup_MissionFail"); }
engine::GameObject* PopupManager::GetCoin() { return OpenField(&PopupList::GetCoin, "GetCoin"); }

void PopupManager::OnBuyToRemainMove(int Count) {
    // A refused second opening gives null, so the offer already on screen keeps the count it was
    // given.
    engine::GameObject* popup = OpenSingle(&PopupList::Popup_BuyToRemainMove, "Popup_BuyToRemainMove");
    if (auto* offer = popup ? popup->GetComponent<BuyToRemainMovePopup>() : nullptr) offer->WhatCountToContinue(Count);
}

void PopupManager::OnClickBuyItem(int WhatItem) {
    engine::GameObject* popup = OpenField(&PopupList::Popup_ItemBuy, "Popup_ItemBuy");
    if (auto* buy = popup ? popup->GetComponent<BuyItemPopup>() : nullptr) buy->ItemSetting(WhatItem);
}

void PopupManager::OnClickUseItem(int WhatItem) {
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    // The order fixes the item numbers: 0 hammer, 1 cross, 2 bomb, 3 color. With 0, 2, 0 and 1
    // held, item 1 opens the use popup and item 0 the purchase; a number outside 0 to 3 does
    // nothing.
    const int held[] = {player->ItemHammer(), player->ItemCross(), player->ItemBomb(), player->ItemColor()};
    if (WhatItem >= 0 && WhatItem < 4 && held[WhatItem] >= 1) {
        engine::GameObject* popup = OpenField(&PopupList::Popup_ItemUse, "Popup_ItemUse");
        if (auto* use = popup ? popup->GetComponent<UseItemPopup>() : nullptr) use->ItemSetting(WhatItem);
        return;
    }
    if (WhatItem >= 0 && WhatItem < 4) OnClickBuyItem(WhatItem);
}

// The roulette builds its own spin check; the follow-up reaches it by name.
void PopupManager::OnClickRoulette(bool _isDailySpin) {
    // The flag travels as the int 1 or 0, and the receiving operation must read it as such.
    FollowUp(OpenField(&PopupList::Popup_Roulette, "Popup_Roulette"), "CheckProgress", _isDailySpin ? 1 : 0);
}

void PopupManager::CallTextLog(int num) {
    FollowUp(OpenField(&PopupList::Popup_TextLog, "Popup_TextLog"), "SetString", num);
}

void PopupManager::OnMissionClear(int star, float) {
    // Comes first: it closes a running ceremony and clears _isStageClear, without which the result
    // popup would get no back key.
    UnLockTouch();
    engine::GameObject* popup = OpenSingle(&PopupList::Popup_MissionClear, "Popup_MissionClear");
    // Reached only for a newly made popup, so a repeated call does not hand the stars to the
    // result already open.
    if (auto* result = popup ? popup->GetComponent<MissionClearPopup>() : nullptr) result->GetStars(star, _isFirst);
}

void PopupManager::OnCongratulationClear() {
    PopupList* list = PopupList::GetInstance();
    // Tested before closing the others, because CloseAllPopups would also close the ceremony that
    // is running.
    if (list && IsOpen(list->Popup_CongratulationClear)) return;
    CloseAllPopups();
    OpenField(&PopupList::Popup_CongratulationClear, "Popup_CongratulationClear");
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PauseBGM();
}

void PopupManager::OnCongratulationClear_2(int star, float fillAmount) {
    engine::GameObject* popup = OpenSingle(&PopupList::Popup_CongratulationClear_2, "Popup_CongratulationClear_2");
    if (auto* ceremony = popup ? popup->GetComponent<CongratulationClearPopup_Starloom>() : nullptr)
        ceremony->Setting(star, fillAmount, _isFirst);
}

void PopupManager::OnGamePause() {
    if (IsItemAnimation) return;
    // Must precede the opening, or the new pause menu would be closed along with the rest.
    CloseAllPopups();
    OpenField(&PopupList::Popup_GamePause, "Popup_GamePause");
}

void PopupManager::OnMoveWarring() { OpenField(&PopupList::Popup_MoveWarring, "Popup_MoveWarring", true); }

void PopupManager::OnComboPop(int ComboCount) {
    // Combos up to 5 show nothing, 6 and 7 have their own popups, and 8 or more share the last
    // one. They open beside the stack, so a combo popup never takes the back key from a real
    // popup.
    if (ComboCount <= 5) return;
    if (ComboCount == 6) OpenField(&PopupList::Popup_Combo_Nice, "Popup_Combo_Nice", true);
    else if (ComboCount == 7) OpenField(&PopupList::Popup_Combo_Perfect, "Popup_Combo_Perfect", true);
    else OpenField(&PopupList::Popup_Combo_Fantastic, "Popup_Combo_Fantastic", true);
}

void PopupManager::ExceptionPopup() {
    // Shown only on an empty stack; with another popup open, even a hidden one, the call is
    // dropped.
    if (PopupCount() == 0) OpenField(&PopupList::Pop_RewardExcption, "Pop_RewardExcption");
}

// The mini tutorials build their own start; the follow-up reaches it by name.
void PopupManager::OnClickMiniTutorial(int num) {
    PopupList* list = PopupList::GetInstance();
    // The number comes from the caller and indexes the list directly, so a negative or too large
    // one is dropped silently. The same number picks the template and is handed to the popup.
    if (!list || num < 0 || size_t(num) >= list->TutorialsPopupList.size()) return;
    FollowUp(Open(list->TutorialsPopupList[size_t(num)], "TutorialsPopupList"), "OnTutorial", num);
}

// Gives -1 for a stage without a mini tutorial, such as 8. Numbers do not follow the stages
// evenly: stage 46 gives 14 but stage 51 gives 16, and 15 and 19 are not reached from this table.
int PopupManager::MiniTutorialOfStage(int stage) {
    static constexpr std::pair<int, int> kTable[] = {
        {1, 0},    {2, 1},    {3, 2},    {4, 3},    {5, 4},    {6, 5},    {7, 6},    {11, 7},   {16, 8},
        {21, 9},   {26, 10},  {31, 11},  {36, 12},  {41, 13},  {46, 14},  {51, 16},  {61, 17},  {81, 18},
        {111, 20}, {121, 21}, {151, 22}, {181, 23}, {201, 24}, {241, 25}, {271, 26}, {301, 27}, {321, 28},
        {341, 29}, {361, 30}, {401, 31}, {441, 32}, {501, 33}, {561, 34}, {641, 35},
    };
    for (auto [s, number] : kTable)
        if (s == stage) return number;
    return -1;
}

void PopupManager::SerchActiveMiniTutorials() {
    if (const int number = MiniTutorialOfStage(StageManager::StageNumber); number >= 0) OnClickMiniTutorial(number);
}

void PopupManager::OnClickMoreGame() { engine::Application::OpenURL(LinkConfig::MakerStore); }
void PopupManager::OnClickPrivacyPolicy() { engine::Application::OpenURL(LinkConfig::PrivacyPolicy); }

// ---- other operations ----

void PopupManager::UnLockTouch() {
    for (const auto& child : ChildrenLastFirst(transform()))
        if (child)
            if (auto* ceremony = child->GetComponent<CongratulationClearPopup>()) ceremony->OffPopupSetting();
    _isStageClear = false;
}

void PopupManager::GoldAdd(GoldLabel* gold) {
    if (!gold) return;
    if (std::find(golds.begin(), golds.end(), engine::Ptr<GoldLabel>(gold)) == golds.end()) golds.emplace_back(gold);
}

void PopupManager::GoldRemove(GoldLabel* gold) {
    if (!gold) return;
    // Stops the label's running coroutines before it leaves the list, since later refreshes no
    // longer reach it.
    gold->StopAllCoroutines();
    std::erase(golds, engine::Ptr<GoldLabel>(gold));
}

void PopupManager::GoldRefresh() {
    // Handles of destroyed labels turn null, and the loop below does not test them, so they are
    // dropped first.
    std::erase_if(golds, [](const engine::Ptr<GoldLabel>& g) { return !g; });
    for (const auto& gold : golds) gold->Goldsynchronization();
}

void PopupManager::GoldFix() {
    std::erase_if(golds, [](const engine::Ptr<GoldLabel>& g) { return !g; });
    for (const auto& gold : golds) gold->GoldFixed();
}

// The number is static and shared with the mini tutorial lookup. _isFirst was already worked out
// in Start, so a change made later does not alter it.
void PopupManager::InputStageNumber(int num) { StageManager::StageNumber = num; }
