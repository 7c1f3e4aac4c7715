/*
 * Places pooled or scene visuals for blasts and boosters and keeps the count of those the match
 * flow must wait for. A blast is looked up in a table of rockets or matched to a single large
 * visual, then placed under a common parent and started by a trigger. Visuals that block the flow
 * raise AnimCount through HoldGate, and their listener lowers it when they end or go away. Plain
 * rockets and particles don't raise it.
 */
#include "blocks/AnimationManager.h"

#include <optional>
#include <vector>

#include "blocks/AnimEventListener.h"
#include "blocks/GameBlock.h"
#include "blocks/lightning/RainbowHooks.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/Highlight.h"
#include "core/DynamicObjectPool.h"
#include "core/SoundManager.h"
#include "core/StagePort.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"

namespace {

// Without a stage port this is false, so nothing is lifted.
bool TutorialRunning() {
    auto* stage = StagePort::GetInstance();
    return stage && stage->IsTutorialActive();
}

engine::Vector3 CellWorldPosition(const GameTile* tile) {
    // Flattens the position to z 0, so visuals don't inherit the depth of the tile.
    engine::Vector3 p = tile->transform()->position();
    p.z = 0;
    return p;
}

}  // namespace

std::string AnimationManager::RocketName(EColor color) { return "RocketH" + std::to_string(ToInt(color)); }

// Adds a listener if the visual has none, since the listener is what later lowers the count. A
// visual that already holds the gate returns true without a second raise, so showing it again
// can't leave the count too high.
bool AnimationManager::HoldGate(engine::GameObject* visual) {
    if (!engine::IsAlive(visual)) return false;
    auto* listener = visual->GetComponent<AnimEventListener>();
    if (!listener) listener = visual->AddComponent<AnimEventListener>();
    if (listener->HoldsGate()) return true;  // one raise per running visual
    listener->HoldGate();
    ++AnimCount;
    return true;
}

void AnimationManager::LowerAnimCount() {
    if (AnimCount <= 0) {
        engine::Debug::LogWarning("animation count lowered below zero; kept at 0");
        AnimCount = 0;
        return;
    }
    --AnimCount;
}

// Resets the two counters only; the holdsGate flags on the listeners stay as they are.
void AnimationManager::Clear() {
    AnimCount = 0;
    RainbowCount = 0;
}

engine::GameObject* AnimationManager::PlaceVisual(std::string_view templateName, engine::Vector3 worldPosition) {
    auto* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* visual = pool ? pool->GetObjectForType(templateName, false) : nullptr;
    if (!visual) return nullptr;
    // The parent is set before the position, and the position is then written as a local one. It
    // equals the given world position only while the parent sits at the origin, unrotated and
    // unscaled.
    if (notShakingObj) visual->transform()->SetParent(notShakingObj->transform(), false);
    visual->transform()->SetLocalPosition(worldPosition);
    return visual;
}

