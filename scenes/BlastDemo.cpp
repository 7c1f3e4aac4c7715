#include "scenes/BlastDemo.h"

#include "blocks/AnimationManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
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
    EUseItem booster;
    EID kind;  // what the tapped plain block becomes first
};

constexpr Step kSteps[] = {
    {"a big cross", EUseItem::CROSS, EID::RHOMBUS},
    {"a rocket", EUseItem::HAMMER, EID::HORIZONTAL},
    {"a colour bomb's lightning", EUseItem::COLOR, EID::NORMAL},
};

class BlastShow : public engine::Behaviour {
public:
    void Update() override {
        if (next >= std::size(kSteps) || !PlayersTurn()) return;
        auto* board = TileManager::GetInstance();
        auto* stage = StageManager::GetInstance();
        GameTile* cell = board ? board->GetTileOrNull(board->preViewMap_leftTopTile_matrix + engine::Vector2Int{4, 4}) : nullptr;
        GameBlock* block = cell ? cell->NormalBlock() : nullptr;
        if (!stage || !block) return;
        const Step& s = kSteps[next++];
        if (s.kind != EID::NORMAL) {
            block->Setting(block->Color(), s.kind, 1, 0);
            block->ApplySprite();
        }
        stage->SelectItem = s.booster;
        board->ClickBlock(block);
        engine::Debug::Log("blast demo: ", s.name, " at frame ", engine::Time::frameCount(), " (", engine::Time::time(),
                           " s)");
    }

private:
    static bool PlayersTurn() {
        auto* logic = LogicManager::GetInstance();
        auto* board = TileManager::GetInstance();
        return logic && board && logic->GetStateName() == "WAITUSERINPUT" && !board->IsBoosterRunning() &&
               !board->IsBombing() && AnimationManager::AnimCount == 0 && AnimationManager::RainbowCount == 0;
    }
    size_t next = 0;
};

}  // namespace

void RegisterBlastDemo() {
    engine::SceneManager::Register(kBlastDemoScene, [] {
        if (!engine::Sprites::Get("Tile_NORMAL")) engine::Sprites::LoadManifest("Sprites/manifest");
        if (StageManager::StageNumber <= 0) StageManager::StageNumber = 1;
        BuildGameBoardScene(true);
        engine::GameObject::Create("BlastShow")->AddComponent<BlastShow>();
    });
}

}  // namespace scenes
