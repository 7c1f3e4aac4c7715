#pragma once
// Blasts on drawn boards: specials made where a test wants them, explosions run to their end, and the
// board read back as a hit map.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/math/Vector.h"
#include "support/BoardFixture.h"

class GameBlock;

namespace boardtest {

// The plain block on the cell becomes a special of that kind (in its colour, or the one given).
GameBlock* MakeSpecial(BoardWorld& w, engine::Vector2Int at, EID kind, EColor color = EColor::NONE);

// Swaps the two blocks as the player's swap reports them and starts their combination; false when they
// do not combine.
bool Combine(BoardWorld& w, engine::Vector2Int first, engine::Vector2Int second);

// Steps until no explosion, blocking animation or colour-bomb sequence runs; false after maxFrames.
bool RunBlasts(BoardWorld& w, int maxFrames = 1200);

// The board as hit map: '@' the origin, 'x' a cell that was damaged or lost its block, '.' untouched,
// '#' no cell.
std::vector<std::string> HitMap(const BoardWorld& w, engine::Vector2Int origin);

// A board of one or more screens of plain blocks in five colours, opened with its window on the first
// screen.
void OpenPlainBoard(BoardWorld& w, int screensWide = 1);

}  // namespace boardtest
