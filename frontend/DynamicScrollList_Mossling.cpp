/*
 * Turns the content's scroll offset into the level at the foot of the view and keeps the row
 * templates standing around it. Start measures the first template and counts the buttons before
 * PopulateList, because levels and heights are worked out from those figures. PopulateList fixes
 * the banner, the content height and rows_, which stays ordered from _LowLevel upward.
 * CheckRecycle then reads the offset, shifts wallpaper and thumb, and calls RecycleBtn when MyPos
 * changes.
 */
#include "frontend/DynamicScrollList_Mossling.h"

#include <algorithm>
#include <cmath>

#include "core/DataContainer.h"
#include "core/PlayerData.h"
#include "core/SpriteContainer.h"
#include "frontend/ScrollMoveParent.h"
#include "frontend/StageButtonLook.h"
#include "frontend/StageRange.h"
#include "frontend/StageScrollBar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {
constexpr float kParallax = 0.1f;

const engine::Sprite* At(const std::vector<const engine::Sprite*>& list, int i) {
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : nullptr;
}
}  // namespace

void DynamicScrollList_Mossling::Start() {
    scrollRect = engine::Ptr<engine::ui::ScrollRect>(gameObject()->GetComponent<engine::ui::ScrollRect>());
    if (!_myViewPort || MoveParents.empty() || !MoveParents.front()) {
        engine::Debug::LogError("stage map: the list has no content or no row templates");
        return;
    }
    if (scrollRect) scrollRect->SetContent(_myViewPort.get());
    if (wallPaper.size() >= 2 && wallPaper[0] && wallPaper[1]) {
        wallPaperSize = wallPaper[0]->rect().height;
        const engine::Vector2 first = wallPaper[0]->anchoredPosition();
        wallPaper[1]->SetAnchoredPosition({0, first.y + wallPaperSize});
    }
    if (wallBackground) wallDefaultPosition = wallBackground->anchoredPosition();

    container = engine::Ptr<SpriteContainer>(stagelook::FindSpriteContainer());
    if (const DataContainer* data = DataContainer::GetInstance()) missionInfo = data->missionID;
    const engine::Rect rowRect = engine::ui::RectOf(MoveParents.front().get())->rect();
    MoveParentSize = {rowRect.width, rowRect.height};
    totalStage = stagerange::LastStage();
    const PlayerData* player = PlayerData::GetInstance();
    // The next stage to play, capped one past the end: with 100 stages and a PresentLevel of 100
    // this is 101, which PopulateList reads as everything cleared.
    MyLevel = std::min((player ? player->PresentLevel() : 0) + 1, totalStage + 1);
    SaveToTotalButtonCount = 0;
    for (auto& row : MoveParents)
        if (row) SaveToTotalButtonCount += row->GetButtonCount();
    // LevelOfStage divides by this count, so an empty set of rows has to stop here.
    if (SaveToTotalButtonCount == 0) {
        engine::Debug::LogError("stage map: the row templates hold no stage button");
        return;
    }
    PopulateList();
}

// ---- geometry ---------------------------------------------------------------------------------

int DynamicScrollList_Mossling::TemplateStart(int templateIndex) const {
    int before = 0;
    for (int i = 0; i < templateIndex; ++i) before += MoveParents[size_t(i)]->GetButtonCount();
    return before;
}

// Stages count from 1, levels from 0. With templates of 5, 4 and 6 buttons a cycle holds 15, so
// stage 22 falls in cycle 1 with 6 left over; the first template takes 5, the remaining 1 fits the
// second, and the level is 1 * 3 + 1 = 4.
int DynamicScrollList_Mossling::LevelOfStage(int stage) const {
    const int rows = int(MoveParents.size());
    const int cycle = (stage - 1) / SaveToTotalButtonCount;
    int within = (stage - 1) % SaveToTotalButtonCount;
    int t = 0;
    while (t < rows - 1 && within >= MoveParents[size_t(t)]->GetButtonCount()) within -= MoveParents[size_t(t++)]->GetButtonCount();
    return cycle * rows + t;
}

float DynamicScrollList_Mossling::BannerHeight() const { return bannerParent ? bannerParent->rect().height : 0.f; }

