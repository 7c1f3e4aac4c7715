/*
 * Starts the editor by initialising the data, the stage manager, the object pool and last the map
 * editor, skipping absent ones.
 */
#include "editor/EditorEngine.h"

#include "core/DataContainer.h"
#include "core/DynamicObjectPool.h"
#include "editor/MapEditor.h"
#include "match/StageManager.h"

void EditorEngine::Start() {
    if (auto* data = DataContainer::GetInstance()) data->InitData();
    if (auto* stage = StageManager::GetInstance()) stage->Init();
    if (auto* pool = DynamicObjectPool::GetInstance()) pool->Init();
    if (editor) editor->Init();
}
