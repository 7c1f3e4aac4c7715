/*
 * Passes each call of the match's StagePopups interface on to the PopupManager component beside
 * it. The component is looked up anew for every call and no pointer is kept, so when there is none
 * the call is dropped silently. Calls without arguments mostly go through one member-pointer
 * helper; those with arguments repeat the same null test themselves.
 */
#pragma once
// The popup host as the match sees it: the stage's calls reach the scene's PopupManager on the same object.
#include "frontend/PopupManager.h"
#include "match/StagePopups.h"

class StagePopupsHost : public StagePopups {
public:
    void OnCongratulationClear() override { With(&PopupManager::OnCongratulationClear); }
    void OnBuyToRemainMove(int count) override {
        if (PopupManager* h = Host()) h->OnBuyToRemainMove(count);
    }
    void OnClickMovePlus() override { With(&PopupManager::OnClickMovePlus); }
    void OnClickUseItem(int number) override {
        if (PopupManager* h = Host()) h->OnClickUseItem(number);
    }
    void OnClickBuyItem(int number) override {
        if (PopupManager* h = Host()) h->OnClickBuyItem(number);
    }
    void OnMissionClear(int starCount, int value) override {
        // The match counts in whole numbers, the popup takes a float, hence the cast.
        if (PopupManager* h = Host()) h->OnMissionClear(starCount, float(value));
    }
    void OnMoveWarring() override { With(&PopupManager::OnMoveWarring); }
    void OnBackKey() override { With(&PopupManager::OnBackKey); }
    void CloseTopPopup() override { With(&PopupManager::CloseTopPopup); }
    void OnShufflePop() override { With(&PopupManager::OnShufflePop); }
    void OnMissionFail() override {
        if (PopupManager* h = Host()) h->OnMissionFail();
    }
    void OnComboPop(int comboCount) override {
        if (PopupManager* h = Host()) h->OnComboPop(comboCount);
    }
    void CallLoadingTutorialPop(const std::string& sceneName, int image) override {
        if (PopupManager* h = Host()) h->CallLoadingTutorialPop(sceneName, image);
    }

private:
    PopupManager* Host() const { return gameObject()->GetComponent<PopupManager>(); }
    // Takes only void members without parameters; a call with arguments needs its own lookup and
    // test.
    void With(void (PopupManager::*op)()) {
        if (PopupManager* h = Host()) (h->*op)();
    }
};
