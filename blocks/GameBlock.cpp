/*
 * Carries a block from set-up through falling, sliding, swapping and popping to its return to the
 * pool. Drops and tunnel passes queue positions in a shared destination list, which the fixed step
 * consumes while isDropMoving is set; slides and fades run as timed steps and signal their end
 * through callbacks. The flags isMoving, isTunnel and isDropMoving keep these motions apart.
 * Set-up must run in the order kind, properties, sprite, because the sprite depends on both
 * earlier steps. Clear undoes the state and gives the object away, so it has to be the last call
 * on a block.
 */
#include "blocks/GameBlock.h"

#include <algorithm>

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "blocks/BombTimer.h"
#include "blocks/DummyObject.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "core/DynamicObjectPool.h"
#include "core/Highlight.h"
#include "core/SoundManager.h"
#include "core/StagePort.h"
#include "platform/core/Time.h"

namespace {

// `cells` tiles along the drop direction `d` (zero for NONE); a block comes in from the other side.
engine::Vector3 DropOffset(EDirection d, float cells, engine::Vector2 tileSize) {
    // A direction that is not straight gives no offset, so the block starts on the cell itself.
    // With a tile size of 0.8, 0.5 cells give 0.4 units along the direction.
    if (!IsStraightDirection(d)) return engine::Vector3::zero();
    const engine::Vector2 v = DirectionVector(d);
    return {v.x * (cells * tileSize.x), v.y * (cells * tileSize.y), 0};
}

// The motion tuning values: the scene's animation manager's, or the defaults without one.
struct Tuning {
    // Speeds are in units per second, dropAcc in units per second squared, and swapSpeed is a
    // duration in seconds. movingRange is compared with a squared distance.
    float dropStartSpeed = 5.f, dropAcc = 11.f, dropMaxSpeed = 8.f, movingRange = 0.1f, swapSpeed = 0.2f;
};
Tuning Motion() {
    const auto* a = AnimationManager::GetInstance();
    return a ? Tuning{a->dropStartSpeed, a->dropAcc, a->dropMaxSpeed, a->movingRange, a->swapSpeed} : Tuning{};
}

engine::Vector2 BoardTileSize() {
    auto* board = TileManager::GetInstance();
    return board ? board->TileSize() : engine::Vector2{0.8f, 0.8f};
}

// Blocks on these layers get a collider and answer to clicks.
bool IsLiftableLayer(EDepth depth) { return depth == EDepth::NORMAL || depth == EDepth::TOP; }

}  // namespace

GameTile* GameBlock::Tile() const { return tile.get(); }

// ---- set-up ----

void GameBlock::Init() {
    // A renderer that is already set is kept. All move and pop permissions go off here, while the
    // layer survives; SetProperty grants the real ones.
    if (!blockRenderer) blockRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    const EDepth depth = property.depth;
    property.moveProperty = {false, false, false, false};
    property.popProperty = {false, false, false, false, false, false, false, false};
    property.depth = depth;
}

void GameBlock::Setting(EColor _color, EID _id, int _hp, int _etc) {
    // A colour bomb has no colour of its own, whatever the caller passes.
    color = _id == EID::COLOR_BOMB ? EColor::NONE : _color;
    id = _id;
    etc = _etc;
    // For a time bomb etc is the number of turns left, so the label follows it.
    if (auto* timer = gameObject()->GetComponentInChildren<BombTimer>()) timer->SetTurn(etc);
    hp = _hp;
    IsMatchMark = false;
    IsDropped = false;
    isRainbowActive = false;
    IsCombine = false;
    // Undoes any tint or fade left from the object's earlier use.
    if (blockRenderer) blockRenderer->color = engine::Color::white();
}

// The collider follows the layer, so blocks on other layers do not catch presses meant for the
// block above them.
void GameBlock::SetProperty(const BlockProperty* blockProperty) {
    property = blockProperty ? *blockProperty : BlockProperty::PlainDefault();
    SetColliderEnabled(IsLiftableLayer(property.depth));
}

void GameBlock::SetTile(GameTile* _tile) {
    // Null is ignored, so a block cannot lose its cell this way; ForgetTile does that.
    if (_tile) tile = _tile;
}

