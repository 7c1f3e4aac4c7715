#pragma once
// The guided tutorial of a stage: its chapters walk the player through a few moves with a text, a dark
// screen with lit cells, the guide character and a pointing hand; while a chapter asks for a swap, only
// that swap is allowed. The controller's object is active exactly while a tutorial runs.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/TutorialData.h"
#include "platform/core/Behaviour.h"
#include "platform/input/PointerEvents.h"
#include "platform/math/Vector.h"

namespace engine {
class Animator;
class Localize;
namespace ui {
class Button;
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

struct TutorialChapter {
    ETutorialCondition condition = ETutorialCondition::NONE;
    std::string explanation;
    bool isDarkBackground = false;
    bool isShowCharacter = false;
    bool isShowHand = false;
    std::vector<engine::Vector2Int> highlightPosition;
    EDirection swapDirection = EDirection::NONE;
    engine::Vector2Int swapPosition{};
    engine::Vector2 charPosition{};
    std::string charAnimTrigger;
    bool isTextboxDown = false;

    static TutorialChapter From(const PracticeTutorialData& row);
};

class TutorialController : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    // ---- scene references ----
    // The dark screen: a world picture under every lifted sprite, and the part over the stage display.
    engine::Ptr<engine::GameObject> darkBackground;
    engine::Ptr<engine::GameObject> darkDisplay;
    engine::Ptr<engine::Animator> charAnimator;
    engine::Ptr<engine::ui::RectTransform> charRectTransform;
    // The hand points on the board, so it stands in the world over the lit cells.
    engine::Ptr<engine::Animator> handAnimator;
    engine::Ptr<engine::Transform> handTransform;
    engine::Ptr<engine::ui::RectTransform> textboxRectTransform;
    engine::Ptr<engine::ui::Button> skipButton;
    engine::Ptr<engine::Localize> tutoComponent;
    // Catches a tap anywhere while a chapter waits for one.
    engine::Ptr<engine::ui::Image> touchCatcher;

    bool isFirstTurn = true;
    engine::Vector2 TextBoxYTopPosition{0, 225};
    engine::Vector2 TextBoxYDownPosition{0, -300};

    // Reads the stage's chapters; a stage without any has no tutorial.
    void Init();
    void TutorialStart();
    void ConditionClear(ETutorialCondition value);
    // The scene-binding form: advances whenever the value is the current condition.
    void ConditionClear(int value);
    void NextChapter();
    void EndTutorial();
    void HideHand();
    void CloseHighlight();
    // The skip button: the tutorial ends from any chapter.
    void OnClickSkip();

    void OnPointerDown(engine::PointerEventData& e) override;

    bool IsRunning() const;
    bool HasChapters() const { return !chapters.empty(); }
    int ChapterNumber() const { return cNumber; }
    const std::vector<TutorialChapter>& Chapters() const { return chapters; }
    ETutorialCondition Condition() const { return condition; }
    EDirection SwapDirection() const { return swapDirection; }
    engine::Vector2Int SwapPosition() const { return swapPosition; }

private:
    void Enter();
    void Exit();
    void SetHighlight(const TutorialChapter& chapter, bool value);
    void ShowHand(const TutorialChapter& chapter, bool value);
    void ShowDark(bool value);
    void SetActive(bool value);

    std::vector<TutorialChapter> chapters;
    int cNumber = 0;
    ETutorialCondition condition = ETutorialCondition::NONE;
    EDirection swapDirection = EDirection::NONE;
    engine::Vector2Int swapPosition{};
};
