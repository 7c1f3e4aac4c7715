#include "scenes/GameScene.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "blocks/AnimEventListener.h"
#include "blocks/AnimationManager.h"
#include "blocks/BigObject.h"
#include "blocks/BlockManager.h"
#include "blocks/BombTimer.h"
#include "blocks/DummyObject.h"
#include "blocks/Gear.h"
#include "blocks/GearCore.h"
#include "blocks/NormalBlock.h"
#include "blocks/ObstacleBlock.h"
#include "blocks/SideBigObject.h"
#include "blocks/Tablet.h"
#include "board/GameTile.h"
#include "board/Rail.h"
#include "board/TileManager.h"
#include "core/CameraShake.h"
#include "core/DataContainer.h"
#include "core/DynamicObjectPool.h"
#include "core/Highlight.h"
#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "core/SpriteContainer.h"
#include "match/CameraWork.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "match/states/MapSettingLogic.h"
#include "match/states/ObstacleLogic.h"
#include "match/states/PlayManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/text/TextMesh.h"
#include "scenes/BlastTemplates.h"
#include "scenes/DropTables.h"
#include "scenes/EffectTemplates.h"
#include "scenes/ObstacleTemplates.h"
#include "scenes/PopupScene.h"
#include "scenes/SharedServices.h"
#include "scenes/MenuPopups.h"
#include "scenes/StageDisplay.h"
#include "scenes/TutorialScene.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vector3;

// ---- sorting orders of what the board draws (blocks use their layer value) ----
// Cells and their border draw below every block layer; each has its own mask range (see AddWindowMask).
constexpr int kCellOrder = -20;
constexpr int kBorderOrder = -10;
constexpr int kMarkerOrder = 850;
constexpr int kEffectOrder = 1500;

constexpr float kHalf = 0.4f;  // half a cell

std::vector<std::string>& MissingSprites() {
    static std::vector<std::string> missing;
    return missing;
}

// A picture the scene needs; a missing one is remembered for the scene check.
const engine::Sprite* SpriteNamed(const std::string& name) {
    const engine::Sprite* s = engine::Sprites::Get(name);
    if (!s && std::find(MissingSprites().begin(), MissingSprites().end(), name) == MissingSprites().end())
        MissingSprites().push_back(name);
    return s;
}


// Board pictures show only inside the window's mask; the border, markers that stand beside the cells and
// the blast visuals show everywhere.
engine::SpriteRenderer* AddSprite(GameObject& g, const std::string& spriteName, int order, bool masked = true) {
    auto* r = g.AddComponent<engine::SpriteRenderer>();
    r->sprite = spriteName.empty() ? nullptr : SpriteNamed(spriteName);
    r->sortingOrder = order;
    r->maskInteraction =
        masked ? engine::SpriteMaskInteraction::VisibleInsideMask : engine::SpriteMaskInteraction::None;
    return r;
}

GameObject* Child(GameObject& parent, std::string name, Vector3 local, float rotation = 0) {
    GameObject* c = GameObject::Create(std::move(name), parent.transform());
    c->transform()->SetLocalPosition(local);
    c->transform()->SetLocalRotation(rotation);
    return c;
}

// Keeps the board's mask on the window in play. While the camera moves between screens (and through the
// opening run) the mask travels with it, so the next screen slides in; at rest it covers the window
// exactly, wherever the camera stopped (the opening run ends a little below the play position).
class WindowMask : public engine::Behaviour {
public:
    engine::Ptr<engine::Transform> cameraTransform;
    void LateUpdate() override {
        auto* board = TileManager::GetInstance();
        if (!board) return;
        engine::Vector3 at;
        const bool travelling = CameraWork::IsMoving || !board->IsMultiCameraWorkEnd();
        if (travelling && cameraTransform) {
            at = cameraTransform->position() + engine::Vector3{0, kWindowBelowCamera, 0};
        } else {
            const engine::Vector2 play = board->CameraPlayPosition(board->preViewMap_leftTopTile_matrix);
            at = {play.x, play.y + kWindowBelowCamera, 0};
        }
        at.z = 0;
        transform()->SetPosition(at);
    }
    // The window's centre row lies two cells below the camera's play position.
    static constexpr float kWindowBelowCamera = -1.6f;
};

// ---- the cell ----

