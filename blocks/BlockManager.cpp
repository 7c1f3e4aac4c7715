/*
 * Makes blocks from pool templates, keeps them in a registry of handles and answers questions
 * about them by walking that list. Init fills the lookup tables and Clear empties them together
 * with the queues and the registry, so the two have to alternate. Matches and opened boxes do not
 * create anything at once: AddCreateItem and AddOpenBox queue the request, and CreateSpecialBlock
 * and CreateGiftBlock carry it out later. A special reuses the block already on the board, while a
 * gift gets a new one from GetGameBlockOrNull; both end in ApplySpecialOverlay. The swap state
 * here is a pair of handles plus a count of movements still running.
 */
#include "blocks/BlockManager.h"

#include <algorithm>

#include "blocks/AnimationManager.h"
#include "blocks/BigObject.h"
#include "blocks/BombTimer.h"
#include "blocks/DummyObject.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/BigObjectSizes.h"
#include "core/DataContainer.h"
#include "core/DynamicObjectPool.h"
#include "core/SpriteContainer.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

// A null master leaves the defaults, with kind NONE and no block. A master without a tile still
// gives its colour, kind and handle, but the matrix keeps its default value.
ItemInfo::ItemInfo(GameBlock* masterBlock) {
    if (!masterBlock) return;
    color = masterBlock->Color();
    ID = masterBlock->MasterItemKind();
    if (GameTile* t = masterBlock->Tile()) matrix = t->Matrix();
    block = masterBlock;
}

// ---- set-up and tear-down ----

void BlockManager::Init() {
    engine::Tweens::SetTweensCapacity(3000, 200);
    if (!spriteContainer)
        if (auto* holder = engine::GameObject::Find("SpriteContainer"))
            spriteContainer = holder->GetComponent<SpriteContainer>();
    RelicCoolTime1 = 1;
    RelicCoolTime2 = 1;
    FillCombineTable();
    FillKindTable();
    FillBigObjectTables();
    IsEndObstacleActive = true;
    FireworkCount = 0;
}

void BlockManager::FillKindTable() {
    // Merges into the entry of a kind that is already listed, so blockKindList holds one entry per
    // kind. A second Init without a Clear between would append the same ids again.
    auto add = [this](EBlockKind kind, std::vector<EID> ids) {
        for (auto& [k, list] : blockKindList)
            if (k == kind) {
                list.insert(list.end(), ids.begin(), ids.end());
                return;
            }
        blockKindList.emplace_back(kind, std::move(ids));
    };
    add(EBlockKind::NORMAL, {EID::NORMAL});
    add(EBlockKind::BOMB, {EID::HORIZONTAL, EID::VERTICAL, EID::X, EID::RHOMBUS, EID::COLOR_BOMB, EID::FISH});
    add(EBlockKind::OBSTACLE, {EID::OAK, EID::BOX, EID::BOX_COLOR, EID::GLASS_COLOR, EID::LAVA, EID::ICE, EID::BIG_SIDE,
                               EID::BIG_SIDE_COLOR, EID::BIG_SIDE_DIRECTION, EID::JAIL, EID::TIMEBOMB_ICE,
                               EID::TIMEBOMB_LAVA, EID::SHIELD, EID::ACTINIARIA, EID::CLAM, EID::BANDAGE});
}

void BlockManager::FillCombineTable() {
    // Each key is the sum of the two blocks' SwapValue results, so the order of the pair does not
    // matter. Several sums may share a result: 2, 8 and 5 all give CROSS. A sum that is not listed
    // means no combination. Keys must stay unique, because emplace keeps the first entry and drops
    // a later one.
    const std::pair<int, ECombine> table[] = {
        {2, ECombine::CROSS},          {8, ECombine::CROSS},           {5, ECombine::CROSS},
        {65, ECombine::ASTERISK},      {68, ECombine::ASTERISK},       {128, ECombine::X_X},
        {17, ECombine::BIG_CROSS},     {20, ECombine::BIG_CROSS},      {80, ECombine::BIG_X},
        {32, ECombine::BIG_RHOMBUS},   {4352, ECombine::RAINBOW_NORMAL}, {260, ECombine::RAINBOW_DIRECTION},
        {257, ECombine::RAINBOW_DIRECTION}, {320, ECombine::RAINBOW_X}, {272, ECombine::RAINBOW_RHOMBUS},
        {512, ECombine::RAINBOW_RAINBOW},
    };
    for (const auto& [sum, c] : table) combines.emplace(sum, c);
}

