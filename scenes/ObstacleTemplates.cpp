/*
 * Prepares the obstacle blocks of the board: for each kind a template that assembles its object,
 * and the animator controllers that the objects play. RegisterObstacleTemplates stores the sprite
 * lookup, registers the controllers if they are not there yet, then registers the builders. A
 * builder calls BuildObstacle for the shared parts (renderer, collider, block, sleeping animator)
 * and then hands the block its extra renderers. Controllers and builders are tied together by
 * strings alone: controller names, trigger names and the names of child objects that tracks aim
 * at.
 */
#include "scenes/ObstacleTemplates.h"

#include "blocks/GearCore.h"
#include "blocks/ObstacleBlock.h"
#include "blocks/obstacles/Actiniaria.h"
#include "blocks/obstacles/ChameleonBlock.h"
#include "blocks/obstacles/Clam.h"
#include "blocks/obstacles/CoverObstacles.h"
#include "blocks/obstacles/DuckPond.h"
#include "blocks/obstacles/GiftBox.h"
#include "blocks/obstacles/ObstacleHooks.h"
#include "blocks/obstacles/TurnBox.h"
#include "core/Enums.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Template.h"
#include "platform/input/BoxCollider2D.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vector3;
namespace Track = engine::Track;

// The base drawing order. Child pictures are placed on it or one or two steps above, so layers
// within a block keep their order if the base moves.
constexpr int kNormal = ToInt(EDepth::NORMAL);

// Shared by all builders and read when an object is built, not when its template is registered; a
// lookup given later therefore serves every block built from then on.
SpriteLookup lookup = nullptr;

engine::SpriteRenderer* AddRenderer(GameObject& g, const std::string& sprite, int order) {
    auto* r = g.AddComponent<engine::SpriteRenderer>();
    // An empty name or a lookup not yet given leaves the renderer without a picture instead of
    // failing.
    r->sprite = sprite.empty() || !lookup ? nullptr : lookup(sprite);
    r->sortingOrder = order;
    // The picture shows only where a sprite mask covers it, so a block outside the masked area is
    // not drawn.
    r->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    return r;
}

engine::SpriteRenderer* ChildRenderer(GameObject& g, const char* name, const std::string& sprite, int order) {
    // Made under the block's transform, so the child shares its wobble, swell and movement. The
    // name is also the path by which a track finds it.
    GameObject* c = GameObject::Create(name, g.transform());
    return AddRenderer(*c, sprite, order);
}

// ---- controllers ----

engine::AnimatorState Still() { return {.name = "Idle", .loop = true, .length = 1}; }
// The resting state of a block: upright at its own size (a shake or swell cut short at its last frame
// leaves nothing behind), then its animator sleeps.
engine::AnimatorState Rest() {
    // An empty track path means the animator's own object. Both tracks have a single key, which
    // simply sets the value.
    engine::AnimatorState s = Still();
    s.tracks = {Track::Rotation("", {{0, 0.f}}), Track::Scale("", {{0, {1, 1, 1}}})};
    s.hooks.push_back(engine::Hook<SleepWhenIdle>());
    return s;
}

// A quick wobble of the whole block.
engine::AnimatorState Wobble(std::string name) {
    return {.name = std::move(name),
            .length = 0.3f,
            .tracks = {Track::Rotation("", {{0, 0.f}, {0.08f, 9.f}, {0.16f, -7.f}, {0.24f, 4.f}, {0.3f, 0.f}})}};
}

// A short swell and settle.
engine::AnimatorState Punch(std::string name, float peak, float length) {
    // The peak comes at 40% of the length: the Damage punch of 0.25 s reaches 1.15 at 0.1 s and is
    // back at 1 by the end.
    return {.name = std::move(name),
            .length = length,
            .tracks = {Track::Scale("", {{0, {1, 1, 1}}, {length * 0.4f, {peak, peak, 1}}, {length, {1, 1, 1}}})}};
}

// Starting from any state lets a trigger cut in on an animation that is still playing, without
// waiting for Idle.
engine::AnimatorTransition On(std::string trigger, std::string to) {
    return {.from = engine::kAnyState, .to = std::move(to), .conditions = {engine::If(std::move(trigger))}};
}
// No condition, only exit time: the state plays to its end and then returns. "Idle" must stay the
// name that Still gives.
engine::AnimatorTransition Back(std::string from) {
    return {.from = std::move(from), .to = "Idle", .hasExitTime = true};
}

// Every parameter the block code sets on an obstacle's animator.
std::vector<engine::AnimatorParameter> BlockParameters() {
    using namespace engine;
    // All block controllers declare the full list, whether or not a transition uses the entry, so
    // block code can set any of them without asking which kind it has.
    return {Trigger("Around"), Trigger("Dice"),   Trigger("Damage"), Trigger("Scale"), Trigger("TimeBomb"),
            Trigger("DropEnd"), Trigger("Item"),  Trigger("Chameleon"), Bool("UP"),    Bool("DOWN"),
            Bool("LEFT"),       Bool("RIGHT"),    Bool("Turn"),      Int("HP")};
}

