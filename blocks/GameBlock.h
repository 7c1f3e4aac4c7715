#pragma once
// Base of everything that stands on a board cell: kind, colour, hit points and layer flags; the fall on
// the fixed step, slides, tunnel passes and swaps; drag-to-swap; the colour-bomb beam sequence; and the
// virtual operations through which board, match and explosions act on a block of any kind.
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "blocks/ItemBlockList.h"
#include "core/BlockInfo.h"
#include "core/BlockProperty.h"
#include "core/Enums.h"
#include "core/PooledBehaviour.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerEvents.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

class GameTile;
namespace engine {
class Animator;
}

// The empty base component of every block; a pooled block's handles end when it goes back to the pool.
class Block : public PooledBehaviour {
public:
    ~Block() override = 0;
};
inline Block::~Block() = default;

class GameBlock : public Block,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
public:
    bool IsMatchMark = false;
    bool IsDropped = false;
    bool IsCombine = false;
    int RainbowLightningCount = 0;
    bool IsBombed = false;

    std::map<EDirection, int> directionMatchCounts;
    std::vector<engine::Ptr<GameBlock>> serventBlocks;

    // ---- read-only and read-write properties ----
    EColor Color() const { return color; }
    GameTile* Tile() const;
    bool IsMoving() const { return isMoving; }
    EID MasterItemKind() const { return masterID; }
    EID ID() const { return id; }
    const BlockProperty& Property() const { return property; }
    engine::SpriteRenderer* Renderer() const { return blockRenderer.get(); }
    bool IsMasterBlock() const { return isMasterBlock; }
    void SetIsMasterBlock(bool value) { isMasterBlock = value; }
    int HP() const { return hp; }
    void SetHP(int value) { hp = value; }
    int ETC() const { return etc; }
    void SetETC(int value) { etc = value; }

    // Motion state read by the registry, the cell rules and tests.
    bool IsDropMoving() const { return isDropMoving; }
    bool IsTunnel() const { return isTunnel; }
    bool IsMouseDown() const { return isMouseDown; }
    float Speed() const { return speed; }
    const std::deque<engine::Vector3>& Destinations() const { return destination; }
    engine::Vector3 BounceVector() const { return bounceVector; }

    // ---- the virtual operations, in slot order ----
    virtual void Init();
    virtual void Setting(EColor _color, EID _id, int _hp, int _etc);
    virtual void FixedStep();
    // No property: the plain-block default.
    virtual void SetProperty(const BlockProperty* blockProperty);
    virtual void SetTile(GameTile* _tile);
    virtual void ApplySprite();
    virtual void Pop(bool isShowParticle);
    virtual void Attacked(int damage, bool isShowParticle);
    virtual void BombPop();
    virtual void JamPop();
    virtual void SidePop(EColor _color, EDirection _direction);
    virtual void BombSidePop();
    virtual void ItemCreatePop(GameBlock* masterBlock);
    virtual bool Drop(GameTile* targetTile);
    virtual bool Move(GameTile* targetTile);
    virtual void Remove();
    virtual void Clear();
    virtual void Swap(GameTile* _tile);
    virtual void PressDown(const engine::PointerEventData& e);
    virtual void ActiveAbility();
    virtual void SetHighlight(bool value);

    // ---- non-virtual operations ----
    // The one way a block is set up: kind, colour and counters, then its layer and flags (no row: the
    // plain-block default) and its look. Dress leaves it off the board; Place then puts it on the cell, whose
    // layer is known by then, and moves it there.
    void Dress(const BlockInfo& info, const BlockProperty* row);
    void Place(const BlockInfo& info, const BlockProperty* row, GameTile* cell);
    // The kind's row of the block table, or null (no table loaded, or a kind without a row).
    static const BlockProperty* TableRow(EID id);
    // Without an argument: onto the block's own cell. Given a cell it does nothing.
    void SetPosition(GameTile* _tile = nullptr);
    void SetStartTile(GameTile* _tile);
    bool IsDropAble() const;
    bool IsDropAbleMaybe() const;
    void MoveShuffle(GameTile* _tile);
    bool EnterTunnel(GameTile* targetTile, EDirection startDirection, EDirection endDirection);
    void SetAnimTrigger(std::string_view animTrigger);
    void SetAnimBool(std::string_view animBool, bool type);
    // A block's animator may sleep while it idles (it costs a frame nothing then); whatever sets one of
    // its parameters wakes it first.
    static engine::Animator* WakeAnimator(engine::Animator* a);
    void PressDrag(const engine::PointerEventData& e);
    void PressRelease(const engine::PointerEventData& e);

    // ---- special-block birth after a match ----
    // Reads the shape of the group whose first block this is: which specials are born where, and which
    // blocks are used up.
    std::vector<ItemBlockList> ItemCreateCheck(const std::vector<GameBlock*>& PopList);
    void SetMasterBlock(EItem item);
    void AddServentBlock(GameBlock* block);
    void OnEndServentMoving();
    void EndServentMoving(GameBlock* serventBlock);
    GameBlock* MyMasterBlock() const { return myMasterBlock.get(); }
    // A block flying here was destroyed before it landed: the master completes without it.
    void LoseServent(GameBlock* serventBlock);

    // ---- the colour-bomb sequence ----
    // Sends a bolt from this colour bomb to each block; they become targetID (NORMAL: they just pop) and
    // pop when every bolt has arrived, and the bomb leaves. A second start is ignored.
    void StartRainbow(std::vector<GameBlock*> blocks, EID targetID, bool isJam);
    // A bolt of this bomb has arrived.
    void SetEndLightning();
    // A struck plain block becomes the special the bolt brings (a line bomb of either direction).
    void SetIDWhenActiveRainbow(EID objectID);
    bool IsRainbowActive() const { return isRainbowActive; }

    // The direction a drag of (dx, dy) screen pixels asks for, or NONE while within the range.
    static EDirection DragDirection(engine::Vector2 delta, float range);

    // Pointer events from the engine's input routing.
    void OnPointerDown(engine::PointerEventData& e) override { PressDown(e); }
    void OnDrag(engine::PointerEventData& e) override { PressDrag(e); }
    void OnPointerUp(engine::PointerEventData& e) override { PressRelease(e); }

    void FixedUpdate() override { FixedStep(); }