void GameBlock::ApplySprite() {
    if (!blockRenderer) return;
    auto* manager = BlockManager::GetInstance();
    // These kinds get no picture here, but their sorting order is still set.
    const bool drawsNothing = id == EID::TABLET || (manager && manager->IsBigBlock(id));
    blockRenderer->sprite = (drawsNothing || !manager) ? nullptr : manager->GetBlockSprite(id, color, hp);
    blockRenderer->sortingOrder = ToInt(property.depth);
}

// ---- pops of the base ----

void GameBlock::Pop(bool /*isShowParticle*/) {
    GameTile* cell = Tile();
    if (cell && cell->IsDamagedThisTurn) return;
    auto* stage = StagePort::GetInstance();
    if (stage) stage->AddScore(50);
    if (!cell) return;
    if (stage) stage->ShowScoreText(50, cell->Matrix(), color);
    if (property.depth == EDepth::NORMAL) cell->RegisterSidePop(color);
}

// Marks the cell so that later pops this turn skip it; GOLD and TABLET_FLOOR leave the mark alone.
// Hit points stop at zero: hp 1 with damage 3 gives 0.
void GameBlock::Attacked(int damage, bool /*isShowParticle*/) {
    if (GameTile* cell = Tile(); cell && id != EID::GOLD && id != EID::TABLET_FLOOR) cell->IsDamagedThisTurn = true;
    hp = std::max(0, hp - damage);
}

// A block takes one bomb hit until IsBombed is reset, as Clear does. A master block is spared, and
// a cell damaged this turn shields all but the FLOOR layer.
void GameBlock::BombPop() {
    GameTile* cell = Tile();
    if (isMasterBlock || IsBombed) return;
    if (cell && cell->IsDamagedThisTurn && property.depth != EDepth::FLOOR) return;
    IsBombed = true;
    Attacked(1, true);
}

void GameBlock::JamPop() {
    if (GameTile* cell = Tile()) cell->RegisterJamPop();
}

void GameBlock::SidePop(EColor, EDirection) {}
void GameBlock::BombSidePop() {}
void GameBlock::ActiveAbility() {}

bool GameBlock::Drop(GameTile*) {
    IsDropped = false;
    return true;
}

bool GameBlock::Move(GameTile*) {
    IsDropped = false;
    return true;
}

// Reports kind and colour to the stage's missions, so it must run before Clear wipes the kind.
void GameBlock::Remove() {
    if (auto* stage = StagePort::GetInstance()) stage->CollectMission(id, color, transform(), 0);
}

// Motion and coroutines are stopped and links dropped before the object is handed over, so nothing
// of the old life acts on the reused block.
void GameBlock::Clear() {
    StopMotion();
    IsBombed = false;
    isMoving = false;
    IsMatchMark = false;
    isMasterBlock = false;
    isRainbowActive = false;
    isDropMoving = false;
    isTunnel = false;  // a block cleared inside a tunnel would otherwise never fall again once reused
    IsCombine = false;
    StopAllCoroutines();
    directionMatchCounts.clear();
    serventBlocks.clear();
    destination.clear();
    id = EID::NONE;
    tile.reset();
    // A block cleared on its way into a master is a lost flight the master must not wait for.
    if (GameBlock* master = myMasterBlock.get()) {
        // The link is cut before the master is told, so a call back into this block finds no
        // master.
        myMasterBlock.reset();
        master->LoseServent(this);
    }
    myMasterBlock.reset();

    auto* pool = DynamicObjectPool::GetInstance();
    // Inactive children are searched too. Label and overlay go back separately, otherwise the
    // reused block would carry them along. What the pool does not take is destroyed.
    if (auto* timer = gameObject()->GetComponentInChildren<BombTimer>(true)) {
        timer->Clear();
        if (!pool || !pool->PoolObject(timer->gameObject(), false)) engine::Destroy(timer->gameObject());
    }
    if (auto* dummy = gameObject()->GetComponentInChildren<DummyObject>(true)) {
        // Fetched before Clear, which destroys the component that leads to it.
        engine::GameObject* overlay = dummy->gameObject();
        dummy->Clear();
        if (!pool || !pool->PoolObject(overlay, false)) engine::Destroy(overlay);
    }
    // Leaves the block list before the object is pooled, so the list does not keep a block that is
    // out of play.
    if (auto* manager = BlockManager::GetInstance()) manager->RemoveBlockFromList(this);
    if (!pool || !pool->PoolObject(gameObject(), true)) engine::Destroy(gameObject());
}