// Border pieces sit on the edge midpoints and corners; their band lies just outside the cell. The cell
// makes the ones it shows.
GameObject* MakeCellLine(GameTile& cell, int i) {
    struct Piece {
        const char* sprite;
        Vector3 at;
    };
    static const Piece pieces[GameTile::LINE_COUNT] = {
        {"TileLine_TOP", {0, kHalf, 0}},           {"TileLine_LEFT", {-kHalf, 0, 0}},
        {"TileLine_RIGHT", {kHalf, 0, 0}},         {"TileLine_BOTTOM", {0, -kHalf, 0}},
        {"TileLine_TOP_LEFT", {-kHalf, kHalf, 0}}, {"TileLine_TOP_RIGHT", {kHalf, kHalf, 0}},
        {"TileLine_BOTTOM_LEFT", {-kHalf, -kHalf, 0}}, {"TileLine_BOTTOM_RIGHT", {kHalf, -kHalf, 0}},
    };
    if (i < 0 || i >= GameTile::LINE_COUNT) return nullptr;
    GameObject* line = Child(*cell.gameObject(), "Line" + std::to_string(i), pieces[i].at);
    AddSprite(*line, pieces[i].sprite, kBorderOrder);
    return line;
}

void BuildCell(GameObject& g) {
    auto* cell = g.AddComponent<GameTile>();
    cell->_renderer = AddSprite(g, "", kCellOrder);
    cell->makeLine = MakeCellLine;
}

// ---- blocks ----

// A block catches the pointer over its whole cell.
template <class B>
void BuildBlock(GameObject& g) {
    AddSprite(g, "", ToInt(EDepth::NORMAL));
    auto* collider = g.AddComponent<engine::BoxCollider2D>();
    collider->size = {0.8f, 0.8f};
    g.AddComponent<B>()->collider = collider;
}

// The turn number sits in the white slot of the bomb's picture.
void BuildTimeBombText(GameObject& g) {
    auto* text = g.AddComponent<engine::TextMesh>();
    text->fontSize = 16;  // two digits fit the slot
    text->bold = true;
    text->color = {0.15f, 0.12f, 0.2f, 1.f};
    text->sortingOrder = ToInt(EDepth::NORMAL) + 1;
    g.AddComponent<BombTimer>()->TurnText = text;
    g.transform()->SetLocalPosition({0.17f, -0.17f, 0});
}

// ---- big objects ----

// Part i of a box, with its own picture; `renderers` collects the ones a lifted box reorders.
BigObjectSub* AddPart(GameObject& g, BigObject& big, int i, Vector3 at, const std::string& sprite, int order,
                      std::vector<engine::Ptr<engine::SpriteRenderer>>* renderers = nullptr) {
    GameObject* part = Child(g, "Part" + std::to_string(i), at);
    auto* sub = part->AddComponent<BigObjectSub>();
    sub->subRenderer = AddSprite(*part, sprite, order);
    big.subParts.emplace_back(sub);
    if (renderers) renderers->emplace_back(sub->subRenderer.get());
    return sub;
}

// The quarter centres of a two-by-two box: top-left, top-right, bottom-left, bottom-right.
const Vector3 kQuarters[] = {{-kHalf, kHalf, 0}, {kHalf, kHalf, 0}, {-kHalf, -kHalf, 0}, {kHalf, -kHalf, 0}};

// Big objects shake, and a gear turns, on the triggers of their hits and steps.
void AddBigAnimator(GameObject& g) { g.AddComponent<engine::Animator>()->SetController(kBigObjectController); }

void BuildBigSide(GameObject& g) {
    auto* big = g.AddComponent<SideBigObject>();
    AddBigAnimator(g);
    big->renderers.emplace_back(AddSprite(g, "Big_BIG_SIDE", ToInt(EDepth::NORMAL) + 1));
    for (int i = 0; i < 4; ++i) {
        BigObjectSub* sub =
            AddPart(g, *big, i, kQuarters[i], "Big_BIG_SIDE_Part", ToInt(EDepth::NORMAL) + 2, &big->renderers);
        // A broken part's animation hides it at its end.
        sub->animator = sub->gameObject()->AddComponent<engine::Animator>();
        sub->animator->SetController(kBigPartController);
    }
}

