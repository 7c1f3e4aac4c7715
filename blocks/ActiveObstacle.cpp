// The end-of-turn obstacle step: lava and bandages grow or thicken, time bombs tick or go off,
// chameleons and turn boxes change, then the rails and gears turn.
#include <algorithm>
#include <string_view>

#include "blocks/AnimationManager.h"
#include "blocks/BigObject.h"
#include "blocks/BlockManager.h"
#include "blocks/BombTimer.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/ObstacleCounters.h"
#include "core/ParticleManager.h"
#include "core/SoundManager.h"
#include "core/StagePort.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"

namespace {

// GrowLava compares this strictly with the summed hit points in LavaCount, so 20 still spreads
// first and 21 is the first total that tries thickening before spreading.
constexpr int kLavaThickenAbove = 20;
// Works like the lava limit, on BandageCount: from 31 hit points on, thickening is tried before
// spreading.
constexpr int kBandageThickenAbove = 30;
constexpr int kBombWarningTurns = 5;

// Takes a pointer to a SoundManager member, so callers can name a clip without holding the
// manager. Without a SoundManager instance nothing plays.
void PlayClip(const engine::AudioClip* SoundManager::*clip) {
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->*clip);
}

bool IsVoidOrLadder(const GameTile* t) {
    return t->TileKind() == ETileKind::VOID || t->TileKind() == ETileKind::LADDER;
}

// Adds hit points, not blocks: two blocks with 1 and 3 give 4. ObstacleCounters keeps its lava and
// bandage totals in the same unit, so the two can be compared.
int SumHP(const std::vector<GameBlock*>& blocks) {
    int sum = 0;
    for (const GameBlock* b : blocks) sum += b->HP();
    return sum;
}

// A block still standing as the kind it was gathered as (an earlier action may have cleared it).
bool Stands(const GameBlock* b, EID id) { return b && b->ID() == id && b->Tile(); }

// These strings name the animator bools set on a freshly grown block. Anything other than UP, LEFT
// or RIGHT, NONE included, becomes "DOWN".
std::string_view DirectionName(EDirection d) {
    switch (d) {
        case EDirection::UP: return "UP";
        case EDirection::LEFT: return "LEFT";
        case EDirection::RIGHT: return "RIGHT";
        default: return "DOWN";
    }
}

// A cell that growth reached, and the direction it grew in.
struct Growth {
    // Null means the search found nothing; the callers test this field before they use the
    // direction.
    GameTile* target = nullptr;
    EDirection direction = EDirection::NONE;
};

// One search pass: every grower tries the four sides in a fresh random order; the last grower that found
// a side gives the target.
template <class Accepts>
Growth SearchPass(const std::vector<GameBlock*>& growers, Accepts accepts) {
    Growth found;
    for (GameBlock* grower : growers) {
        GameTile* from = grower->Tile();
        // A grower that no longer stands on a cell has no sides to try and is passed over.
        if (!from) continue;
        std::vector<EDirection> sides{EDirection::LEFT, EDirection::RIGHT, EDirection::UP, EDirection::DOWN};
        while (!sides.empty()) {
            const size_t pick = size_t(engine::Random::Range(0, int(sides.size())));
            const EDirection d = sides[pick];
            GameTile* n = from->GetConnectTileOrNull(d);
            if (n && accepts(from, n, d)) {
                // Overwrites what an earlier grower found, and the break ends only this grower's
                // tries. One pass therefore yields at most one target however many growers
                // succeed.
                found = {n, d};
                break;
            }
            // A refused side leaves the list, so each side is tried at most once and the loop ends
            // after four tries.
            sides.erase(sides.begin() + std::ptrdiff_t(pick));
        }
    }
    return found;
}

// Raises a random one of the blocks whose hit points pass the test by one; false when none does.
template <class Test>
bool Thicken(const std::vector<GameBlock*>& blocks, Test test) {
    std::vector<GameBlock*> thin;
    for (GameBlock* b : blocks)
        if (test(b->HP())) thin.push_back(b);
    // Returning here also keeps the random pick below from indexing an empty list. Callers raise
    // their counter only on true, in step with the one hit point added.
    if (thin.empty()) return false;
    GameBlock* b = thin[size_t(engine::Random::Range(0, int(thin.size())))];
    // The new value has to be set before ApplySprite, which refreshes the block's look.
    b->SetHP(b->HP() + 1);
    b->ApplySprite();
    return true;
}

