/*
 * Each visit creates pending blocks and starts falls on entry, then refills and collects relics in
 * a single Update before returning to PopLogic.
 */
#include "match/states/DropLogic.h"

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "board/TileManager.h"
#include "match/states/LogicManager.h"
#include "match/states/PopLogic.h"
#include "platform/core/Time.h"

void DropLogic::Enter() {
    StateTime = 0;
    if (auto* blocks = BlockManager::GetInstance()) {
        blocks->CreateGiftBlock();
        blocks->CreateSpecialBlock();
    }
    auto* board = TileManager::GetInstance();
    if (board && (board->DropCheck() || board->IsAbleToCreateBlock() || board->CheckRelicDrop())) board->Drop();
}

void DropLogic::Update() {
    createTime += engine::Time::deltaTime();
    const auto* animation = AnimationManager::GetInstance();
    const float createBlockTime = animation ? animation->createBlockTime : 0.1f;
    auto* board = TileManager::GetInstance();
    // createTime is static and adds up over visits, since one visit lasts a single frame. At 0.04
    // s a frame and a pace of 0.1, it reads 0.04, 0.08, 0.12, so the third visit creates blocks.
    if (createTime > createBlockTime) {
        createTime = 0;
        if (board) board->CreateBlock();
    }
    if (board) board->RelicRemove();
    LogicManager::Switch<PopLogic>();
}

void DropLogic::Exit() {
    StateTime = 0;
    if (auto* blocks = BlockManager::GetInstance()) blocks->EndDrop();
}
