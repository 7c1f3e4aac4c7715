/*
 * Holds one cell of the board: its links to eight neighbours and tunnel ends, its border pieces,
 * and the blocks stacked on it by depth. Swap and Drop move the normal block to another cell,
 * while side and bomb pops pass the hit to the block of the highest depth. Swapping, falling and
 * matching are decided by queries over all layers, since one covering block can stop them for the
 * whole cell. Blocks are held as handles that can go null, so walks over them test for that, and
 * AddBlock and RemoveBlock sweep such handles out.
 */
#include "board/GameTile.h"

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/TileManager.h"
#include "core/SoundManager.h"
#include "core/StagePort.h"

namespace {

constexpr int kMaxBoardCells = 27 * 27;  // three by three screens of nine by nine

bool IsVoidOrLadder(const GameTile* t) {
    return t && (t->TileKind() == ETileKind::VOID || t->TileKind() == ETileKind::LADDER);
}

bool OnNormalLayer(const GameBlock& b) { return b.Property().depth == EDepth::NORMAL; }

void PlayClip(const engine::AudioClip* SoundManager::*clip) {
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->*clip);
}

}  // namespace

// ---- set-up ----

void GameTile::Setting(engine::Vector2Int _matrix, ETileKind _tileKind, EDirection _dropDirection) {
    IsBombActive = false;
    IsBombing = false;
    IsDamagedThisTurn = false;
    IsSideDrop = false;
    IsSwap = false;
    tile.Setting(_matrix, _tileKind, _dropDirection);
    ApplyImage();
    if (IsStraightDirection(_dropDirection)) reverseDirection = OppositeDirection(_dropDirection);
}

void GameTile::ApplyImage() {
    if (_renderer) {
        auto* board = TileManager::GetInstance();
        _renderer->sprite = board ? board->GetTileSpriteOrNull(TileKind()) : nullptr;
    }
    const bool turned = TileKind() == ETileKind::LADDER &&
                        (DropDirection() == EDirection::LEFT || DropDirection() == EDirection::RIGHT);
    transform()->SetLocalRotation(turned ? 90.f : 0.f);
}

void GameTile::ConnectTile(GameTile* neighbour, EDirection direction) {
    const int d = ToInt(direction);
    // The first link for a side wins; a later one is ignored until Clear has emptied the sides.
    // The link goes one way, so the neighbour needs its own call to point back.
    if (!neighbour || d < 0 || d >= 8 || connectTiles[size_t(d)]) return;
    connectTiles[size_t(d)] = neighbour;
}

void GameTile::LineSetting() {
    for (auto& line : lines)
        if (line) line->SetActive(false);
    if (TileKind() == ETileKind::VOID || TileKind() == ETileKind::LADDER) return;

    auto open = [this](EDirection side) {
        GameTile* n = GetConnectTileOrNull(side);
        // A missing neighbour counts as open. A cell with nothing above it or to its left
        // therefore shows TOP, LEFT and the TOP_LEFT corner.
        return !n || IsVoidOrLadder(n);
    };
    std::array<bool, LINE_COUNT> shown{};
    shown[TOP] = open(EDirection::UP);
    shown[BOTTOM] = open(EDirection::DOWN);
    shown[LEFT] = open(EDirection::LEFT);
    shown[RIGHT] = open(EDirection::RIGHT);
    shown[TOP_LEFT] = shown[TOP] && shown[LEFT];
    shown[TOP_RIGHT] = shown[TOP] && shown[RIGHT];
    shown[BOTTOM_LEFT] = shown[BOTTOM] && shown[LEFT];
    shown[BOTTOM_RIGHT] = shown[BOTTOM] && shown[RIGHT];

    // The editor redraws borders as cells change, so only the game drops the unused pieces.
    auto* stage = StagePort::GetInstance();
    const bool keepHidden = stage && stage->isEditorMode;
    for (int i = 0; i < LINE_COUNT; ++i) {
        auto& line = lines[size_t(i)];
        if (shown[size_t(i)] && !line && makeLine) line = makeLine(*this, i);
        if (!line) continue;
        if (shown[size_t(i)]) {
            line->SetActive(true);
        } else if (!keepHidden) {
            // Pieces are created on demand, so one destroyed here is made again by makeLine if its
            // side opens later.
            engine::Destroy(line.get());
            line.reset();
        }
    }
}