void BlockManager::FillBigObjectTables() {
    for (const BigObjectKind& k : kBigObjectKinds) {
        bigObjList.push_back(k.id);
        bigSizeDictionary.emplace(k.id, k.size);
    }
}

void BlockManager::Clear() {
    StopAllCoroutines();
    firstBlock.reset();
    secondBlock.reset();
    // Has to run while blockList is still filled, since it resets the match mark on the registered
    // blocks.
    ClearPopCondition();
    combines.clear();
    itemList.clear();
    popList.clear();
    blockKindList.clear();
    giftList.clear();
    // Blocks() returns a separate vector, so the loop stays valid even if a block's Clear takes it
    // out of blockList.
    for (GameBlock* b : Blocks()) b->Clear();
    combine = ECombine::NONE;
    hasJamInCombine = false;
    FireworkCount = 0;
    swapCount = 0;
    rainbowBoxList.clear();
    blockList.clear();
    bigObjList.clear();
    bigSizeDictionary.clear();
    engine::Tweens::KillAll();
}

// ---- factory and registry ----

std::string_view BlockManager::BlockTemplateName(EID id, bool hasPropertyRow, bool* reuse) {
    auto answer = [reuse](std::string_view name, bool pooled) {
        if (reuse) *reuse = pooled;
        return name;
    };
    if (!hasPropertyRow) return answer("NormalBlock", true);
    switch (id) {
        case EID::OAK: return answer("Dice", true);
        case EID::BANDAGE: return answer("Cloud", true);
        case EID::GIFTBOX: return answer("GiftBox", true);
        case EID::CHAMELEON: return answer("ChameleonBlock", true);
        case EID::RELIC_IN_INVISIBLE_BOX: return answer("DuckPond", true);
        case EID::GEAR_CORE: return answer("GearCore", true);
        case EID::ACTINIARIA: return answer("Actiniaria", true);
        case EID::CLAM: return answer("Clam", true);
        case EID::TURN_BOX: return answer("TurnBox", true);
        default: return answer("ObstacleBlock", false);
    }
}

GameBlock* BlockManager::GetGameBlockOrNull(EID id) {
    auto* data = DataContainer::GetInstance();
    auto* pool = DynamicObjectPool::GetInstance();
    if (!pool) return nullptr;
    bool reuse = false;
    // Without a DataContainer no kind has a row, and every request is served from the
    // "NormalBlock" template.
    const bool hasRow = data && data->GetObstacleDataOrNULL(ToInt(id));
    const std::string_view name = BlockTemplateName(id, hasRow, &reuse);
    engine::GameObject* obj = pool->GetObjectForType(name, reuse);
    if (!obj) return nullptr;
    auto* block = obj->GetComponent<GameBlock>();
    if (!block) {
        engine::Debug::LogWarning("template ", name, " carries no block; ", EnumName(id), " not made");
        // The object goes back with the same reuse flag it was fetched with. Nothing has been
        // registered yet, so the registry needs no undoing.
        pool->PoolObject(obj, reuse);
        return nullptr;
    }
    // The block is initialised and registered here but has neither kind nor cell; the caller sets
    // those, as CreateGiftBlock does with Place.
    block->Init();
    blockList.emplace_back(block);
    // Time bombs also need a countdown label. A label with a BombTimer is handed the block's
    // object through Init; one without is only attached as a child. If the pool has no label, the
    // block is still returned.
    if (id == EID::TIMEBOMB_ICE || id == EID::TIMEBOMB_LAVA)
        if (engine::GameObject* label = pool->GetObjectForType("TimeBombText", false)) {
            if (auto* timer = label->GetComponent<BombTimer>())
                timer->Init(obj);
            else
                label->transform()->SetParent(obj->transform(), false);
        }
    return block;
}

