#pragma once
// One explosion's own record: its rays (start cell, direction, length), the cell lists they can hit with
// whether jam is spreading along each and whether it is still open, and the waves of cells it visits.
// Every explosion keeps its own record, so two explosions on one cell never mix their rays.
#include <vector>

#include "core/Enums.h"

class GameTile;

struct DirectionTile {
    EDirection direction = EDirection::NONE;  // NONE: the whole-board wave of two combined colour bombs
    GameTile* tile = nullptr;                 // the ray's start cell
    int count = 0;                            // the ray's length

    bool operator==(const DirectionTile&) const = default;
};

class Explosion {
public:
    // The cells a ray can hit: its start and the count - 1 cells after it, inside the window.
    struct Lane {
        std::vector<GameTile*> cells;
        bool jamSpreading = false;
        bool open = true;
    };

    // The rays of a special kind or of a combination on `origin`, with their lists and waves. The rays
    // carry jam from the start when the origin holds free jam (or the combination carries it). Two colour
    // bombs mark the cells of their rings until ClearMarks.
    static Explosion OfKind(GameTile& origin, EID id);
    static Explosion OfCombine(GameTile& origin, ECombine combine, bool hasJamInCombine);

    const std::vector<DirectionTile>& Rays() const { return rays; }
    const std::vector<Lane>& Lanes() const { return lanes; }
    const std::vector<std::vector<GameTile*>>& Waves() const { return waves; }
    bool IsDoubleRainbow() const { return doubleRainbow; }

    // One cell of a wave: jam along the rays, the hit, and the shields that close a ray behind them.
    void HitCell(GameTile& cell);
    // Takes the double-colour-bomb marks of this explosion off every cell it marked.
    void ClearMarks();

    // A cell counts when it exists and lies in the on-screen window.
    static bool InWindow(const GameTile* cell);
    // The next cell of a ray, or null past the board or the window.
    static GameTile* Next(const GameTile* cell, EDirection direction);

private:
    void AddRay(EDirection direction, GameTile* start, int count, bool jam);
    // Rays from a neighbour of the origin, made only when that neighbour exists.
    void AddRaysFrom(GameTile* start, std::initializer_list<std::pair<EDirection, int>> rays, bool jam);
    void BuildLanesAndWaves();
    void BuildDoubleWaves(GameTile& origin);

    std::vector<DirectionTile> rays;
    std::vector<bool> rayJam;  // by ray: carries jam from the start
    std::vector<Lane> lanes;
    std::vector<std::vector<GameTile*>> waves;
    bool doubleRainbow = false;
    bool doubleRainbowJam = false;
    std::vector<GameTile*> marked;  // cells this double-colour-bomb wave marked
};
