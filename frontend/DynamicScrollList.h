#pragma once
// The grid variant of the stage list: four columns, 32 buttons recycled by rows of four, a banner in
// place of the row of the player's next stage, and a to-be-continued piece after the last row. Rows count
// from the top.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Vector.h"

namespace engine {
class GameObject;
struct Sprite;
namespace ui {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine
class SpriteContainer;
class StageButton;

class DynamicScrollList : public engine::Behaviour {
public:
    static constexpr int kColumns = 4;
    static constexpr int kButtons = 32;

    // ---- set in the scene ----
    engine::Ptr<engine::GameObject> _scrollBar;
    std::string _stageButton;  // the button template
    engine::Ptr<engine::ui::RectTransform> _myViewPort;
    engine::Ptr<engine::GameObject> _stageButton_Tint;
    engine::Ptr<engine::ui::RectTransform> _imageFrame;
    engine::Ptr<engine::ui::RectTransform> _tobeContinue;
    std::vector<const engine::Sprite*> StageImage;
    std::vector<const engine::Sprite*> StarImage;
    bool StageOpen = false;
    std::string crossBannerLink;

    // ---- state ----
    int _LowLevel = 0, _HighLevel = 0, _BannerLevel = 0;
    int MyPos = 0;
    float mSpacingX = 0, mPaddingX = 0;
    int totalStage = 0;
    int MyLevel = 1;
    std::vector<int> missionInfo;
    engine::Vector2 StageButtonRect{};
    engine::Ptr<engine::ui::GridLayoutGroup> Layout;
    int StarCnt = 1;
    float mViewPosY = 0;
    float BannerRectYSpacing = 0;
    engine::Ptr<SpriteContainer> container;

    void Start() override;

    void CheckRecycle();
    // 0 the top of the list, 1 its end.
    void ScrollBarValueChange(float ScrollBarValue);
    // After the saved state changed: renumbers every button and scrolls to the next stage's row.
    void ResettingButton();
    void OnClickCrossBanner();

    // Numbers a button from where it stands.
    void ChangeBtnNum(StageButton& button);

    // ---- geometry (content units; y grows upward, rows hang below the content's top edge) ----
    float RowY(int row) const;
    int StageAt(engine::Vector2 local) const;
    float ContentY() const;
    void SetContentY(float y);
    const std::vector<engine::Ptr<StageButton>>& buttons() const { return buttons_; }

private:
    void PopulateList();
    void MoveRow(int fromRow, int toRow);
    int RowAtView(float contentY) const;
    int LastRow() const;
    int MaxLowLevel() const;
    float BannerHeight() const;
    float RowStep() const;
    float ColumnStep() const;
    float ViewHeight() const;
    void ShowThumb();

    std::vector<engine::Ptr<StageButton>> buttons_;  // grid order: row by row from _LowLevel
    float spacingY_ = 0, topInset_ = 0, contentHeight_ = 0;
};