void GameTile::SetEntranceTunnel(GameTile* entranceGameTile) { tunnelEntranceGameTile = entranceGameTile; }

void GameTile::SetExitTunnel(GameTile* exitGameTile) { tunnelExitGameTile = exitGameTile; }

void GameTile::Clear() {
    StopAllCoroutines();
    runningExplosions = 0;
    IsBombing = false;
    // The handles are dropped; the blocks themselves are neither popped nor told.
    blocks.clear();
    for (auto& c : connectTiles) c.reset();
    IsDamagedThisTurn = false;
}

// ---- queries ----

GameBlock* GameTile::NormalBlock() const { return GetBlockOrNULL(EDepth::NORMAL); }

GameTile* GameTile::GetConnectTileOrNull(EDirection direction) const {
    const int d = ToInt(direction);
    return (d >= 0 && d < 8) ? connectTiles[size_t(d)].get() : nullptr;
}

engine::Vector3 GameTile::GetPosition() const { return transform()->localPosition(); }

GameBlock* GameTile::GetBlockOrNULL(EDepth depth) const {
    for (const auto& ref : blocks)
        if (GameBlock* b = ref.get(); b && b->Property().depth == depth) return b;
    return nullptr;
}

GameBlock* GameTile::GetTopBlockOrNull() const {
    // With several TOP blocks the last one in the list is returned, where GetBlockOrNULL takes the
    // first of its depth.
    GameBlock* found = nullptr;
    for (const auto& ref : blocks)
        if (GameBlock* b = ref.get(); b && b->Property().depth == EDepth::TOP) found = b;
    return found;
}

std::vector<GameBlock*> GameTile::Blocks() const {
    // A copy, so a caller may add or remove blocks while it walks the result, as Drop does.
    std::vector<GameBlock*> out;
    out.reserve(blocks.size());
    for (const auto& ref : blocks)
        if (GameBlock* b = ref.get()) out.push_back(b);
    return out;
}

bool GameTile::AllBlocks(bool (*test)(const GameBlock&)) const {
    for (const auto& ref : blocks)
        if (GameBlock* b = ref.get(); b && !test(*b)) return false;
    // An empty cell passes any test, so IsPopAble is true there.
    return true;
}

bool GameTile::AnyBlock(bool (*test)(const GameBlock&)) const {
    for (const auto& ref : blocks)
        if (GameBlock* b = ref.get(); b && test(*b)) return true;
    return false;
}

bool GameTile::HasBlocks() const {
    return AnyBlock([](const GameBlock&) { return true; });
}

// One pass over the layers: the hint search asks this of every cell of the window.
bool GameTile::IsSwapAble(EDirection direction) const {
    bool any = false;
    bool normalMaySwap = false;
    for (const auto& ref : blocks) {
        const GameBlock* b = ref.get();
        if (!b) continue;
        const BlockMoveProperty& move = b->Property().moveProperty;
        // One layer that forbids it holds the whole cell, whatever the normal block allows.
        if (!move.AnotherSwap) return false;
        any = true;
        normalMaySwap |= OnNormalLayer(*b) && move.Swap;
    }
    if (!any) return false;
    // NONE asks whether the normal block itself may swap; a real direction asks about the
    // barricade on that side instead.
    if (direction == EDirection::NONE) return normalMaySwap;
    return IsSwapAbleToUseDirection(direction);
}

