/*
 * Turns a special block or a combination into rays, and the rays into two views of the board:
 * lanes, which decide what gets hit, and waves, which give the order of visiting. OfKind and
 * OfCombine build the whole record at once; HitCell then works cell by cell and changes the lanes'
 * jam and open states, so the order of its calls matters to later cells. Two combined colour bombs
 * have no lanes: their waves are rings over the window, kept apart by marks on the shared tiles
 * until ClearMarks.
 */
#include "board/Explosion.h"

#include <algorithm>

#include "board/GameTile.h"
#include "board/TileManager.h"

namespace {

using E = EDirection;
// Rays end at the window's edge, so this length stands for no limit of their own.
constexpr int kLong = 99;

bool Holds(const Explosion::Lane& lane, const GameTile* cell) {
    return std::find(lane.cells.begin(), lane.cells.end(), cell) != lane.cells.end();
}

GameTile* Neighbour(GameTile& cell, EDirection d) { return cell.GetConnectTileOrNull(d); }

GameTile* TwoAway(GameTile& cell, EDirection d) {
    GameTile* one = cell.GetConnectTileOrNull(d);
    return one ? one->GetConnectTileOrNull(d) : nullptr;
}

}  // namespace

bool Explosion::InWindow(const GameTile* cell) {
    if (!cell) return false;
    auto* board = TileManager::GetInstance();
    // Without a board manager each existing cell counts as on screen.
    return !board || board->IsPreViewTile(cell);
}

GameTile* Explosion::Next(const GameTile* cell, EDirection direction) {
    GameTile* next = cell ? cell->GetConnectTileOrNull(direction) : nullptr;
    return InWindow(next) ? next : nullptr;
}

void Explosion::AddRay(EDirection direction, GameTile* start, int count, bool jam) {
    const DirectionTile ray{direction, start, count};
    // An equal ray is dropped together with its jam flag, which keeps rays and rayJam the same
    // length and index.
    if (std::find(rays.begin(), rays.end(), ray) != rays.end()) return;
    rays.push_back(ray);
    rayJam.push_back(jam);
}

void Explosion::AddRaysFrom(GameTile* start, std::initializer_list<std::pair<EDirection, int>> list, bool jam) {
    if (!start) return;
    for (const auto& [d, count] : list) AddRay(d, start, count, jam);
}

Explosion Explosion::OfKind(GameTile& origin, EID id) {
    Explosion e;
    const bool jam = origin.IsFreeJam();
    GameTile* self = &origin;
    switch (id) {
        case EID::HORIZONTAL: e.AddRaysFrom(self, {{E::LEFT, kLong}, {E::RIGHT, kLong}}, jam); break;
        case EID::VERTICAL: e.AddRaysFrom(self, {{E::UP, kLong}, {E::DOWN, kLong}}, jam); break;
        case EID::RHOMBUS:
            // Straight lanes of 4 hold the origin and 3 cells beyond it, and the neighbours' rays
            // fill in between the arms. With room on all sides the lanes cover the 25 cells within
            // 3 steps along rows and columns.
            e.AddRaysFrom(self, {{E::UP, 4}, {E::DOWN, 4}, {E::LEFT, 4}, {E::RIGHT, 4},
                                 {E::UP_LEFT, 2}, {E::UP_RIGHT, 2}, {E::DOWN_LEFT, 2}, {E::DOWN_RIGHT, 2}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::LEFT), {{E::UP, 3}, {E::DOWN, 3}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::RIGHT), {{E::UP, 3}, {E::DOWN, 3}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::DOWN), {{E::LEFT, 3}, {E::RIGHT, 3}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::UP), {{E::LEFT, 3}, {E::RIGHT, 3}}, jam);
            break;
        case EID::X:
            e.AddRaysFrom(self, {{E::UP_LEFT, kLong}, {E::UP_RIGHT, kLong}, {E::DOWN_LEFT, kLong}, {E::DOWN_RIGHT, kLong}},
                          jam);
            break;
        default: break;  // no rays: the explosion has no waves
    }
    if (!e.rays.empty()) e.BuildLanesAndWaves();
    return e;
}

