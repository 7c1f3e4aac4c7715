#pragma once
// The stage's heads-up display: stage number, moves, score, the score bar with its stars, the mission
// slots and the booster counts; and the match's one door to the popup host. It keeps no game state:
// the stage in play tells it what to show.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "match/StagePopups.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class GameUI : public Singleton<GameUI> {
public:
    template <class T>
    using Ref = engine::Ptr<T>;

    // Set in the scene; every element may be missing.
    Ref<StagePopups> popupManager;
    Ref<engine::ui::Text> moveCountText, stageNumberText, stageNumberText_Test, scoreText;
    std::vector<Ref<engine::GameObject>> missionContainer;
    std::vector<Ref<engine::ui::Image>> missionImages;
    std::vector<Ref<engine::ui::Text>> missionCounts;
    std::vector<Ref<engine::GameObject>> missionChecks;
    std::vector<Ref<engine::GameObject>> itemOutlines;  // HAMMER, CROSS, BOMB, COLOR
    std::vector<Ref<engine::ui::Text>> itemCounts;
    Ref<engine::ui::Image> scoreBar;
    std::vector<Ref<engine::GameObject>> stars;  // lowest first

    // ---- elements ----
    void SetMoveCount(int count);
    void SetStageNumber(int number);
    void SetScore(int score);
    void SetMissionImage(int slot, const engine::Sprite* sprite);
    void SetMissionCount(int slot, int count);
    void SetMissionCheck(int slot);
    void SetActiceFalse();
    void SetItemCount(int hammer, int cross, int bomb, int color);
    void OnItemOutline(int num);
    void OffItemOutline();
    void SetScoreBar(float value);
    void StarOn(int starNum);
    // Where mission flights land: the slot's picture (the first one for a slot beyond them).
    engine::Transform* GetMissionTransform(int slot) const;
    // Where the bonus missiles start.
    engine::Transform* GetMoveCountTransform() const;
    int MissionSlotCount() const { return int(missionImages.size()); }

    // The scene position under a display element, and the display position over a scene position.
    static engine::Vector3 ToWorld(const engine::Transform* displayElement);
    static engine::Vector3 ToDisplay(engine::Vector3 world);

    // ---- popup forwards ----
    void ShowVictoryPopup();
    void ShowFailPopup(int count);
    void ShowAddMoveCountPopup();
    void ShowItemPopup(int number);
    void ClickBuyItem(int number);
    void ShowClearPopup(int starCount);
    void ShowFiveCountPopup();
    void CancelItem();
    void ShowShufflePopup();
    void ShowMissionFail();
    void ShowComboPopup(int comboCount);
    void CallLoadingTutorialPop(const std::string& sceneName, int image);

private:
    // The host, or a debug line naming the popup that had nowhere to open.
    StagePopups* Host(const char* popup) const;
};