float DynamicScrollList_Mossling::ViewHeight() const {
    auto* view = scrollRect ? scrollRect->viewport() : engine::ui::RectOf(this);
    return view ? view->rect().height : 0.f;
}

// The lower edge of a row. With rows 300 high, a banner of 100 and _BannerLevel 2, level 1 lies at
// 510 and level 2 at 910, leaving 810 to 910 for the banner.
float DynamicScrollList_Mossling::LevelY(int level) const {
    return kBottomInset + float(level) * MoveParentSize.y + (level >= _BannerLevel ? BannerHeight() : 0.f);
}

// The inverse of LevelY, with a point on the banner counted to the row above it. In the same
// measures y = 850 is 640 above the inset, inside the banner's 600 to 700, so it is held at 600
// and gives level 2. Points in the bottom inset are raised to 0.
int DynamicScrollList_Mossling::LevelAt(float y) const {
    const float above = y - kBottomInset;
    const float bannerFoot = float(_BannerLevel) * MoveParentSize.y;
    float rows = above;
    if (above >= bannerFoot + BannerHeight()) rows = above - BannerHeight();
    else if (above >= bannerFoot) rows = bannerFoot;
    return std::max(0, int(std::floor(rows / MoveParentSize.y)));
}

// LevelY of the level after the last is the top of the last row, banner included, so _BannerLevel
// and _HighLevel must be set first.
float DynamicScrollList_Mossling::ContentHeight() const {
    const float piece = tobeContinueParent ? tobeContinueParent->rect().height : 0.f;
    const float top = tobeContinueTopSpriteObj ? tobeContinueTopSpriteObj->rect().height : 0.f;
    return LevelY(_HighLevel + 1) + piece + top;
}

float DynamicScrollList_Mossling::ContentY() const { return _myViewPort ? _myViewPort->anchoredPosition().y : 0.f; }

void DynamicScrollList_Mossling::SetContentY(float y) {
    if (_myViewPort) _myViewPort->SetAnchoredPosition({_myViewPort->anchoredPosition().x, y});
}

// Content y runs from 0 at the foot of the map down to minus the hidden height at its top; content
// shorter than the view stays at 0.
float DynamicScrollList_Mossling::ContentYFor(int stage) const {
    const int level = LevelOfStage(stagerange::Clamp(stage));
    // The row stands on the banner's height above the play button's room, as stage 1 does at the foot.
    const float viewFoot = LevelY(level) - kBottomInset - BannerHeight();
    const float lowest = -std::max(0.f, viewPortSizeY - ViewHeight());
    return std::clamp(-viewFoot, lowest, 0.f);
}

// Runs against the value ScrollBarValueChange takes: the top of the map is 1 here and 0 there.
// Content that fits the view gives 0, which also avoids dividing by a zero range.
float DynamicScrollList_Mossling::ThumbValue() const {
    const float range = viewPortSizeY - ViewHeight();
    return range > 0 ? std::clamp(-(ContentY() - mViewPosY) / range, 0.f, 1.f) : 0.f;
}

// The highest start at which the pool still ends on the last level: _HighLevel 10 with 4 templates
// gives 7, for levels 7 to 10.
int DynamicScrollList_Mossling::MaxLowLevel() const { return std::max(0, _HighLevel + 1 - int(MoveParents.size())); }

// ---- layout -----------------------------------------------------------------------------------