// Erases the first matching entry and keeps the order of the rest. A block that is not listed
// changes nothing.
void BlockManager::RemoveBlockFromList(GameBlock* block) {
    auto it = std::find_if(blockList.begin(), blockList.end(), [block](const BlockRef& r) { return r.raw() == block; });
    if (it != blockList.end()) blockList.erase(it);
}

std::vector<GameBlock*> BlockManager::Blocks() const {
    std::vector<GameBlock*> out;
    out.reserve(blockList.size());
    for (const auto& r : blockList)
        if (GameBlock* b = r.get()) out.push_back(b);
    return out;
}

std::vector<GameBlock*> BlockManager::GetBlocksToUseID(EID id) const {
    std::vector<GameBlock*> out;
    for (const auto& r : blockList)
        if (GameBlock* b = r.get(); b && b->ID() == id) out.push_back(b);
    return out;
}

int BlockManager::GetCountToUseIDandPreview(EID id) const {
    auto* board = TileManager::GetInstance();
    if (!board) return 0;
    int n = 0;
    for (const auto& r : blockList)
        if (GameBlock* b = r.get(); b && b->ID() == id && b->Tile() && board->IsPreViewTile(b->Tile())) ++n;
    return n;
}

// Returns NONE for a kind that no list names, for example CHAMELEON or GEAR, and for every kind
// once Clear has emptied the table.
EBlockKind BlockManager::GetBlockKind(EID id) const {
    for (const auto& [kind, ids] : blockKindList)
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return kind;
    return EBlockKind::NONE;
}

bool BlockManager::IsBigBlock(EID id) const {
    return std::find(bigObjList.begin(), bigObjList.end(), id) != bigObjList.end();
}

// A size of 0 by 0 marks a kind that is not a big object, so callers should test for it before
// using the size as a divisor or a loop bound.
engine::Vector2Int BlockManager::GetBigObjSize(EID id) const {
    auto it = bigSizeDictionary.find(id);
    return it == bigSizeDictionary.end() ? engine::Vector2Int{0, 0} : it->second;
}

engine::GameObject* BlockManager::GetBigObject(EID id) {
    auto* pool = DynamicObjectPool::GetInstance();
    if (!pool) return nullptr;
    switch (id) {
        case EID::BIG_SIDE: return pool->GetObjectForType("BigSideObj", false);
        case EID::BIG_SIDE_COLOR: return pool->GetObjectForType("BigSideColorObj", false);
        case EID::BIG_SIDE_DIRECTION: return pool->GetObjectForType("BigSideDirectionObj", false);
        case EID::GEAR: return pool->GetObjectForType("Gear", false);
        case EID::TABLET: return pool->GetObjectForType("Tablet22", false);
        default: return nullptr;
    }
}

const engine::Sprite* BlockManager::GetBigSideColorSprite(EColor color) const {
    const int i = ToInt(color);
    // The colour's enum value is the index into the sprite list. The negative test must come
    // before the cast to size_t, and a list shorter than the enum gives null instead of a read
    // past its end.
    if (color == EColor::NONE || i < 0 || size_t(i) >= bigSideColorPartSprite.size()) return nullptr;
    return bigSideColorPartSprite[size_t(i)];
}

const engine::Sprite* BlockManager::GetBlockSprite(EID id, EColor color, int hp) const {
    return spriteContainer ? spriteContainer->GetSpriteOrNull(id, color, hp) : nullptr;
}

const engine::Sprite* BlockManager::GetMissionSprite(EID id) const {
    return spriteContainer ? spriteContainer->GetMissionImage(id) : nullptr;
}