bool GameTile::IsSwapAbleToUseDirection(EDirection direction) const {
    auto* board = TileManager::GetInstance();
    return !(board && board->CheckBarricade(Matrix(), direction));
}

GameTile* GameTile::PassCells(GameTile* first, ETileKind kind, int* passed) {
    // Most falls pass no such cell: the board's size is only needed for a chain.
    if (!first || first->TileKind() != kind) {
        if (passed) *passed = 0;
        return first;
    }
    auto* board = TileManager::GetInstance();
    const int bound = board && board->TileCount() > 0 ? int(board->TileCount()) : kMaxBoardCells;
    int steps = 0;
    GameTile* target = first;
    // Follows each passed cell's own drop direction, not the one the fall began with. Two ladders
    // leading to a normal cell give that cell and a count of 2; a chain that leaves the board
    // gives null.
    while (target && target->TileKind() == kind) {
        // A chain longer than the board has cells can only be a loop: no target.
        if (++steps > bound) {
            target = nullptr;
            break;
        }
        target = target->GetConnectTileOrNull(target->DropDirection());
    }
    if (passed) *passed = steps;
    return target;
}

bool GameTile::IsDropAble(EDirection direction) const {
    const GameBlock* normal = NormalBlock();
    if (!normal) return false;
    // Each layer has to let the others fall, so a cover that forbids it pins the normal block.
    if (!AllBlocks([](const GameBlock& b) { return b.Property().moveProperty.AnotherDrop; })) return false;
    if (!normal->Property().moveProperty.Drop) return false;
    return LetsFallOn(direction);
}

bool GameTile::LetsFallOn(EDirection direction) const {
    // A tunnel replaces the neighbour: direction and barricades are not looked at.
    if (GameTile* exit = ExitTile()) return exit->IsDroppedAble();
    // NONE asks about the block's own freedom, with no neighbour tested; Drop asks this first and
    // the real direction afterwards.
    if (direction == EDirection::NONE) return true;
    auto* board = TileManager::GetInstance();
    if (board && board->CheckBarricade(Matrix(), direction)) return false;
    GameTile* target = PassLadders(GetConnectTileOrNull(direction));
    return target && target->IsDroppedAble();
}

bool GameTile::IsDroppedAble() const {
    const ETileKind kind = TileKind();
    if (kind == ETileKind::VOID || kind == ETileKind::START || kind == ETileKind::LADDER) return false;
    for (const auto& ref : blocks) {
        const GameBlock* b = ref.get();
        if (!b) continue;
        if (!b->Property().moveProperty.AnotherDrop) return false;
        // A normal block fills the cell until its IsDropped is set.
        if (OnNormalLayer(*b) && !b->IsDropped) return false;
    }
    return true;
}

bool GameTile::IsPopAble() const {
    return AllBlocks([](const GameBlock& b) {
        const auto& pop = b.Property().popProperty;
        return (pop.AnotherPop || pop.ColorPop) && !b.IsMoving() && !b.IsDropMoving();
    });
}

GameTile::MatchState GameTile::GetMatchState() const {
    // Gives in one pass what IsPopAble, IsDropAble with the drop direction, and a JAIL test on the
    // top block give separately. The rules are written twice, so a change to one of those methods
    // belongs here as well.
    MatchState s;
    bool popAble = true;
    bool anotherDrop = true;
    const GameBlock* top = nullptr;
    for (const auto& ref : blocks) {
        GameBlock* b = ref.get();
        if (!b) continue;
        const BlockProperty& p = b->Property();
        popAble &= (p.popProperty.AnotherPop || p.popProperty.ColorPop) && !b->IsMoving() && !b->IsDropMoving();
        anotherDrop &= p.moveProperty.AnotherDrop;
        if (p.depth == EDepth::NORMAL) {
            if (!s.normal) s.normal = b;
        } else if (p.depth == EDepth::TOP) {
            top = b;
        }
    }
    s.popAble = popAble;
    s.jailed = top && top->ID() == EID::JAIL;
    // LetsFallOn comes last because it looks at other cells and may follow ladders; blocks that
    // cannot fall skip that cost.
    s.dropAble = s.normal && anotherDrop && s.normal->Property().moveProperty.Drop && LetsFallOn(DropDirection());
    return s;
}