protected:
    // Landing: sound, trigger and the bounce back against the fall.
    void Land();
    // The fall by one cell and the rail slide shared by plain blocks and obstacles.
    bool DropToTile(GameTile* targetTile);
    bool MoveToTile(GameTile* targetTile);
    void StartFalling();
    void ForgetTile();
    engine::Routine TunnelPass(engine::Ptr<GameTile> targetTile, EDirection endDirection);
    // The sound and "Item" trigger once no flight into this master is left.
    void CompleteServentFlights();
    // The targets are held by handles, which die when a block goes back to the pool.
    engine::Routine RainbowSequence(std::vector<engine::Ptr<GameBlock>> blocks, EID targetID, bool isJam);

    // Motion helpers: slides, fades and the landing bounce run as the block's own timed steps.
    void PlaySlide(engine::Vector3 to, float duration, engine::Ease ease, std::function<void()> done,
                   float fadeInTime = 0);
    void PlayFade(float alpha, float duration, std::function<void()> done);
    void PlayBounce(engine::Vector3 landing, engine::Vector3 offset);
    void StopBounce();
    // Pauses every slide, fade and bounce of the block.
    void StopMotion();
    void SetAlpha(float alpha);
    void SetColliderEnabled(bool value);

    engine::Ptr<engine::SpriteRenderer> blockRenderer;
    BlockProperty property;
    EColor color = EColor::NONE;
    engine::Ptr<GameTile> tile;
    EID id = EID::NONE;
    int hp = 1;
    engine::Vector2 dragStartPosition, dragEndPosition;
    bool isMouseDown = false;
    bool isMoving = false;
    bool isTunnel = false;
    bool isMasterBlock = false;
    bool isRainbowActive = false;
    EID masterID = EID::NONE;
    int etc = 0;
    engine::Ptr<GameBlock> myMasterBlock;
    float speed = 0;
    bool isDropMoving = false;
    std::deque<engine::Vector3> destination;
    engine::Vector3 bounceVector{0, 0.2f, 0};
    float bounceValue = 0.2f;
    engine::Sequence dropSequence;

public:
    // Set in the template; may be absent.
    engine::Ptr<engine::BoxCollider2D> collider;
    engine::Ptr<engine::Animator> animator;
};
