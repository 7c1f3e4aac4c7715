#pragma once
// Boards drawn as text, for tests: a drawing becomes a stage record, and a headless game scene builds
// the board from it.
//
// Cells, one character each (rows top to bottom):
//   '.' NORMAL   'S' START   'E' END   'L' LADDER   '#' VOID
//   '^' '<' '>' 'v'  a NORMAL cell dropping UP, LEFT, RIGHT or DOWN
// Drop directions of any cell (optional drawing of the same shape): '^' '<' '>' 'v'; other characters
// keep the cell's own (DOWN unless the cell drawing gave an arrow).
// Blocks (optional drawing): 'R' 'Y' 'G' 'B' 'P' 'O' a plain block of that colour, '*' a plain block of a
// random colour, '-' a cell kept empty (BLANK), anything else nothing stored (the fill decides).
// A drawing wider or taller than nine cells spans several screens; it is padded with VOID cells to whole
// screens.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BlockProperty.h"
#include "core/Enums.h"
#include "core/StageMapData.h"
#include "platform/math/Vector.h"
#include "platform/testing/Harness.h"
#include "scenes/GameScene.h"

class GameTile;
class GameBlock;

namespace boardtest {

class StageDrawing {
public:
    explicit StageDrawing(std::vector<std::string> cells);

    StageDrawing& Drops(std::vector<std::string> drawing);
    StageDrawing& Blocks(std::vector<std::string> drawing);
    // One object record (an obstacle, a marker, a rail piece...).
    StageDrawing& Object(engine::Vector2Int cell, EID id, int etc = 0, int color = ToInt(EColor::NONE), int hp = 1);
    // Spawn weights as stored (weight * 10000 + EID * 10 + EColor); five plain colours of weight 20 by default.
    StageDrawing& Spawn(std::vector<int> basicBlocks);
    // Screen order as stored (column * 10 + row); by default every screen, left to right, top to bottom.
    StageDrawing& Order(std::vector<int> multimapOrder);
    // Missions as stored; by default one that stays open (spreading jam over every cell), so neither the
    // stage nor its first screen is done at once.
    StageDrawing& Missions(std::vector<int> missions);

    StageMapData Build(int stageNum = 1) const;

private:
    std::vector<std::string> cells, drops, blocks;
    std::vector<stagedata::StageObject> objects;
    std::vector<int> spawn, order, missions;
};

// Spawn entries of plain blocks of the given colours with one weight each.
std::vector<int> PlainSpawn(std::vector<EColor> colors, int weight = 20);

// A headless game scene (templates, managers, pool, camera, the block property table of resources/)
// whose board is built from a drawn stage.
class BoardWorld {
public:
    BoardWorld();
    ~BoardWorld();

    // Files the record under its stage number and builds its board in the set-up order of the match.
    void Open(const StageMapData& stage);
    // Builds the board of an authored stage file of resources/MapData.
    void OpenStored(int stageNumber);
    // Files the record and starts the match on it, as the scene does: the set-up state builds the board.
    // Every state the match enters is appended to `states`.
    void Play(const StageMapData& stage);
    std::vector<std::string> states;
    void Step(int frames = 1) { harness.Step(frames); }

    // A block of the kind, set up by the standard placement with the given layer and flags.
    GameBlock* Put(engine::Vector2Int at, EID id, const BlockProperty& property, EColor color = EColor::RED,
                   int hp = 1);

    GameTile* Tile(engine::Vector2Int at) const;
    GameBlock* Normal(engine::Vector2Int at) const;
    // The board read back in the block drawing's letters: '.' an empty cell, '#' no cell or VOID.
    std::vector<std::string> Colours() const;

    engine::Harness harness;
    scenes::GameBoardScene scene;
};

}  // namespace boardtest