// ---- placement and the fall ----

void GameBlock::Dress(const BlockInfo& info, const BlockProperty* row) {
    // Setting supplies the kind, colour and hp, and SetProperty the depth; ApplySprite reads all
    // of them.
    Setting(info.color, info.ID, info.HP, info.ETC);
    SetProperty(row);
    ApplySprite();
}

const BlockProperty* GameBlock::TableRow(EID id) {
    auto* data = DataContainer::GetInstance();
    return data ? data->GetObstacleDataOrNULL(id) : nullptr;
}

void GameBlock::Place(const BlockInfo& info, const BlockProperty* row, GameTile* cell) {
    Dress(info, row);
    SetTile(cell);
    SetPosition();
}

void GameBlock::SetPosition(GameTile* _tile) {
    if (_tile) return;
    if (GameTile* cell = Tile()) transform()->SetLocalPosition(cell->GetPosition());
}

void GameBlock::StartFalling() {
    // A block already falling keeps its speed, so passing through several cells is one
    // accelerating fall instead of a restart at each cell.
    if (isDropMoving) return;
    isDropMoving = true;
    speed = Motion().dropStartSpeed;
}

void GameBlock::ForgetTile() { tile.reset(); }

// Puts a new block 0.8 cells before its cell, against the drop direction, and lets it fall in.
// With 0.8 unit tiles that is 0.64 units away.
void GameBlock::SetStartTile(GameTile* _tile) {
    SetTile(_tile);
    isMoving = false;
    GameTile* cell = Tile();
    if (!cell) return;
    const engine::Vector2 ts = BoardTileSize();
    engine::Vector3 start = cell->GetPosition();
    start -= DropOffset(cell->DropDirection(), 0.8f, ts);
    transform()->SetLocalPosition(start);
    destination.push_back(cell->GetPosition());
    StartFalling();
}

void GameBlock::FixedStep() {
    const float step = engine::Time::fixedDeltaTime();
    // Waits while a slide is running, since both would write the position.
    if (isDropMoving && !destination.empty() && !isMoving) {
        const Tuning tuning = Motion();
        // With the default tuning and a step of 0.02 s, speed goes from 5 to 5.22 and then rises
        // by 0.22 a step, reaching the limit of 8 on the 14th.
        speed = std::min(tuning.dropMaxSpeed, speed + tuning.dropAcc * step);
        const engine::Vector3 here = transform()->localPosition();
        const engine::Vector3 target = destination.front();
        const engine::Vector2 moved = engine::Vector2::MoveTowards(here, target, speed * step);
        engine::Vector3 next{moved.x, moved.y, 0};
        // The distance is squared, so a range of 0.1 snaps the block from about 0.32 units away.
        if ((engine::Vector2(next) - engine::Vector2(target)).sqrMagnitude() < tuning.movingRange) {
            next = target;
            destination.pop_front();
        }
        transform()->SetLocalPosition(next);
    }
    // With no target queued but room further on, the block stays in its fall and keeps its speed
    // until the next cell is assigned. It lands only when the way ahead is closed.
    if (isDropMoving && destination.empty() && !IsDropAbleMaybe()) Land();
    if (!isDropMoving) destination.clear();
}

void GameBlock::Land() {
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->BlockDrop);
    isDropMoving = false;
    SetAnimTrigger("DropEnd");
    if (GameTile* cell = Tile()) {
        // Back against the fall.
        if (const EDirection d = cell->DropDirection(); IsStraightDirection(d)) {
            const engine::Vector2 v = DirectionVector(d);
            // A fall along (0, -1) with bounceValue 0.2 gives (0, 0.2, 0). Without a straight
            // direction the previous vector is used.
            bounceVector = {-v.x * bounceValue, -v.y * bounceValue, 0};
        }
    }
    const engine::Vector3 landing = transform()->localPosition();
    PlayBounce(landing, bounceVector);
    speed = 0;
}

