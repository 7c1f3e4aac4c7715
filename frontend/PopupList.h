#pragma once
// The popup templates of the whole run, by the names the scenes author them under, and the mini tutorials.
#include <string>
#include <vector>

#include "core/Singleton.h"

class PopupList : public Singleton<PopupList> {
public:
    // A template is named by the recipe the scene registered; an empty entry is a scene error.
    using TemplateRef = std::string;

    TemplateRef Popup_Shop_Main;
    TemplateRef Popup_Shop_Play;
    TemplateRef Popup_Setup_AOS;
    TemplateRef Popup_Setup_IOS;
    TemplateRef Popup_Tutorial;
    TemplateRef Popup_MiniTutorial;
    TemplateRef Popup_Language;
    TemplateRef Popup_MoreGame;
    TemplateRef Popup_PrivacyPolicy_KR;
    TemplateRef Popup_PrivacyPolicy_EU;
    TemplateRef Popup_DailyBonus;
    TemplateRef Popup_Rate_Us;
    TemplateRef Popup_GamePause;
    TemplateRef Popup_MissionGuid;
    TemplateRef Popup_BuyToRemainMove;
    TemplateRef Popup_MoveWarring;
    TemplateRef Popup_RemainMovePlus;
    TemplateRef Popup_ImpossibleMission;
    TemplateRef Popup_MissionFail;
    TemplateRef Popup_CongratulationClear;
    TemplateRef Popup_CongratulationClear_2;
    TemplateRef Popup_MissionClear;
    TemplateRef Popup_Combo_Nice;
    TemplateRef Popup_Combo_Perfect;
    TemplateRef Popup_Combo_Fantastic;
    TemplateRef Popup_Shuffle;
    TemplateRef Popup_ItemUse;
    TemplateRef Popup_ItemBuy;
    TemplateRef Popup_StarChestOpen;
    TemplateRef GetCoin;
    TemplateRef Popup_Loading;
    TemplateRef Popup_TextLog;
    TemplateRef Popup_LoadQuestion;
    TemplateRef Popup_LoadingTutorial;
    TemplateRef Popup_WeeklyBonus;
    TemplateRef Popup_Roulette;
    TemplateRef Pop_GameExit;
    TemplateRef Pop_RewardExcption;

    // The mini-tutorial popups by mini-tutorial number (0 to 35).
    std::vector<TemplateRef> TutorialsPopupList;

    // Every template field in the authored order, with its name.
    struct Field {
        const char* name;
        TemplateRef PopupList::*ref;
    };
    static const std::vector<Field>& Fields();

    // Moves under the kept object "Don'tDestroy" when one exists, so every later scene finds the list.
    void Start() override;
};
