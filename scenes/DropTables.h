#pragma once
// The drop tables of the game scene's special START cells.
namespace engine {
class GameObject;
}

namespace scenes {

// Adds the tables (a SpecialTileItemList) to `holder`.
void AddDropTables(engine::GameObject& holder);

}  // namespace scenes