// Detaches the block from its cell first and clears it afterwards. A null block is accepted, so a
// cell without a normal block can be passed straight through.
void TakeOff(GameBlock* block) {
    if (!block) return;
    if (GameTile* cell = block->Tile()) cell->RemoveBlock(block);
    block->Clear();
}

}  // namespace

// ---- placement ----

GameBlock* BlockManager::PlaceNewBlock(EID id, EColor color, int hp, GameTile* tile, bool replacesNormal) {
    if (!tile) return nullptr;
    // The new block is obtained before the old one is taken off. If none is available, the
    // function returns null with the cell untouched, and callers must not raise their counters.
    GameBlock* block = GetGameBlockOrNull(id);
    if (!block) {
        engine::Debug::LogWarning("no ", EnumName(id), " block could be made for ", tile->Matrix(),
                                  "; the cell stays as it was");
        return nullptr;
    }
    // The block it replaces leaves without popping, scoring or counting for a mission.
    if (replacesNormal) TakeOff(tile->NormalBlock());
    block->Place(BlockInfo(id, color, hp, 0), GameBlock::TableRow(id), tile);
    return block;
}

// ---- the routines ----

void BlockManager::ActiveObstacle() {
    // Lowered before the coroutine starts, so a caller that polls the flag doesn't see the true
    // left by an earlier run. ObstacleRoutine raises it as its last step.
    IsEndObstacleActive = false;
    StartCoroutine(ObstacleRoutine());
}

// Shares the end flag with ActiveObstacle, so the flag alone doesn't tell which of the two
// routines has finished.
void BlockManager::ActiveRainbowBox() {
    IsEndObstacleActive = false;
    StartCoroutine(RainbowBoxRoutine());
}

engine::Routine BlockManager::ObstacleRoutine() {
    const std::vector<GameBlock*> lava = GetBlocksToUseID(EID::LAVA);
    const std::vector<GameBlock*> bandages = GetBlocksToUseID(EID::BANDAGE);
    // Lava or bandages the player broke or damaged this turn rest for the turn.
    bool lavaActs = false, bandagesAct = false;
    // A sum below the stored total means hit points were lost since the last count. With LavaCount
    // 6 and a sum of 5, the counter drops to 5 and lava rests; with a sum of 6 it acts. An empty
    // board never acts.
    if (const int total = SumHP(lava); total < ObstacleCounters::LavaCount)
        ObstacleCounters::LavaCount = total;
    else
        lavaActs = !lava.empty();
    // The same test for bandages, kept apart so that damaged lava doesn't stop bandages from
    // growing, or the reverse.
    if (const int total = SumHP(bandages); total < ObstacleCounters::BandageCount)
        ObstacleCounters::BandageCount = total;
    else
        bandagesAct = !bandages.empty();

    // The acting blocks, in the order they act; held by handle, as earlier actions may clear later ones.
    std::vector<std::pair<EID, std::vector<engine::Ptr<GameBlock>>>> acting;
    // Gathered before any growth, in the order of this list: ice bombs, lava bombs, chameleons,
    // turn boxes. Each block is checked again with Stands just before it acts.
    for (EID id : {EID::TIMEBOMB_ICE, EID::TIMEBOMB_LAVA, EID::CHAMELEON, EID::TURN_BOX}) {
        const std::vector<GameBlock*> found = GetBlocksToUseID(id);
        if (found.empty()) continue;
        acting.emplace_back(id, std::vector<engine::Ptr<GameBlock>>(found.begin(), found.end()));
        // Played once for the whole group, however many turn boxes there are.
        if (id == EID::TURN_BOX) PlayClip(&SoundManager::TurnSwitch);
    }

    if (lavaActs) GrowLava(lava);
    if (bandagesAct) GrowBandage(bandages);

    // Collected over the loop so that the change sound plays once, and only if at least one
    // chameleon was still standing when its turn came.
    bool chameleonActed = false;
    for (const auto& [id, blocks] : acting)
        for (const auto& ref : blocks) {
            GameBlock* b = ref.get();
            if (!Stands(b, id)) continue;
            switch (id) {
                case EID::TIMEBOMB_ICE:
                case EID::TIMEBOMB_LAVA: TickTimeBomb(b); break;
                case EID::CHAMELEON:
                    b->ActiveAbility();
                    chameleonActed = true;
                    break;
                default: b->ActiveAbility(); break;
            }
        }
    if (chameleonActed) PlayClip(&SoundManager::ChangeChameleon);
    // Rails must not start while a visual still holds the animation gate, so the routine waits for
    // the shared count to reach zero.
    co_await engine::WaitUntil([] { return AnimationManager::AnimCount == 0; });

    auto* board = TileManager::GetInstance();
    // Settled means that the blocks have stopped moving and the rail has ended. The same condition
    // is used after the rails and again after the gears.
    auto settled = [this, board] { return IsMovingEnd() && (!board || board->IsRailEnd); };
    if (board) {
        // The short pause is taken only when MovingRail returns true; the settled check follows in
        // either case.
        if (board->MovingRail()) co_await engine::WaitForSeconds(0.05f);
        co_await engine::WaitUntil(settled);
        // Gears turn only after the rail step has settled, so the two never move the board at the
        // same time.
        board->MovingGear();
        co_await engine::WaitUntil(settled);
    }
    // Reached only after the last settled wait. With no TileManager the rail and gear steps are
    // skipped, but the flag is still raised so that a waiting caller can go on.
    IsEndObstacleActive = true;
}