bool GameTile::IsCreateBlock() const {
    // True when no normal block and none of the listed kinds is present; other covers and floors
    // do not matter.
    return !AnyBlock([](const GameBlock& b) {
        switch (b.ID()) {
            case EID::BANDAGE: case EID::ICE: case EID::JAIL: case EID::RELIC_IN_INVISIBLE_BOX:
            case EID::INVISIBLE_BOX:
                return true;
            default:
                return OnNormalLayer(b);
        }
    });
}

bool GameTile::IsJamHateBlock() const {
    return AnyBlock([](const GameBlock& b) { return BlockManager::IsJamHater(b.ID()); });
}

bool GameTile::IsFreeJam() const {
    return AnyBlock([](const GameBlock& b) { return b.ID() == EID::JAM; }) && !IsJamHateBlock();
}

bool GameTile::IsAntiBomb() const {
    return AnyBlock([](const GameBlock& b) { return b.Property().popProperty.AntiBomb; });
}

// ---- changes ----

void GameTile::AddBlock(GameBlock* newBlock) {
    if (!newBlock) return;
    const EDepth depth = newBlock->Property().depth;
    // A new block takes the place of the last one of its depth. next(it).base() is the forward
    // iterator to the element that it points at, and the loop must end there, since erase makes
    // the reverse iterators invalid.
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        GameBlock* b = it->get();
        if (b && b->Property().depth == depth) {
            blocks.erase(std::next(it).base());
            break;
        }
    }
    // Stale handles of blocks that went back to the pool leave with them.
    std::erase_if(blocks, [newBlock](const engine::Ptr<GameBlock>& r) { return !r || r.get() == newBlock; });
    // Added last, and removed above if it was listed already, so it appears once.
    blocks.emplace_back(newBlock);
}

void GameTile::RemoveBlock(GameBlock* block) {
    std::erase_if(blocks, [block](const engine::Ptr<GameBlock>& r) { return !r || r.get() == block; });
}

void GameTile::Swap(EDirection _direction) {
    auto* manager = BlockManager::GetInstance();
    // All refusals come before the sound and the first move, so a refused swap leaves both cells
    // unchanged.
    if (!IsSwapAble(EDirection::NONE) || !manager || !manager->IsSwapAble || IsSwap) return;
    if (auto* stage = StagePort::GetInstance(); stage && !stage->IsSwapAbleInTuto(Matrix(), _direction)) return;
    GameTile* neighbour = GetConnectTileOrNull(_direction);
    auto* board = TileManager::GetInstance();
    if (!neighbour || !neighbour->IsSwapAble(EDirection::NONE)) return;
    if (!board || !board->IsPreViewTile(neighbour)) return;

    PlayClip(&SoundManager::BlockSwap);
    // Both blocks are looked up before either moves, since a move may change what NormalBlock
    // returns.
    GameBlock* second = neighbour->NormalBlock();
    GameBlock* first = NormalBlock();
    if (second) second->Swap(this);
    if (first) first->Swap(neighbour);
    IsSwap = true;
    neighbour->IsSwap = true;
    manager->InputSwapBlock(first, second);
}

