#include "scenes/BlastDemo.h"

#include <algorithm>

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "core/PlayerData.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "scenes/GameScene.h"

namespace scenes {
namespace {

struct Step {
    const char* name;
    EUseItem booster;  // NONE: the block is swapped with its right neighbour, which becomes the same kind
    EID kind;          // what the tapped plain block becomes first
};

constexpr Step kSteps[] = {
    {"a colour bomb's lightning", EUseItem::COLOR, EID::NORMAL},
    {"two colour bombs", EUseItem::NONE, EID::COLOR_BOMB},
    {"a big cross", EUseItem::CROSS, EID::RHOMBUS},
    {"a rocket", EUseItem::HAMMER, EID::HORIZONTAL},
};

// The show never runs out of the booster it presses.
void Stock(EUseItem item) {
    auto* saved = PlayerData::GetInstance();
    if (!saved) return;
    switch (item) {
        case EUseItem::HAMMER: saved->SetItemHammer(std::max(saved->ItemHammer(), 1)); break;
        case EUseItem::CROSS: saved->SetItemCross(std::max(saved->ItemCross(), 1)); break;
        case EUseItem::BOMB: saved->SetItemBomb(std::max(saved->ItemBomb(), 1)); break;
        case EUseItem::COLOR: saved->SetItemColor(std::max(saved->ItemColor(), 1)); break;
        default: break;
    }
}

void Become(GameBlock& block, EID kind) {
    block.Setting(block.Color(), kind, 1, 0);
    block.ApplySprite();
}

class BlastShow : public engine::Behaviour {
public:
    // A saved state made for the show; read once it has woken and installed its integrity keys.
    engine::Ptr<PlayerData> unloaded;

    void Start() override {
        if (PlayerData* player = unloaded.get()) player->LoadData();
    }
    void Update() override {
        if (next >= std::size(kSteps) || !PlayersTurn()) return;
        auto* board = TileManager::GetInstance();
        auto* stage = StageManager::GetInstance();
        GameTile* cell = board ? board->GetTileOrNull(board->preViewMap_leftTopTile_matrix + engine::Vector2Int{4, 4}) : nullptr;
        GameBlock* block = cell ? cell->NormalBlock() : nullptr;
        if (!stage || !block) return;
        const Step& s = kSteps[next++];
        if (s.kind != EID::NORMAL) Become(*block, s.kind);
        if (s.booster == EUseItem::NONE) {
            GameTile* right = cell->GetConnectTileOrNull(EDirection::RIGHT);
            if (!right || !right->NormalBlock()) return;
            Become(*right->NormalBlock(), s.kind);
            cell->Swap(EDirection::RIGHT);
        } else {
            Stock(s.booster);
            stage->ClickItemButton(ToInt(s.booster));  // the button's own path: its hint shows, the tap closes it
            board->ClickBlock(block);
        }
        engine::Debug::Log("blast demo: ", s.name, " at frame ", engine::Time::frameCount(), " (", engine::Time::time(),
                           " s)");
    }

private:
    static bool PlayersTurn() {
        auto* logic = LogicManager::GetInstance();
        auto* board = TileManager::GetInstance();
        auto* blocks = BlockManager::GetInstance();
        // A swap in motion has not reached the match yet.
        if (!blocks || blocks->SwapCount() > 0) return false;
        return logic && board && logic->GetStateName() == "WAITUSERINPUT" && !board->IsBoosterRunning() &&
               !board->IsBombing() && AnimationManager::AnimCount == 0 && AnimationManager::RainbowCount == 0;
    }
    size_t next = 0;
};

}  // namespace

void RegisterBlastDemo() {
    engine::SceneManager::Register(kBlastDemoScene, [] {
        if (!engine::Sprites::Get("Tile_NORMAL")) engine::Sprites::LoadManifest("Sprites/manifest");
        if (StageManager::StageNumber <= 0) StageManager::StageNumber = 5;
        BuildGameBoardScene(true);
        // Opened directly, the show has no saved state of its own: the booster buttons need one.
        PlayerData* player = PlayerData::GetInstance();
        if (!player) {
            engine::GameObject* kept = engine::GameObject::Create("DemoPlayer");
            engine::DontDestroyOnLoad(kept);
            player = kept->AddComponent<PlayerData>();
        } else {
            player = nullptr;
        }
        // The blasts' cascades would finish an authored stage's missions before the show ends.
        if (auto* data = DataContainer::GetInstance())
            if (StageMapData* stage = data->GetMapDataOrNULL(StageManager::StageNumber)) {
                stage->missions = {990000, 990001};
                stage->moveCount = 99;
            }
        engine::GameObject::Create("BlastShow")->AddComponent<BlastShow>()->unloaded = player;
    });
}

}  // namespace scenes
