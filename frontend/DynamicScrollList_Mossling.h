#pragma once
// The stage map: a cycle of row templates laid out upward from stage 1, each row built once and moved from
// one end of the view to the other as the player scrolls, renumbered by a whole cycle of stages each time.
// Rows count from the bottom; the banner lies under the current stage's row; reward boxes come from a pool.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
struct Sprite;
namespace ui {
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine
class ScrollMoveParent;
class SpriteContainer;
class StageButton;
class StageScrollBar;

class DynamicScrollList_Mossling : public engine::Behaviour {
public:
    // ---- set in the scene ----
    engine::Ptr<engine::GameObject> _scrollBar;
    engine::Ptr<engine::ui::RectTransform> _myViewPort;
    engine::Ptr<engine::GameObject> _stageButton_Tint;
    std::vector<engine::Ptr<engine::Transform>> rewardBoxs;
    engine::Ptr<engine::ui::RectTransform> bannerParent;
    engine::Ptr<engine::ui::RectTransform> tobeContinueParent;
    engine::Ptr<engine::ui::RectTransform> tobeContinueTopSpriteObj;
    std::vector<const engine::Sprite*> StageImage;
    std::vector<const engine::Sprite*> StarImage;
    std::vector<const engine::Sprite*> DecoImage;
    // The ground of each stretch of stages, in turn.
    std::vector<const engine::Sprite*> GroundImage;
    int StretchStages = 50;
    std::vector<engine::Ptr<ScrollMoveParent>> MoveParents;
    engine::Ptr<engine::ui::RectTransform> wallBackground;
    std::vector<engine::Ptr<engine::ui::RectTransform>> wallPaper;
    bool StageOpen = false;
    std::string crossBannerLink;

    // ---- state ----
    int _LowLevel = 0, _HighLevel = 0, _BannerLevel = 0;
    int MyPos = 0;
    float mSpacingX = 0, mPaddingX = 0;
    int totalStage = 0;
    int MyLevel = 1;
    std::vector<int> missionInfo;
    int SaveToTotalButtonCount = 0;
    float BeforeYPosition = 0, defaultViewPortPositionY = 0, viewPortSizeY = 0, mViewPosY = 0;
    engine::Ptr<SpriteContainer> container;
    engine::Vector2 wallDefaultPosition{};
    float WallSpasing = 0;
    engine::Vector2 MoveParentSize{};
    float wallPaperSize = 0;
    engine::Ptr<engine::ui::ScrollRect> scrollRect;

    void Start() override;

    void CheckRecycle();
    // 0 shows the top of the map, 1 its bottom.
    void ScrollBarValueChange(float ScrollBarValue);
    void OnClickCrossBanner();
    void ResettingButton() {}

    // ---- used by the rows ----
    const engine::Sprite* GetStageSprites(int kind) const;
    const engine::Sprite* GetDecoImage(int kind) const;
    const engine::Sprite* GetStarSprites(int kind) const;
    const engine::Sprite* GetMissionSprite(int stage) const;
    const engine::Sprite* GetGroundSprite(int stage) const;
    engine::GameObject* GetTintObj() const { return _stageButton_Tint.get(); }
    engine::Transform* GetRewardBox() const;
    void returnRewardBox(engine::Transform* box);

    // ---- geometry (content units, from the content's bottom edge) ----
    int LevelOfStage(int stage) const;
    float LevelY(int level) const;
    int LevelAt(float y) const;
    float ContentY() const;
    void SetContentY(float y);
    // The content y that shows a stage's row where the map opens.
    float ContentYFor(int stage) const;
    // The thumb's value for the content's place: 0 at the bottom of the map, 1 at its top.
    float ThumbValue() const;
    // The row templates in the order of the levels they stand at, lowest first.
    const std::vector<engine::Ptr<ScrollMoveParent>>& rows() const { return rows_; }

    static constexpr float kBottomInset = 210;  // below stage 1's row: room for the play button

private:
    void PopulateList();
    void RecycleBtn();
    void PlaceRow(ScrollMoveParent& row, int level);
    int TemplateStart(int templateIndex) const;  // stages before the template within one cycle
    int MaxLowLevel() const;
    float BannerHeight() const;
    float ViewHeight() const;
    float ContentHeight() const;
    void MoveWallpaper(float contentY);
    void ShowThumb();

    std::vector<engine::Ptr<ScrollMoveParent>> rows_;
    int lastStage_ = 1;
};
