/*
 * Runs the ceremony of a won stage from named operations that its animation calls for the bombs
 * and sounds. Opening sets _isStageClear at the host, and closing goes through the "End" trigger.
 */
#include "frontend/CongratulationClearPopup.h"

#include "blocks/BlockManager.h"
#include "frontend/PopupManager.h"
#include "platform/core/World.h"

void CongratulationClearPopup::Awake() {
    RegisterOperation("StartCeremony", [this] { StartCeremony(); });
    RegisterOperation("OnSfxFirePlay", [this] { OnSfxFirePlay(); });
    RegisterOperation("OnBraboPlay", [this] { OnBraboPlay(); });
}

void CongratulationClearPopup::OnPopupSetting() {
    if (PopupManager* host = Host()) host->_isStageClear = true;
}

void CongratulationClearPopup::OffPopupSetting() {
    // When the trigger cannot be set, no closing animation would remove the popup, so it is
    // destroyed at once.
    if (!SetOffTrigger("End")) engine::Destroy(gameObject());
}

void CongratulationClearPopup::StartCeremony() {
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->ShowClearBomb();
}

void CongratulationClearPopup::OnSfxFirePlay() { PlaySound(&SoundManager::ClearFirework); }

void CongratulationClearPopup::OnBraboPlay() {
    PlaySound(&SoundManager::ClearBravo);
    PlaySound(&SoundManager::ClearStar);
}
