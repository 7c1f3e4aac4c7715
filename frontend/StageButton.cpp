/*
 * Holds what one stage button displays and turns a press into a scene change. A map button is
 * filled from outside through the setters, while the play button picks its own number on start.
 * Awake connects the press to StageStart, which either enters the stage or, in automatic mode,
 * works on the shared list of test stages.
 */
#include "frontend/StageButton.h"

#include <algorithm>
#include <string>

#include "core/PlayerData.h"
#include "frontend/SceneChange.h"
#include "frontend/SceneNames.h"
#include "frontend/StageRange.h"
#include "match/StageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kTipPicture = 0;  // a random tip picture on the way into a stage
}

void StageButton::Awake() {
    // A button assigned beforehand is kept; otherwise the one on this object is used.
    if (!button) button = engine::Ptr<engine::ui::Button>(gameObject()->GetComponent<engine::ui::Button>());
    if (engine::ui::Button* b = button.get()) {
        // The listener holds a checked pointer rather than a bare this, so a click arriving after
        // this component is gone does nothing.
        engine::Ptr<StageButton> self(this);
        b->onClick.AddListener([self] {
            if (self) self->StageStart();
        });
    }
}

void StageButton::Start() {
    if (!IsPlayButton()) return;  // its list numbers a map button
    // The next stage is one past the present level, so level 7 asks for stage 8 before the clamp
    // is applied.
    if (const PlayerData* player = PlayerData::GetInstance()) Set_getStageNum(stagerange::Clamp(player->PresentLevel() + 1));
}

void StageButton::Set_getStageNum(int stage) {
    _stageNum = stage;
    if (StageNumberText) StageNumberText->text = std::to_string(stage);
}

void StageButton::SetMission(const engine::Sprite* sprite) {
    if (_childMission) _childMission->sprite = sprite;
}

// Null only drops the reference; the box keeps its parent and stays visible until its owner moves
// it.
void StageButton::SetRewardBox(engine::Transform* box) {
    stageRewardBox = engine::Ptr<engine::Transform>(box);
    if (!box) return;
    box->SetParent(transform(), false);
    box->gameObject()->SetActive(true);
    if (auto* rt = engine::ui::RectOf(box)) {
        // The offset is half the button's size, for example (60, 50) on a button of 120 by 100.
        const engine::Rect r = engine::ui::RectOf(this)->rect();
        rt->SetAnchoredPosition({r.width / 2, r.height / 2});
    }
    // Directly above the number among the button's children.
    if (engine::Transform* text = GetText(); text && text->parent() == transform())
        box->SetSiblingIndex(text->GetSiblingIndex() + 1);
}

void StageButton::SetTint(engine::GameObject* tint) { obj_Tint = engine::Ptr<engine::GameObject>(tint); }

void StageButton::SetButtonSprite(const engine::Sprite* sprite) {
    if (buttonImage) buttonImage->sprite = sprite;
}

// Null hides the star picture altogether, which is how stages not yet cleared are shown.
void StageButton::SetStars(const engine::Sprite* sprite) {
    if (!_childStars) return;
    _childStars->sprite = sprite;
    _childStars->gameObject()->SetActive(sprite != nullptr);
}

void StageButton::SetPressable(bool pressable) {
    if (button) button->SetInteractable(pressable);
}

engine::Transform* StageButton::GetText() const {
    return StageNumberText ? StageNumberText->transform() : nullptr;
}

void StageButton::StageStart() {
    if (autoPlay_ && autoPlay_->IsAutoMode()) {
        // The list is a reference, so these edits reach the play-test itself. A map button toggles
        // its stage: pressing 5, 9 and 5 again leaves just 9. The play button enters the front
        // stage without removing it, and does nothing on an empty list.
        std::vector<int>& list = autoPlay_->TestStageList();
        if (!IsPlayButton()) {
            if (auto it = std::find(list.begin(), list.end(), _stageNum); it != list.end()) list.erase(it);
            else list.push_back(_stageNum);
            return;
        }
        if (list.empty()) return;
        scenechange::EnterStage(list.front(), kTipPicture);
        return;
    }
    scenechange::EnterStage(_stageNum, kTipPicture);
}

void StageButton::GameSceneStart() { scenechange::ChangeScene(scenenames::kGameScene, kTipPicture); }

void StageButton::EditorSceneStart() {
    // The number is stored before the load, as this path passes through neither EnterStage nor the
    // tip screen.
    StageManager::StageNumber = _stageNum;
    engine::SceneManager::LoadScene(scenenames::kEditorScene);
}
