// The stage's questions and reports about its guided tutorial, passed to the scene's tutorial controller.
#include "core/DataContainer.h"
#include "match/EditorAutoModeControll.h"
#include "match/StageManager.h"
#include "match/TutorialController.h"

void StageManager::TutorialStart() {
    if (!tutorialController || EditorAutoModeControll::_isAutoMode) return;
    // A tutorial number of -1 means the stage has no tutorial; without a data container the check
    // is passed over and the controller's own chapter list decides.
    if (auto* data = DataContainer::GetInstance(); data && data->GetTutorialNumber(StageNumber) == -1) return;
    tutorialController->TutorialStart();
}

void StageManager::TutorialConditionClear(ETutorialCondition condition) {
    if (tutorialController) tutorialController->ConditionClear(condition);
}

bool StageManager::IsTutorialActive() const { return tutorialController && tutorialController->IsRunning(); }

void StageManager::HideHand() {
    if (!tutorialController) return;
    tutorialController->HideHand();
    tutorialController->CloseHighlight();
}

bool StageManager::IsSwapAbleInTuto(engine::Vector2Int position, EDirection direction) const {
    if (!IsTutorialActive()) return true;
    const TutorialController& t = *tutorialController;
    // While a tutorial runs, a chapter waiting for anything but SWAP refuses every swap. Position
    // and direction must both match: if cell (2,3) moving right is asked for, the same exchange
    // named from its other cell is refused here.
    return t.Condition() == ETutorialCondition::SWAP && t.SwapPosition() == position && t.SwapDirection() == direction;
}

void StageManager::EndTutorial() {
    if (IsTutorialActive()) tutorialController->EndTutorial();
}
