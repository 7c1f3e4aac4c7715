#pragma once
// The help popups beside the guided tutorial: the mini tutorial that explains what a stage brings with a
// small animated picture, and the tutorial book with a page per kind.
#include <string>
#include <vector>

#include "frontend/PopupSetting.h"
#include "frontend/SwapHold.h"
#include "platform/i18n/Localize.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine {
class Animator;
}

// The mini tutorial's animated picture. Its animation states are "Tutorial0" to "Tutorial35", and their
// events call the operations below by name.
class TutoAnimController : public engine::Behaviour {
public:
    std::vector<engine::Ptr<engine::GameObject>> Lightningobj;
    engine::Ptr<engine::Animator> RainbowParticle;
    engine::Ptr<engine::ui::Text> TimeBombText;
    int TimeBombTurn = 0;
    engine::Ptr<engine::ui::Toggle> MatchToggle;
    engine::Ptr<engine::Localize> TutorialText;

    // The term that explains mini tutorial num, or null for a number the table leaves without one.
    static const char* TermOf(int num);

    void Awake() override;
    void OnWhatTutorial(int num);
    void OnTutorialPop();
    void StartCorutine();
    void RainbowAnimControll();
    void TimeBombStart();
    void TimeBombUpdate();
    void SetHighlight() {}
};

class MiniTutorialPopup : public PopupSetting {
public:
    engine::Ptr<engine::Animator> _tutorialAnimator;

    void Awake() override;
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnTutorial(int num);
    // The book, opened by the host once this popup has gone.
    void OnClickMoreTutorial();

private:
    SwapHold swaps_;
};

class TutorialPopup : public PopupSetting {
public:
    std::vector<engine::Ptr<engine::ui::Toggle>> Tutorials;
    engine::Ptr<engine::Localize> _tutorialInfo;

    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void SetTutorial(int num);
    void ChangeText(const std::string& term);

private:
    SwapHold swaps_;
};

// One page tab of the book.
class TutorialToggleStatus : public engine::Behaviour {
public:
    engine::Ptr<TutorialPopup> _tutorialMaster;
    engine::Ptr<engine::GameObject> _activeObject;
    engine::Ptr<engine::ui::Toggle> _toggle;

    void OnClickToggle(const std::string& term);
};