engine::Routine BlockManager::RainbowBoxRoutine() {
    if (!rainbowBoxList.empty()) {
        // Handles one box per call. The handle is copied out before the entry is erased, and the
        // entry goes even if its object no longer exists.
        engine::Ptr<BigObject> box = rainbowBoxList.front();
        rainbowBoxList.erase(rainbowBoxList.begin());
        auto* board = TileManager::GetInstance();
        if (BigObject* big = box.get(); big && board) {
            // The combined blast is registered on the cell of the box's left-top block, and this
            // is done before BigClear removes the box.
            if (GameBlock* leftTop = board->GetLeftTopBlockInBigObjOrNull(big); leftTop && leftTop->Tile())
                leftTop->Tile()->RegisterCombinePop(ECombine::RAINBOW_RAINBOW, EColor::NONE);
            board->BigClear(big);
        }
    }
    co_await engine::WaitUntil([] { return AnimationManager::AnimCount == 0; });
    IsEndObstacleActive = true;
}

// ---- lava and bandages ----

void BlockManager::GrowLava(const std::vector<GameBlock*>& lava) {
    // Only lava with 1 hit point can thicken, so this path never raises a block above 2.
    auto thin = [](int hp) { return hp == 1; };
    // Above the limit a thin lava block is thickened in place of spreading. If none is thin,
    // Thicken returns false and the spread below is tried after all.
    if (ObstacleCounters::LavaCount > kLavaThickenAbove && Thicken(lava, thin)) {
        ++ObstacleCounters::LavaCount;
        return;
    }
    auto* board = TileManager::GetInstance();
    // Lava stays out of void and ladder cells, and a barricade on the side it would leave by stops
    // it. The barricade is looked up from the grower's cell in the direction of growth.
    auto open = [board](GameTile* from, GameTile* n, EDirection d) {
        return !IsVoidOrLadder(n) && !(board && board->CheckBarricade(from->Matrix(), d));
    };
    // Passes: an empty cell, then a plain block, then a special (which vanishes without going off).
    auto passAccepts = [&](int pass) {
        return [&, pass](GameTile* from, GameTile* n, EDirection d) {
            if (!open(from, n, d)) return false;
            GameBlock* normal = n->NormalBlock();
            const bool covered = n->GetTopBlockOrNull() != nullptr;
            switch (pass) {
                case 0: return !normal && !covered;
                case 1: return normal && GetBlockKind(normal->ID()) == EBlockKind::NORMAL && n->IsPopAble() && !covered;
                default: return normal && GetBlockKind(normal->ID()) == EBlockKind::BOMB;
            }
        };
    };
    Growth growth;
    // A later pass runs only if the one before it found no target, so a plain block is replaced
    // only when no lava can reach an empty cell.
    for (int pass = 0; pass < 3 && !growth.target; ++pass) growth = SearchPass(lava, passAccepts(pass));
    if (!growth.target) {
        // With nowhere to spread, thickening is tried even below the limit. If no lava is thin
        // either, the turn changes nothing.
        if (Thicken(lava, thin)) ++ObstacleCounters::LavaCount;
        return;
    }
    // Passing true takes off the normal block in the target cell, if there is one, before the lava
    // is placed there.
    GameBlock* grown = PlaceNewBlock(EID::LAVA, EColor::NONE, 1, growth.target, true);
    if (!grown) return;
    grown->SetAnimTrigger("Scale");
    PlayClip(&SoundManager::LavaCreate);
    grown->SetAnimBool(DirectionName(growth.direction), true);
    // The new lava has 1 hit point, so the total rises by 1. Without this the count would lag
    // behind the real sum, and later damage could go unnoticed.
    ++ObstacleCounters::LavaCount;
}

