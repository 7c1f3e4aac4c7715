/*
 * Plays a stage's tutorial as a list of chapters. Init copies the rows of the current stage,
 * TutorialStart activates the object and enters the first chapter, and a met condition or a tap
 * moves on through NextChapter. The current condition and the asked swap are set by Enter and
 * cleared by Exit, and the object's activity serves as the running flag. Once the last chapter is
 * left or the player skips, cNumber equals the chapter count, which blocks a restart until Init.
 */
#include "match/TutorialController.h"

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "core/StagePort.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/i18n/Localize.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr EDepth kLitLayers[] = {EDepth::FLOOR, EDepth::NORMAL, EDepth::TOP};

// The hand's animation booleans, one per swap direction.
constexpr const char* kHandBools[] = {"Up", "Left", "Right", "Down"};

void Show(engine::GameObject* g, bool value) {
    if (g && g->activeSelf() != value) g->SetActive(value);
}

}  // namespace

TutorialChapter TutorialChapter::From(const PracticeTutorialData& row) {
    TutorialChapter c;
    c.condition = row.condition;
    c.explanation = row.explanation;
    c.isShowHand = row.isShowHand;
    c.isShowCharacter = row.isShowCharacter;
    c.isDarkBackground = row.isDarkBackground;
    c.swapDirection = row.swapDirection;
    c.charAnimTrigger = row.charAnimTrigger;
    c.isTextboxDown = row.isTextboxDown;
    // Each cell is packed as x * 100 + y: 305 gives x = 305 / 100 = 3 and y = 305 - 300 = 5, so y
    // has to stay below 100.
    for (int v : row.highlightPosition) c.highlightPosition.push_back({v / 100, v - v / 100 * 100});
    c.swapPosition = row.SwapCell();
    const engine::Vector2Int at = row.CharacterPosition();
    c.charPosition = {float(at.x), float(at.y)};
    return c;
}

void TutorialController::Init() {
    chapters.clear();
    cNumber = 0;
    isFirstTurn = true;
    condition = ETutorialCondition::NONE;
    swapDirection = EDirection::NONE;
    swapPosition = {};
    const auto* data = DataContainer::GetInstance();
    const PracticeTutorialDataList* rows = data ? data->GetTutorialDataListOrNull(StagePort::StageNumber) : nullptr;
    if (!rows) return;
    for (const PracticeTutorialData& row : rows->pracTutoDatas) chapters.push_back(TutorialChapter::From(row));
}

void TutorialController::TutorialStart() {
    // A stage listed with a tutorial whose chapters are missing has none: nothing may wait for them.
    if (chapters.empty()) return;
    if (cNumber >= int(chapters.size())) return;
    SetActive(true);
    Enter();
}

void TutorialController::ConditionClear(ETutorialCondition value) {
    // NONE is what condition holds between chapters, and a chapter may carry it too, so a NONE
    // report must not count as a match.
    if (value == ETutorialCondition::NONE) return;
    // The first turn of the stage comes before any move: it is not the turn after the asked swap.
    if (value == ETutorialCondition::SWAP && isFirstTurn) {
        // The flag is spent by the first SWAP report even when no tutorial is running, because
        // this test comes before IsRunning.
        isFirstTurn = false;
        return;
    }
    if (IsRunning() && value == condition) NextChapter();
}

void TutorialController::ConditionClear(int value) {
    if (IsRunning() && value == ToInt(condition)) NextChapter();
}

void TutorialController::NextChapter() {
    // Exit reads chapters[cNumber], so it has to run before the increment. With two chapters,
    // leaving index 1 makes cNumber 2, and EndTutorial then skips its own Exit.
    Exit();
    ++cNumber;
    if (cNumber >= int(chapters.size())) {
        EndTutorial();
        return;
    }
    Enter();
}

void TutorialController::EndTutorial() {
    if (IsRunning() && cNumber < int(chapters.size())) Exit();
    cNumber = int(chapters.size());
    if (auto* blocks = BlockManager::GetInstance()) blocks->HighlightOff();
    HideHand();
    ShowDark(false);
    SetActive(false);
}

void TutorialController::HideHand() {
    if (handTransform) Show(handTransform->gameObject(), false);
}

// Only the visuals go: condition and the asked swap stay set, so the chapter still waits for its
// move.
void TutorialController::CloseHighlight() {
    if (!IsRunning()) return;
    if (skipButton) Show(skipButton->gameObject(), false);
    ShowDark(false);
    if (textboxRectTransform) Show(textboxRectTransform->gameObject(), false);
    if (cNumber < int(chapters.size())) SetHighlight(chapters[size_t(cNumber)], false);
}