void BuildBigSideColor(GameObject& g) {
    auto* big = g.AddComponent<SideColorBigObject>();
    AddBigAnimator(g);
    big->renderers.emplace_back(AddSprite(g, "Big_BIG_SIDE_COLOR", ToInt(EDepth::NORMAL) + 1));
    for (int i = 0; i < 5; ++i)
        AddPart(g, *big, i, i < 4 ? kQuarters[i] : Vector3{}, "", ToInt(EDepth::NORMAL) + 2, &big->renderers);
}

void BuildBigSideDirection(GameObject& g) {
    auto* big = g.AddComponent<SideDirectionBigObject>();
    AddBigAnimator(g);
    AddSprite(g, "Big_BIG_SIDE_DIRECTION", ToInt(EDepth::NORMAL) + 1);
    // Each cell of the box carries a plate on each of its two outer edges.
    struct Face {
        engine::Vector2Int cell;
        EDirection side;
    };
    const Face faces[] = {{{0, 0}, EDirection::UP},    {{0, 0}, EDirection::LEFT},  {{1, 0}, EDirection::UP},
                          {{1, 0}, EDirection::RIGHT}, {{0, 1}, EDirection::DOWN},  {{0, 1}, EDirection::LEFT},
                          {{1, 1}, EDirection::DOWN},  {{1, 1}, EDirection::RIGHT}};
    int i = 0;
    for (const Face& f : faces) {
        const engine::Vector2Int step = DirectionStep(f.side);
        const Vector3 at{(float(f.cell.x) - 0.5f) * 0.8f + float(step.x) * 0.3f,
                         (0.5f - float(f.cell.y)) * 0.8f - float(step.y) * 0.3f, 0};
        BigObjectSub* sub = AddPart(g, *big, i++, at, "Big_BIG_SIDE_DIRECTION_Part", ToInt(EDepth::NORMAL) + 2);
        sub->Matrix = f.cell;
        // A plate is taken by a match beyond its edge, whose hit travels the other way.
        sub->Direction = OppositeDirection(f.side);
        // The plate is drawn for a bottom edge.
        sub->transform()->SetLocalRotation(f.side == EDirection::UP     ? 180.f
                                           : f.side == EDirection::LEFT ? 270.f
                                           : f.side == EDirection::RIGHT ? 90.f
                                                                         : 0.f);
    }
}

void BuildGear(GameObject& g) {
    auto* gear = g.AddComponent<Gear>();
    AddBigAnimator(g);
    AddSprite(g, "Big_GEAR", ToInt(EDepth::OVER_RAIL) + 1);
    gear->clockwise = SpriteNamed("Big_GEAR_CLOCKWISE");
    gear->counterClockwise = SpriteNamed("Big_GEAR_COUNTERCLOCKWISE");
}

void BuildTablet(GameObject& g) {
    auto* tablet = g.AddComponent<Tablet>();
    tablet->bigObjSprite = AddSprite(g, "", ToInt(EDepth::TABLET));
}

// ---- markers ----

auto Marker(std::string sprite, int order) {
    return [sprite = std::move(sprite), order](GameObject& g) { AddSprite(g, sprite, order, false); };
}

// A marker between cells that the tutorial lights: its order is kept relative to the barrier layer.
auto LitMarker(std::string sprite, int order) {
    return [sprite = std::move(sprite), order](GameObject& g) {
        auto* lit = g.AddComponent<Highlight>();
        lit->targetRenderers.emplace_back(AddSprite(g, sprite, order, false));
        lit->depth = EDepth::BARRICADE;
        lit->correctList = {order - ToInt(EDepth::BARRICADE)};
        lit->unlitMask = engine::SpriteMaskInteraction::None;
    };
}

void BuildRail(GameObject& g) {
    auto* rail = g.AddComponent<Rail>();
    rail->railRenderer = AddSprite(g, "", ToInt(EDepth::OVER_RAIL));
}

auto Overlay(std::string sprite) {
    return [sprite = std::move(sprite)](GameObject& g) {
        auto* dummy = g.AddComponent<DummyObject>();
        dummy->dummyRenderer = AddSprite(g, sprite, ToInt(EDepth::NORMAL) + 1);
    };
}

// ---- effects ----
// Each visual plays one animation whose events do what the match waits for: a blocking visual ends its
// hold on the animation gate ("EndAnim"), and every visual removes itself ("SetActiveFalse").