void BlockManager::GrowBandage(const std::vector<GameBlock*>& bandages) {
    // Bandages with up to 3 hit points can still thicken, so growth takes them to 4 at most.
    auto thin = [](int hp) { return hp <= 3; };
    if (ObstacleCounters::BandageCount > kBandageThickenAbove && Thicken(bandages, thin)) {
        ++ObstacleCounters::BandageCount;
        return;
    }
    // Bandages cover blocks where they are and reach across barriers.
    auto coverable = [this](GameTile* n, EBlockKind kind) {
        GameBlock* normal = n->NormalBlock();
        return normal && GetBlockKind(normal->ID()) == kind && !n->GetTopBlockOrNull();
    };
    // Plain blocks come first and must also be popable. Empty cells are never chosen, because
    // coverable requires a normal block.
    Growth growth = SearchPass(bandages, [&](GameTile*, GameTile* n, EDirection) {
        return coverable(n, EBlockKind::NORMAL) && n->IsPopAble();
    });
    // Specials are considered only when no plain block was in reach, and they are not tested with
    // IsPopAble.
    if (!growth.target)
        growth = SearchPass(bandages, [&](GameTile*, GameTile* n, EDirection) { return coverable(n, EBlockKind::BOMB); });
    if (!growth.target) {
        if (Thicken(bandages, thin)) ++ObstacleCounters::BandageCount;
        return;
    }
    GameBlock* grown = PlaceNewBlock(EID::BANDAGE, EColor::NONE, 1, growth.target);
    if (!grown) return;
    grown->SetAnimTrigger("Scale");
    PlayClip(&SoundManager::BandageCreate);
    grown->SetAnimBool(DirectionName(growth.direction), true);
    ++ObstacleCounters::BandageCount;
}

// ---- time bombs ----

void BlockManager::TickTimeBomb(GameBlock* bomb) {
    // The cell is used without a check: ObstacleRoutine calls this only for blocks that passed
    // Stands, which requires a tile.
    GameTile* cell = bomb->Tile();
    // A jailed bomb neither counts down nor goes off.
    if (GameBlock* top = cell->GetTopBlockOrNull(); top && top->ID() == EID::JAIL) return;
    // A bomb showing 1 goes off now and is not counted down to 0 first. A bomb at 2 drops to 1
    // this turn and explodes on the next.
    if (bomb->ETC() <= 1) {
        if (bomb->ID() == EID::TIMEBOMB_ICE)
            ExplodeIceBomb(bomb);
        else
            ExplodeLavaBomb(bomb);
        return;
    }
    bomb->SetETC(bomb->ETC() - 1);
    // Checked after the decrement: going from 7 to 6 stays silent, going from 6 to 5 gives the
    // first warning, and it repeats each turn down to 1.
    if (bomb->ETC() <= kBombWarningTurns) {
        bomb->SetAnimTrigger("TimeBomb");
        PlayClip(&SoundManager::TimeBombNoTime);
    }
    if (auto* timer = bomb->gameObject()->GetComponentInChildren<BombTimer>()) timer->SetTurn(bomb->ETC());
}