Explosion Explosion::OfCombine(GameTile& origin, ECombine combine, bool hasJamInCombine) {
    Explosion e;
    GameTile* self = &origin;
    if (combine == ECombine::RAINBOW_RAINBOW) {
        // A single ray without direction stands for the whole effect; the lanes stay empty, so
        // HitCell goes by the double-bomb flags.
        e.AddRay(E::NONE, self, kLong, hasJamInCombine);
        e.doubleRainbow = true;
        e.doubleRainbowJam = hasJamInCombine;
        e.BuildDoubleWaves(origin);
        return e;
    }
    const bool jam = hasJamInCombine || origin.IsFreeJam();
    const std::initializer_list<std::pair<EDirection, int>> straight = {
        {E::UP, kLong}, {E::DOWN, kLong}, {E::LEFT, kLong}, {E::RIGHT, kLong}};
    const std::initializer_list<std::pair<EDirection, int>> eight = {
        {E::UP, kLong},      {E::DOWN, kLong},     {E::LEFT, kLong},      {E::RIGHT, kLong},
        {E::UP_LEFT, kLong}, {E::UP_RIGHT, kLong}, {E::DOWN_LEFT, kLong}, {E::DOWN_RIGHT, kLong}};
    switch (combine) {
        case ECombine::CROSS: e.AddRaysFrom(self, straight, jam); break;
        case ECombine::ASTERISK: e.AddRaysFrom(self, eight, jam); break;
        case ECombine::BIG_CROSS:
            e.AddRaysFrom(self, straight, jam);
            e.AddRaysFrom(Neighbour(origin, E::LEFT), {{E::UP, kLong}, {E::DOWN, kLong}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::RIGHT), {{E::UP, kLong}, {E::DOWN, kLong}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::DOWN), {{E::RIGHT, kLong}, {E::LEFT, kLong}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::UP), {{E::LEFT, kLong}, {E::RIGHT, kLong}}, jam);
            break;
        case ECombine::BIG_X:
            // The four straight rays of length 1 have the same lane, the origin alone, so they
            // merge into one, while their waves still reach the neighbours.
            e.AddRaysFrom(self, {{E::UP, 1}, {E::DOWN, 1}, {E::LEFT, 1}, {E::RIGHT, 1}, {E::UP_LEFT, kLong},
                                 {E::UP_RIGHT, kLong}, {E::DOWN_LEFT, kLong}, {E::DOWN_RIGHT, kLong}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::LEFT), {{E::UP_LEFT, kLong}, {E::DOWN_LEFT, kLong}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::RIGHT), {{E::UP_RIGHT, kLong}, {E::DOWN_RIGHT, kLong}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::DOWN), {{E::DOWN_LEFT, kLong}, {E::DOWN_RIGHT, kLong}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::UP), {{E::UP_LEFT, kLong}, {E::UP_RIGHT, kLong}}, jam);
            break;
        case ECombine::BIG_RHOMBUS:
            // One step larger than the single kind: a diamond of radius 4, 41 cells when the
            // window has room.
            e.AddRaysFrom(self, {{E::UP, 5}, {E::DOWN, 5}, {E::LEFT, 5}, {E::RIGHT, 5},
                                 {E::UP_LEFT, 3}, {E::UP_RIGHT, 3}, {E::DOWN_LEFT, 3}, {E::DOWN_RIGHT, 3}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::LEFT), {{E::UP, 4}, {E::DOWN, 4}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::RIGHT), {{E::UP, 4}, {E::DOWN, 4}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::DOWN), {{E::LEFT, 4}, {E::RIGHT, 4}}, jam);
            e.AddRaysFrom(Neighbour(origin, E::UP), {{E::LEFT, 4}, {E::RIGHT, 4}}, jam);
            break;
        case ECombine::X_X:
            e.AddRaysFrom(self, eight, jam);
            // The cell two steps out already lies on a straight arm; this adds a lane of just that
            // cell, so HitCell calls BombPop on it twice while both lanes are open.
            e.AddRaysFrom(TwoAway(origin, E::UP), {{E::RIGHT, 1}, {E::LEFT, 1}}, jam);
            e.AddRaysFrom(TwoAway(origin, E::DOWN), {{E::RIGHT, 1}, {E::LEFT, 1}}, jam);
            e.AddRaysFrom(TwoAway(origin, E::RIGHT), {{E::UP, 1}, {E::DOWN, 1}}, jam);
            e.AddRaysFrom(TwoAway(origin, E::LEFT), {{E::UP, 1}, {E::DOWN, 1}}, jam);
            break;
        default: return e;  // the colour-bomb combinations are no rays
    }
    e.BuildLanesAndWaves();
    return e;
}

