#pragma once
// The game's shared enumerations with their stored numbers and member-name tables.
// Stage files, the block property table and saved data depend on these numbers: never renumber.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/math/Vector.h"

// Kind of every board object. Numbers 28 to 31 are unused on purpose.
enum class EID : int {
    NONE = -1,
    NORMAL = 0,
    HORIZONTAL = 1,
    VERTICAL = 2,
    RHOMBUS = 3,
    X = 4,
    COLOR_BOMB = 5,
    FISH = 6,
    BLANK = 7,
    ICE = 8,
    BOX = 9,
    BOX_COLOR = 10,
    JAM = 11,
    OAK = 12,
    LAVA = 13,
    BANDAGE = 14,
    SPECIAL_TILE = 15,
    BIG_SIDE = 16,
    BIG_SIDE_COLOR = 17,
    BIG_SIDE_DIRECTION = 18,
    SHIELD = 19,
    GOLD = 20,
    TIMEBOMB_ICE = 21,
    TIMEBOMB_LAVA = 22,
    CLAM = 23,
    GIFTBOX = 24,
    GLASS_COLOR = 25,
    TURN_BOX = 26,
    TARGET_RELIC = 27,
    ACTINIARIA = 32,
    BARRICADE = 33,
    TUNNEL_ENTRANCE = 34,
    TUNNEL_EXIT = 35,
    CHAMELEON = 36,
    RAIL = 37,
    RAIL_COVER = 38,
    RELIC_IN_INVISIBLE_BOX = 39,
    GEAR_CORE = 40,
    GEAR = 41,
    TABLET_FLOOR = 42,
    TABLET = 43,
    JAIL = 44,
    INVISIBLE_BOX = 45,
    METAL_BOX = 46,
    DROP_RELIC1 = 47,
    DROP_RELIC2 = 48,
    DROP_RELIC3 = 49,
};

enum class EColor : int { RED = 0, YELLOW = 1, GREEN = 2, BLUE = 3, PURPLE = 4, ORANGE = 5, NONE = 6 };

// A block's layer on its cell, which is also its sprite sorting order.
enum class EDepth : int {
    TABLET = 100,
    FLOOR = 200,
    OVER_RAIL = 300,
    NORMAL = 400,
    TOP = 600,
    RELIC = 700,
    BARRICADE = 800,
    SPECIAL = 900,
};

enum class EDirection : int {
    UP = 0,
    LEFT = 1,
    RIGHT = 2,
    DOWN = 3,
    UP_LEFT = 4,
    UP_RIGHT = 5,
    DOWN_LEFT = 6,
    DOWN_RIGHT = 7,
    NONE = 8,
};

enum class ETileKind : int { NORMAL = 0, VOID = 1, START = 2, END = 3, LADDER = 4 };

// Powers of four, so the sum of two swapped blocks names the pair.
enum class EItem : int {
    HORIZONTAL_BOMB = 1,
    VERTICAL_BOMB = 4,
    RHOMBUS_BOMB = 16,
    X_BOMB = 64,
    COLOR_BOMB = 256,
    FISH = 1024,
    NONE = 4096,
};

enum class ECombine : int {
    NONE = 0,
    CROSS = 1,
    ASTERISK = 2,
    BIG_CROSS = 3,
    BIG_X = 4,
    BIG_RHOMBUS = 5,
    X_X = 6,
    RAINBOW_NORMAL = 7,
    RAINBOW_DIRECTION = 8,
    RAINBOW_RHOMBUS = 9,
    RAINBOW_X = 10,
    RAINBOW_RAINBOW = 11,
};

// Boosters; in a reward table NONE means gold.
enum class EUseItem : int { NONE = 0, HAMMER = 1, CROSS = 2, BOMB = 3, COLOR = 4 };

enum class ETutorialCondition : int { NONE = 0, SWAP = 1, TOUCH = 2 };

enum class ERewardType : int { DAILY = 0, MAIN = 1, PLAY = 2, RESULT = 3, ROULETTE = 4, SHOP = 5 };

// The block registry's grouping of kinds.
enum class EBlockKind : int { NONE = -1, NORMAL = 0, BOMB = 1, OBSTACLE = 2 };