bool BlockManager::IsJamHater(EID id) {
    switch (id) {
        case EID::BOX: case EID::OAK: case EID::ICE: case EID::BOX_COLOR: case EID::GLASS_COLOR: case EID::LAVA:
        case EID::JAIL: case EID::CHAMELEON: case EID::SHIELD: case EID::CLAM: case EID::BANDAGE: case EID::GIFTBOX:
            return true;
        default:
            return false;
    }
}

// ---- state queries ----

bool BlockManager::IsMovingEnd() const {
    // Dead handles are ignored, so an empty registry counts as standing still.
    return std::none_of(blockList.begin(), blockList.end(), [](const BlockRef& r) { return r && r->IsMoving(); });
}

bool BlockManager::IsDropMoving() const {
    return std::any_of(blockList.begin(), blockList.end(), [](const BlockRef& r) { return r && r->IsDropMoving(); });
}

void BlockManager::EndDrop() {
    for (GameBlock* b : Blocks()) {
        GameTile* cell = b->Tile();
        // A block is marked as dropped when the neighbour in its cell's drop direction exists, is
        // not a START tile and can itself drop along its own direction. A block with no cell, or
        // with no neighbour that way, gets false, so an old mark never survives this pass.
        GameTile* next = cell ? cell->GetConnectTileOrNull(cell->DropDirection()) : nullptr;
        b->IsDropped = next && next->TileKind() != ETileKind::START && next->IsDropAble(next->DropDirection());
    }
}

void BlockManager::BombEnd() {
    for (GameBlock* b : Blocks()) b->IsBombed = false;
}

void BlockManager::SetNotMasterBlock() {
    for (GameBlock* b : Blocks()) b->SetIsMasterBlock(false);
}

void BlockManager::HighlightOff() {
    for (GameBlock* b : Blocks()) b->SetHighlight(false);
}

// ---- special-block queue ----

void BlockManager::AddCreateItem(const ItemInfo& info) {
    // One special per cell: the first request wins. If two matches both ask for a special at the
    // same matrix, the second is dropped, even when its kind differs.
    const bool queued = std::any_of(itemList.begin(), itemList.end(),
                                    [&](const ItemInfo& i) { return i.matrix == info.matrix; });
    if (!queued) itemList.push_back(info);
}

void BlockManager::ApplySpecialOverlay(GameBlock* block) {
    if (!block || (block->ID() != EID::RHOMBUS && block->ID() != EID::COLOR_BOMB)) return;
    auto* pool = DynamicObjectPool::GetInstance();
    if (!pool) return;
    const bool rhombus = block->ID() == EID::RHOMBUS;
    engine::GameObject* overlay = pool->GetObjectForType(rhombus ? "CircleBombDummy" : "RainbowDummy", false);
    if (!overlay) return;
    overlay->transform()->SetParent(block->transform(), false);
    // Centres the overlay on the block, whatever local position it had before.
    overlay->transform()->SetLocalPosition({});
    if (!rhombus) return;
    auto* dummy = overlay->GetComponent<DummyObject>();
    engine::SpriteRenderer* target = dummy && dummy->dummyRenderer ? dummy->dummyRenderer.get()
                                                                    : overlay->GetComponent<engine::SpriteRenderer>();
    // The picture must be copied to the overlay before the block's own renderer is emptied in the
    // next step, or it would be lost. A COLOR_BOMB has already returned and keeps its own sprite
    // under the overlay.
    if (target && block->Renderer()) target->sprite = block->Renderer()->sprite;
    if (block->Renderer()) block->Renderer()->sprite = nullptr;
}

