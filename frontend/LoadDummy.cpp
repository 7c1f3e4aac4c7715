/*
 * Start only launches a coroutine, which waits a tenth of a second before changing scenes.
 */
#include "frontend/LoadDummy.h"

#include "frontend/SceneNames.h"
#include "platform/core/Scene.h"

void LoadDummy::Start() { StartCoroutine(Run()); }

engine::Routine LoadDummy::Run() {
    co_await engine::WaitForSeconds(0.1f);
    engine::SceneManager::LoadScene(scenenames::kLoadScene);
}