void DynamicScrollList_Mossling::PopulateList() {
    if (totalStage < MyLevel)
        if (auto* marker = GetTintObj()) marker->SetActive(false);
    // Everything cleared: the map opens on the last stage's row.
    const int shown = std::min(MyLevel, totalStage);
    _BannerLevel = LevelOfStage(shown);
    _HighLevel = LevelOfStage(totalStage);

    viewPortSizeY = ContentHeight();
    _myViewPort->SetSizeDelta({MoveParentSize.x, viewPortSizeY});
    if (bannerParent) bannerParent->SetAnchoredPosition({0, kBottomInset + float(_BannerLevel) * MoveParentSize.y});
    if (tobeContinueParent) {
        tobeContinueParent->SetAnchoredPosition({0, LevelY(_HighLevel + 1)});
        if (tobeContinueTopSpriteObj)
            tobeContinueTopSpriteObj->SetAnchoredPosition({0, LevelY(_HighLevel + 1) + tobeContinueParent->rect().height});
    }

    mViewPosY = defaultViewPortPositionY = 0;
    SetContentY(ContentYFor(shown));
    MyPos = LevelAt(-ContentY());
    // One row is kept below the view's lowest, ready for a scroll down; MaxLowLevel stops the pool
    // from running past the last stage.
    _LowLevel = std::clamp(MyPos - 1, 0, MaxLowLevel());

    rows_.clear();
    const int count = int(MoveParents.size());
    for (int i = 0; i < count; ++i) {
        const int level = _LowLevel + i;
        ScrollMoveParent* row = MoveParents[size_t(level % count)].get();
        if (!row) continue;
        if (row->buttonList.empty()) row->CreateButtons();
        PlaceRow(*row, level);
        // The first stage on the row. In the example of LevelOfStage, level 4 gives 1 * 15 + 5 + 1
        // = 21, so that row holds stages 21 to 24.
        row->ChangeButtons((level / count) * SaveToTotalButtonCount + TemplateStart(level % count) + 1);
        row->transform()->SetAsLastSibling();
        rows_.emplace_back(row);
    }

    // Setting this first makes the wallpaper's step zero, so the call only settles the tiles and
    // picks their ground, which needs rows_ filled.
    BeforeYPosition = ContentY();
    MoveWallpaper(ContentY());
    if (auto* bar = _scrollBar ? _scrollBar->GetComponent<StageScrollBar>() : nullptr) bar->ScrollRectValueChange(ThumbValue());
}

// LevelY is the lower edge, so half a height is added to reach the row's middle. Surplus templates
// on a short map are hidden.
void DynamicScrollList_Mossling::PlaceRow(ScrollMoveParent& row, int level) {
    if (auto* rt = engine::ui::RectOf(&row)) rt->SetAnchoredPosition({0, LevelY(level) + MoveParentSize.y / 2});
    row.gameObject()->SetActive(level <= _HighLevel);
}

// ---- scrolling --------------------------------------------------------------------------------

void DynamicScrollList_Mossling::CheckRecycle() {
    if (rows_.empty()) return;
    const float y = ContentY();
    // Clamped in the lower half of the map and elastic in the upper: with a content height of
    // 4000, y = -1500 is clamped and y = -2500 elastic.
    if (scrollRect)
        scrollRect->movementType = y > -viewPortSizeY / 2 ? engine::ui::MovementType::Clamped : engine::ui::MovementType::Elastic;
    MoveWallpaper(y);
    BeforeYPosition = y;
    ShowThumb();
    const int p = LevelAt(-y);
    if (p == MyPos) return;
    MyPos = p;
    RecycleBtn();
}

// Moves one row per level, so a long jump still gives each row one PositionChange per cycle it
// crosses. With 4 rows and _LowLevel 4, the front row goes to level 8, which belongs to the same
// template.
void DynamicScrollList_Mossling::RecycleBtn() {
    const int count = int(rows_.size());
    const int wanted = std::clamp(MyPos - 1, 0, MaxLowLevel());
    // Up the map: the lowest row goes on top, one cycle of stages higher.
    while (_LowLevel < wanted) {
        engine::Ptr<ScrollMoveParent> row = rows_.front();
        rows_.erase(rows_.begin());
        if (row) {
            PlaceRow(*row, _LowLevel + count);
            row->PositionChange(1);
            row->transform()->SetAsLastSibling();
        }
        rows_.push_back(row);
        ++_LowLevel;
    }
    // Down the map: the top row goes below, one cycle lower.
    while (_LowLevel > wanted) {
        engine::Ptr<ScrollMoveParent> row = rows_.back();
        rows_.pop_back();
        --_LowLevel;
        if (row) {
            PlaceRow(*row, _LowLevel);
            row->PositionChange(0);
            row->transform()->SetAsFirstSibling();
        }
        rows_.insert(rows_.begin(), row);
    }
}

