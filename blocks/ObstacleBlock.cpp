/*
 * Decides which hits an obstacle takes and what follows. Pop, SidePop, BombPop and BombSidePop are
 * the four ways in; each tests the kind's pop flags and the state of the cell, lets the hit land,
 * and then looks at hp. While hit points remain the sprite is refreshed, and at 0 the block may
 * leave through BreakOff. For big objects SidePop and BombPop hand the hit to the TileManager,
 * while Pop ignores it.
 */
#include "blocks/ObstacleBlock.h"

#include "blocks/BlockManager.h"
#include "blocks/BombTimer.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/BlockInfo.h"
#include "core/ParticleManager.h"
#include "core/SoundManager.h"
#include "core/StagePort.h"
#include "platform/anim/Animator.h"
#include "platform/math/Random.h"

namespace {

constexpr int kMatchScore = 50;
constexpr int kBreakScore = 25;

// Without a BlockManager no kind counts as big, so the block is then handled as a single cell.
bool IsBig(EID id) {
    auto* manager = BlockManager::GetInstance();
    return manager && manager->IsBigBlock(id);
}

// Returns a pointer to member, so a clip can be chosen without a SoundManager at hand. Kinds not
// listed give null, which PlayClip takes as silence.
const engine::AudioClip* SoundManager::*HitClip(EID id) {
    switch (id) {
        case EID::BOX: case EID::SHIELD: return &SoundManager::Box;
        case EID::OAK: return &SoundManager::Oak;
        case EID::GOLD: return &SoundManager::GoldMine;
        case EID::ICE: return &SoundManager::Ice;
        case EID::BOX_COLOR: return &SoundManager::ColorBox;
        case EID::GLASS_COLOR: return &SoundManager::ColorCup;
        case EID::LAVA: return &SoundManager::Lava;
        case EID::JAIL: return &SoundManager::Prison;
        case EID::BANDAGE: return &SoundManager::Band;
        case EID::GIFTBOX: return &SoundManager::GiftBox;
        case EID::TABLET_FLOOR: return &SoundManager::Sand;
        case EID::RELIC_IN_INVISIBLE_BOX: case EID::INVISIBLE_BOX: return &SoundManager::poolHit;
        case EID::ACTINIARIA: return &SoundManager::Lamp;
        case EID::METAL_BOX: return &SoundManager::MetalDestroy;
        case EID::TURN_BOX: return &SoundManager::TurnDestroy;
        default: return nullptr;
    }
}

void PlayClip(const engine::AudioClip* SoundManager::*clip) {
    if (auto* sound = SoundManager::GetInstance(); sound && clip) sound->Play(sound->*clip);
}

// What a gift box leaves behind: a special of one of the five basic colours.
BlockInfo GiftContent() {
    const auto colour = static_cast<EColor>(engine::Random::Range(0, 5));
    const int r = engine::Random::Range(0, 100);
    // The thresholds are tested from the top down: 96 and up gives a colour bomb, 81 to 95 a
    // rhombus, 41 to 80 a horizontal and 0 to 40 a vertical. Over r from 0 to 99 that is 4, 15, 40
    // and 41 in 100.
    const EID kind = r >= 96 ? EID::COLOR_BOMB : r >= 81 ? EID::RHOMBUS : r >= 41 ? EID::HORIZONTAL : EID::VERTICAL;
    return BlockInfo(kind, colour, 1, 0);
}

}  // namespace

void ObstacleBlock::SetTile(GameTile* _tile) {
    GameBlock::SetTile(_tile);
    if (GameTile* cell = Tile()) cell->AddBlock(this);
}

bool ObstacleBlock::IsHeldBack() const {
    const GameTile* cell = Tile();
    return cell && cell->IsDamagedThisTurn && property.depth != EDepth::FLOOR;
}

GameBlock* ObstacleBlock::JailOver() const {
    GameBlock* top = Tile() ? Tile()->GetTopBlockOrNull() : nullptr;
    return top && top != this && top->ID() == EID::JAIL ? top : nullptr;
}

bool ObstacleBlock::CarriesBlast() const {
    return id == EID::HORIZONTAL || id == EID::VERTICAL || id == EID::RHOMBUS || id == EID::X;
}

void ObstacleBlock::HitTrigger() {
    // This kind gets no shake trigger; Attacked drives its animator through the HP integer
    // instead.
    if (id == EID::RELIC_IN_INVISIBLE_BOX) return;
    SetAnimTrigger(id == EID::OAK ? "Dice" : "Around");
}

// Remove reads Tile() to place a gift box's content, so no ForgetTile is called before it here,
// unlike in NormalBlock::LeaveBoard.
void ObstacleBlock::BreakOff() {
    GameTile* cell = Tile();
    if (!cell) return;
    cell->RemoveBlock(this);
    Remove();
    Clear();
}

void ObstacleBlock::Pop(bool isShowParticle) {
    if (IsHeldBack()) return;
    // This test comes before the jail check, so a kind without ColorPop does not pass the match on
    // to a jail above it.
    if (IsBig(id) || !property.popProperty.ColorPop) return;
    if (id != EID::JAIL)
        if (GameBlock* jail = JailOver()) {
            jail->Pop(true);
            return;
        }
    if (isMasterBlock) return;
    GameBlock::Pop(isShowParticle);
    Attacked(1, true);
    if (hp > 0) {
        ApplySprite();
        return;
    }
    GameTile* cell = Tile();
    if (CarriesBlast() && cell) cell->RegisterBombPop(this);
    // A kind without Break stays on its cell at 0 hit points.
    if (!cell || !property.popProperty.Break) return;
    if (id == EID::TIMEBOMB_ICE || id == EID::TIMEBOMB_LAVA) cell->RegisterFloorPop();
    BreakOff();
}