engine::AnimationEvent Event(float time, const char* operation) { return {time, operation, {}}; }

// Grows and fades out.
engine::AnimatorState Burst(float length, float fromScale, float toScale, std::vector<engine::AnimationEvent> events) {
    namespace Track = engine::Track;
    return {.name = "Play",
            .length = length,
            .tracks = {Track::Scale("", {{0, {fromScale, fromScale, 1}}, {length, {toScale, toScale, 1}}}),
                       Track::Alpha("", {{0, 1.f}, {length * 0.6f, 1.f}, {length, 0.f}})},
            .events = std::move(events)};
}

void RegisterVisualControllers() {
    using namespace engine;
    if (AnimatorControllers::Has("Rocket")) return;
    // A rocket waits for its trigger; then its two halves fly out along its own axis across the board.
    AnimatorControllers::Register(
        {.name = "Rocket",
         .parameters = {Trigger("NotX"), Trigger("X")},
         .states = {{.name = "Ready", .loop = true, .length = 1},
                    // At the pace of the explosion's waves (a cell every 0.065 s), just ahead of them.
                    {.name = "Fly",
                     .length = 0.6f,
                     .tracks = {Track::Position("Ahead", {{0, {0, 0, 0}}, {0.6f, {7.8f, 0, 0}}}),
                                Track::Position("Behind", {{0, {0, 0, 0}}, {0.6f, {-7.8f, 0, 0}}})},
                     .events = {Event(0, "RocketPop"), Event(0.6f, "SetActiveFalse")}}},
         .transitions = {{.from = "Ready", .to = "Fly", .conditions = {If("NotX")}},
                         {.from = "Ready", .to = "Fly", .conditions = {If("X")}}}});
    AnimatorControllers::Register(
        {.name = "BigBomb",
         .states = {Burst(0.6f, 0.4f, 2.2f, {Event(0.3f, "BigBombPop"), Event(0.6f, "EndAnim"),
                                             Event(0.6f, "SetActiveFalse")})}});
    AnimatorControllers::Register(
        {.name = "Booster", .states = {Burst(0.6f, 1.4f, 1.f, {Event(0.6f, "EndAnim"), Event(0.6f, "SetActiveFalse")})}});
    AnimatorControllers::Register(
        {.name = "Effect", .states = {Burst(0.5f, 0.6f, 1.4f, {Event(0.5f, "SetActiveFalse")})}});
    AnimatorControllers::Register({.name = "Gravity",
                                   .states = {{.name = "Play",
                                               .length = 1.f,
                                               .tracks = {Track::Alpha("", {{0, 0.f}, {0.3f, 1.f}, {1.f, 0.f}})},
                                               .events = {Event(1.f, "SetActiveFalse")}}}});
}

// A visual of one picture played by a controller.
// A marker of the window's cells (the drop-direction arrows) shows inside the window only.
auto Visual(std::string sprite, std::string controller, bool masked = false) {
    return [sprite = std::move(sprite), controller = std::move(controller), masked](GameObject& g) {
        AddSprite(g, sprite, kEffectOrder, masked);
        g.AddComponent<AnimEventListener>();
        g.AddComponent<engine::Animator>()->SetController(controller);
    };
}

// A rocket of one colour: two halves that fly apart.
auto RocketVisual(EColor color) {
    return [color](GameObject& g) {
        const std::string sprite = "Fx_Rocket_" + std::string(EnumName(color));
        auto* lift = g.AddComponent<Highlight>();
        lift->targetRenderers = {AddSprite(*Child(g, "Ahead", {}), sprite, kEffectOrder, false),
                                 AddSprite(*Child(g, "Behind", {}, 180.f), sprite, kEffectOrder, false)};
        lift->unlitMask = engine::SpriteMaskInteraction::None;
        g.AddComponent<AnimEventListener>();
        g.AddComponent<engine::Animator>()->SetController("Rocket");
    };
}

// ---- the pool ----

struct PoolEntry {
    const char* name;
    const char* parent;  // "Tiles", "Blocks", "Markers" or "Effects"
    int buffer;
};

