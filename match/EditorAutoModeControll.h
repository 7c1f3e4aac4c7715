#pragma once
// The automatic play-test's switches that the match reads: with _isAutoMode the player's turn plays the
// hint's move by itself. The editor and the stage map own the rest of the play-test.
#include <vector>

struct StageChallengeInfo {
    int _isStage = 0;
    int _isChallenge_Count = 0;
    int _isClearCount = 0;
    std::vector<int> RemainMoveCount;
};

class EditorAutoModeControll {
public:
    static inline bool _isAutoFull = false;
    static inline int TestCount = 9;
    static inline int NowCount = 0;
    static inline bool _isAutoMode = false;
    static inline std::vector<StageChallengeInfo> _isChallengeInfo;
    static inline int _isStartStage = 0;
    static inline std::vector<int> TestStageList;
};
