#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "frontend/DynamicScrollList.h"
#include "frontend/PopupManager.h"
#include "frontend/StageButton.h"
#include "match/StageManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MapFixture.h"
#include "scenes/MapScene.h"

namespace {

DynamicScrollList* Grid() {
    auto* g = engine::GameObject::Find("StageGrid");
    return g ? g->GetComponent<DynamicScrollList>() : nullptr;
}

// Stage number -> (row from the top of the built rows, column), read from where each shown button stands.
std::map<int, std::pair<float, int>> Placed(const DynamicScrollList& grid) {
    std::map<int, std::pair<float, int>> out;
    const float step = grid.StageButtonRect.x + grid.mSpacingX;
    for (const auto& b : grid.buttons()) {
        if (!b || !b->gameObject()->activeSelf()) continue;
        const engine::Vector2 at = engine::ui::RectOf(b.get())->anchoredPosition();
        EXPECT_EQ(out.count(b->_getStageNum()), 0u) << "stage " << b->_getStageNum() << " twice";
        out[b->_getStageNum()] = {at.y, int(std::lround((at.x - grid.mPaddingX) / step))};
    }
    return out;
}

// Four stages a row, left to right, rows in order down the list, the banner's gap only above its row.
void ExpectGridNumbering(const DynamicScrollList& grid) {
    const auto placed = Placed(grid);
    ASSERT_FALSE(placed.empty());
    for (const auto& [stage, at] : placed) {
        EXPECT_EQ(at.second, (stage - 1) % 4) << "stage " << stage << " in the wrong column";
        EXPECT_FLOAT_EQ(at.first, grid.RowY((stage - 1) / 4)) << "stage " << stage << " in the wrong row";
        EXPECT_GE(stage, 1);
        EXPECT_LE(stage, StageManager::TotalStage);
    }
}

}  // namespace

// The grid's buttons are narrower than the column step, so a column taken from the button height
// numbers them wrongly; every button must carry the stage of the slot it stands in.
TEST(GridListTest, NumberingAroundTheBannerAndAtTheEnd) {
    struct Case {
        int cleared;
        int bannerRow;
        int firstShown;
    };
    for (Case c : {Case{8, 2, 9}, Case{0, 0, 1}, Case{495, 123, 469}, Case{600, 124, 469}}) {
        maptest::MapWorld w("", c.cleared, scenes::kGridMapScene);
        DynamicScrollList* grid = Grid();
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(grid->StageButtonRect.y, grid->StageButtonRect.x + grid->mSpacingX);
        EXPECT_EQ(grid->_BannerLevel, c.bannerRow) << c.cleared;
        const auto placed = Placed(*grid);
        EXPECT_EQ(placed.begin()->first, c.firstShown) << c.cleared;
        ExpectGridNumbering(*grid);
        // The banner lies between the row above it and its own row.
        const float bannerTop = grid->_imageFrame->anchoredPosition().y;
        EXPECT_FLOAT_EQ(bannerTop, grid->RowY(c.bannerRow) + grid->_imageFrame->rect().height + grid->Layout->spacing.y);
        if (c.cleared >= 495) {
            EXPECT_EQ(placed.rbegin()->first, StageManager::TotalStage);
            EXPECT_EQ(grid->_stageButton_Tint->activeSelf(), c.cleared < StageManager::TotalStage);
        }
    }
}

TEST(GridListTest, ScrollingRecyclesRowsOfFour) {
    maptest::MapWorld w("", 8, scenes::kGridMapScene);
    DynamicScrollList* grid = Grid();
    EXPECT_EQ(PopupManager::Find()->GetStageScrollInfo(), grid);  // the host renumbers it after a load
    for (float y : {3000.f, 20000.f, 1e9f, 0.f, 1200.f}) {
        grid->SetContentY(y);
        w.harness.Step(2);
        ExpectGridNumbering(*grid);
        const auto placed = Placed(*grid);
        EXPECT_EQ(int(placed.size()) % 4, 0) << y;
    }
    // The next stage's button carries the marker again once it is back in the built rows.
    grid->ResettingButton();
    w.harness.Step(2);
    auto* marker = grid->_stageButton_Tint.get();
    ASSERT_NE(marker->transform()->parent(), nullptr);
    auto* holder = marker->transform()->parent()->gameObject()->GetComponent<StageButton>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->_getStageNum(), 9);
}