// Every template the board, block and visual code asks the pool for, with the copies made in advance.
const std::vector<PoolEntry>& PoolEntries() {
    static const std::vector<PoolEntry> entries = {
        {"GameTile", "Tiles", 81},       {"NormalBlock", "Blocks", 81},     {"ObstacleBlock", "Blocks", 0},
        {"Dice", "Blocks", 0},           {"Cloud", "Blocks", 0},            {"GiftBox", "Blocks", 0},
        {"ChameleonBlock", "Blocks", 0}, {"DuckPond", "Blocks", 0},         {"GearCore", "Blocks", 0},
        {"Actiniaria", "Blocks", 0},     {"Clam", "Blocks", 0},             {"TurnBox", "Blocks", 0},
        {"TimeBombText", "Blocks", 0},   {"BigSideObj", "Blocks", 0},       {"BigSideColorObj", "Blocks", 0},
        {"BigSideDirectionObj", "Blocks", 0}, {"Gear", "Blocks", 0},        {"Tablet22", "Blocks", 0},
        {"SpecialTile", "Markers", 0},   {"Arrow", "Markers", 0},           {"BarricadeObj", "Markers", 0},
        {"TunnelEntrance", "Markers", 0}, {"TunnelExit", "Markers", 0},     {"Rail", "Markers", 0},
        {"CircleBombDummy", "Blocks", 0}, {"RainbowDummy", "Blocks", 0},    {"GravityObj", "Markers", 0},
        {"Particle_JewelMove", "Effects", 2}, {"Particle_ChangeItem", "Effects", 0},
        {"RocketH0", "Effects", 0},      {"RocketH1", "Effects", 0},        {"RocketH2", "Effects", 0},
        {"RocketH3", "Effects", 0},      {"RocketH4", "Effects", 0},        {"RocketH5", "Effects", 0},
        {"RocketH6", "Effects", 0},      {"Bomb_Bomb", "Effects", 0},       {"Rainbow_Rainbow", "Effects", 0},
        {"BigBombParticle", "Effects", 0}, {"Particle_DoubleRainbow", "Effects", 0},
    };
    return entries;
}

// ---- colours of the coloured big-object parts ----

constexpr EColor kBlockColors[] = {EColor::RED, EColor::YELLOW, EColor::GREEN,
                                   EColor::BLUE, EColor::PURPLE, EColor::ORANGE};

// ---- the scene's opening ----

// Opened directly (a developer switch), the scene loads what start-up would have.
void LoadStageDataIfMissing() {
    if (!PlayerData::GetInstance()) {
        GameObject* saved = GameObject::Create("SavedState");
        engine::DontDestroyOnLoad(saved);
        saved->AddComponent<PlayerData>()->LoadData();
    }
    if (DataContainer::GetInstance()) return;
    GameObject* kept = GameObject::Create("Don'tDestroy");
    auto* data = kept->AddComponent<DataContainer>();
    engine::DontDestroyOnLoad(kept);
    data->LoadBaseMapData();
    data->LoadObstacleData();
    data->LoadMapData(StageManager::StageNumber);
    data->LoadTutoData();
}

}  // namespace

std::vector<std::string> MissingGameSprites() {
    // Only what the loaded tables still lack: a scene built before they were loaded asked for every picture.
    std::vector<std::string> out;
    for (const std::string& name : MissingSprites())
        if (!engine::Sprites::Get(name)) out.push_back(name);
    return out;
}

const std::vector<std::string>& GameTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const PoolEntry& e : PoolEntries()) out.emplace_back(e.name);
        for (const auto& [name, buffer] : BlastPoolTemplates()) out.push_back(name);
        return out;
    }();
    return names;
}

