/*
 * Builds one map row from its pattern and keeps its buttons in step with the player's progress.
 * CreateButtons has to run first, since renumbering only walks the objects it made. ChangeButtons
 * then gives the buttons consecutive stages, moves reward boxes to and from the list, and leaves
 * the look of each button to SetState. PositionChange reuses the same path with a shifted first
 * stage.
 */
#include "frontend/ScrollMoveParent.h"

#include <algorithm>

#include "core/PlayerData.h"
#include "frontend/DynamicScrollList_Mossling.h"
#include "frontend/StageButton.h"
#include "frontend/StageButtonLook.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

int ScrollMoveParent::GetButtonCount() const {
    return int(std::count(myButtons.begin(), myButtons.end(), ButtonKined::Button));
}

// Appends to both object lists without emptying them, so a row calls this once. Both templates
// must exist, even for a pattern that uses just one of them.
void ScrollMoveParent::CreateButtons() {
    const engine::Template* buttonRecipe = engine::Templates::Find(stageButton);
    const engine::Template* decoRecipe = engine::Templates::Find(decoObject);
    if (!buttonRecipe || !decoRecipe) {
        engine::Debug::LogError("map row ", gameObject()->name, ": no template ", buttonRecipe ? decoObject : stageButton);
        return;
    }
    const engine::Rect r = engine::ui::RectOf(this)->rect();
    deskSize = {r.width, r.height};
    // The padding is taken off both sides and the rest is shared by all slots, decorations
    // included. With width 700, padding 50 and six slots the spacing is 100, so buttons in the
    // first and last slots get x = -300 and 200.
    mSpacingX = myButtons.empty() ? 0 : (deskSize.x - 2 * mPadding.x) / float(myButtons.size());
    for (size_t i = 0; i < myButtons.size(); ++i) {
        const float slot = mSpacingX * float(i) - deskSize.x / 2;
        if (myButtons[i] == ButtonKined::Button) {
            engine::GameObject* made = engine::Instantiate(*buttonRecipe, transform(), false);
            engine::ui::RectOf(made->transform())->SetAnchoredPosition({mPadding.x + slot, mPadding.y});
            buttonList.emplace_back(made->GetComponent<StageButton>());
        } else {
            engine::GameObject* made = engine::Instantiate(*decoRecipe, transform(), false);
            engine::ui::RectOf(made->transform())->SetAnchoredPosition({DecoPadding.x + slot, DecoPadding.y});
            if (auto* image = made->GetComponent<engine::ui::Image>(); image && scrollList)
                image->sprite = scrollList->GetDecoImage(int(myButtons[i]) - 1);
            DecoButton.emplace_back(made);
        }
    }
}

// Decorations take up a slot but no stage number: a row of button, decoration, button starting at
// 41 shows 41 and 42. Without a list nothing changes, not even the stored first stage.
void ScrollMoveParent::ChangeButtons(int FirstStage) {
    DynamicScrollList_Mossling* list = scrollList.get();
    if (!list) return;
    firstStage_ = FirstStage;
    const int last = list->totalStage;
    for (auto& deco : DecoButton)
        if (deco) deco->SetActive(FirstStage >= 0 && FirstStage <= last);
    const PlayerData* player = PlayerData::GetInstance();
    const int present = player ? player->PresentLevel() : 0;
    for (size_t i = 0; i < buttonList.size(); ++i) {
        StageButton* button = buttonList[i].get();
        if (!button) continue;
        const int stage = FirstStage + int(i);
        button->Set_getStageNum(stage);
        button->SetMission(list->GetMissionSprite(stage));
        // Reward boxes stand on every fifteenth stage still ahead of the player.
        const bool rewardStage = stage % 15 == 0 && stage > present && stage <= last;
        // SetRewardBox without an argument reads the box now held, so a button that keeps
        // qualifying does not borrow a second one.
        if (rewardStage && !button->SetRewardBox()) {
            if (engine::Transform* box = list->GetRewardBox()) button->SetRewardBox(box);
        } else if (!rewardStage && button->SetRewardBox()) {
            // The box goes back to the list first, because setting null afterwards merely forgets
            // the pointer and would leave the box under this button.
            list->returnRewardBox(button->SetRewardBox());
            button->SetRewardBox(nullptr);
        }
        SetState(*button, present, last);
    }
}

// Needs a live scrollList, which ChangeButtons has checked, and the button's new number already
// set.
void ScrollMoveParent::SetState(StageButton& button, int presentLevel, int lastStage) {
    DynamicScrollList_Mossling& list = *scrollList;
    const int stage = button._getStageNum();
    const auto state = stagelook::StateOf(stage, presentLevel);
    // Never a button below stage 1 or beyond the last stage file.
    button.gameObject()->SetActive(stage >= 1 && stage <= lastStage);
    if (state == stagelook::State::Current) {
        stagelook::TakeMarker(button, list.GetTintObj());
    } else {
        stagelook::DropMarker(button, list.transform());
    }
    button.SetButtonSprite(list.GetStageSprites(state == stagelook::State::Locked ? 0 : 1));
    // StageOpen makes locked stages pressable, but they keep their locked sprite and colours.
    button.SetPressable(state != stagelook::State::Locked || list.StageOpen);
    stagelook::Colour(button, state);
    if (state == stagelook::State::Cleared) {
        const PlayerData* player = PlayerData::GetInstance();
        // The value is held between 1 and 3 before it becomes an index: 0 gives sprite 0, 2 gives
        // sprite 1 and 5 gives sprite 2. A cleared stage therefore shows at least the first star
        // picture.
        const int best = std::max(player ? player->GetLevelStartCount(stage) : 1, 1);
        button.SetStars(list.GetStarSprites(std::min(best, 3) - 1));
    } else {
        button.SetStars(nullptr);
    }
}

// With a cycle of 40, a row starting at 1 moves to 41 and back to 1. Any value other than 0 counts
// as up, negative ones too.
void ScrollMoveParent::PositionChange(int Value) {
    const int cycle = scrollList ? scrollList->SaveToTotalButtonCount : 0;
    ChangeButtons(firstStage_ + (Value != 0 ? cycle : -cycle));
}
