#pragma once
// The values of the editor's list panels (moves, colours, basic blocks, missions, screens), kept apart from
// their widgets so that reading and writing a stage need no scene. Every setter clamps to what the stage
// file can pack.
#include <array>
#include <optional>
#include <vector>

#include "core/BlockInfo.h"
#include "platform/math/Vector.h"

struct MissionInfo {
    EID eID = EID::NONE;
    EColor eColor = EColor::NONE;
    int MissionCount = 0;
};

struct StageBlockInfo {
    BlockInfo blockInfo;
    int _isPersent = 0;
};

class EditorStagePanel {
public:
    static constexpr int kMaxMoveCount = 999;
    static constexpr int kMaxBlockCount = 6;  // the number of block colours
    static constexpr int kMaxMissionCount = 9999;
    static constexpr int kScreens = 3;

    // ---- counts ----
    void SetMoveCount(int moves);
    int GetMoveCount() const { return moveCount_; }
    void SetBlockCount(int colours);
    int GetBlockCount() const { return blockCount_; }

    // ---- basic blocks ----
    // A row of a kind and HP already listed changes nothing; the NORMAL row takes what the others leave.
    void SetStageBlock(EID kind, EColor color, int hp, int percent, int etc);
    void SetStageBlockPercent(EID kind, int percent);
    void DestroyStageBlock(EID kind);
    const std::vector<StageBlockInfo>& GetStageBlocks() const { return blocks_; }
    // The rows as written: the NORMAL row spread over the colour count. While the author has changed no
    // basic-block value since the stage was read, the rows are the stage's own, as read.
    std::vector<StageBlockInfo> GetStageBlock_Debug() const;
    // The stage's rows as read; they stand until a basic-block value changes.
    void KeepStageBlocksAsRead(std::vector<StageBlockInfo> rows) { asRead_ = std::move(rows); }
    bool PercentagesOverflow() const { return overflow_; }

    // ---- missions ----
    // A count of 0 removes the row; a kind other than NORMAL has no colour.
    void SetMission(EID kind, EColor color, int count);
    const std::vector<MissionInfo>& GetMissions() const { return missions_; }
    // A row's own field: the count changes, even to 0, and the row stays.
    void SetMissionCount(EID kind, EColor color, int count);

    // ---- screens ----
    void SetMultiMapSetting(engine::Vector2Int screen, int order);
    // Screen number column * 10 + row; false (logged) when it names no screen.
    bool SetMultiMapSetting(int screen, int order);
    void SwitchScreenOff(engine::Vector2Int screen);
    // The switched-on screens by ascending order (equal orders keep list order), as column * 10 + row.
    std::vector<int> GetMultiMap() const;
    // The smallest order from 1 up that no switched-on screen uses.
    int GetMultiMapOrder() const;
    bool IsScreenOn(engine::Vector2Int screen) const;
    int ScreenOrder(engine::Vector2Int screen) const;
    // Switched-on screens whose order another one shares.
    std::vector<engine::Vector2Int> ScreensWithSameOrder() const;

    void Reset();
    // Basic-block rows and switched-on screens of `kept` that this panel lacks are added to it.
    void Merge(const EditorStagePanel& kept);

private:
    struct ScreenEntry {
        bool isToggle = false;
        int isOrder = 0;
    };
    void CheckPersentValue();
    ScreenEntry& Entry(engine::Vector2Int screen) { return screens_[size_t(screen.x * kScreens + screen.y)]; }

    int moveCount_ = 0;
    int blockCount_ = 0;
    std::vector<StageBlockInfo> blocks_;
    std::optional<std::vector<StageBlockInfo>> asRead_;
    bool overflow_ = false;
    std::vector<MissionInfo> missions_;
    std::array<ScreenEntry, kScreens * kScreens> screens_{};  // column-major: entry column * 3 + row
};