void RegisterGameTemplates() {
    using engine::Templates;
    if (Templates::Has("GameTile")) return;
    RegisterVisualControllers();
    Templates::Register("GameTile", BuildCell);
    Templates::Register("NormalBlock", BuildBlock<NormalBlock>);
    RegisterObstacleTemplates(SpriteNamed);
    Templates::Register("TimeBombText", BuildTimeBombText);
    Templates::Register("BigSideObj", BuildBigSide);
    Templates::Register("BigSideColorObj", BuildBigSideColor);
    Templates::Register("BigSideDirectionObj", BuildBigSideDirection);
    Templates::Register("Gear", BuildGear);
    Templates::Register("Tablet22", BuildTablet);
    Templates::Register("SpecialTile", Marker("Marker_SpecialTile", kMarkerOrder));
    Templates::Register("Arrow", Marker("Marker_Arrow", kMarkerOrder));
    Templates::Register("BarricadeObj", LitMarker("Barricade_Vertical", ToInt(EDepth::BARRICADE)));
    Templates::Register("TunnelEntrance", LitMarker("Tunnel_ENTRANCE", kMarkerOrder));
    Templates::Register("TunnelExit", LitMarker("Tunnel_EXIT", kMarkerOrder));
    Templates::Register("Rail", BuildRail);
    Templates::Register("CircleBombDummy", Overlay(""));
    Templates::Register("RainbowDummy", Overlay("Block_COLOR_BOMB"));
    Templates::Register("GravityObj", Visual("Marker_Gravity_DOWN", "Gravity", true));
    Templates::Register("Particle_JewelMove", [](GameObject&) {});
    Templates::Register("Particle_ChangeItem", Visual("Fx_ChangeItem", "Effect"));
    for (int c = 0; c <= ToInt(EColor::NONE); ++c)
        Templates::Register(AnimationManager::RocketName(static_cast<EColor>(c)), RocketVisual(static_cast<EColor>(c)));
    Templates::Register("Bomb_Bomb", Visual("Fx_Bomb", "BigBomb"));
    Templates::Register("BigBombParticle", Visual("Fx_BigBomb", "Effect"));
    Templates::Register("Particle_DoubleRainbow", Visual("Fx_DoubleRainbow", "Effect"));
    RegisterBlastTemplates();
}