// The common set of states, which the chameleon and duck controllers extend. Trigger and state
// usually share a name; the exception is the trigger "Scale", which leads to "Grow". A new
// reaction needs a state, an On and a Back, or the block stays in it and never reaches the resting
// state that puts its animator to sleep.
engine::AnimatorController BlockController(std::string name) {
    // Grown lava and bandages slide in from their parent block and swell into place.
    engine::AnimatorState grow{.name = "Grow",
                               .length = 0.35f,
                               .tracks = {Track::Scale("", {{0, {0.6f, 0.6f, 1}}, {0.35f, {1, 1, 1}}})},
                               .hooks = {engine::Hook<LavaController>()}};
    return {.name = std::move(name),
            .parameters = BlockParameters(),
            .states = {Rest(), Wobble("Around"), Wobble("Dice"), Punch("Damage", 1.15f, 0.25f), std::move(grow),
                       Punch("TimeBomb", 1.2f, 0.4f)},
            .transitions = {On("Around", "Around"), On("Dice", "Dice"), On("Damage", "Damage"), On("Scale", "Grow"),
                            On("TimeBomb", "TimeBomb"), Back("Around"), Back("Dice"), Back("Damage"), Back("Grow"),
                            Back("TimeBomb")}};
}

// Block kinds rest in Rest, which resets them and lets the animator sleep. The big objects and
// their parts rest in Still, which has no tracks and no sleep hook. The gear core's turns are full
// circles, so returning to rest at 0 shows no jump. The part controller has no way back from
// Break, so a broken part stays hidden.
void RegisterControllers() {
    using namespace engine;
    AnimatorControllers::Register(BlockController("ObstacleBlock"));

    // The chameleon cross-fades from its old colour to its new one; leaving the state ends the change.
    AnimatorController chameleon = BlockController("ChameleonBlock");
    // The old colour fades out on the child "Change" while the new one fades in on "Next";
    // BuildChameleon creates both under exactly these names. The state must be added before the
    // controller is moved into the registry below.
    chameleon.states.push_back({.name = "Change",
                                .length = 0.45f,
                                .tracks = {Track::Alpha("Change", {{0, 1.f}, {0.45f, 0.f}}),
                                           Track::Alpha("Next", {{0, 0.f}, {0.45f, 1.f}}),
                                           Track::Scale("", {{0, {1, 1, 1}}, {0.2f, {1.12f, 1.12f, 1}}, {0.45f, {1, 1, 1}}})},
                                .hooks = {Hook<ChameleonController>()}});
    chameleon.transitions.push_back(On("Chameleon", "Change"));
    chameleon.transitions.push_back(Back("Change"));
    AnimatorControllers::Register(std::move(chameleon));

    AnimatorController duck = BlockController("DuckPond");
    // The hook goes on every state, the resting one included, so DuckController is told about each
    // state change and not just one animation.
    for (AnimatorState& s : duck.states) s.hooks.push_back(Hook<DuckController>());
    AnimatorControllers::Register(std::move(duck));

    // A tapped gear core spins its arrow the new way.
    AnimatorControllers::Register(
        {.name = "GearCore",
         .parameters = {Trigger("R_L"), Trigger("L_R")},
         .states = {Rest(),
                    {.name = "R_L", .length = 0.3f, .tracks = {Track::Rotation("", {{0, 0.f}, {0.3f, 360.f}})}},
                    {.name = "L_R", .length = 0.3f, .tracks = {Track::Rotation("", {{0, 0.f}, {0.3f, -360.f}})}}},
         .transitions = {On("R_L", "R_L"), On("L_R", "L_R"), Back("R_L"), Back("L_R")}});

    // Big objects shake when hit; a gear gives a short turn of its ring.
    AnimatorControllers::Register(
        {.name = kBigObjectController,
         .parameters = {Trigger("Damage"), Trigger("Around"), Trigger("TurnR"), Trigger("TurnL")},
         .states = {Still(), Punch("Damage", 1.06f, 0.25f), Wobble("Around"),
                    {.name = "TurnR", .length = 0.3f, .tracks = {Track::Rotation("", {{0, 0.f}, {0.3f, -45.f}})}},
                    {.name = "TurnL", .length = 0.3f, .tracks = {Track::Rotation("", {{0, 0.f}, {0.3f, 45.f}})}}},
         .transitions = {On("Damage", "Damage"), On("Around", "Around"), On("TurnR", "TurnR"), On("TurnL", "TurnL"),
                         Back("Damage"), Back("Around"), Back("TurnR"), Back("TurnL")}});
    // A part flies off and hides itself at the end: the box counts its hidden parts.
    AnimatorControllers::Register(
        {.name = kBigPartController,
         .parameters = {Trigger("Damage")},
         .states = {Still(),
                    {.name = "Break",
                     .length = 0.3f,
                     .tracks = {Track::Scale("", {{0, {1, 1, 1}}, {0.3f, {1.4f, 1.4f, 1}}}),
                                Track::Alpha("", {{0, 1.f}, {0.3f, 0.f}}),
                                Track::Active("", {{0, true}, {0.3f, false}})}}},
         .transitions = {On("Damage", "Break")}});
}