void Explosion::BuildLanesAndWaves() {
    // The lists, one per distinct run of cells (rays with equal cells share one list).
    for (size_t i = 0; i < rays.size(); ++i) {
        const DirectionTile& r = rays[i];
        if (r.direction == E::NONE) continue;
        Lane lane;
        lane.jamSpreading = rayJam[i];
        GameTile* c = InWindow(r.tile) ? r.tile : nullptr;
        for (int n = 0; c && n < r.count; ++n) {
            lane.cells.push_back(c);
            c = Next(c, r.direction);
        }
        // Merging also matters for hits, as HitCell pops a cell once for each open lane that holds
        // it. The first ray's jam flag stands for all that share the lane.
        const bool listed =
            std::any_of(lanes.begin(), lanes.end(), [&](const Lane& l) { return l.cells == lane.cells; });
        if (!listed) lanes.push_back(std::move(lane));
    }

    // The waves: the cells one step further along every ray that still reaches on.
    struct Front {
        EDirection direction;
        GameTile* cell;
        int count;
    };
    std::vector<Front> frontier;
    std::vector<GameTile*> first;
    // A ray does not add its own start to the waves: a count of 3 visits the cells 1, 2 and 3
    // steps away. Rays that meet at the same step list the cell twice, as nothing removes repeats.
    for (const DirectionTile& r : rays) {
        if (r.count < 1) continue;
        if (GameTile* next = Next(r.tile, r.direction)) {
            first.push_back(next);
            frontier.push_back({r.direction, next, r.count - 1});
        }
    }
    waves.push_back(std::move(first));
    std::vector<Front> further;
    while (true) {
        std::vector<GameTile*> wave;
        wave.reserve(frontier.size());
        further.clear();
        for (const Front& f : frontier) {
            wave.push_back(f.cell);
            if (f.count < 1) continue;
            if (GameTile* next = Next(f.cell, f.direction)) further.push_back({f.direction, next, f.count - 1});
        }
        waves.push_back(std::move(wave));
        // Counts shrink at each step and rays drop out at the window's edge, so the loop ends even
        // on links that run in a circle.
        if (further.empty()) break;
        frontier.swap(further);
    }
}

void Explosion::BuildDoubleWaves(GameTile& origin) {
    // The mark on the tile serves as the visited flag, so a cell joins one ring at most. The
    // origin is marked first and appears in no wave; with room on all sides the rings hold 8, then
    // 16 cells. A cell still marked by another such explosion is passed over.
    origin.IsDoubleRainbow = true;
    marked.push_back(&origin);
    std::vector<GameTile*> ring{&origin};
    while (true) {
        std::vector<GameTile*> wave;
        for (GameTile* cell : ring)
            for (int d = ToInt(E::UP); d <= ToInt(E::DOWN_RIGHT); ++d) {
                GameTile* n = cell->GetConnectTileOrNull(EDirection(d));
                if (!n || n->IsDoubleRainbow || !InWindow(n)) continue;
                n->IsDoubleRainbow = true;
                marked.push_back(n);
                wave.push_back(n);
            }
        // Pushed before the test, so the list ends with an empty wave.
        waves.push_back(wave);
        if (wave.empty()) break;
        ring = std::move(wave);
    }
}

void Explosion::HitCell(GameTile& cell) {
    // Jam: a spreading list that meets a kind jam never spreads onto stops; a quiet one that meets free
    // jam starts. Only the last list that gives a note changes.
    int noted = -1;
    bool startJam = false;
    for (size_t i = 0; i < lanes.size(); ++i) {
        if (!Holds(lanes[i], &cell)) continue;
        if (lanes[i].jamSpreading) {
            cell.RegisterJamPop();
            if (cell.IsJamHateBlock()) noted = int(i), startJam = false;
        } else if (cell.IsFreeJam()) {
            noted = int(i), startJam = true;
        }
    }
    if (doubleRainbow && doubleRainbowJam) cell.RegisterJamPop();

    // Read before the hit, because BombPop may take the shielding block away.
    const bool shield = cell.IsAntiBomb();
    int lastHolding = -1;
    if (doubleRainbow) {
        cell.BombPop();
    } else {
        for (size_t i = 0; i < lanes.size(); ++i) {
            if (!Holds(lanes[i], &cell)) continue;
            if (lanes[i].open) cell.BombPop();
            // Closed lanes count here as well: they pop nothing, yet can still be the last lane
            // holding the cell.
            lastHolding = int(i);
        }
    }

    if (noted >= 0) lanes[size_t(noted)].jamSpreading = startJam;
    // Closing comes after the pops, so the shielded cell itself is still hit through this lane and
    // cells visited later are not.
    if (shield && lastHolding >= 0) lanes[size_t(lastHolding)].open = false;
}

void Explosion::ClearMarks() {
    // A tile's BombPop can drop its mark earlier; this also covers the cells that took no hit.
    for (GameTile* cell : marked) cell->IsDoubleRainbow = false;
    marked.clear();
}
