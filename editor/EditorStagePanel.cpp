/*
 * Applies edits to a stage's move count, basic blocks, missions and nine screens, and turns them
 * back into lists. Changes to block rows end in CheckPersentValue, which gives the NORMAL row
 * whatever percentage the other rows leave. Rows held in asRead_ take the place of the computed
 * ones in GetStageBlock_Debug until a block value changes, so they must be handed over after the
 * rows have been added through SetStageBlock. Screens sit in one flat array, reached by column and
 * row or by a two-digit number.
 */
#include "editor/EditorStagePanel.h"

#include <algorithm>

#include "platform/core/Log.h"

using engine::Debug::LogWarning;

void EditorStagePanel::SetMoveCount(int moves) { moveCount_ = std::clamp(moves, 0, kMaxMoveCount); }

void EditorStagePanel::SetBlockCount(int colours) {
    const int clamped = std::clamp(colours, 0, kMaxBlockCount);
    // Entering the same count again keeps the rows as read; only a real change drops them.
    if (clamped != blockCount_) asRead_.reset();
    blockCount_ = clamped;
}

void EditorStagePanel::SetStageBlock(EID kind, EColor color, int hp, int percent, int etc) {
    for (const StageBlockInfo& row : blocks_)
        if (row.blockInfo.ID == kind && row.blockInfo.HP == hp) return;
    asRead_.reset();
    // A percentage given for a NORMAL row lasts only while the others overflow; otherwise
    // CheckPersentValue replaces it at once.
    blocks_.push_back({BlockInfo(kind, color, std::clamp(hp, 0, 99), std::max(etc, 0)), std::clamp(percent, 0, 100)});
    CheckPersentValue();
}

// Sets the share of every row of the kind, whatever its HP. NORMAL is skipped because its share is
// derived from the others.
void EditorStagePanel::SetStageBlockPercent(EID kind, int percent) {
    for (StageBlockInfo& row : blocks_)
        if (row.blockInfo.ID == kind && kind != EID::NORMAL) {
            asRead_.reset();
            row._isPersent = std::clamp(percent, 0, 100);
        }
    CheckPersentValue();
}

void EditorStagePanel::DestroyStageBlock(EID kind) {
    if (kind == EID::NORMAL) return;  // the plain-colour row stays
    const auto gone = std::erase_if(blocks_, [&](const StageBlockInfo& row) { return row.blockInfo.ID == kind; });
    if (gone) asRead_.reset();
    CheckPersentValue();
}

// With other rows at 30 and 20 the NORMAL row gets 50. With 70 and 40 the rest is -10, so only the
// overflow flag changes.
void EditorStagePanel::CheckPersentValue() {
    int rest = 100;
    for (const StageBlockInfo& row : blocks_)
        if (row.blockInfo.ID != EID::NORMAL) rest -= row._isPersent;
    overflow_ = rest < 0;
    if (overflow_) return;  // the NORMAL row keeps its last value
    for (StageBlockInfo& row : blocks_)
        if (row.blockInfo.ID == EID::NORMAL) row._isPersent = rest;
}

std::vector<StageBlockInfo> EditorStagePanel::GetStageBlock_Debug() const {
    if (asRead_) return *asRead_;
    std::vector<StageBlockInfo> out;
    for (const StageBlockInfo& row : blocks_) {
        if (row.blockInfo.ID != EID::NORMAL) {
            out.push_back(row);
            continue;
        }
        // Shares are whole numbers: 50 over 4 colours gives four rows of 12. With a colour count
        // of 0 the loop body never runs, so nothing is divided by zero and the NORMAL row yields
        // no output.
        for (int c = 0; c < blockCount_; ++c) {
            BlockInfo info = row.blockInfo;
            info.color = static_cast<EColor>(c);
            out.push_back({info, row._isPersent / blockCount_});
        }
    }
    return out;
}

void EditorStagePanel::SetMission(EID kind, EColor color, int count) {
    // Dropping the colour before the search leaves at most one row for each kind other than
    // NORMAL.
    if (kind != EID::NORMAL) color = EColor::NONE;
    count = std::clamp(count, 0, kMaxMissionCount);
    auto it = std::find_if(missions_.begin(), missions_.end(),
                           [&](const MissionInfo& m) { return m.eID == kind && m.eColor == color; });
    if (it != missions_.end()) {
        if (count == 0)
            missions_.erase(it);
        else
            it->MissionCount = count;
        return;
    }
    if (count != 0) missions_.push_back({kind, color, count});
}

