/*
 * Places the visuals of bombs, combinations and boosters, and counts the ones that hold the
 * animation gate. The ShowBomb overloads turn a kind into pooled templates, positions and angles,
 * which PlaceVisual puts on the board. HoldGate raises AnimCount and LowerAnimCount takes it down
 * again; rockets and the particle effects at the end are placed without touching the count.
 * Boosters use their own objects instead of the pool.
 */
#include "core/AnimationManager.h"

#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/AnimEventListener.h"
#include "core/DynamicObjectPool.h"
#include "core/SoundManager.h"
#include "match/StageManager.h"
#include "platform/core/Log.h"

namespace {

bool TutorialRunning() {
    // No stage manager counts as no tutorial.
    auto* stage = StageManager::GetInstance();
    return stage && stage->IsTutorialActive();
}

// Reads the tile without a null check, so callers test it first. Setting z to 0 puts the visuals
// in one plane whatever the cell's depth.
engine::Vector3 CellWorldPosition(const GameTile* tile) {
    engine::Vector3 p = tile->transform()->position();
    p.z = 0;
    return p;
}

}  // namespace

// The pool looks templates up by this name, so a colour numbered 3 needs a template called
// RocketH3.
std::string AnimationManager::RocketName(EColor color) { return "RocketH" + std::to_string(ToInt(color)); }

bool AnimationManager::HoldGate(engine::GameObject* visual) {
    if (!engine::IsAlive(visual)) return false;
    auto* listener = visual->GetComponent<AnimEventListener>();
    if (!listener) listener = visual->AddComponent<AnimEventListener>();
    // The listener remembers the raise, so holding a visual that already holds the gate returns
    // true and leaves AnimCount as it is.
    if (listener->HoldsGate()) return true;  // one raise per running visual
    listener->HoldGate();
    ++AnimCount;
    return true;
}

void AnimationManager::LowerAnimCount() {
    // Clear sets the count to 0 without touching the listeners, so a lowering that comes after it
    // lands here instead of making the count negative.
    if (AnimCount <= 0) {
        engine::Debug::LogWarning("animation count lowered below zero; kept at 0");
        AnimCount = 0;
        return;
    }
    --AnimCount;
}

void AnimationManager::Clear() {
    AnimCount = 0;
    RainbowCount = 0;
}

engine::GameObject* AnimationManager::PlaceVisual(std::string_view templateName, engine::Vector3 worldPosition) {
    auto* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* visual = pool ? pool->GetObjectForType(templateName, false) : nullptr;
    if (!visual) return nullptr;
    if (notShakingObj) visual->transform()->SetParent(notShakingObj->transform(), false);
    // The world position is set as a local one, so the two agree only while the parent sits at the
    // origin, unrotated and unscaled.
    visual->transform()->SetLocalPosition(worldPosition);
    return visual;
}

void AnimationManager::PlaceRocket(EColor color, engine::Vector3 worldPosition, float angle,
                                   std::string_view trigger) {
    engine::GameObject* rocket = PlaceVisual(RocketName(color), worldPosition);
    if (!rocket) return;
    if (angle != 0.f) rocket->transform()->SetLocalRotation(angle);
    SetVisualTrigger(rocket, trigger);
}

void AnimationManager::SetVisualTrigger(engine::GameObject* visual, std::string_view trigger) {
    (void)visual, (void)trigger;
}

void AnimationManager::LiftForTutorial(engine::GameObject* visual) {
    // The tutorial mask's highlight component lifts the visual once tutorials exist.
    (void)visual;
}

void AnimationManager::ShowBomb(EID id, EColor color, GameTile* tile) {
    if (!tile) return;
    const engine::Vector3 at = CellWorldPosition(tile);
    switch (id) {
        case EID::HORIZONTAL: {
            engine::GameObject* rocket = PlaceVisual(RocketName(color), at);
            if (rocket) SetVisualTrigger(rocket, "NotX");
            break;
        }
        case EID::VERTICAL: {
            // The same template serves both directions: unturned for a row, at 90 degrees for a
            // column.
            engine::GameObject* rocket = PlaceVisual(RocketName(color), at);
            if (!rocket) break;
            rocket->transform()->SetLocalRotation(90.f);
            SetVisualTrigger(rocket, "NotX");
            if (TutorialRunning() && color == EColor::RED) LiftForTutorial(rocket);
            break;
        }
        case EID::RHOMBUS:
            // The particle service draws the rhombus blast.
            break;
        case EID::X:
            // 45 and 135 degrees are a right angle apart, so two rockets cover both diagonals.
            PlaceRocket(color, at, 45.f, "X");
            PlaceRocket(color, at, 135.f, "X");
            break;
        default: break;
    }
}

