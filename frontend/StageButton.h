#pragma once
// One button of the stage map: the stage number, its mission icon, the best stars, a lent reward box and
// the current-stage marker; pressing it enters the stage. Without a star or mission picture it is the map's
// play button, which plays the next stage.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class Transform;
struct Sprite;
namespace ui {
class Button;
class Image;
class Outline;
class Shadow;
class Text;
}  // namespace ui
}  // namespace engine

// The in-game automatic play-test's choice of stages, registered by the editor while it runs.
class AutoPlayStageChoice {
public:
    virtual ~AutoPlayStageChoice() = default;
    virtual bool IsAutoMode() const = 0;
    virtual std::vector<int>& TestStageList() = 0;
};

class StageButton : public engine::Behaviour {
public:
    engine::Ptr<engine::ui::Image> buttonImage;
    engine::Ptr<engine::ui::Image> _childStars;
    engine::Ptr<engine::ui::Image> _childMission;
    engine::Ptr<engine::ui::Text> StageNumberText;
    engine::Ptr<engine::ui::Shadow> shadow;
    engine::Ptr<engine::ui::Outline> outline;
    engine::Ptr<engine::ui::Button> button;  // the pressable part; the lists set whether it is interactable
    engine::Ptr<engine::GameObject> obj_Tint;
    engine::Ptr<engine::Transform> stageRewardBox;

    static void SetAutoPlayStageChoice(AutoPlayStageChoice* choice) { autoPlay_ = choice; }

    int _getStageNum() const { return _stageNum; }
    void Set_getStageNum(int stage);
    void SetMission(const engine::Sprite* sprite);
    engine::Transform* SetRewardBox() const { return stageRewardBox.get(); }
    void SetRewardBox(engine::Transform* box);
    void SetButtonSprite(const engine::Sprite* sprite);
    void SetStars(const engine::Sprite* sprite);
    void SetPressable(bool pressable);
    engine::Transform* GetText() const;
    engine::GameObject* GetTint() const { return obj_Tint.get(); }
    void SetTint(engine::GameObject* tint);
    engine::ui::Shadow* GetShadow() const { return shadow.get(); }
    engine::ui::Outline* GetOutline() const { return outline.get(); }

    bool IsPlayButton() const { return !_childStars || !_childMission; }

    void Awake() override;
    void Start() override;

    // Enters the stage through the tip screen (or picks it for the automatic play-test).
    void StageStart();
    // Changes to the game scene through the tip screen with the stage already set.
    void GameSceneStart();
    // Opens the stage editor on this stage at once.
    void EditorSceneStart();

private:
    int _stageNum = 0;
    static inline AutoPlayStageChoice* autoPlay_ = nullptr;
};