void TutorialController::OnClickSkip() {
    if (IsRunning()) EndTutorial();
}

void TutorialController::OnPointerDown(engine::PointerEventData&) {
    // Exit resets condition to NONE, so a tap outside an entered TOUCH chapter advances nothing.
    if (condition == ETutorialCondition::TOUCH) NextChapter();
}

void TutorialController::Enter() {
    const TutorialChapter& c = chapters[size_t(cNumber)];
    if (charAnimator && charRectTransform) {
        Show(charRectTransform->gameObject(), c.isShowCharacter);
        if (c.isShowCharacter) {
            charRectTransform->SetAnchoredPosition(c.charPosition);
            if (!c.charAnimTrigger.empty()) charAnimator->SetTrigger(c.charAnimTrigger);
        }
    }
    ShowDark(c.isDarkBackground);
    SetHighlight(c, true);
    ShowHand(c, c.isShowHand);
    if (textboxRectTransform) {
        Show(textboxRectTransform->gameObject(), true);
        textboxRectTransform->SetAnchoredPosition(c.isTextboxDown ? TextBoxYDownPosition : TextBoxYTopPosition);
    }
    if (tutoComponent) tutoComponent->SetTerm(c.explanation);
    condition = c.condition;
    swapDirection = c.swapDirection;
    swapPosition = c.swapPosition;
    // Every chapter may be skipped: one that waits for nothing, or for a swap the board no longer offers,
    // must not hold the stage.
    if (skipButton) Show(skipButton->gameObject(), true);
    // The catcher takes pointer hits only in a TOUCH chapter; left on, it could take taps meant
    // for what lies under it.
    if (touchCatcher) touchCatcher->raycastTarget = condition == ETutorialCondition::TOUCH;
}

// The text box and the skip button are left as they are; the next Enter shows them again and sets
// the text anew.
void TutorialController::Exit() {
    const TutorialChapter& c = chapters[size_t(cNumber)];
    if (charRectTransform) Show(charRectTransform->gameObject(), false);
    ShowDark(false);
    SetHighlight(c, false);
    ShowHand(c, false);
    condition = ETutorialCondition::NONE;
    swapDirection = EDirection::NONE;
    swapPosition = {};
    if (touchCatcher) touchCatcher->raycastTarget = false;
}

// Blocks are looked up on each call, so switching off reaches the blocks standing in the cells
// now, not the ones lit on entry.
void TutorialController::SetHighlight(const TutorialChapter& chapter, bool value) {
    auto* board = TileManager::GetInstance();
    if (!board) return;
    for (engine::Vector2Int cell : chapter.highlightPosition) {
        board->SetSpecialHighlight(value, cell);
        GameTile* tile = board->GetTileOrNull(cell);
        if (!tile) continue;
        for (EDepth depth : kLitLayers)
            if (GameBlock* block = tile->GetBlockOrNULL(depth)) block->SetHighlight(value);
    }
}

void TutorialController::ShowHand(const TutorialChapter& chapter, bool value) {
    if (!handAnimator || !handTransform) return;
    auto* board = TileManager::GetInstance();
    const int d = ToInt(chapter.swapDirection);
    // d indexes kHandBools, so that array has to follow the order of the EDirection values: 0
    // picks "Up" and 3 picks "Down". A value outside 0 to 3, or a missing board, hides the hand.
    const bool shown = value && board && d >= 0 && d < 4;
    // The animator takes its booleans only while it is active.
    if (shown) {
        engine::Vector3 at = board->GetTilePosition(chapter.swapPosition);
        // Only x and y come from the cell; keeping the hand's own z preserves its place in depth.
        at.z = handTransform->position().z;
        handTransform->SetPosition(at);
        Show(handTransform->gameObject(), true);
    }
    // All four are cleared first so that an earlier chapter's direction can't stay set beside the
    // new one.
    for (const char* name : kHandBools) handAnimator->SetBool(name, false);
    if (shown) handAnimator->SetBool(kHandBools[d], true);
    else Show(handTransform->gameObject(), false);
}

void TutorialController::ShowDark(bool value) {
    Show(darkBackground.get(), value);
    Show(darkDisplay.get(), value);
}

void TutorialController::SetActive(bool value) { Show(gameObject(), value); }

bool TutorialController::IsRunning() const { return gameObject()->activeSelf(); }
