/*
 * Writes the values the stage hands over into the display's elements, converts between display and
 * scene positions, and passes popup requests to the host. Elements are reached through
 * null-tolerant helpers or tests, so a scene lacking some of them still runs. A mission slot goes
 * through a sequence: SetMissionImage prepares it with the count shown and the check hidden,
 * SetMissionCount updates it, and a count of zero swaps the number for the check.
 */
#include "match/GameUI.h"

#include <algorithm>
#include <string>

#include "blocks/BlockManager.h"
#include "core/ParticleManager.h"
#include "core/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Gives null both for an index outside the list and for an empty entry, so callers need a single
// test.
template <class T>
T* Slot(const std::vector<engine::Ptr<T>>& list, int slot) {
    return slot >= 0 && size_t(slot) < list.size() ? list[size_t(slot)].get() : nullptr;
}

void Show(engine::GameObject* g, bool value) {
    if (g) g->SetActive(value);
}

// For components: switches the whole object that carries the component, not the component alone.
template <class T>
void Show(T* component, bool value) {
    if (component) component->gameObject()->SetActive(value);
}

}  // namespace

void GameUI::SetMoveCount(int count) {
    if (!moveCountText) return;
    Show(moveCountText.get(), true);
    moveCountText->text = std::to_string(count);
}

void GameUI::SetStageNumber(int number) {
    for (auto* t : {stageNumberText.get(), stageNumberText_Test.get()})
        if (t) t->text = std::to_string(number);
}

void GameUI::SetScore(int score) {
    if (scoreText) scoreText->text = std::to_string(score);
}

void GameUI::SetMissionImage(int slot, const engine::Sprite* sprite) {
    if (auto* image = Slot(missionImages, slot)) {
        Show(image, true);
        image->sprite = sprite;
    }
    Show(Slot(missionCounts, slot), true);
    // Hides a check left from an earlier mission, which SetMissionCount does not do.
    Show(Slot(missionChecks, slot), false);
}

void GameUI::SetMissionCount(int slot, int count) {
    if (slot < 0) return;
    Show(Slot(missionContainer, slot), true);
    auto* text = Slot(missionCounts, slot);
    // A count other than zero only changes the text. It does not bring back a number that
    // SetMissionCheck has hidden; SetMissionImage does.
    if (count != 0) {
        if (text) text->text = std::to_string(count);
        return;
    }
    if (text) text->text = "0";
    SetMissionCheck(slot);
}

void GameUI::SetMissionCheck(int slot) {
    Show(Slot(missionCounts, slot), false);
    Show(Slot(missionChecks, slot), true);
}

// Leaves the checks, booster counts, outlines and stars as they are.
void GameUI::SetActiceFalse() {
    Show(moveCountText.get(), false);
    Show(scoreText.get(), false);
    for (const auto& t : missionCounts) Show(t.get(), false);
    for (const auto& i : missionImages) Show(i.get(), false);
    for (const auto& c : missionContainer) Show(c.get(), false);
}

// The order of the arguments is the order of itemCounts. A booster at zero shows a plus sign: 3,
// 0, 1, 0 reads 3, +, 1, +.
void GameUI::SetItemCount(int hammer, int cross, int bomb, int color) {
    const int counts[] = {hammer, cross, bomb, color};
    for (int i = 0; i < 4; ++i)
        if (auto* text = Slot(itemCounts, i)) text->text = counts[i] == 0 ? "+" : std::to_string(counts[i]);
}

// Lights one outline and turns the others off; a number outside the list, such as -1, turns all of
// them off.
void GameUI::OnItemOutline(int num) {
    for (int i = 0; i < int(itemOutlines.size()); ++i) Show(itemOutlines[size_t(i)].get(), i == num);
}

void GameUI::OffItemOutline() {
    for (const auto& o : itemOutlines) Show(o.get(), false);
}

void GameUI::SetScoreBar(float value) {
    if (scoreBar) scoreBar->SetFillAmount(value);
}

