/*
 * Turns text drawings into a stage record and builds a headless board from it. The setters of
 * StageDrawing only collect their input; Build pads, packs and orders it into the record.
 * BoardWorld files that record in the DataContainer, sets the static stage number and then opens
 * the stage directly or starts the match logic. Counters and flags shared by the whole process are
 * reset both before and after each world.
 */
#include "support/BoardFixture.h"

#include <algorithm>

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "core/DynamicObjectPool.h"
#include "frontend/LoadingImageManager.h"
#include "match/CameraWork.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "match/states/ObstacleLogic.h"

namespace boardtest {
namespace {

constexpr int kScreen = stagedata::kScreenCells;

// Empty rather than DOWN for other characters, so Build can tell "no arrow" from 'v' and keep the
// direction a cell already has.
std::optional<EDirection> Arrow(char c) {
    switch (c) {
        case '^': return EDirection::UP;
        case '<': return EDirection::LEFT;
        case '>': return EDirection::RIGHT;
        case 'v': return EDirection::DOWN;
        default: return std::nullopt;
    }
}

std::optional<EColor> ColourLetter(char c) {
    switch (c) {
        case 'R': return EColor::RED;
        case 'Y': return EColor::YELLOW;
        case 'G': return EColor::GREEN;
        case 'B': return EColor::BLUE;
        case 'P': return EColor::PURPLE;
        case 'O': return EColor::ORANGE;
        default: return std::nullopt;
    }
}

// The letters are indexed by the colour's number, so their order must follow EColor; a number
// outside 0 to 5 gives '?'.
char LetterOf(EColor c) {
    constexpr char kLetters[] = "RYGBPO";
    const int i = ToInt(c);
    return i >= 0 && i < 6 ? kLetters[i] : '?';
}

// Outside the drawing every cell reads as a blank. Short rows and missing drawings therefore need
// no padding: a blank is VOID among the cells and no arrow among the drops.
char At(const std::vector<std::string>& drawing, int x, int y) {
    if (y < 0 || size_t(y) >= drawing.size() || x < 0 || size_t(x) >= drawing[size_t(y)].size()) return ' ';
    return drawing[size_t(y)][size_t(x)];
}

}  // namespace

std::vector<int> PlainSpawn(std::vector<EColor> colors, int weight) {
    std::vector<int> out;
    for (EColor c : colors) out.push_back(stagedata::PackKind(weight, EID::NORMAL, c));
    return out;
}

StageDrawing::StageDrawing(std::vector<std::string> cells_) : cells(std::move(cells_)) {
    spawn = PlainSpawn({EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE});
}

StageDrawing& StageDrawing::Drops(std::vector<std::string> drawing) {
    drops = std::move(drawing);
    return *this;
}

StageDrawing& StageDrawing::Blocks(std::vector<std::string> drawing) {
    blocks = std::move(drawing);
    return *this;
}

StageDrawing& StageDrawing::Object(engine::Vector2Int cell, EID id, int etc, int color, int hp) {
    objects.push_back({cell, id, etc, color, hp});
    return *this;
}

StageDrawing& StageDrawing::Spawn(std::vector<int> basicBlocks) {
    spawn = std::move(basicBlocks);
    return *this;
}

StageDrawing& StageDrawing::Order(std::vector<int> multimapOrder) {
    order = std::move(multimapOrder);
    return *this;
}

StageDrawing& StageDrawing::Missions(std::vector<int> missions_) {
    missions = std::move(missions_);
    return *this;
}

// Changes nothing in the drawing, so one drawing can be built again under another stage number.
StageMapData StageDrawing::Build(int stageNum) const {
    size_t width = 1;
    for (const auto& row : cells) width = std::max(width, row.size());
    // Rounds up to whole screens: with nine cells to a screen, a width of 10 gives (10 + 8) / 9 =
    // 2 screens, and columns 10 to 17 become VOID. The starting width of 1 and the max below give
    // even an empty drawing one screen.
    const int across = int((width + kScreen - 1) / kScreen);
    const int down = std::max(1, int((cells.size() + kScreen - 1) / kScreen));

    StageMapData d;
    d.stageNum = stageNum;
    d.moveCount = 20;
    d.mapSize = stagedata::PackMapSize(across, down);
    d.basicBlocks = spawn;
    // A stage without missions is won on its first turn, and a screen whose first mission has no screen
    // check counts as done at once: unless the drawing names its missions, a jam mission stays open.
    d.missions = missions.empty() ? std::vector<int>{stagedata::PackKind(99, EID::JAM, EColor::NONE)} : missions;
    d.tiles.assign(size_t(across * kScreen * down * kScreen), stagedata::PackTile(ETileKind::VOID, EDirection::DOWN));
    for (int y = 0; y < down * kScreen; ++y)
        for (int x = 0; x < across * kScreen; ++x) {
            const char c = At(cells, x, y);
            ETileKind kind = ETileKind::VOID;
            // An arrow in the cell drawing sets two things, a NORMAL kind in the switch and the
            // drop direction here.
            EDirection drop = Arrow(c).value_or(EDirection::DOWN);
            switch (c) {
                case '.': case '^': case '<': case '>': case 'v': kind = ETileKind::NORMAL; break;
                case 'S': kind = ETileKind::START; break;
                case 'E': kind = ETileKind::END; break;
                case 'L': kind = ETileKind::LADDER; break;
                default: kind = ETileKind::VOID; break;
            }
            // The drops drawing wins over the cell's own arrow: '^' among the cells with '<' among
            // the drops falls left.
            if (auto d2 = Arrow(At(drops, x, y))) drop = *d2;
            // The position depends on the packed map size, so mapSize must be set before this
            // loop.
            d.tiles[size_t(stagedata::TileIndex(x, y, d.mapSize))] = stagedata::PackTile(kind, drop);
        }
    // An empty order means the default one, rows outermost: two by two screens are listed as
    // (0,0), (1,0), (0,1), (1,1), stored as 0, 10, 1, 11.
    if (order.empty()) {
        for (int r = 0; r < down; ++r)
            for (int c = 0; c < across; ++c) d.multimapOrder.push_back(stagedata::PackScreen(c, r));
    } else {
        d.multimapOrder = order;
    }
    // Walks the block drawing's own rows, which may be fewer or shorter than those of the cells.
    for (int y = 0; y < int(blocks.size()); ++y)
        for (int x = 0; x < int(blocks[size_t(y)].size()); ++x) {
            const char c = At(blocks, x, y);
            if (auto colour = ColourLetter(c))
                stagedata::AddObject(d, {x, y}, EID::NORMAL, 0, ToInt(*colour), 1);
            else if (c == '*')
                stagedata::AddObject(d, {x, y}, EID::NORMAL, 0, ToInt(EColor::NONE), 1);
            else if (c == '-')
                stagedata::AddObject(d, {x, y}, EID::BLANK, 0, ToInt(EColor::NONE), 1);
        }
    // Explicit objects are added after the drawn blocks, in the order of the Object calls.
    for (const auto& o : objects) stagedata::AddObject(d, o.cell, o.id, o.etc, o.color, o.hp);
    return d;
}

// ---- the headless scene ----

namespace {
// These statics outlive a scene. An animation count left above zero by one test would keep
// RunBlasts in the next from seeing the board at rest.
void ResetStatics() {
    StageManager::StageNumber = 0;
    StageManager::CollectAnimCount = 0;
    AnimationManager::AnimCount = 0;
    AnimationManager::RainbowCount = 0;
    CameraWork::IsMoving = false;
    BlockManager::FireworkCount = 0;
    ObstacleLogic::ResetTurnGates();
    LoadingImageManager::Reset();  // no scene change an earlier test began
}
}  // namespace

BoardWorld::BoardWorld() {
    ResetStatics();
    scenes::RegisterGameTemplates();
    scene = scenes::BuildGameBoardScene(false);
    // Open, OpenStored and Play reach this object through GetInstance, so it has to exist before
    // any of them is called.
    auto* data = engine::GameObject::Create("DataContainer")->AddComponent<DataContainer>();
    data->LoadObstacleData();
    scene.pool->Init();
}

BoardWorld::~BoardWorld() { ResetStatics(); }

void BoardWorld::Open(const StageMapData& stage) {
    *DataContainer::GetInstance()->GetMapDataOrNULL(stage.stageNum) = stage;
    // OpenStage takes no argument, so the number has to be set before the call.
    StageManager::StageNumber = stage.stageNum;
    scenes::OpenStage();
}

void BoardWorld::OpenStored(int stageNumber) {
    auto* data = DataContainer::GetInstance();
    data->LoadBaseMapData();
    data->LoadMapData(stageNumber);
    StageManager::StageNumber = stageNumber;
    scenes::OpenStage();
}

void BoardWorld::Play(const StageMapData& stage) {
    *DataContainer::GetInstance()->GetMapDataOrNULL(stage.stageNum) = stage;
    StageManager::StageNumber = stage.stageNum;
    // Hooked up before Init so that states entered during the start are recorded too. The callback
    // holds this world's address, so the world must stay in place while the match runs; a second
    // Play appends to the same list.
    scene.logic->onStateChange = [this](std::string_view name) { states.emplace_back(name); };
    scene.logic->Init();
}

// Null when the cell has no tile or no block of that kind can be had.
GameBlock* BoardWorld::Put(engine::Vector2Int at, EID id, const BlockProperty& property, EColor color, int hp) {
    GameTile* t = Tile(at);
    GameBlock* b = scene.blocks->GetGameBlockOrNull(id);
    if (!t || !b) return nullptr;
    b->Place(BlockInfo(id, color, hp, 0), &property, t);
    return b;
}

GameTile* BoardWorld::Tile(engine::Vector2Int at) const { return scene.board->GetTileOrNull(at); }

GameBlock* BoardWorld::Normal(engine::Vector2Int at) const {
    GameTile* t = Tile(at);
    return t ? t->NormalBlock() : nullptr;
}

std::vector<std::string> BoardWorld::Colours() const {
    // The matrix counts screens, so two by one screens read back as 9 rows of 18 characters.
    const engine::Vector2Int size = scene.board->map99Matrix * kScreen;
    std::vector<std::string> out(size_t(size.y), std::string(size_t(size.x), '#'));
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            GameTile* t = Tile({x, y});
            if (!t || t->TileKind() == ETileKind::VOID) continue;
            GameBlock* b = t->NormalBlock();
            // The colour bomb is tested before the colour and reads 'C', a letter the block
            // drawing does not have, so such a board cannot be fed back through Blocks unchanged.
            out[size_t(y)][size_t(x)] = !b ? '.' : b->ID() == EID::COLOR_BOMB ? 'C' : LetterOf(b->Color());
        }
    return out;
}

}  // namespace boardtest
