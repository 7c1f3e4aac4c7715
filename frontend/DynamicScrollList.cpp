/*
 * Shows a long list of stages with a fixed pool of kButtons buttons. Start makes the pool and
 * PopulateList lays it out around the player's current row; after that, CheckRecycle moves whole
 * rows from one end to the other as the content scrolls. A button's stage number is worked out
 * from its position, so a button must be placed before ChangeBtnNum is called on it. RowY, StageAt
 * and RowAtView must agree on the gap that the banner opens at _BannerLevel.
 */
#include "frontend/DynamicScrollList.h"

#include <algorithm>
#include <cmath>

#include "core/DataContainer.h"
#include "core/PlayerData.h"
#include "core/SpriteContainer.h"
#include "frontend/StageButton.h"
#include "frontend/StageButtonLook.h"
#include "frontend/StageRange.h"
#include "frontend/StageScrollBar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/services/Application.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

void DynamicScrollList::Start() {
    auto* scroll = gameObject()->GetComponent<engine::ui::ScrollRect>();
    const engine::Template* recipe = engine::Templates::Find(_stageButton);
    if (!_myViewPort || !recipe) {
        engine::Debug::LogError("grid stage list: no content or no button template ", _stageButton);
        return;
    }
    if (scroll) scroll->SetContent(_myViewPort.get());
    if (const DataContainer* data = DataContainer::GetInstance()) missionInfo = data->missionID;
    container = engine::Ptr<SpriteContainer>(stagelook::FindSpriteContainer());
    Layout = engine::Ptr<engine::ui::GridLayoutGroup>(_myViewPort->gameObject()->GetComponent<engine::ui::GridLayoutGroup>());
    if (Layout) {
        StageButtonRect = Layout->cellSize;
        spacingY_ = Layout->spacing.y;
        topInset_ = Layout->padding.top;
    }
    totalStage = stagerange::LastStage();
    const PlayerData* player = PlayerData::GetInstance();
    // The stage to play next. With 20 stages, a present level of 7 gives 8, and a present level of
    // 20 gives 21, one past the end, which means that all are cleared.
    MyLevel = std::min((player ? player->PresentLevel() : 0) + 1, totalStage + 1);
    StarCnt = 1;
    for (int i = 0; i < kButtons; ++i) {
        engine::GameObject* made = engine::Instantiate(*recipe, _myViewPort->transform(), false);
        buttons_.emplace_back(made->GetComponent<StageButton>());
    }
    PopulateList();
}

// ---- geometry ---------------------------------------------------------------------------------

float DynamicScrollList::BannerHeight() const { return _imageFrame ? _imageFrame->rect().height : 0.f; }
float DynamicScrollList::RowStep() const { return StageButtonRect.y + spacingY_; }
float DynamicScrollList::ColumnStep() const { return StageButtonRect.x + mSpacingX; }
int DynamicScrollList::LastRow() const { return (totalStage - 1) / kColumns; }
// The highest first row at which the pool still ends on the last row: with 10 rows in the list and
// 5 in the pool it is 5. A list shorter than the pool gives 0.
int DynamicScrollList::MaxLowLevel() const { return std::max(0, LastRow() + 1 - kButtons / kColumns); }

float DynamicScrollList::ViewHeight() const {
    auto* scroll = gameObject()->GetComponent<engine::ui::ScrollRect>();
    auto* view = scroll ? scroll->viewport() : engine::ui::RectOf(this);
    return view ? view->rect().height : 0.f;
}

// The top edge of a row of buttons; rows from the banner's on sit below it.
float DynamicScrollList::RowY(int row) const {
    const float banner = row >= _BannerLevel ? BannerHeight() + spacingY_ : 0.f;
    // Positions run downwards as negative values. With an inset of 10, a row step of 110, a banner
    // of 80, a spacing of 10 and the banner at row 2, row 1 is at -120 and row 2 at -320.
    return -topInset_ - RowStep() * float(row) - banner;
}

// The stage a button at this place stands for. The column comes from the column step, not the button's
// height: the two differ whenever the buttons are not square with their spacing.
int DynamicScrollList::StageAt(engine::Vector2 local) const {
    // Reverses RowY. With the same numbers, a y of -320 gives a depth of 310, which reaches the
    // banner's foot; less the 90 of the gap it is 220, so row 2. In column 1 of four that is stage
    // 10. The half unit added here and below keeps float rounding from dropping a button into the
    // row above.
    float depth = -local.y - topInset_;
    const float bannerFoot = RowStep() * float(_BannerLevel) + BannerHeight() + spacingY_;
    if (depth >= bannerFoot - 0.5f) depth -= BannerHeight() + spacingY_;
    const int row = int(std::floor(depth / RowStep() + 0.5f / RowStep()));
    const int column = int(std::lround((local.x - mPaddingX) / ColumnStep()));
    return kColumns * row + column + 1;
}

