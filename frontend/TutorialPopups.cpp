/*
 * Drives the help popups: the animated picture with its text, the mini tutorial around it, and the
 * book with its tabs. Animation events reach the picture through operations registered by name in
 * Awake, so those strings must match the events. Both popups take a swap hold after the base class
 * has opened them and release it before the base class closes them. A tab reports to the book,
 * which changes the one shared text.
 */
#include "frontend/TutorialPopups.h"

#include <array>

#include "core/AnimationLightning.h"
#include "frontend/PopupManager.h"
#include "match/EditorAutoModeControll.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

// ---- the animated picture ----

const char* TutoAnimController::TermOf(int num) {
    static constexpr std::array<const char*, 35> kTerms = {
        "3Match",    "4Match",   "5Match_L",   "5Match_T", "5Match_I",  "Combine",      "StoneTile",
        "Oak",       "Relic",    "Box",        "Sand",     "Grass",     "Shield",       "Nautilus",
        "Barricades", "Bubble",  "Hat",        "Gravity",  "Prison",    "Lamp",         "Tunnel",
        "Anemone",   "Rail",     "Pearl",      "Ice",      "GiftBox",   "Seaweeds",     "Lemon",
        "Chameleon", "ColorBox", "Lava",       "TimeBomb_Ice", "Potion", "Gear",        "Gear"};
    // Index 34 is the last with a term; -1 or 35 gives null.
    return num >= 0 && num < int(kTerms.size()) ? kTerms[size_t(num)] : nullptr;
}

void TutoAnimController::Awake() {
    RegisterOperation("OnTutorialPop", [this] { OnTutorialPop(); });
    RegisterOperation("StartCorutine", [this] { StartCorutine(); });
    RegisterOperation("RainbowAnimControll", [this] { RainbowAnimControll(); });
    RegisterOperation("TimeBombStart", [this] { TimeBombStart(); });
    RegisterOperation("TimeBombUpdate", [this] { TimeBombUpdate(); });
    RegisterOperation("SetHighlight", [this] { SetHighlight(); });
}

// Number 3 fires Tutorial3 and shows the term 5Match_T. A number without a term still fires its
// trigger and leaves the text as it was.
void TutoAnimController::OnWhatTutorial(int num) {
    if (auto* animator = gameObject()->GetComponent<engine::Animator>())
        animator->SetTrigger("Tutorial" + std::to_string(num));
    if (const char* term = TermOf(num); term && TutorialText) TutorialText->SetTerm(term);
}

void TutoAnimController::OnTutorialPop() {
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger("Tutorial0");
    if (TutorialText) TutorialText->SetTerm(TermOf(0));
    if (!MatchToggle) return;
    MatchToggle->SetIsOn(true);
    if (engine::Transform* parent = MatchToggle->transform()->parent()) {
        engine::Vector3 at = parent->localPosition();
        // Only the height is reset; x and z keep their values.
        at.y = 0;
        parent->SetLocalPosition(at);
    }
}

void TutoAnimController::StartCorutine() {
    for (const auto& obj : Lightningobj) {
        if (!obj) continue;
        obj->SetActive(true);
        if (auto* lightning = obj->GetComponent<AnimationLightning>()) lightning->StartLightningAnimation();
    }
}

void TutoAnimController::RainbowAnimControll() {
    if (RainbowParticle) RainbowParticle->SetTrigger("End");
}

void TutoAnimController::TimeBombStart() {
    if (TimeBombText) TimeBombText->text = std::to_string(TimeBombTurn);
}

// Shows one less than the start without changing TimeBombTurn: 5 is shown as 4, however often the
// event fires.
void TutoAnimController::TimeBombUpdate() {
    if (TimeBombText) TimeBombText->text = std::to_string(TimeBombTurn - 1);
}

// ---- the mini tutorial ----

void MiniTutorialPopup::Awake() {
    RegisterOperation("OnTutorial", [this](const engine::MessageArg& a) {
        if (const int* num = std::get_if<int>(&a)) OnTutorial(*num);
    });
}

// The hold is taken before the automatic mode may close the popup again, so the release inside
// OffPopupSetting finds something to give back.
void MiniTutorialPopup::OnPopupSetting() {
    PopupSetting::OnPopupSetting();
    swaps_.Close();
    // The automatic play-test has nobody to read it.
    if (EditorAutoModeControll::_isAutoMode) OffPopupSetting();
}

void MiniTutorialPopup::OffPopupSetting() {
    swaps_.Release();
    PopupSetting::OffPopupSetting();
}

void MiniTutorialPopup::OnTutorial(int num) {
    engine::GameObject* picture = _tutorialAnimator ? _tutorialAnimator->gameObject() : nullptr;
    if (auto* controller = picture ? picture->GetComponent<TutoAnimController>() : nullptr)
        controller->OnWhatTutorial(num);
}

// Closing comes before the book opens. The other way round, the book's hold would record the board
// as already closed, and this popup's release would then allow swaps under the open book.
void MiniTutorialPopup::OnClickMoreTutorial() {
    PopupManager* host = Host();
    OffPopupSetting();
    if (host) host->OnClickTutorial();
}

// ---- the book ----

void TutorialPopup::OnPopupSetting() {
    PopupSetting::OnPopupSetting();
    swaps_.Close();
}

void TutorialPopup::OffPopupSetting() {
    swaps_.Release();
    PopupSetting::OffPopupSetting();
}

void TutorialPopup::SetTutorial(int num) {
    // A number outside the list, or an empty entry, leaves the current page selected.
    if (num >= 0 && size_t(num) < Tutorials.size() && Tutorials[size_t(num)]) Tutorials[size_t(num)]->SetIsOn(true);
}

void TutorialPopup::ChangeText(const std::string& term) {
    if (_tutorialInfo) _tutorialInfo->SetTerm(term);
}

void TutorialToggleStatus::OnClickToggle(const std::string& term) {
    const bool on = _toggle && _toggle->isOn();
    if (_activeObject) _activeObject->SetActive(on);
    // Only a tab that is on sets the text, so one going off cannot overwrite the text of the page
    // that replaces it.
    if (on && _tutorialMaster) _tutorialMaster->ChangeText(term);
}