void AnimationManager::ShowBomb(ECombine combine, EColor color, GameTile* tile) {
    if (!tile) return;
    // Rocket templates are named by colour, so a combination without one borrows ORANGE.
    if (color == EColor::NONE) color = EColor::ORANGE;
    const engine::Vector3 at = CellWorldPosition(tile);
    auto* board = TileManager::GetInstance();
    // Without a board a cell counts as 0.8 by 0.8. For a tile at (2, 3) that puts up at (2, 3.8)
    // and right at (2.8, 3).
    const engine::Vector2 ts = board ? board->TileSize() : engine::Vector2{0.8f, 0.8f};
    const engine::Vector3 up = at + engine::Vector3{0, ts.y, 0}, down = at - engine::Vector3{0, ts.y, 0};
    const engine::Vector3 right = at + engine::Vector3{ts.x, 0, 0}, left = at - engine::Vector3{ts.x, 0, 0};
    switch (combine) {
        case ECombine::CROSS:
            PlaceRocket(color, at, 90.f, "NotX");
            PlaceRocket(color, at, 0.f, "NotX");
            break;
        case ECombine::ASTERISK:
        case ECombine::X_X:
            PlaceRocket(color, at, 90.f, "NotX");
            PlaceRocket(color, at, 0.f, "NotX");
            PlaceRocket(color, at, 45.f, "X");
            PlaceRocket(color, at, 135.f, "X");
            break;
        // Six rockets cover three rows and three columns: the cells above and below add rows at 0
        // degrees, those to the right and left add columns at 90.
        case ECombine::BIG_CROSS:
            PlaceRocket(color, at, 90.f, "NotX");
            PlaceRocket(color, at, 0.f, "NotX");
            PlaceRocket(color, up, 0.f, "NotX");
            PlaceRocket(color, down, 0.f, "NotX");
            PlaceRocket(color, right, 90.f, "NotX");
            PlaceRocket(color, left, 90.f, "NotX");
            break;
        case ECombine::BIG_X:
            // Five centres with two diagonals each make ten rockets.
            for (const engine::Vector3& p : {at, up, down, right, left}) {
                PlaceRocket(color, p, 45.f, "X");
                PlaceRocket(color, p, 135.f, "X");
            }
            break;
        case ECombine::BIG_RHOMBUS:
            // The sound plays only if the visual was placed and holds the gate, so a missing
            // template stays silent.
            if (HoldGate(PlaceVisual("Bomb_Bomb", at)))
                if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->BombDoubleCircle);
            break;
        case ECombine::RAINBOW_RAINBOW:
            if (engine::GameObject* visual = PlaceVisual("Rainbow_Rainbow", at)) {
                HoldGate(visual);
                if (TutorialRunning()) LiftForTutorial(visual);
            }
            break;
        default: break;
    }
}

bool AnimationManager::ShowBooster(engine::GameObject* visual, GameBlock* block) {
    GameTile* cell = block ? block->Tile() : nullptr;
    // False means the gate was not raised for this call, so a caller should not wait for an
    // animation to end.
    if (!engine::IsAlive(visual) || !cell) return false;
    visual->transform()->SetLocalPosition(cell->GetPosition());
    visual->SetActive(true);
    return HoldGate(visual);
}

bool AnimationManager::ShowHammer(GameBlock* block) { return ShowBooster(hammerObj.get(), block); }
bool AnimationManager::ShowCross(GameBlock* block) { return ShowBooster(crossObj.get(), block); }
bool AnimationManager::ShowCircle(GameBlock* block) { return ShowBooster(circleObj.get(), block); }
bool AnimationManager::ShowRainbow(GameBlock* block) { return ShowBooster(rainbowObj.get(), block); }

// Nothing here holds the gate, so play does not wait on AnimCount for this effect or for the
// double rainbow below.
void AnimationManager::ShowDoubleRhombus(engine::Vector3 position) { PlaceVisual("BigBombParticle", position); }

void AnimationManager::ShowDoubleRainbowPop(engine::Vector3 position) {
    PlaceVisual("Particle_DoubleRainbow", position);
}
