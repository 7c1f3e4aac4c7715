#pragma once
// The stage's display above the board (moves, score bar and stars, missions, boosters), the templates of
// the mission flights, floating scores and bonus missiles, and the sprites of flying mission items.
class DynamicObjectPool;

namespace scenes {

struct GameBoardScene;

void RegisterStageDisplayTemplates();
// Builds the display and adds its templates to the scene's pool (before the pool's Init).
void AddStageDisplay(GameBoardScene& scene);

}  // namespace scenes