// The colour must be given as the row stores it, NONE for kinds other than NORMAL; without a match
// nothing changes.
void EditorStagePanel::SetMissionCount(EID kind, EColor color, int count) {
    for (MissionInfo& m : missions_)
        if (m.eID == kind && m.eColor == color) m.MissionCount = std::clamp(count, 0, kMaxMissionCount);
}

void EditorStagePanel::SetMultiMapSetting(engine::Vector2Int screen, int order) {
    if (screen.x < 0 || screen.x >= kScreens || screen.y < 0 || screen.y >= kScreens) {
        LogWarning("Editor: screen ", screen, " is not one of the nine; ignored");
        return;
    }
    ScreenEntry& entry = Entry(screen);
    entry.isToggle = true;
    entry.isOrder = std::max(order, 0);
}

bool EditorStagePanel::SetMultiMapSetting(int screen, int order) {
    // 12 is column 1, row 2, while 13 is refused because its row would be 3. The negative test is
    // needed: -1 / 10 is 0 and -1 % 10 is -1, and both would pass the upper limits.
    if (screen < 0 || screen > 99 || screen / 10 >= kScreens || screen % 10 >= kScreens) {
        LogWarning("Editor: screen number ", screen, " names no screen; ignored");
        return false;
    }
    SetMultiMapSetting(engine::Vector2Int{screen / 10, screen % 10}, order);
    return true;
}

void EditorStagePanel::SwitchScreenOff(engine::Vector2Int screen) {
    if (screen.x < 0 || screen.x >= kScreens || screen.y < 0 || screen.y >= kScreens) return;
    Entry(screen) = {};
}

std::vector<int> EditorStagePanel::GetMultiMap() const {
    std::vector<std::pair<int, int>> on;  // (order, screen)
    for (int i = 0; i < kScreens * kScreens; ++i)
        if (screens_[size_t(i)].isToggle) on.push_back({screens_[size_t(i)].isOrder, (i / kScreens) * 10 + i % kScreens});
    std::stable_sort(on.begin(), on.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> out;
    for (const auto& [order, screen] : on) out.push_back(screen);
    return out;
}

std::vector<engine::Vector2Int> EditorStagePanel::ScreensWithSameOrder() const {
    std::vector<engine::Vector2Int> out;
    for (int i = 0; i < kScreens * kScreens; ++i) {
        const ScreenEntry& a = screens_[size_t(i)];
        if (!a.isToggle) continue;
        // Both screens of a clash are listed, each once, since the break stops at the first match.
        for (int j = 0; j < kScreens * kScreens; ++j)
            if (j != i && screens_[size_t(j)].isToggle && screens_[size_t(j)].isOrder == a.isOrder) {
                out.push_back({i / kScreens, i % kScreens});
                break;
            }
    }
    return out;
}

void EditorStagePanel::Reset() { *this = EditorStagePanel(); }

// Ends at 10 at the latest, as nine screens can take at most nine orders. Gaps are reused: orders
// 1 and 3 give 2.
int EditorStagePanel::GetMultiMapOrder() const {
    for (int order = 1;; ++order)
        if (std::none_of(screens_.begin(), screens_.end(),
                         [&](const ScreenEntry& e) { return e.isToggle && e.isOrder == order; }))
            return order;
}

bool EditorStagePanel::IsScreenOn(engine::Vector2Int screen) const {
    if (screen.x < 0 || screen.x >= kScreens || screen.y < 0 || screen.y >= kScreens) return false;
    return screens_[size_t(screen.x * kScreens + screen.y)].isToggle;
}

// A switched-on screen can also have order 0, so only IsScreenOn tells the two cases apart.
int EditorStagePanel::ScreenOrder(engine::Vector2Int screen) const {
    if (!IsScreenOn(screen)) return 0;
    return screens_[size_t(screen.x * kScreens + screen.y)].isOrder;
}

// SetStageBlock skips rows already listed and recomputes the NORMAL share. A screen on in both
// panels keeps this panel's order, while a copied one brings its own, which may clash with one in
// use. Move count, colour count and missions are not carried over.
void EditorStagePanel::Merge(const EditorStagePanel& kept) {
    for (const StageBlockInfo& row : kept.blocks_)
        SetStageBlock(row.blockInfo.ID, row.blockInfo.color, row.blockInfo.HP, row._isPersent, row.blockInfo.ETC);
    for (size_t i = 0; i < screens_.size(); ++i)
        if (kept.screens_[i].isToggle && !screens_[i].isToggle) screens_[i] = kept.screens_[i];
}