void ObstacleBlock::SidePop(EColor _color, EDirection _direction) {
    HitTrigger();
    GameTile* cell = Tile();
    auto* board = TileManager::GetInstance();
    // The damage flag is read directly and not through IsHeldBack, so here floor objects are
    // refused as well.
    if (!cell || cell->IsDamagedThisTurn || (board && !board->IsPreViewTile(cell))) return;
    if (IsBig(id)) {
        if (board) board->BigSidePop(this, _color, _direction);
        return;
    }
    const auto& pop = property.popProperty;
    // SidePop accepts a match of whatever colour, SideColorPop only one of the block's own: a red
    // block with just SideColorPop takes a red match beside it and refuses the others.
    if (!pop.SidePop && !(pop.SideColorPop && _color == color)) return;
    Attacked(1, true);
    if (hp > 0) {
        ApplySprite();
        return;
    }
    // The score is given even when the kind has no Break and the block stays.
    if (auto* stage = StagePort::GetInstance()) stage->AddScore(kBreakScore);
    if (property.popProperty.Break) BreakOff();
}

void ObstacleBlock::BombPop() {
    if (IsHeldBack() || RainbowLightningCount > 0) return;
    if (IsBig(id)) {
        if (auto* board = TileManager::GetInstance()) board->BigBombPop(this);
        return;
    }
    // One explosion hit per wave: a second blast reaching it in the same wave does nothing.
    if (isMasterBlock || !property.popProperty.BombPop || IsBombed) return;
    GameBlock::BombPop();
    GameTile* cell = Tile();
    // The blast is registered before hp is looked at, so it goes off even if hit points remain;
    // Pop registers it only at 0.
    if (CarriesBlast() && cell) cell->RegisterBombPop(this);
    // A colour bomb returns here without BreakOff, so it is still on its cell when the
    // BlockManager gets it.
    if (id == EID::COLOR_BOMB) {
        if (auto* manager = BlockManager::GetInstance())
            manager->RegisterRainbow(EColor::NONE, EID::NORMAL, this, cell && cell->IsFreeJam());
        return;
    }
    HitTrigger();
    if (hp > 0) {
        ApplySprite();
        return;
    }
    if (auto* stage = StagePort::GetInstance()) {
        stage->AddScore(kBreakScore);
        if (cell) stage->ShowScoreText(kBreakScore, cell->Matrix(), color);
    }
    // An explosion removes an obstacle at 0 hit points even when matches may not.
    BreakOff();
}

void ObstacleBlock::BombSidePop() {
    // A hit refused on a damaged cell neither scores nor breaks an obstacle already at 0 hit points.
    if (!property.popProperty.SideBombPop || IsHeldBack()) return;
    Attacked(1, true);
    if (hp > 0) {
        ApplySprite();
        return;
    }
    GameTile* cell = Tile();
    if (auto* stage = StagePort::GetInstance()) {
        stage->AddScore(kBreakScore);
        if (cell) stage->ShowScoreText(kBreakScore, cell->Matrix(), color);
    }
    if (property.popProperty.Break) BreakOff();
}

void ObstacleBlock::Attacked(int damage, bool isShowParticle) {
    if (IsHeldBack()) return;
    if (isShowParticle) {
        auto* particles = ParticleManager::GetInstance();
        const engine::Vector3 at = transform()->position();
        // The particle is shown before the base call takes the damage, so hp - 1 stands for what
        // will be left. This relies on a damage of 1, which is what the calls in this class pass.
        if (particles) particles->ShowParticle(id, color, hp - 1, at);
        if (id == EID::RELIC_IN_INVISIBLE_BOX) {
            // The last hit shows an extra red particle and plays the pond clip. Earlier hits set
            // the animator to the hit points left: at hp 3 it gets 2.
            if (hp == 1) {
                if (particles) particles->ShowParticle(id, EColor::RED, 0, at);
                PlayClip(&SoundManager::DuckPond);
            } else if (WakeAnimator(animator.get())) {
                animator->SetInteger("HP", hp - 1);
            }
        }
    }
    GameBlock::Attacked(damage, isShowParticle);
    PlayHitClip();
}

void ObstacleBlock::PlayHitClip() const { PlayClip(HitClip(id)); }

void ObstacleBlock::Remove() {
    GameBlock::Remove();
    // The content is handed over as the box goes, whichever hit broke it, since BreakOff always
    // runs Remove on a block with a cell.
    if (id == EID::GIFTBOX)
        if (auto* manager = BlockManager::GetInstance()) manager->AddOpenBox(Tile(), GiftContent());
    if (id == EID::CLAM) PlayClip(&SoundManager::clamBroken);
}

void ObstacleBlock::SetHighlight(bool value) {
    GameBlock::SetHighlight(value);
    // The timer is a component on a child object, so the highlight has to be passed on to it
    // separately.
    if (id == EID::TIMEBOMB_ICE)
        if (auto* timer = gameObject()->GetComponentInChildren<BombTimer>()) timer->SetHighlight(value);
}