void GameTile::Drop() {
    if (!IsDropAble(EDirection::NONE) || !NormalBlock()) return;
    EDirection direction = DropDirection();
    // A side drop uses up its flag and goes in SideDropDirection without the second test; a plain
    // fall must pass it.
    if (IsSideDrop) {
        direction = SideDropDirection;
        IsSideDrop = false;
    } else if (!IsDropAble(direction)) {
        return;
    }

    // Moves one block at most, and takes it off this cell only when the move reports success; a
    // block that fails stays listed.
    auto falling = [this](auto&& move) {
        for (GameBlock* b : Blocks())
            if (OnNormalLayer(*b) && b->IsDropAble() && move(b)) {
                RemoveBlock(b);
                return;
            }
    };
    if (GameTile* exit = ExitTile()) {
        falling([exit](GameBlock* b) { return b->EnterTunnel(exit, EDirection::NONE, EDirection::NONE); });
        return;
    }
    GameTile* neighbour = GetConnectTileOrNull(direction);
    if (!neighbour || neighbour->TileKind() == ETileKind::VOID) return;
    int ladders = 0;
    GameTile* target = PassLadders(neighbour, &ladders);
    if (!target) return;
    // After one ladder or more the target is not adjacent, so the block goes there as through a
    // tunnel.
    if (ladders > 0)
        falling([target](GameBlock* b) { return b->EnterTunnel(target, EDirection::NONE, EDirection::NONE); });
    else
        falling([target](GameBlock* b) { return b->Drop(target); });
}

GameBlock* GameTile::HitTarget() const {
    GameBlock* best = nullptr;
    for (const auto& ref : blocks) {
        GameBlock* b = ref.get();
        // The comparison is strict, so of two blocks at the same depth the earlier one is hit.
        if (b && (!best || ToInt(b->Property().depth) > ToInt(best->Property().depth))) best = b;
    }
    return best;
}

void GameTile::SidePop(EColor color, EDirection direction) {
    if (IsDamagedThisTurn) return;
    if (GameBlock* b = HitTarget()) b->SidePop(color, direction);
}

void GameTile::RegisterSidePop(EColor _color) {
    // The direction handed on points from this cell to the neighbour: the cell above receives UP.
    for (EDirection d : {EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT, EDirection::UP})
        if (GameTile* n = GetConnectTileOrNull(d)) n->SidePop(_color, d);
}

void GameTile::BombSidePop() {
    if (IsDamagedThisTurn) return;
    if (GameBlock* b = HitTarget()) b->BombSidePop();
}

void GameTile::RegisterBombSidePop() {
    for (EDirection d : {EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT, EDirection::UP})
        if (GameTile* n = GetConnectTileOrNull(d)) n->BombSidePop();
}

void GameTile::BombPop() {
    // A cell already damaged this turn ignores the hit and keeps its colour-bomb mark.
    if (IsDamagedThisTurn) return;
    IsDoubleRainbow = false;
    if (GameBlock* b = HitTarget())
        b->BombPop();
    else
        PlayClip(&SoundManager::BlockDestroy);
}

void GameTile::RegisterFloorPop() {
    GameBlock* floor = nullptr;
    for (const auto& ref : blocks)
        if (GameBlock* b = ref.get();
            b && b->Property().depth == EDepth::FLOOR && b->Property().popProperty.Break)
            floor = b;
    // Popped after the walk, as a pop may change the list. It goes straight to the floor block,
    // past HitTarget and the damaged flag.
    if (floor) floor->BombPop();
}

void GameTile::RegisterJamPop() {
    if (IsVoidOrLadder(this)) return;
    // Explosion::HitCell calls this for each spreading lane on a cell, so repeated calls must do
    // nothing once jam is there.
    if (AnyBlock([](const GameBlock& b) { return b.ID() == EID::JAM; }) || IsJamHateBlock()) return;
    auto* manager = BlockManager::GetInstance();
    GameBlock* jam = manager ? manager->GetGameBlockOrNull(EID::JAM) : nullptr;
    if (!jam) return;
    jam->Place(BlockInfo(EID::JAM, EColor::NONE, 1, 0), GameBlock::TableRow(EID::JAM), this);
    if (auto* stage = StagePort::GetInstance()) stage->CollectMission(EID::JAM, EColor::NONE, transform(), 0);
    PlayClip(&SoundManager::Jam);
}
