/*
 * Sets a target of 60 frames a second with vertical sync off, then initialises the object pool
 * before the match gets its first state.
 */
#include "match/states/PlayManager.h"

#include "core/DynamicObjectPool.h"
#include "match/states/LogicManager.h"
#include "platform/services/Application.h"

void PlayManager::Start() {
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetVSyncCount(0);
    if (auto* pool = DynamicObjectPool::GetInstance()) pool->Init();
    if (auto* logic = LogicManager::GetInstance()) logic->Init();
}