// Editor palette modes that choose no object kind.
enum class ExceptionList : int { NONE = -1, IDTILE = 0, IDGRAVITY = 1 };

// ---- name tables ------------------------------------------------------------------------------

template <class E>
struct EnumTable;  // specialised below: static constexpr std::array<std::pair<E, std::string_view>, N> entries

#define PQ_ENUM_TABLE(E, ...)                                                                    \
    template <>                                                                                  \
    struct EnumTable<E> {                                                                        \
        using M = E;                                                                             \
        static constexpr auto entries = std::to_array<std::pair<E, std::string_view>>({__VA_ARGS__}); \
    }
#define PQ_M(name) std::pair<M, std::string_view>{M::name, #name}

PQ_ENUM_TABLE(EID, PQ_M(NONE), PQ_M(NORMAL), PQ_M(HORIZONTAL), PQ_M(VERTICAL), PQ_M(RHOMBUS), PQ_M(X),
              PQ_M(COLOR_BOMB), PQ_M(FISH), PQ_M(BLANK), PQ_M(ICE), PQ_M(BOX), PQ_M(BOX_COLOR), PQ_M(JAM),
              PQ_M(OAK), PQ_M(LAVA), PQ_M(BANDAGE), PQ_M(SPECIAL_TILE), PQ_M(BIG_SIDE), PQ_M(BIG_SIDE_COLOR),
              PQ_M(BIG_SIDE_DIRECTION), PQ_M(SHIELD), PQ_M(GOLD), PQ_M(TIMEBOMB_ICE), PQ_M(TIMEBOMB_LAVA),
              PQ_M(CLAM), PQ_M(GIFTBOX), PQ_M(GLASS_COLOR), PQ_M(TURN_BOX), PQ_M(TARGET_RELIC),
              PQ_M(ACTINIARIA), PQ_M(BARRICADE), PQ_M(TUNNEL_ENTRANCE), PQ_M(TUNNEL_EXIT), PQ_M(CHAMELEON),
              PQ_M(RAIL), PQ_M(RAIL_COVER), PQ_M(RELIC_IN_INVISIBLE_BOX), PQ_M(GEAR_CORE), PQ_M(GEAR),
              PQ_M(TABLET_FLOOR), PQ_M(TABLET), PQ_M(JAIL), PQ_M(INVISIBLE_BOX), PQ_M(METAL_BOX),
              PQ_M(DROP_RELIC1), PQ_M(DROP_RELIC2), PQ_M(DROP_RELIC3));
PQ_ENUM_TABLE(EColor, PQ_M(RED), PQ_M(YELLOW), PQ_M(GREEN), PQ_M(BLUE), PQ_M(PURPLE), PQ_M(ORANGE), PQ_M(NONE));
PQ_ENUM_TABLE(EDepth, PQ_M(TABLET), PQ_M(FLOOR), PQ_M(OVER_RAIL), PQ_M(NORMAL), PQ_M(TOP), PQ_M(RELIC),
              PQ_M(BARRICADE), PQ_M(SPECIAL));
PQ_ENUM_TABLE(EDirection, PQ_M(UP), PQ_M(LEFT), PQ_M(RIGHT), PQ_M(DOWN), PQ_M(UP_LEFT), PQ_M(UP_RIGHT),
              PQ_M(DOWN_LEFT), PQ_M(DOWN_RIGHT), PQ_M(NONE));
PQ_ENUM_TABLE(ETileKind, PQ_M(NORMAL), PQ_M(VOID), PQ_M(START), PQ_M(END), PQ_M(LADDER));
PQ_ENUM_TABLE(EItem, PQ_M(HORIZONTAL_BOMB), PQ_M(VERTICAL_BOMB), PQ_M(RHOMBUS_BOMB), PQ_M(X_BOMB),
              PQ_M(COLOR_BOMB), PQ_M(FISH), PQ_M(NONE));
