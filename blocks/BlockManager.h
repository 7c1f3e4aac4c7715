#pragma once
// The registry and factory of every live block of the stage in play, and the answers the board and the
// match flow ask of them.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "blocks/HintInfo.h"
#include "core/BlockInfo.h"
#include "core/BlockProperty.h"
#include "core/Enums.h"
#include "core/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

class BigObject;
class GameBlock;
class GameTile;
class LiveMatchBoard;
class SpriteContainer;

// A special block to create after a match.
struct ItemInfo {
    EColor color = EColor::NONE;
    EID ID = EID::NONE;
    engine::Vector2Int matrix;
    engine::Ptr<GameBlock> block;

    ItemInfo() = default;
    // From a master block: its colour, the special chosen for it, its cell.
    explicit ItemInfo(GameBlock* masterBlock);
};

class BlockManager : public Singleton<BlockManager> {
public:
    using BlockRef = engine::Ptr<GameBlock>;

    bool IsSwapAble = false;
    bool IsEndObstacleActive = false;
    static inline int FireworkCount = 0;

    // Scene values.
    engine::Ptr<SpriteContainer> spriteContainer;
    float dragRange = 0.5f;
    std::vector<const engine::Sprite*> bigSideColorPartSprite;  // by EColor value

    int RelicCoolTime1 = 1;
    int RelicCoolTime2 = 1;

    float DragRange() const { return dragRange; }
    int SwapCount() const { return swapCount; }
    bool HasJamInCombine() const { return hasJamInCombine; }

    // ---- set-up and tear-down ----
    void Init();
    void Clear();

    // ---- factory and registry ----
    // A new registered block made from the pool template of its kind, not yet set up; null when the pool
    // gives nothing.
    GameBlock* GetGameBlockOrNull(EID id);
    // The template a kind is made from, and whether an idle copy may be reused.
    static std::string_view BlockTemplateName(EID id, bool hasPropertyRow, bool* reuse = nullptr);
    void RemoveBlockFromList(GameBlock* block);
    std::vector<GameBlock*> GetBlocksToUseID(EID id) const;
    int GetCountToUseIDandPreview(EID id) const;
    EBlockKind GetBlockKind(EID id) const;
    bool IsBigBlock(EID id) const;
    engine::Vector2Int GetBigObjSize(EID id) const;
    engine::GameObject* GetBigObject(EID id);
    const engine::Sprite* GetBigSideColorSprite(EColor color) const;
    const engine::Sprite* GetBlockSprite(EID id, EColor color, int hp) const;
    const engine::Sprite* GetMissionSprite(EID id) const;
    static bool IsJamHater(EID id);
    // Every live block, in registration order.
    std::vector<GameBlock*> Blocks() const;
    size_t BlockCount() const { return blockList.size(); }

    // ---- state queries polled by the match flow ----
    bool IsMovingEnd() const;
    bool IsDropMoving() const;
    void EndDrop();
    void BombEnd();
    void SetNotMasterBlock();
    void HighlightOff();

    // ---- special-block queue ----
    void AddCreateItem(const ItemInfo& info);
    void CreateSpecialBlock();
    const std::vector<ItemInfo>& ItemList() const { return itemList; }
    // The overlay of a RHOMBUS (its sprite moves onto a child) or a COLOR_BOMB block; nothing for others.
    void ApplySpecialOverlay(GameBlock* block);

    // ---- gift boxes ----
    void AddOpenBox(GameTile* tile, const BlockInfo& info);
    void CreateGiftBlock();

    // ---- broken direction boxes ----
    void AddRainbowBox(BigObject* bigObject);
    bool IsRainbowBoxBroken() const { return !rainbowBoxList.empty(); }

    bool IsActiveBomb() const;

    // ---- the end-of-turn obstacle step ----
    // Lava and bandages grow, time bombs tick or go off, chameleons and turn boxes change, then rails and
    // gears turn; IsEndObstacleActive is false until the step has ended.
    void ActiveObstacle();
    // Fires the first broken direction box as a double colour bomb and clears it.
    void ActiveRainbowBox();
    // Counts the relic drop cooldowns down while fewer relics stand than the missions want.
    void RelicCountCheck();

