#pragma once
// A stage map opened on a saved state drawn as text, one character per stage from stage 1:
//   '1' '2' '3'  cleared with that many best stars      '0'  cleared, no stars recorded
//   '>'          the next stage (the first after the cleared ones)   '#'  locked
// e.g. "31203>###". A longer run of cleared stages is given as a count: Cleared(300).
#include <string>

#include "core/DataContainer.h"
#include "core/PlayerData.h"
#include "frontend/DontDestroy.h"
#include "frontend/LoadingImageManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/testing/Harness.h"
#include "scenes/SharedServices.h"
#include "scenes/Scenes.h"

namespace maptest {

// The saved state that the result popups would have written.
inline void Save(PlayerData& player, const std::string& drawn) {
    int cleared = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const char c = drawn[i];
        if (c < '0' || c > '3') continue;
        cleared = int(i) + 1;
        if (c > '0') player.SetLevelStartCount(cleared, c - '0');
    }
    player.SetPresentLevel(cleared);
}

// The run-long object as start-up leaves it, with the saved state loaded and the stage data read.
struct KeptServices {
    explicit KeptServices(const std::string& drawn = "", int clearedCount = -1) {
        engine::PlayerPrefs::DeleteAll();
        LoadingImageManager::Reset();  // a scene change an earlier test began is not this run's
        scenes::RegisterAll();
        engine::GameObject* kept = engine::GameObject::Create(DontDestroy::kObjectName);
        kept->AddComponent<DontDestroy>();
        scenes::AddKeptServices(*kept);
        player = PlayerData::GetInstance();
        player->LoadData();
        Save(*player, drawn);
        if (clearedCount >= 0) player->SetPresentLevel(clearedCount);
        DataContainer::GetInstance()->InitData();
    }
    PlayerData* player = nullptr;
};

struct MapWorld {
    explicit MapWorld(const std::string& drawn = "", int clearedCount = -1, const char* scene = "MainScene")
        : kept(drawn, clearedCount) {
        harness.LoadScene(scene);
        harness.Step(2);
    }
    engine::Harness harness;
    KeptServices kept;
};

}  // namespace maptest