void AnimationManager::SetVisualTrigger(engine::GameObject* visual, std::string_view trigger) {
    if (auto* animator = visual ? visual->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger(trigger);
}

void AnimationManager::LiftForTutorial(engine::GameObject* visual) {
    if (auto* lift = visual ? visual->GetComponent<Highlight>() : nullptr) {
        // Init runs before the highlight is switched on. Visuals without a Highlight component are
        // left alone.
        lift->Init();
        lift->SetHighlight(true);
    }
}

// Its cell offset in cells (up is +y), its turn (none keeps the template's) and the trigger that starts
// its animation.
struct AnimationManager::Rocket {
    int dx, dy;
    std::optional<float> angle;
    const char* trigger;
};

namespace {

using Rocket = AnimationManager::Rocket;

// Two rockets on the same cell, one at 90 degrees and one at 0, draw both arms of the cross.
const std::vector<Rocket> kCross{{0, 0, 90.f, "NotX"}, {0, 0, 0.f, "NotX"}};
const std::vector<Rocket> kAsterisk{{0, 0, 90.f, "NotX"}, {0, 0, 0.f, "NotX"}, {0, 0, 45.f, "X"}, {0, 0, 135.f, "X"}};
// Three rockets at each angle: the cells above and below add one at 0 degrees, the cells left and
// right one at 90. Together they draw three parallel lines each way.
const std::vector<Rocket> kBigCross{{0, 0, 90.f, "NotX"}, {0, 0, 0.f, "NotX"},  {0, 1, 0.f, "NotX"},
                                    {0, -1, 0.f, "NotX"}, {1, 0, 90.f, "NotX"}, {-1, 0, 90.f, "NotX"}};
// Builds both diagonals for the centre and its four straight neighbours: 5 cells with 2 rockets
// each, 10 in all.
const std::vector<Rocket> kBigX = [] {
    std::vector<Rocket> out;
    for (auto [dx, dy] : {std::pair{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
        out.push_back({dx, dy, 45.f, "X"});
        out.push_back({dx, dy, 135.f, "X"});
    }
    return out;
}();

const std::vector<Rocket>* RocketsOf(EID id) {
    // No angle is given, so FireRockets leaves the rotation of the placed object untouched.
    static const std::vector<Rocket> horizontal{{0, 0, std::nullopt, "NotX"}};
    static const std::vector<Rocket> vertical{{0, 0, 90.f, "NotX"}};
    static const std::vector<Rocket> x{{0, 0, 45.f, "X"}, {0, 0, 135.f, "X"}};
    switch (id) {
        case EID::HORIZONTAL: return &horizontal;
        case EID::VERTICAL: return &vertical;
        case EID::X: return &x;
        // Null tells ShowBomb that this kind has no rockets to fire.
        default: return nullptr;
    }
}

const std::vector<Rocket>* RocketsOf(ECombine combine) {
    switch (combine) {
        case ECombine::CROSS: return &kCross;
        case ECombine::ASTERISK: case ECombine::X_X: return &kAsterisk;
        case ECombine::BIG_CROSS: return &kBigCross;
        case ECombine::BIG_X: return &kBigX;
        default: return nullptr;
    }
}

}  // namespace

// Expects a valid tile; both ShowBomb overloads check it first. Rockets that can't be placed are
// left out, so the result may be shorter than the table.
std::vector<engine::GameObject*> AnimationManager::FireRockets(const std::vector<Rocket>& rockets, EColor color,
                                                               GameTile* tile) {
    auto* board = TileManager::GetInstance();
    // The distance between cells falls back to 0.8 without a board. A rocket with dy 1 then starts
    // 0.8 above the blast's cell.
    const engine::Vector2 step = board ? board->TileSize() : engine::Vector2{0.8f, 0.8f};
    const engine::Vector3 at = CellWorldPosition(tile);
    std::vector<engine::GameObject*> fired;
    for (const Rocket& r : rockets) {
        const engine::Vector3 p = at + engine::Vector3{step.x * float(r.dx), step.y * float(r.dy), 0};
        engine::GameObject* rocket = PlaceVisual(RocketName(color), p);
        if (!rocket) continue;
        if (r.angle) rocket->transform()->SetLocalRotation(*r.angle);
        SetVisualTrigger(rocket, r.trigger);
        fired.push_back(rocket);
    }
    return fired;
}

void AnimationManager::ShowBomb(EID id, EColor color, GameTile* tile) {
    if (!tile) return;
    // The rhombus blast is drawn by the particle service.
    const auto* rockets = RocketsOf(id);
    if (!rockets) return;
    const auto fired = FireRockets(*rockets, color, tile);
    // Only the red vertical rocket is lifted, and only during a tutorial.
    if (id == EID::VERTICAL && color == EColor::RED && TutorialRunning())
        for (engine::GameObject* rocket : fired) LiftForTutorial(rocket);
}

void AnimationManager::ShowBomb(ECombine combine, EColor color, GameTile* tile) {
    if (!tile) return;
    // Rocket templates are chosen by colour number, so a blast without a colour borrows orange.
    if (color == EColor::NONE) color = EColor::ORANGE;
    if (const auto* rockets = RocketsOf(combine)) {
        FireRockets(*rockets, color, tile);
    } else if (combine == ECombine::BIG_RHOMBUS) {
        // HoldGate is false when no visual could be placed, so the sound plays only along with a
        // visible blast.
        if (HoldGate(PlaceVisual("Bomb_Bomb", CellWorldPosition(tile))))
            if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->BombDoubleCircle);
    } else if (combine == ECombine::RAINBOW_RAINBOW) {
        if (engine::GameObject* visual = PlaceVisual("Rainbow_Rainbow", CellWorldPosition(tile))) {
            // The gate is taken as soon as the visual exists, before its halves start to move.
            HoldGate(visual);
            StartDoubleRainbow(visual, tile);
            if (TutorialRunning()) LiftForTutorial(visual);
        }
    }
}

// Moves an existing scene object to the block's cell and activates it before taking the gate. On
// false nothing was raised, so a caller must not wait for an end event.
bool AnimationManager::ShowBooster(engine::GameObject* visual, GameBlock* block) {
    GameTile* cell = block ? block->Tile() : nullptr;
    if (!engine::IsAlive(visual) || !cell) return false;
    visual->transform()->SetLocalPosition(cell->GetPosition());
    visual->SetActive(true);
    return HoldGate(visual);
}

bool AnimationManager::ShowHammer(GameBlock* block) { return ShowBooster(hammerObj.get(), block); }
bool AnimationManager::ShowCross(GameBlock* block) { return ShowBooster(crossObj.get(), block); }
bool AnimationManager::ShowCircle(GameBlock* block) { return ShowBooster(circleObj.get(), block); }
bool AnimationManager::ShowRainbow(GameBlock* block) { return ShowBooster(rainbowObj.get(), block); }

// The cells are held as handles and stay set until the next call; StartDoubleRainbow decides
// whether they apply to a blast.
void AnimationManager::SetDoubleRainbowPair(GameTile* combineCell, GameTile* partnerCell) {
    pairCell = combineCell;
    pairPartner = partnerCell;
}

void AnimationManager::StartDoubleRainbow(engine::GameObject* visual, GameTile* tile) {
    auto* halves = visual->GetComponent<DoubleRainbowControll>();
    if (!halves) return;
    // The pair counts only when the blast is on its combine cell and the partner still exists.
    // Otherwise both halves start from the blast's own cell, so a pair left from an earlier swap
    // doesn't affect a blast elsewhere.
    GameTile* partner = pairCell.get() == tile && pairPartner ? pairPartner.get() : tile;
    halves->StartAnimation(partner->transform(), tile->transform(), halves->moveTime);
}

void AnimationManager::ShowDoubleRhombus(engine::Vector3 position) { PlaceVisual("BigBombParticle", position); }

void AnimationManager::ShowDoubleRainbowPop(engine::Vector3 position) {
    PlaceVisual("Particle_DoubleRainbow", position);
}