PQ_ENUM_TABLE(ECombine, PQ_M(NONE), PQ_M(CROSS), PQ_M(ASTERISK), PQ_M(BIG_CROSS), PQ_M(BIG_X), PQ_M(BIG_RHOMBUS),
              PQ_M(X_X), PQ_M(RAINBOW_NORMAL), PQ_M(RAINBOW_DIRECTION), PQ_M(RAINBOW_RHOMBUS), PQ_M(RAINBOW_X),
              PQ_M(RAINBOW_RAINBOW));
PQ_ENUM_TABLE(EUseItem, PQ_M(NONE), PQ_M(HAMMER), PQ_M(CROSS), PQ_M(BOMB), PQ_M(COLOR));
PQ_ENUM_TABLE(ETutorialCondition, PQ_M(NONE), PQ_M(SWAP), PQ_M(TOUCH));
PQ_ENUM_TABLE(ERewardType, PQ_M(DAILY), PQ_M(MAIN), PQ_M(PLAY), PQ_M(RESULT), PQ_M(ROULETTE), PQ_M(SHOP));
PQ_ENUM_TABLE(EBlockKind, PQ_M(NONE), PQ_M(NORMAL), PQ_M(BOMB), PQ_M(OBSTACLE));
PQ_ENUM_TABLE(ExceptionList, PQ_M(NONE), PQ_M(IDTILE), PQ_M(IDGRAVITY));

#undef PQ_M
#undef PQ_ENUM_TABLE

// The member of that exact name (case-sensitive), or nothing.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& [value, n] : EnumTable<E>::entries)
        if (n == name) return value;
    return std::nullopt;
}

// The member's name, or "" for a number that names no member.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [v, n] : EnumTable<E>::entries)
        if (v == value) return n;
    return {};
}

// Whether a stored integer names a member.
template <class E>
constexpr bool IsEnumValue(int value) {
    for (const auto& [v, n] : EnumTable<E>::entries)
        if (static_cast<int>(v) == value) return true;
    return false;
}

template <class E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

// ---- directions -------------------------------------------------------------------------------

// One step in each direction, (column, row) with rows growing downwards; NONE stays.
constexpr engine::Vector2Int DirectionStep(EDirection d) {
    constexpr std::array<engine::Vector2Int, 9> steps{{
        {0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, 0},
    }};
    const int i = static_cast<int>(d);
    return (i >= 0 && i < 9) ? steps[size_t(i)] : engine::Vector2Int{0, 0};
}

// One step as a vector of the board's plane (x right, y up); NONE is zero.
constexpr engine::Vector2 DirectionVector(EDirection d) {
    const engine::Vector2Int s = DirectionStep(d);
    return {float(s.x), float(-s.y)};
}

// The turn that makes a picture drawn pointing down face a straight direction; 0 for DOWN and the rest.
constexpr float FacingAngle(EDirection d) {
    switch (d) {
        case EDirection::UP: return 180.f;
        case EDirection::LEFT: return 270.f;
        case EDirection::RIGHT: return 90.f;
        default: return 0.f;
    }
}

// UP <-> DOWN, LEFT <-> RIGHT, diagonals to their opposite corner; NONE stays NONE.
constexpr EDirection OppositeDirection(EDirection d) {
    switch (d) {
        case EDirection::UP: return EDirection::DOWN;
        case EDirection::DOWN: return EDirection::UP;
        case EDirection::LEFT: return EDirection::RIGHT;
        case EDirection::RIGHT: return EDirection::LEFT;
        case EDirection::UP_LEFT: return EDirection::DOWN_RIGHT;
        case EDirection::DOWN_RIGHT: return EDirection::UP_LEFT;
        case EDirection::UP_RIGHT: return EDirection::DOWN_LEFT;
        case EDirection::DOWN_LEFT: return EDirection::UP_RIGHT;
        default: return EDirection::NONE;
    }
}

// The four drop directions a cell can have.
constexpr bool IsStraightDirection(EDirection d) {
    return d == EDirection::UP || d == EDirection::LEFT || d == EDirection::RIGHT || d == EDirection::DOWN;
}

// The five colours plain blocks are drawn from (RED to PURPLE) plus ORANGE.
constexpr bool IsBlockColor(EColor c) { return ToInt(c) >= 0 && ToInt(c) <= 5; }
