#pragma once
// What the match asks of the scene's popup host. The front end's host implements it; the scene hands it
// to the display (GameUI.popupManager), so the match never reaches into the front end.
#include <string>

#include "platform/core/Behaviour.h"

class StagePopups : public engine::Behaviour {
public:
    virtual void OnCongratulationClear() = 0;
    // The buy-moves popup, priced by the continues offered so far.
    virtual void OnBuyToRemainMove(int count) = 0;
    virtual void OnClickMovePlus() = 0;
    virtual void OnClickUseItem(int number) = 0;
    virtual void OnClickBuyItem(int number) = 0;
    virtual void OnMissionClear(int starCount, int value) = 0;
    virtual void OnMoveWarring() = 0;
    // The back key: closes the top popup, or opens the scene's back-key popup when none is open.
    virtual void OnBackKey() = 0;
    // Closes the top popup and never opens one.
    virtual void CloseTopPopup() = 0;
    virtual void OnShufflePop() = 0;
    virtual void OnMissionFail() = 0;
    virtual void OnComboPop(int comboCount) = 0;
    virtual void CallLoadingTutorialPop(const std::string& sceneName, int image) = 0;
};