namespace {

// A neighbour a time bomb's blast reaches: on the board, not covered, and not holding an obstacle.
template <class Kind>
bool BlastReaches(const GameTile* n, Kind kindOf) {
    // Off-board neighbours arrive as null and are refused here, so callers can pass the lookup
    // result straight in. A cell without a normal block counts as reached.
    if (!n || IsVoidOrLadder(n) || n->GetTopBlockOrNull()) return false;
    const GameBlock* normal = n->NormalBlock();
    return !normal || kindOf(normal->ID()) != EBlockKind::OBSTACLE;
}

constexpr EDirection kAround[] = {EDirection::UP,      EDirection::LEFT,     EDirection::RIGHT,
                                  EDirection::DOWN,    EDirection::UP_LEFT,  EDirection::UP_RIGHT,
                                  EDirection::DOWN_LEFT, EDirection::DOWN_RIGHT};

}  // namespace

// Freezes up to eight neighbours, diagonals included, and then the bomb's own cell.
void BlockManager::ExplodeIceBomb(GameBlock* bomb) {
    GameTile* cell = bomb->Tile();
    PlayClip(&SoundManager::TimeBomb);
    if (auto* particles = ParticleManager::GetInstance()) particles->CreateActiveTimeIcePartice(cell->GetPosition());
    auto kindOf = [this](EID id) { return GetBlockKind(id); };
    for (EDirection d : kAround)
        if (GameTile* n = cell->GetConnectTileOrNull(d); BlastReaches(n, kindOf))
            PlaceNewBlock(EID::ICE, EColor::NONE, 1, n);
    // The bomb's own cell is frozen over a plain block of its colour.
    const EColor colour = bomb->Color();
    PlaceNewBlock(EID::ICE, EColor::NONE, 1, cell);
    PlaceNewBlock(EID::NORMAL, colour, 1, cell, true);
}

// Reaches only the four straight neighbours and replaces their normal blocks. With all four
// reached, LavaCount grows by 4 for them and 2 for the centre, 6 in total.
void BlockManager::ExplodeLavaBomb(GameBlock* bomb) {
    GameTile* cell = bomb->Tile();
    PlayClip(&SoundManager::TimeBomb);
    if (auto* particles = ParticleManager::GetInstance()) particles->CreateActiveTimeLavaPartice(cell->GetPosition());
    auto kindOf = [this](EID id) { return GetBlockKind(id); };
    for (EDirection d : {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN}) {
        GameTile* n = cell->GetConnectTileOrNull(d);
        if (BlastReaches(n, kindOf) && PlaceNewBlock(EID::LAVA, EColor::NONE, 1, n, true)) ++ObstacleCounters::LavaCount;
    }
    // Replaces the bomb itself, so the bomb must not be used afterwards. The counter rises by 2 to
    // match the hit points of this block.
    if (PlaceNewBlock(EID::LAVA, EColor::NONE, 2, cell, true)) ObstacleCounters::LavaCount += 2;
}

// ---- relic cooldowns ----

// A relic's cool-down runs down while fewer of its kind stand than half its mission's remaining count.
void BlockManager::RelicCountCheck() {
    auto* stage = StagePort::GetInstance();
    auto countDown = [&](int& coolTime, EID relic) {
        if (coolTime <= 0) return;
        // Integer division with a floor of 1: a mission count of 7 gives 3, so the cool-down runs
        // while 0 to 2 relics stand. A count of 1, or no stage, gives 1, so it runs only while
        // none stands.
        const int wanted = std::max(1, (stage ? stage->GetMissionCount(relic) : 0) / 2);
        if (int(GetBlocksToUseID(relic).size()) < wanted) --coolTime;
    };
    countDown(RelicCoolTime1, EID::DROP_RELIC1);
    countDown(RelicCoolTime2, EID::DROP_RELIC2);
}