    // ---- swaps ----
    void InputSwapBlock(GameBlock* first, GameBlock* second);
    void StartBlockSwap() { ++swapCount; }
    void EndBlockSwap();
    bool SwapOkay() const;
    GameBlock* FirstBlock() const { return firstBlock.get(); }
    GameBlock* SecondBlock() const { return secondBlock.get(); }
    ECombine CombineOf(int swapValueSum) const;
    // Both swap movements have ended and the pair is known.
    bool IsSwapEnd() const;
    void ClearSwapBlock();
    // Swaps the pair back (a swap that neither combines nor matches); no move is spent.
    void ReverseSwap();

    // ---- combinations ----
    // The swap value of a kind (its EItem value), or 0 for kinds that never combine.
    static int SwapValue(EID id);
    // Whether the swapped pair combines; `combine` takes what it makes.
    bool IsCombineBlocks();
    ECombine Combine() const { return combine; }
    void ActiveCombine();
    // A booster tapped on free jam makes its explosion spread jam.
    void MoneyItemJamApply(GameTile* tile);
    void EndJamInCombine() { hasJamInCombine = false; }
    // The colour most present among the blocks in the window; NONE when none has a colour.
    EColor GetMostColor() const;
    // The blocks in the window of that colour that a colour bomb may strike; none for NONE.
    std::vector<GameBlock*> GetBlocksToUsingColor(EColor color) const;

    // ---- match finding and popping ----
    // Gathers the matched groups into popList; true when any was added.
    bool PopCheck(bool isFirstSetting);
    bool NormalPopCheck(const std::vector<GameBlock*>& floodBlocks, bool isFirstSetting);
    // Hands every queued group to the shape recognition, marks where specials are born, pops the rest.
    void Pop();
    void ClearPopCondition();
    void ChangeColorToMapSetting(const std::vector<engine::Vector2Int>& etc);
    const std::vector<std::vector<BlockRef>>& PopList() const { return popList; }

    // ---- colour bombs and hint search ----
    // The colour-bomb blast of `block` on `color` (NONE: the most present colour); the struck blocks
    // become `targetID` first (NORMAL: they just pop).
    void RegisterRainbow(EColor color, EID targetID, GameBlock* block, bool isJam);
    // The swap the hint recommends, or nothing when the window holds no move.
    std::optional<HintInfo> HintCheck() const;

    // ---- the stage end ----
    // Sets the colour bombs in view off, then every line and area bomb; then clearBombsEnd.
    void ShowClearBomb();
    // The specials in view that the clear bombs set off.
    int ActiveBombCount() const;
    // One bonus missile from a scene position to a random plain block in view, which becomes a line bomb.
    void CreateChangeBlockMissile(engine::Vector3 startPosition);
    // A random uncovered plain block in view becomes a special of the kind.
    void SetBlockToItem(EID ID);
    void DestroyInvisibleBox();
    // The match's hand-over once the clear bombs have gone off (it resolves the blasts).
    std::function<void()> clearBombsEnd;

private:
    std::vector<GameBlock*> BlocksInView(std::initializer_list<EID> ids) const;
    engine::Routine ClearBombRoutine();
    // The colour bomb on the cell goes off with a plain block of the colour.
    void FireColourBomb(GameTile* cell, EColor color);
    void FillKindTable();
    void FillCombineTable();
    void FillBigObjectTables();
    // A new block from the factory set up on the cell; null (and the cell as it was) when none is made.
    GameBlock* PlaceNewBlock(EID id, EColor color, int hp, GameTile* tile, bool replacesNormal = false);

    engine::Routine ObstacleRoutine();
    engine::Routine RainbowBoxRoutine();
    void GrowLava(const std::vector<GameBlock*>& lava);
    void GrowBandage(const std::vector<GameBlock*>& bandages);
    void TickTimeBomb(GameBlock* bomb);
    void ExplodeIceBomb(GameBlock* bomb);
    void ExplodeLavaBomb(GameBlock* bomb);

    std::map<int, ECombine> combines;
    std::vector<BlockRef> blockList;
    std::vector<std::vector<BlockRef>> popList;
    std::vector<ItemInfo> itemList;
    std::vector<EID> bigObjList;
    std::map<EID, engine::Vector2Int> bigSizeDictionary;
    std::vector<std::pair<EBlockKind, std::vector<EID>>> blockKindList;
    std::vector<engine::Ptr<BigObject>> rainbowBoxList;
    std::vector<std::pair<engine::Ptr<GameTile>, BlockInfo>> giftList;
    BlockRef firstBlock, secondBlock;
    std::shared_ptr<LiveMatchBoard> matchView;  // kept between searches with its buffers
    ECombine combine = ECombine::NONE;
    bool hasJamInCombine = false;
    int swapCount = 0;
};