// The row at the top of the view for a scroll offset. An offset within the banner counts as the
// banner's own row, and a pull above the start gives row 0.
int DynamicScrollList::RowAtView(float contentY) const {
    float depth = contentY;
    const float bannerTop = RowStep() * float(_BannerLevel);
    if (depth >= bannerTop + BannerHeight() + spacingY_) depth -= BannerHeight() + spacingY_;
    else if (depth >= bannerTop) depth = bannerTop;
    return std::max(0, int(std::floor(depth / RowStep())));
}

float DynamicScrollList::ContentY() const { return _myViewPort ? _myViewPort->anchoredPosition().y : 0.f; }

void DynamicScrollList::SetContentY(float y) {
    if (!_myViewPort) return;
    // The floor of 0 keeps the clamp's bounds in order when the content is shorter than the view;
    // the list then stays at its start.
    const float lowest = std::max(0.f, contentHeight_ - ViewHeight());
    _myViewPort->SetAnchoredPosition({_myViewPort->anchoredPosition().x, std::clamp(y, mViewPosY, mViewPosY + lowest)});
}

// ---- layout -----------------------------------------------------------------------------------

void DynamicScrollList::PopulateList() {
    if (totalStage < MyLevel && _stageButton_Tint) _stageButton_Tint->SetActive(false);
    const int shown = std::min(MyLevel, totalStage);
    _LowLevel = _BannerLevel = std::min((shown - 1) / kColumns, MaxLowLevel());
    // Unlike _LowLevel, the banner's row is not capped, so it stays with the current stage near
    // the end of the list. It must be set before any call to RowY, whose result depends on it.
    _BannerLevel = (shown - 1) / kColumns;

    const float width = ViewHeight() > 0 ? engine::ui::RectOf(this)->rect().width : 0.f;
    const float w = StageButtonRect.x;
    const float sx0 = Layout ? Layout->spacing.x : 0.f;
    // The outer padding comes first and the column gap takes what is left. With a width of 500,
    // four buttons of 100 and a layout spacing of 6, the padding is 38 and the gap 8, which fills
    // the 500 exactly.
    mPaddingX = (width - kColumns * w - kColumns * sx0) / 2;
    mSpacingX = (width - kColumns * w - 2 * mPaddingX) / float(kColumns - 1);

    // The top of the row after the last one already includes the inset, every row and the banner's
    // gap.
    contentHeight_ = -RowY(LastRow() + 1) + (_tobeContinue ? _tobeContinue->rect().height : 0.f) + spacingY_;
    _myViewPort->SetSizeDelta({mPaddingX * 2 + kColumns * w + (kColumns - 1) * mSpacingX, contentHeight_});
    mViewPosY = 0;
    BannerRectYSpacing = (StageButtonRect.y - BannerHeight()) / 2;
    const float centreX = mPaddingX + (kColumns * w + (kColumns - 1) * mSpacingX) / 2;
    if (_imageFrame) {
        _imageFrame->transform()->SetParent(_myViewPort->transform(), false);
        // Taking the gap back out of RowY gives the place the row would have without the banner,
        // which is where the banner goes.
        _imageFrame->SetAnchoredPosition({centreX, RowY(_BannerLevel) + BannerHeight() + spacingY_});
    }
    if (_tobeContinue) {
        _tobeContinue->transform()->SetParent(_myViewPort->transform(), false);
        _tobeContinue->SetAnchoredPosition({centreX, RowY(LastRow() + 1)});
    }

    for (int i = 0; i < int(buttons_.size()); ++i) {
        StageButton* b = buttons_[size_t(i)].get();
        if (!b) continue;
        const int row = _LowLevel + i / kColumns;
        engine::ui::RectOf(b)->SetAnchoredPosition({mPaddingX + ColumnStep() * float(i % kColumns), RowY(row)});
        ChangeBtnNum(*b);
    }
    SetContentY(mViewPosY + (RowY(_BannerLevel) + BannerHeight() + spacingY_ + topInset_) * -1);
    // Read back after the clamp, so that CheckRecycle compares against the row really reached.
    MyPos = RowAtView(ContentY() - mViewPosY);
    ShowThumb();
}

void DynamicScrollList::ChangeBtnNum(StageButton& button) {
    auto* rt = engine::ui::RectOf(&button);
    const int n = StageAt(rt->anchoredPosition());
    button.Set_getStageNum(n);
    // Never a button below stage 1 or beyond the last stage file.
    const bool shown = n >= 1 && n <= totalStage;
    button.gameObject()->SetActive(shown);
    if (!shown) return;
    // Stage n is entry n - 1. A stage without an entry uses kind 0, and a negative kind is raised
    // to 0 below.
    const int kind = size_t(n) <= missionInfo.size() ? missionInfo[size_t(n - 1)] : 0;
    if (container) button.SetMission(container->GetMissionImage(static_cast<EID>(std::max(kind, 0))));
    const auto state = stagelook::StateOf(n, MyLevel - 1);
    auto sprite = [this](int i) { return i < int(StageImage.size()) ? StageImage[size_t(i)] : nullptr; };
    if (state == stagelook::State::Current) stagelook::TakeMarker(button, _stageButton_Tint.get());
    else stagelook::DropMarker(button, transform());
    stagelook::Colour(button, state);
    button.SetButtonSprite(sprite(state == stagelook::State::Locked ? 0 : 1));
    button.SetPressable(state != stagelook::State::Locked || StageOpen);
    if (state == stagelook::State::Cleared) {
        const PlayerData* player = PlayerData::GetInstance();
        // A cleared stage shows at least one star, even when none is recorded. The pictures start
        // at one star, so three stars use index 2.
        StarCnt = std::max(player ? player->GetLevelStartCount(n) : 1, 1);
        button.SetStars(StarCnt - 1 < int(StarImage.size()) ? StarImage[size_t(StarCnt - 1)] : nullptr);
    } else {
        button.SetStars(nullptr);
    }
}