void BlockManager::CreateSpecialBlock() {
    auto* pool = DynamicObjectPool::GetInstance();
    // The queue is taken over before the loop, so a request added while blocks are being changed
    // waits for the next call and cannot invalidate the iteration.
    const std::vector<ItemInfo> queue = std::move(itemList);
    itemList.clear();
    for (const ItemInfo& info : queue) {
        GameBlock* block = info.block.get();
        if (!block) continue;
        // The existing block is turned into the special, with hit points 1 and extra value 0. Its
        // sprite has to be applied before ApplySpecialOverlay, which moves a RHOMBUS sprite onto
        // the overlay.
        block->Setting(info.color, info.ID, 1, 0);
        block->ApplySprite();
        GameTile* cell = block->Tile();
        if (!cell) continue;
        if (pool)
            if (engine::GameObject* fx = pool->GetObjectForType("Particle_ChangeItem", false))
                fx->transform()->SetLocalPosition(cell->GetPosition());
        // An overlay from the block's earlier kind is removed before a new one is added, otherwise
        // the two would pile up. It is destroyed only when there is no pool or the pool does not
        // take it.
        if (auto* old = block->gameObject()->GetComponentInChildren<DummyObject>(true)) {
            engine::GameObject* overlay = old->gameObject();
            old->Clear();
            if (!pool || !pool->PoolObject(overlay, false)) engine::Destroy(overlay);
        }
        ApplySpecialOverlay(block);
    }
}

// ---- gift boxes ----

void BlockManager::AddOpenBox(GameTile* tile, const BlockInfo& info) {
    if (!tile) return;
    // A tile can hold one pending gift; a second request for it is ignored and the first contents
    // stay.
    for (const auto& [t, i] : giftList)
        if (t.get() == tile) return;
    giftList.emplace_back(tile, info);
}

void BlockManager::CreateGiftBlock() {
    const auto gifts = std::move(giftList);
    giftList.clear();
    for (const auto& [tileRef, info] : gifts) {
        GameTile* tile = tileRef.get();
        // The tile is checked before the factory is called, so a tile that has gone does not leave
        // a registered block without a cell.
        if (!tile) continue;
        GameBlock* block = GetGameBlockOrNull(info.ID);
        if (!block) continue;
        block->Place(info, GameBlock::TableRow(info.ID), tile);
        ApplySpecialOverlay(block);
    }
}

void BlockManager::AddRainbowBox(BigObject* bigObject) {
    if (bigObject) rainbowBoxList.emplace_back(bigObject);
}

// True as soon as one line, area or colour bomb stands on a tile in view. FISH does not count
// here, although GetBlockKind files it under BOMB.
bool BlockManager::IsActiveBomb() const {
    auto* board = TileManager::GetInstance();
    if (!board) return false;
    for (const auto& r : blockList) {
        GameBlock* b = r.get();
        if (!b || !b->Tile() || !board->IsPreViewTile(b->Tile())) continue;
        switch (b->ID()) {
            case EID::HORIZONTAL: case EID::VERTICAL: case EID::RHOMBUS: case EID::X: case EID::COLOR_BOMB:
                return true;
            default: break;
        }
    }
    return false;
}

// ---- swaps ----

void BlockManager::InputSwapBlock(GameBlock* first, GameBlock* second) {
    firstBlock = first;
    secondBlock = second;
}

void BlockManager::EndBlockSwap() {
    // Pairs with StartBlockSwap. IsSwapEnd waits for exactly 0, so with two movements started the
    // first end leaves 1 and the second completes the swap; an unmatched call would leave the
    // count off zero.
    --swapCount;
    if (auto* board = TileManager::GetInstance()) board->SwapReset();
}

bool BlockManager::SwapOkay() const {
    auto* board = TileManager::GetInstance();
    // A missing board does not forbid a swap; the other conditions still apply.
    return IsSwapAble && IsMovingEnd() && !(board && (board->IsBombing() || board->IsSwapHeld())) &&
           AnimationManager::AnimCount == 0;
}

ECombine BlockManager::CombineOf(int swapValueSum) const {
    auto it = combines.find(swapValueSum);
    return it == combines.end() ? ECombine::NONE : it->second;
}

// Resets the mark on the whole registry and not just on queued blocks, because a marked block need
// not be in popList any more.
void BlockManager::ClearPopCondition() {
    popList.clear();
    for (const auto& r : blockList)
        if (GameBlock* b = r.get()) b->IsMatchMark = false;
}