// The fmod keeps a step under one tile height, so one wrap of two heights is enough: with tiles of
// 1000 and no WallSpasing, a step of 10 takes the tile at -995 to -1005 and on to 995, directly
// above its partner at -5.
void DynamicScrollList_Mossling::MoveWallpaper(float contentY) {
    if (wallPaper.size() < 2 || wallPaperSize <= 0) return;
    float step = (BeforeYPosition - contentY) * kParallax;
    step = std::fmod(step, wallPaperSize);
    for (auto& tile : wallPaper) {
        if (!tile) continue;
        float y = tile->anchoredPosition().y - step;
        if (y < -(wallPaperSize - WallSpasing)) y += 2 * wallPaperSize;
        if (y > wallPaperSize + WallSpasing) y -= 2 * wallPaperSize;
        tile->SetAnchoredPosition({0, y});
        // The ground follows the stretch of stages in view.
        if (auto* image = tile->gameObject()->GetComponent<engine::ui::Image>())
            if (const engine::Sprite* ground = GetGroundSprite(stagerange::Clamp(rows_.empty() ? MyLevel : rows_.front()->FirstStage() + SaveToTotalButtonCount / 2)))
                image->sprite = ground;
    }
}

void DynamicScrollList_Mossling::ShowThumb() {
    StageScrollBar* bar = _scrollBar ? _scrollBar->GetComponent<StageScrollBar>() : nullptr;
    if (!bar) return;
    _scrollBar->SetActive(true);
    bar->ScrollActiveDelay = 0;
    bar->ScrollRectValueChange(ThumbValue());
}

// Stops the scroll view first so that leftover motion doesn't carry the content off the chosen
// place. With 3000 hidden, a value of 0.25 sets the content to -2250. CheckRecycle follows at
// once, since a drag can jump many levels.
void DynamicScrollList_Mossling::ScrollBarValueChange(float ScrollBarValue) {
    const float v = std::clamp(ScrollBarValue, 0.f, 1.f);
    const float range = std::max(0.f, viewPortSizeY - ViewHeight());
    if (scrollRect) scrollRect->StopMovement();
    SetContentY(mViewPosY - (1 - v) * range);
    if (auto* bar = _scrollBar ? _scrollBar->GetComponent<StageScrollBar>() : nullptr) bar->ScrollActiveDelay = 0;
    CheckRecycle();
}

void DynamicScrollList_Mossling::OnClickCrossBanner() {
    if (crossBannerLink.empty()) {
        engine::Debug::Log("stage map: no store link is configured for the banner");
        return;
    }
    engine::Application::OpenURL(crossBannerLink);
}

// ---- pictures and pooled pieces ---------------------------------------------------------------

const engine::Sprite* DynamicScrollList_Mossling::GetStageSprites(int kind) const { return At(StageImage, kind); }
const engine::Sprite* DynamicScrollList_Mossling::GetDecoImage(int kind) const { return At(DecoImage, kind); }
const engine::Sprite* DynamicScrollList_Mossling::GetStarSprites(int kind) const { return At(StarImage, kind); }

const engine::Sprite* DynamicScrollList_Mossling::GetMissionSprite(int stage) const {
    const SpriteContainer* sprites = container.get();
    if (!sprites) return nullptr;
    // A stage outside the list gets kind 0, and a negative kind is raised to 0 before the cast.
    const int kind = stage >= 1 && size_t(stage) <= missionInfo.size() ? missionInfo[size_t(stage - 1)] : 0;
    return sprites->GetMissionImage(static_cast<EID>(std::max(kind, 0)));
}

const engine::Sprite* DynamicScrollList_Mossling::GetGroundSprite(int stage) const {
    if (GroundImage.empty() || StretchStages <= 0) return nullptr;
    return GroundImage[size_t(((stage - 1) / StretchStages) % int(GroundImage.size()))];
}

// Being inactive marks a box as free. It is returned still inactive, so the caller must activate
// it before asking for another, or it gets the same one.
engine::Transform* DynamicScrollList_Mossling::GetRewardBox() const {
    for (const auto& box : rewardBoxs)
        if (box && !box->gameObject()->activeSelf()) return box.get();
    return nullptr;
}

void DynamicScrollList_Mossling::returnRewardBox(engine::Transform* box) {
    if (!box) return;
    box->SetParent(transform(), false);
    box->gameObject()->SetActive(false);
}
