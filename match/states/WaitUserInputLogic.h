#pragma once
// "WAITUSERINPUT": the player's turn, and the point where victory, the next screen, the few-moves
// warning, a shuffle or the fail path are decided. It shows the hint after three idle seconds and, in
// automatic play, plays the hint's move itself.
#include <optional>
#include <vector>

#include "blocks/HintInfo.h"
#include "match/states/LogicState.h"
#include "platform/core/GameObject.h"

class WaitUserInputLogic : public LogicState {
public:
    WaitUserInputLogic() : LogicState("WAITUSERINPUT") {}
    void Enter() override;
    void Update() override;
    void Exit() override;

    bool isShuffle = true;
    bool isVictoryWait = false;
    bool isFailWait = false;
    bool isHintShow = false;
    std::vector<engine::Ptr<engine::GameObject>> _hintParticles;
    std::optional<HintInfo> hintInfo;
    float gravityTime = 0;
    // The automatic turn's move came to nothing; another is played once the pair is back.
    bool retryAutoMove = false;

    static constexpr float kHintTime = 3.0f;
    static constexpr float kGravityHintTime = 7.0f;

private:
    // The turn's checks on entry, in their order.
    void Decide();
    void OpenTurn();
    void AfterShuffle();
    void SwapEnded();
    void PlayHintMove() const;
    void ShowHint();
    void OutlineHint();
    void GoToVictory();
};