// ---- templates ----

// An obstacle catches the pointer over its whole cell and plays the controller of its kind.
template <class B>
B& BuildObstacle(GameObject& g, const std::string& controller) {
    // The block's own renderer starts without a picture. It has to exist before the kind's builder
    // goes on, because several builders fetch it from the object as their main picture.
    AddRenderer(g, "", kNormal);
    auto* collider = g.AddComponent<engine::BoxCollider2D>();
    collider->size = {0.8f, 0.8f};
    auto* block = g.AddComponent<B>();
    block->collider = collider;
    auto* animator = g.AddComponent<engine::Animator>();
    animator->SetController(controller);
    animator->SetEnabled(false);  // asleep until a hit, a growth or a turn sets it going
    block->animator = animator;
    return *block;
}

// For kinds that need no further renderers. Each instantiation is an ordinary function, so it can
// be registered like the hand-written builders.
template <class B>
void Plain(GameObject& g) {
    BuildObstacle<B>(g, "ObstacleBlock");
}

void BuildChameleon(GameObject& g) {
    auto& b = BuildObstacle<ChameleonBlock>(g, "ChameleonBlock");
    b.baseRenderer = g.GetComponent<engine::SpriteRenderer>();
    // Fetched at build time, so a chameleon built before any lookup was given has no base sprite.
    b.chameleonBaseSprite = lookup ? lookup("Obstacle_CHAMELEON") : nullptr;
    // Both colour layers lie one step above the base, so the cross-fade plays over it. They start
    // empty; the block puts the colours in.
    b.ChangeColorSprite = ChildRenderer(g, "Change", "", kNormal + 1);
    b.nextColorSprite = ChildRenderer(g, "Next", "", kNormal + 1);
    // The same animator under a second field: the chameleon's own code and the shared block code
    // drive one controller.
    b.chameleonAnimator = b.animator;
}

// The leaf uses the block's own renderer and the clam a child one step higher, so the clam is
// drawn over the leaf.
void BuildClam(GameObject& g) {
    auto& b = BuildObstacle<Clam>(g, "ObstacleBlock");
    b.leafRender = g.GetComponent<engine::SpriteRenderer>();
    b.clamRender = ChildRenderer(g, "Clam", "", kNormal + 1);
}

void BuildCloud(GameObject& g) {
    auto& b = BuildObstacle<Cloud>(g, "ObstacleBlock");
    b.cloudRender = g.GetComponent<engine::SpriteRenderer>();
}

void BuildDice(GameObject& g) {
    auto& b = BuildObstacle<Dice>(g, "ObstacleBlock");
    b.diceRender = g.GetComponent<engine::SpriteRenderer>();
}

// Here the block's own renderer is not handed over: duck and cover are children, the cover at +2
// and thus in front of the duck at +1.
void BuildDuckPond(GameObject& g) {
    auto& b = BuildObstacle<DuckPond>(g, "DuckPond");
    b.duckRender = ChildRenderer(g, "Duck", "", kNormal + 1);
    b.coverRender = ChildRenderer(g, "Cover", "", kNormal + 2);
}

void BuildGiftBox(GameObject& g) {
    auto& b = BuildObstacle<GiftBox>(g, "ObstacleBlock");
    b.giftRenderer = g.GetComponent<engine::SpriteRenderer>();
    b.giftTagRenderer = ChildRenderer(g, "Tag", "", kNormal + 1);
}

// The core shares the block's own drawing order, so nothing here decides which of the two is drawn
// in front.
void BuildActiniaria(GameObject& g) {
    auto& b = BuildObstacle<Actiniaria>(g, "ObstacleBlock");
    b.coreRenderer = ChildRenderer(g, "Core", "", kNormal);
}

// Plays its own controller with the triggers R_L and L_R; the gear code reaches the same animator
// through gearCoreAnimator.
void BuildGearCore(GameObject& g) {
    auto& b = BuildObstacle<GearCore>(g, "GearCore");
    b.gearCoreAnimator = b.animator;
}

}  // namespace

void RegisterObstacleTemplates(SpriteLookup sprite) {
    using engine::Templates;
    if (sprite) lookup = sprite;
    // The controllers are registered as one set, so this single name answers for all of them. The
    // templates below are not guarded and are registered anew on each call.
    if (!engine::AnimatorControllers::Has("ObstacleBlock")) RegisterControllers();
    // Template and controller names live in separate registries, so a kind such as Clam can have
    // its own template and still play the "ObstacleBlock" controller.
    Templates::Register("ObstacleBlock", Plain<ObstacleBlock>);
    Templates::Register("TurnBox", Plain<TurnBox>);
    Templates::Register("ChameleonBlock", BuildChameleon);
    Templates::Register("Clam", BuildClam);
    Templates::Register("Cloud", BuildCloud);
    Templates::Register("Dice", BuildDice);
    Templates::Register("DuckPond", BuildDuckPond);
    Templates::Register("GiftBox", BuildGiftBox);
    Templates::Register("Actiniaria", BuildActiniaria);
    Templates::Register("GearCore", BuildGearCore);
}

}  // namespace scenes
