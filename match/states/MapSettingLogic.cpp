/*
 * Sets up the stage on entry, then polls each frame until the camera run has ended and AnimCount
 * is zero, and switches to PopLogic. Without a board it never leaves this state by itself.
 */
#include "match/states/MapSettingLogic.h"

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "board/TileManager.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "match/states/PopLogic.h"
#include "platform/core/Log.h"

bool MapSettingLogic::OpenStage() {
    auto* stage = StageManager::GetInstance();
    auto* blocks = BlockManager::GetInstance();
    auto* board = TileManager::GetInstance();
    // All three managers are checked before any Init, so a missing one leaves none of them half
    // set up.
    if (!stage || !blocks || !board) {
        engine::Debug::LogError("the game scene lacks its stage, block or board manager");
        return false;
    }
    stage->Init();
    blocks->Init();
    stage->GameStart();
    board->GameStart();
    board->SettingTile();
    board->RelicException();
    engine::Debug::Log("stage ", StageManager::StageNumber, ": ", board->map99Matrix.x, " by ", board->map99Matrix.y,
                       " screens, ", board->TileCount(), " cells, ", blocks->BlockCount(), " blocks");
    // There is no advert service on the desktop, so no rewarded video is loaded here.
    if (board->IsMultiMap()) board->StartMultiCameraWork();
    return true;
}

void MapSettingLogic::Enter() { OpenStage(); }

void MapSettingLogic::Update() {
    auto* board = TileManager::GetInstance();
    if (board && board->isMultiCameraWorkEnd && AnimationManager::AnimCount == 0) LogicManager::Switch<PopLogic>();
}

void MapSettingLogic::Exit() { StateTime = 0; }