bool GameBlock::IsDropAble() const { return property.moveProperty.Drop && Tile(); }

// Looks down the drop path for a cell that can take a block, with n one cell ahead of c. If the
// next cell is full but the one after is free, the second round returns true, provided both cells
// before it let blocks drop.
bool GameBlock::IsDropAbleMaybe() const {
    if (!IsDropAble()) return false;
    auto* board = TileManager::GetInstance();
    if (!board) return false;
    GameTile* c = Tile();
    GameTile* n = board->GetNextTileOrNull(c);
    // Bounded like the paths themselves: a walk longer than the board only goes round.
    for (size_t guard = board->TileCount() + 1; n && guard > 0; --guard) {
        if (!c->IsDropAble(c->DropDirection())) return false;
        if (n->IsDroppedAble()) return true;
        c = board->GetNextTileOrNull(c);
        n = board->GetNextTileOrNull(n);
        if (!c) return false;
    }
    return false;
}

// Refuses a cell that holds a normal block, and any block that is sliding or in a tunnel. A bounce
// still running is stopped, as it would compete with the fixed step. Only the block's own link to
// its cell changes here; the old cell is not told.
bool GameBlock::DropToTile(GameTile* targetTile) {
    IsDropped = false;
    if (!targetTile || targetTile->NormalBlock() || isMoving || isTunnel) return false;
    StopMotion();
    ForgetTile();
    SetTile(targetTile);
    destination.push_back(targetTile->GetPosition());
    StartFalling();
    return true;
}

// The block belongs to the new cell at once, while the picture takes 0.09 s to follow. isMoving
// holds off other moves until the slide's callback.
bool GameBlock::MoveToTile(GameTile* targetTile) {
    IsDropped = false;
    if (!targetTile || isMoving) return false;
    ForgetTile();
    isMoving = true;
    SetTile(targetTile);
    SetAlpha(0.5f);
    PlaySlide(targetTile->GetPosition(), 0.09f, engine::Ease::Linear, [this] { isMoving = false; }, 0.02f);
    return true;
}

// Moves only the picture; the block's tile is not changed here.
void GameBlock::MoveShuffle(GameTile* _tile) {
    if (!_tile) return;
    isMoving = true;
    PlaySlide(_tile->GetPosition(), 0.22f, engine::Ease::Linear, [this] { isMoving = false; });
}

bool GameBlock::EnterTunnel(GameTile* targetTile, EDirection startDirection, EDirection endDirection) {
    IsDropped = false;
    if (!targetTile || targetTile->NormalBlock()) return false;
    // With no start direction given, a block that still has targets queued must reach them first.
    if (startDirection == EDirection::NONE && !destination.empty()) return false;
    StopBounce();
    isMoving = false;
    isTunnel = true;
    StartCoroutine(TunnelPass(targetTile, endDirection));
    return true;
}

// Fades the block out, shifts it to half a cell before the target and fades it in again, so the
// jump is not seen. The target is a handle because the coroutine outlives the call.
engine::Routine GameBlock::TunnelPass(engine::Ptr<GameTile> targetTile, EDirection endDirection) {
    // Copied before ForgetTile, since the old cell is needed at the end of the pass.
    engine::Ptr<GameTile> leftBehind = tile;
    GameTile* target = targetTile.get();
    if (!target) {
        isTunnel = false;
        co_return;
    }
    ForgetTile();
    SetTile(target);
    const engine::Vector2 ts = BoardTileSize();
    engine::Vector3 landing = target->GetPosition();
    const EDirection side = endDirection == EDirection::NONE ? target->DropDirection() : endDirection;
    landing -= DropOffset(side, 0.5f, ts);
    StartFalling();
    destination.push_back(target->GetPosition());
    PlayFade(0.1f, 0.01f, [this] { isTunnel = false; });
    // The fade-out callback clears isTunnel, which also lets DropToTile accept the block again.
    co_await engine::WaitWhile([this] { return isTunnel; });
    transform()->SetLocalPosition(landing);
    co_await engine::WaitForSeconds(0.02f);
    PlayFade(1.f, 0.01f, [this] { isMoving = false; });
    if (GameTile* left = leftBehind.get()) left->RemoveBlock(this);
}

