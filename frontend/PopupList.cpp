/*
 * Pairs each single template field with its own name in one shared table, and moves the list under
 * a lasting object at start. The table holds member pointers, not values, so it can be applied to
 * whichever list instance is at hand.
 */
#include "frontend/PopupList.h"

#include "platform/core/GameObject.h"

const std::vector<PopupList::Field>& PopupList::Fields() {
// Name and member pointer come from the same token, so they cannot drift apart. A template field
// added to the class needs an entry below as well, or code that walks the table passes it over.
#define PQ_FIELD(name) {#name, &PopupList::name}
    static const std::vector<Field> fields = {
        PQ_FIELD(Popup_Shop_Main),         PQ_FIELD(Popup_Shop_Play),          PQ_FIELD(Popup_Setup_AOS),
        PQ_FIELD(Popup_Setup_IOS),         PQ_FIELD(Popup_Tutorial),           PQ_FIELD(Popup_MiniTutorial),
        PQ_FIELD(Popup_Language),          PQ_FIELD(Popup_MoreGame),           PQ_FIELD(Popup_PrivacyPolicy_KR),
        PQ_FIELD(Popup_PrivacyPolicy_EU),  PQ_FIELD(Popup_DailyBonus),         PQ_FIELD(Popup_Rate_Us),
        PQ_FIELD(Popup_GamePause),         PQ_FIELD(Popup_MissionGuid),        PQ_FIELD(Popup_BuyToRemainMove),
        PQ_FIELD(Popup_MoveWarring),       PQ_FIELD(Popup_RemainMovePlus),     PQ_FIELD(Popup_ImpossibleMission),
        PQ_FIELD(Popup_MissionFail),       PQ_FIELD(Popup_CongratulationClear), PQ_FIELD(Popup_CongratulationClear_2),
        PQ_FIELD(Popup_MissionClear),      PQ_FIELD(Popup_Combo_Nice),         PQ_FIELD(Popup_Combo_Perfect),
        PQ_FIELD(Popup_Combo_Fantastic),   PQ_FIELD(Popup_Shuffle),            PQ_FIELD(Popup_ItemUse),
        PQ_FIELD(Popup_ItemBuy),           PQ_FIELD(Popup_StarChestOpen),      PQ_FIELD(GetCoin),
        PQ_FIELD(Popup_Loading),           PQ_FIELD(Popup_TextLog),            PQ_FIELD(Popup_LoadQuestion),
        PQ_FIELD(Popup_LoadingTutorial),   PQ_FIELD(Popup_WeeklyBonus),        PQ_FIELD(Popup_Roulette),
        PQ_FIELD(Pop_GameExit),            PQ_FIELD(Pop_RewardExcption),
    };
#undef PQ_FIELD
    return fields;
}

void PopupList::Start() {
    engine::GameObject* kept = engine::GameObject::Find("Don'tDestroy");
    // The comparison above keeps the object from becoming its own parent.
    if (kept && kept != gameObject()) transform()->SetParent(kept->transform(), false);
}
