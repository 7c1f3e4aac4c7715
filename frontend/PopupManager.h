#pragma once
// The popup host of a scene, on the scene object "PopupManager": every open popup is one of its children in
// opening order, the last child being the top popup. It opens every popup, routes the back key and the
// app pause to the top popup, and keeps the scene's gold labels.
#include <string>
#include <string_view>
#include <vector>

#include "frontend/GoldLabel.h"
#include "frontend/PopupList.h"
#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
}
class DynamicScrollList;

class PopupManager : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "PopupManager";
    static constexpr float kBackKeyRepeat = 0.5f;

    // The host of the current scene: the component on the object named "PopupManager", or null.
    static PopupManager* Find();

    // Template opened by the back key with no popup open (the exit popup on the map, the pause popup in a
    // stage); empty for none.
    PopupList::TemplateRef BackKeyPop;
    // The map's grid stage list, renumbered after the saved state changes; none with the path list.
    engine::Ptr<DynamicScrollList> _stageScrollInfo;
    bool _isStageClear = false;   // the stage-clear ceremony shows; blocks the back key until UnLockTouch
    bool IsItemAnimation = false; // a booster animation runs
    float BackKeyDelay = kBackKeyRepeat;
    bool _isFirst = false;        // the stage in play is the next one the player has not cleared
    std::vector<engine::Ptr<GoldLabel>> golds;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // ---- opening operations ----
    void OnClickTutorial();
    void OnClickRateUs();
    void OnClickStarChest();
    void OnClickShopPlayButton();
    void OnClickShopMainButton();
    void OnClickSetup();
    void OnClickLanguage();
    void OnClickPrivacyPolicy_KR();
    void OnClickDailyBonus();
    void OnClickLoadQuestion();
    void OnShufflePop();
    void OnClickMovePlus();
    void OnImpossibleMission();
    void CallLoadingPop();
    engine::GameObject* OnClickMissionGuid();
    engine::GameObject* OnMissionFail();
    engine::GameObject* GetCoin();
    void OnBuyToRemainMove(int Count);
    void OnClickBuyItem(int WhatItem);
    // Booster index 0 hammer, 1 cross, 2 bomb, 3 colour: the use popup when the player holds one, else the
    // purchase popup.
    void OnClickUseItem(int WhatItem);
    void OnClickRoulette(bool _isDailySpin);
    void CallTextLog(int num);
    void OnMissionClear(int star, float fillAmount);
    void OnCongratulationClear();
    void OnCongratulationClear_2(int star, float fillAmount);
    void OnGamePause();
    void OnMoveWarring();
    void OnComboPop(int ComboCount);
    void ExceptionPopup();
    void OnClickMiniTutorial(int num);
    void SerchActiveMiniTutorials();
    void OnClickServiceCenter();
    // The support mail: "mailto:" with the configured address, the subject and the device's details.
    static std::string SupportMailLink();
    // A URL form value with every space as "%20".
    static std::string EscapeURL(std::string_view text);
    void OnClickMoreGame();
    void OnClickPrivacyPolicy();
    // A scene change through the tip screen: "MainScene" with 100 (a black fade) or "GameScene" with 0 (a
    // random tip picture). The parameterless form is the arrival half, run by the new scene's host.
    void CallLoadingTutorialPop(const std::string& SceneName, int SceneImage);
    void CallLoadingTutorialPop();
    // The weekly login bonus on the first start of a new day; the popup it opened, or null.
    engine::GameObject* CallWeeklyBonus();

    // ---- other operations ----
    // Closes every ceremony popup and frees the back key.
    void UnLockTouch();
    void GoldAdd(GoldLabel* gold);
    void GoldRemove(GoldLabel* gold);
    void GoldRefresh();
    void GoldFix();
    void InputStageNumber(int num);
    void ChestOpen() {}
    // The back key's work: closes the top popup, or opens `BackKeyPop` when none is open.
    void OnBackKey();
    // The back key's work without opening anything: cancelling a booster must never bring up the pause.
    void CloseTopPopup();
    // Removes the children that are not popups (notices), from the last to the first.
    void DeleteExceptionPopup();
    // Every popup child, from the last to the first, starts closing; they stay until their animation ends.
    void CloseAllPopups();

    DynamicScrollList* GetStageScrollInfo() const { return _stageScrollInfo.get(); }
    bool IsStageClear() const { return _isStageClear; }
    void SetIsStageClear(bool value) { _isStageClear = value; }
    void SetisItemAnimation(bool value) { IsItemAnimation = value; }

    // The top popup: the last child that shows, or null.
    engine::GameObject* TopPopup() const;
    int PopupCount() const;

    // The mini-tutorial number of a stage, or -1 for a stage without one.
    static int MiniTutorialOfStage(int stage);

    // Makes a copy of a template as the new top popup; null (with a log line) when the scene left the
    // entry empty or has no such template.
    engine::GameObject* Open(const PopupList::TemplateRef& ref, const char* what);
    // The same, placed beside the host (a child of the host's parent) rather than under it.
    engine::GameObject* OpenBeside(const PopupList::TemplateRef& ref, const char* what);

    // A live child made from that template, closing or not.
    bool IsOpen(const PopupList::TemplateRef& ref) const;

private:
    void BackKey(bool openWhenNone);
    engine::GameObject* OpenSingle(PopupList::TemplateRef PopupList::*field, const char* what);
    engine::GameObject* OpenField(PopupList::TemplateRef PopupList::*field, const char* what, bool beside = false);
};