namespace {

void AddManagers(GameBoardScene& s) {
    GameObject* managers = GameObject::Create("Managers");
    s.stage = managers->AddComponent<StageManager>();
    s.blocks = managers->AddComponent<BlockManager>();
    s.animation = managers->AddComponent<AnimationManager>();
    s.shake = managers->AddComponent<CameraShake>();
    s.logic = managers->AddComponent<LogicManager>();
    AddDropTables(*managers);
    if (!SoundManager::GetInstance() && engine::Templates::Has("SoundManager")) engine::Instantiate("SoundManager");

    GameObject* spriteHolder = GameObject::Create("SpriteContainer");
    s.sprites = spriteHolder->AddComponent<SpriteContainer>();
    for (const std::string& name : FillSpriteTables(*s.sprites))
        if (std::find(MissingSprites().begin(), MissingSprites().end(), name) == MissingSprites().end())
            MissingSprites().push_back(name);
    s.blocks->spriteContainer = s.sprites.get();
    for (EColor c : kBlockColors)
        s.blocks->bigSideColorPartSprite.push_back(SpriteNamed("Big_BIG_SIDE_COLOR_" + std::string(EnumName(c))));
}

// The visuals the animation manager places: blasts under an object that does not shake, and the four
// booster visuals, switched off until a booster is used.
void AddVisualHolders(GameBoardScene& s) {
    GameObject* notShaking = GameObject::Create("NotShakingObj");
    s.animation->notShakingObj = notShaking;
    auto booster = [notShaking](const char* name, const char* sprite) {
        GameObject* visual = Child(*notShaking, name, {});
        Visual(sprite, "Booster")(*visual);
        visual->SetActive(false);
        return engine::Ptr<GameObject>(visual);
    };
    s.animation->hammerObj = booster("Hammer", "Fx_Booster_HAMMER");
    s.animation->crossObj = booster("Cross", "Fx_Booster_CROSS");
    s.animation->circleObj = booster("Circle", "Fx_Booster_BOMB");
    s.animation->rainbowObj = booster("Rainbow", "Fx_Booster_COLOR");
}

void AddBoard(GameBoardScene& s) {
    s.boardRoot = GameObject::Create("Board");
    s.shake->SetObject(s.boardRoot.get());
    auto* tablets = s.boardRoot->AddComponent<TabletContainer>();
    // Tablet kinds by area: 1, 2, 4, 6 and 9 cells.
    tablets->size = {{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}};
    for (int k = 0; k < int(tablets->size.size()); ++k)
        tablets->sprites.push_back(SpriteNamed("Big_TABLET_" + std::to_string(k)));

    s.board = GameObject::Create("TileManager")->AddComponent<TileManager>();
    s.board->tabletContainer = tablets;
    s.board->tileSprites = {SpriteNamed("Tile_NORMAL"), nullptr, SpriteNamed("Tile_START"), SpriteNamed("Tile_END"),
                            SpriteNamed("Tile_LADDER")};
}

// The pool's templates with their parents: cells, blocks, markers and effects under the board, so they
// shake with it.
void AddPool(GameBoardScene& s) {
    std::map<std::string_view, GameObject*> parents;
    for (const char* name : {"Tiles", "Blocks", "Markers", "Effects"}) parents[name] = Child(*s.boardRoot, name, {});
    s.pool = GameObject::Create("DynamicObjectPool")->AddComponent<DynamicObjectPool>();
    for (const PoolEntry& e : PoolEntries()) {
        s.pool->_objectPrefabs.emplace_back(e.name);
        s.pool->_objectParents.emplace_back(parents.at(e.parent)->transform());
        s.pool->_amountToBuffer.push_back(e.buffer);
    }
    for (const auto& [name, buffer] : BlastPoolTemplates()) {
        s.pool->_objectPrefabs.push_back(name);
        s.pool->_objectParents.emplace_back(parents.at("Effects")->transform());
        s.pool->_amountToBuffer.push_back(buffer);
    }
    AddParticleServices(*s.pool, parents.at("Effects")->transform());
}

// The window's masks: cells and what stands on them show exactly inside it; the border band, which lies
// just outside the cells, shows inside a slightly larger one.
void AddWindowMask(GameObject& camera) {
    GameObject* window = GameObject::Create("WindowMask");
    window->transform()->SetPosition({0.f, 0.24f + WindowMask::kWindowBelowCamera, 0.f});
    window->AddComponent<WindowMask>()->cameraTransform = camera.transform();
    auto add = [window](const char* name, float cells, int back, int front) {
        GameObject* m = Child(*window, name, {});
        m->transform()->SetLocalScale({cells, cells, 1.f});
        auto* mask = m->AddComponent<engine::SpriteMask>();
        mask->sprite = SpriteNamed("Tile_NORMAL");
        mask->isCustomRangeActive = true;
        mask->backSortingOrder = back;
        mask->frontSortingOrder = front;
    };
    add("Cells", 9.f, kCellOrder - 1, kCellOrder);
    add("Border", 9.2f, kBorderOrder - 1, kBorderOrder);
    add("Blocks", 9.f, 0, 1 << 20);
}

// While the match's states are traced, the current state's name shows at the top of the view.
void AddStateLabel(GameObject& camera, LogicManager& logic) {
    if (!LogicManager::traceStates) return;
    GameObject* label = Child(camera, "StateName", {0.f, 6.1f, 10.f});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->fontSize = 28;
    text->bold = true;
    text->outlineWidth = 2;
    text->sortingOrder = kEffectOrder + 100;
    logic.stateName = text;
}

// The camera frames the window's nine by nine cells from its third row.
void AddCamera(GameBoardScene& s) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0.f, 0.24f, -10.f});
    auto* lens = cameraObject->AddComponent<engine::Camera>();
    lens->backgroundColor = {0.16f, 0.22f, 0.38f, 1.f};
    s.camera = cameraObject->AddComponent<CameraWork>();
    s.board->mainCamera = s.camera.get();
    AddWindowMask(*cameraObject);
    AddStateLabel(*cameraObject, *s.logic);
}

}  // namespace

GameBoardScene BuildGameBoardScene(bool opener) {
    GameBoardScene s;
    AddManagers(s);
    AddVisualHolders(s);
    AddBoard(s);
    AddPool(s);
    AddCamera(s);
    AddStageDisplay(s);
    AddPopupHost("Popup_GamePause");
    AddPauseButton();
    AddTutorial(s);
    // Turn gates of a stage left in the middle of a move must not reach this one.
    ObstacleLogic::ResetTurnGates();
    if (opener) {
        LoadStageDataIfMissing();
        GameObject::Create("PlayManager")->AddComponent<PlayManager>();
    }
    return s;
}

void OpenStage() { MapSettingLogic::OpenStage(); }

void RegisterGameScene() {
    RegisterGameTemplates();
    engine::SceneManager::Register(kGameScene, [] {
        if (!engine::Sprites::Get("Tile_NORMAL")) engine::Sprites::LoadManifest("Sprites/manifest");
        BuildGameBoardScene(true);
    });
}

}  // namespace scenes