// ---- scrolling --------------------------------------------------------------------------------

void DynamicScrollList::CheckRecycle() {
    if (buttons_.empty()) return;
    ShowThumb();
    const int p = RowAtView(ContentY() - mViewPosY);
    if (p < 0 || p == MyPos) return;
    MyPos = p;
    // Rows move one at a time until the pool starts at the wanted row. With 5 pooled rows starting
    // at row 2 and row 4 wanted, row 2 goes to 7 and row 3 to 8. The clamp keeps the pool within
    // the list.
    const int wanted = std::clamp(MyPos, 0, MaxLowLevel());
    while (_LowLevel < wanted) MoveRow(_LowLevel, _LowLevel + kButtons / kColumns), ++_LowLevel;
    while (_LowLevel > wanted) --_LowLevel, MoveRow(_LowLevel + kButtons / kColumns, _LowLevel);
}

// The four buttons of one end row go to the other end and take that row's stages.
void DynamicScrollList::MoveRow(int fromRow, int toRow) {
    // Only the direction is taken from fromRow. The buttons come from the matching end of
    // buttons_, which must therefore stay ordered from top to bottom.
    const bool down = toRow > fromRow;
    std::vector<engine::Ptr<StageButton>> moved;
    if (down) {
        moved.assign(buttons_.begin(), buttons_.begin() + kColumns);
        buttons_.erase(buttons_.begin(), buttons_.begin() + kColumns);
        buttons_.insert(buttons_.end(), moved.begin(), moved.end());
    } else {
        moved.assign(buttons_.end() - kColumns, buttons_.end());
        buttons_.erase(buttons_.end() - kColumns, buttons_.end());
        buttons_.insert(buttons_.begin(), moved.begin(), moved.end());
    }
    for (auto& b : moved) {
        if (!b) continue;
        auto* rt = engine::ui::RectOf(b.get());
        // The column's x is kept and only the row changes, before ChangeBtnNum reads the position.
        rt->SetAnchoredPosition({rt->anchoredPosition().x, RowY(toRow)});
        if (down) b->transform()->SetAsLastSibling();
        else b->transform()->SetAsFirstSibling();
        ChangeBtnNum(*b);
    }
}

void DynamicScrollList::ScrollBarValueChange(float ScrollBarValue) {
    const float v = std::clamp(ScrollBarValue, 0.f, 1.f);
    // PopulateList sets mViewPosY to 0, which leaves the scroll range times v: content of 1200 in
    // a view of 400 puts 0.25 at 200.
    SetContentY((1 - 2 * v) * mViewPosY + std::max(0.f, contentHeight_ - ViewHeight()) * v);
    if (auto* bar = _scrollBar ? _scrollBar->GetComponent<StageScrollBar>() : nullptr) bar->ScrollActiveDelay = 0;
    CheckRecycle();
}

// Renews the level and every button's look, then scrolls to the current row. The banner keeps the
// row PopulateList gave it, and CheckRecycle brings the pool to the new place.
void DynamicScrollList::ResettingButton() {
    if (const PlayerData* player = PlayerData::GetInstance())
        MyLevel = std::min(player->PresentLevel() + 1, totalStage + 1);
    for (auto& b : buttons_)
        if (b) ChangeBtnNum(*b);
    SetContentY(mViewPosY - (RowY((std::min(MyLevel, totalStage) - 1) / kColumns) + topInset_));
    CheckRecycle();
}

void DynamicScrollList::OnClickCrossBanner() {
    if (crossBannerLink.empty()) {
        engine::Debug::Log("grid stage list: no store link is configured for the banner");
        return;
    }
    engine::Application::OpenURL(crossBannerLink);
}

void DynamicScrollList::ShowThumb() {
    StageScrollBar* bar = _scrollBar ? _scrollBar->GetComponent<StageScrollBar>() : nullptr;
    if (!bar) return;
    _scrollBar->SetActive(true);
    bar->ScrollActiveDelay = 0;
    // At least 1, so that a list that fits the view does not divide by zero.
    const float range = std::max(1.f, contentHeight_ - ViewHeight());
    // The thumb stands at the top for the list's start.
    bar->ScrollRectValueChange(1 - (ContentY() - mViewPosY) / range);
}
