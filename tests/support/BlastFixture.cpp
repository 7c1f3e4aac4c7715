/*
 * Works a drawn board from outside the match: a plain block is rewritten into a special, a swap is
 * handed to the block manager, frames run until the blasts end, and the tiles are read back as
 * text. Combine only starts a combination; RunBlasts carries it through.
 */
#include "support/BlastFixture.h"

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "blocks/AnimationManager.h"

namespace boardtest {

GameBlock* MakeSpecial(BoardWorld& w, engine::Vector2Int at, EID kind, EColor color) {
    GameBlock* b = w.Normal(at);
    if (!b) return nullptr;
    b->Setting(color == EColor::NONE ? b->Color() : color, kind, 1, 0);
    b->ApplySprite();
    return b;
}

bool Combine(BoardWorld& w, engine::Vector2Int first, engine::Vector2Int second) {
    auto* manager = w.scene.blocks.get();
    manager->InputSwapBlock(w.Normal(first), w.Normal(second));
    if (!manager->IsCombineBlocks()) return false;
    manager->ActiveCombine();
    return true;
}

bool RunBlasts(BoardWorld& w, int maxFrames) {
    auto* board = w.scene.board.get();
    // One frame goes by first, since the condition may still hold before a blast just triggered
    // has begun.
    w.Step();
    return w.harness.RunUntil(
        [board] {
            return !board->IsBombing() && AnimationManager::AnimCount == 0 && AnimationManager::RainbowCount == 0;
        },
        maxFrames);
}

std::vector<std::string> HitMap(const BoardWorld& w, engine::Vector2Int origin) {
    const engine::Vector2Int size = w.scene.board->map99Matrix * 9;
    std::vector<std::string> out(size_t(size.y), std::string(size_t(size.x), '#'));
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const GameTile* t = w.Tile({x, y});
            if (!t) continue;
            char& c = out[size_t(y)][size_t(x)];
            if (engine::Vector2Int{x, y} == origin) c = '@';
            else c = (t->IsDamagedThisTurn || !t->NormalBlock()) ? 'x' : '.';
        }
    return out;
}

void OpenPlainBoard(BoardWorld& w, int screensWide) {
    // Always nine rows; screensWide 2 gives rows of 18 cells, hence two screens side by side.
    std::vector<std::string> cells(9, std::string(size_t(9 * screensWide), '.'));
    w.Open(StageDrawing(cells).Spawn(
        PlainSpawn({EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE})).Build());
    auto* board = w.scene.board.get();
    w.harness.RunUntil([board] { return board->IsMultiCameraWorkEnd(); }, 2000);
}

}  // namespace boardtest
