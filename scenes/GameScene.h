#pragma once
// The game scene: the board and block managers, the object pool with its templates, the sprite tables
// and the camera that frames one nine-by-nine screen.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

class AnimationManager;
class BlockManager;
class CameraShake;
class CameraWork;
class DynamicObjectPool;
class LogicManager;
class SpriteContainer;
class StageManager;
class TileManager;

namespace scenes {

inline constexpr const char* kGameScene = "GameScene";

// Registers "GameScene" and the templates its pool makes (once; later calls keep them).
void RegisterGameScene();
void RegisterGameTemplates();
// The templates the game scene's pool holds.
const std::vector<std::string>& GameTemplateNames();
// The pictures the scene asked for that the sprite manifest lacks.
std::vector<std::string> MissingGameSprites();

// The scene's board-side objects.
struct GameBoardScene {
    engine::Ptr<TileManager> board;
    engine::Ptr<BlockManager> blocks;
    engine::Ptr<StageManager> stage;
    engine::Ptr<AnimationManager> animation;
    engine::Ptr<DynamicObjectPool> pool;
    engine::Ptr<SpriteContainer> sprites;
    engine::Ptr<CameraWork> camera;
    engine::Ptr<CameraShake> shake;
    engine::Ptr<LogicManager> logic;
    engine::Ptr<engine::GameObject> boardRoot;
};

// Makes the managers, the pool and its parents, the sprite tables and the camera (templates must be
// registered). With `opener` the match starts when the scene starts; without, nothing builds the board
// by itself (tests drive the set-up or start the match).
GameBoardScene BuildGameBoardScene(bool opener = true);

// The stage set-up of the match's set-up state, without the state machine: stage, blocks, board, relic
// targets, then the camera run over a stage of several screens.
void OpenStage();

}  // namespace scenes