// Replaces the star's object by a burst at its place and a sound. Without such a star nothing
// happens, not even the sound.
void GameUI::StarOn(int starNum) {
    engine::GameObject* star = Slot(stars, starNum);
    if (!star) return;
    if (auto* particles = ParticleManager::GetInstance()) particles->CreateStarPartice(ToWorld(star->transform()));
    star->SetActive(false);
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->GetStarInPlay);
}

engine::Transform* GameUI::GetMissionTransform(int slot) const {
    auto* image = Slot(missionImages, slot);
    // Also covers a negative slot or an empty entry; null remains possible when the first picture
    // is missing too.
    if (!image) image = Slot(missionImages, 0);
    return image ? image->transform() : nullptr;
}

engine::Transform* GameUI::GetMoveCountTransform() const { return moveCountText ? moveCountText->transform() : nullptr; }

engine::Vector3 GameUI::ToWorld(const engine::Transform* displayElement) {
    if (!displayElement) return {};
    engine::Vector3 screen = displayElement->position();
    if (auto* rect = displayElement->gameObject()->GetComponent<engine::ui::RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        // The middle of two opposite corners is the element's centre wherever its pivot lies:
        // (100, 200) and (300, 260) give (200, 230).
        screen = (corners[0] + corners[2]) * 0.5f;
    }
    auto* camera = engine::Camera::main();
    if (!camera) return screen;
    // CameraWork::Move leaves the camera at depth -10, so 10 in front of it is the board's plane
    // at 0; the next line fixes the depth at exactly 0.
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 10.f});
    world.z = 0;
    return world;
}

engine::Vector3 GameUI::ToDisplay(engine::Vector3 world) {
    auto* camera = engine::Camera::main();
    // Without a main camera the position comes back unconverted, as in ToWorld.
    if (!camera) return world;
    engine::Vector3 screen = camera->WorldToScreenPoint(world);
    screen.z = 0;
    return screen;
}

// ---- popup forwards ----

StagePopups* GameUI::Host(const char* popup) const {
    if (StagePopups* host = popupManager.get()) return host;
    engine::Debug::LogDebug("no popup host: ", popup, " not shown");
    return nullptr;
}

// Tests the host directly instead of through Host, because a missing host has a substitute here:
// the clear bombs must still go off.
void GameUI::ShowVictoryPopup() {
    if (StagePopups* host = popupManager.get()) {
        host->OnCongratulationClear();
        return;
    }
    // Without the congratulation popup, whose animation starts them, the clear bombs go off at once.
    if (auto* blocks = BlockManager::GetInstance()) blocks->ShowClearBomb();
}

void GameUI::ShowFailPopup(int count) {
    if (auto* host = Host("the buy-moves popup")) host->OnBuyToRemainMove(count);
}

void GameUI::ShowAddMoveCountPopup() {
    if (auto* host = Host("the add-moves popup")) host->OnClickMovePlus();
}

void GameUI::ShowItemPopup(int number) {
    if (auto* host = Host("the booster popup")) host->OnClickUseItem(number);
}

void GameUI::ClickBuyItem(int number) {
    if (auto* host = Host("the buy-booster popup")) host->OnClickBuyItem(number);
}

void GameUI::ShowClearPopup(int starCount) {
    // A win shows at least one star, so 0 is sent as 1; other counts pass unchanged. The second
    // argument is 0 from here.
    if (auto* host = Host("the result popup")) host->OnMissionClear(starCount == 0 ? 1 : starCount, 0);
}

void GameUI::ShowFiveCountPopup() {
    if (auto* host = Host("the few-moves warning")) host->OnMoveWarring();
}

void GameUI::CancelItem() {
    if (auto* host = Host("the top popup's closing")) host->CloseTopPopup();
}

void GameUI::ShowShufflePopup() {
    if (auto* host = Host("the shuffle notice")) host->OnShufflePop();
}

void GameUI::ShowMissionFail() {
    if (auto* host = Host("the fail popup")) host->OnMissionFail();
}

void GameUI::ShowComboPopup(int comboCount) {
    if (auto* host = Host("the combo message")) host->OnComboPop(comboCount);
}

void GameUI::CallLoadingTutorialPop(const std::string& sceneName, int image) {
    if (auto* host = Host("the tip screen")) host->CallLoadingTutorialPop(sceneName, image);
}