// The tile changes only when the slide ends. StartBlockSwap and EndBlockSwap bracket the slide,
// and PressDrag starts no new swap while one is counted.
void GameBlock::Swap(GameTile* _tile) {
    if (!_tile) return;
    auto* manager = BlockManager::GetInstance();
    if (manager) manager->StartBlockSwap();
    engine::Ptr<engine::GameObject> particle;
    if (auto* pool = DynamicObjectPool::GetInstance()) {
        particle = pool->GetObjectForType("Particle_JewelMove", true);
        if (particle) {
            particle->transform()->SetParent(transform(), false);
            particle->transform()->SetLocalPosition({});
        }
    }
    // The slide outlasts this call, so cell and particle are held by handles. If the cell is gone
    // by then, SetTile gets null and the block keeps its old one.
    engine::Ptr<GameTile> target(_tile);
    PlaySlide(_tile->GetPosition(), Motion().swapSpeed, engine::Ease::Unset, [this, target, particle] {
        SetTile(target.get());
        if (auto* m = BlockManager::GetInstance()) m->EndBlockSwap();
        if (auto* pool = DynamicObjectPool::GetInstance(); pool && particle) pool->PoolObject(particle.get(), true);
    });
}

// ---- pointer input ----

EDirection GameBlock::DragDirection(engine::Vector2 delta, float range) {
    // Horizontal is tested first, so with range 20 a drag of (30, 50) means RIGHT. A drag of
    // exactly 20 is still NONE.
    if (delta.x > range) return EDirection::RIGHT;
    if (delta.x < -range) return EDirection::LEFT;
    if (delta.y > range) return EDirection::UP;
    if (delta.y < -range) return EDirection::DOWN;
    return EDirection::NONE;
}

void GameBlock::PressDown(const engine::PointerEventData& e) {
    // While a usable item is selected, a press does not arm a drag.
    if (auto* stage = StagePort::GetInstance(); stage && stage->SelectItem != EUseItem::NONE) return;
    dragStartPosition = e.position;
    isMouseDown = true;
}

void GameBlock::PressDrag(const engine::PointerEventData& e) {
    auto* stage = StagePort::GetInstance();
    // Reported before any check, so a drag that swaps nothing still meets the tutorial's touch
    // condition.
    if (stage && stage->IsTutorialActive()) stage->TutorialConditionClear(ETutorialCondition::TOUCH);
    auto* manager = BlockManager::GetInstance();
    if (!manager || !manager->SwapOkay()) return;
    if (stage && stage->SelectItem != EUseItem::NONE) return;
    GameTile* cell = Tile();
    if (manager->SwapCount() > 0 || !isMouseDown || !cell || !cell->IsSwapAble(EDirection::NONE)) return;
    dragEndPosition = e.position;
    const EDirection direction = DragDirection(dragEndPosition - dragStartPosition, manager->DragRange());
    if (direction == EDirection::NONE || !cell->IsSwapAble(direction)) return;
    // Disarmed before the swap, so further drag events of the same press cannot start another.
    isMouseDown = false;
    cell->Swap(direction);
}

void GameBlock::PressRelease(const engine::PointerEventData&) {
    GameTile* cell = Tile();
    auto* board = TileManager::GetInstance();
    // Only blocks on the NORMAL or TOP layer of a visible cell pass the click on to the board.
    if (!IsLiftableLayer(property.depth) || !cell || !board || !board->IsPreViewTile(cell)) return;
    board->ClickBlock(this);
}

// ---- highlight and animator ----

void GameBlock::SetHighlight(bool value) {
    // The same number ApplySprite uses as sorting order, so the lift starts from the block's
    // normal layer.
    const int layer = ToInt(property.depth);
    if (blockRenderer) {
        LiftAboveMask(blockRenderer.get(), value, layer);
    }
    SetHighlightLayer(gameObject(), value);
    if (value && (id == EID::COLOR_BOMB || id == EID::RHOMBUS))
        if (auto* dummy = gameObject()->GetComponentInChildren<DummyObject>()) dummy->SetHighlight(true);
}
