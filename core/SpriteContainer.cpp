/*
 * Answers sprite queries by scanning the tables from front to back. The block and palette
 * overloads share two templates and differ only in the table and the key they read from a row,
 * while mission icons have their own table and fall back on the block sprites. The naming
 * functions at the end only build strings.
 */
#include "core/SpriteContainer.h"

namespace {

// Only the first row with the key counts. Hit points start at 1, so hp 2 reads entry 1, while hp 0
// or one past the list goes to the fallback. A matching slot that is null is returned as it is.
template <class Row, class Key, class KeyOf>
const engine::Sprite* Lookup(const std::vector<Row>& rows, Key key, KeyOf keyOf, EColor color, int hp) {
    for (const Row& row : rows) {
        if (keyOf(row) != key) continue;
        for (const HpColorMatrix& entry : row.colors)
            if (entry.color == color && hp >= 1 && size_t(hp) <= entry.hp.size()) return entry.hp[size_t(hp - 1)];
        // The row's first sprite answers every colour and hit-point value it has no sprite for.
        if (row.colors.empty() || row.colors.front().hp.empty()) return nullptr;
        return row.colors.front().hp.front();
    }
    return nullptr;
}

// Unlike Lookup, this joins the colours of every row with the key, in table order, and returns
// copies.
template <class Row, class Key, class KeyOf>
std::vector<HpColorMatrix> Entries(const std::vector<Row>& rows, Key key, KeyOf keyOf) {
    std::vector<HpColorMatrix> out;
    for (const Row& row : rows)
        if (keyOf(row) == key) out.insert(out.end(), row.colors.begin(), row.colors.end());
    return out;
}

auto kindOf = [](const BlockSpriteInfo& r) { return r.id; };
auto modeOf = [](const ExceptionSpriteInfo& r) { return r.Examples; };

}  // namespace

const engine::Sprite* SpriteContainer::GetSpriteOrNull(EID _id, EColor _color, int _hp) const {
    return Lookup(list, _id, kindOf, _color, _hp);
}

const engine::Sprite* SpriteContainer::GetSpriteOrNull(ExceptionList exception, EColor _color, int _hp) const {
    return Lookup(exceptions, exception, modeOf, _color, _hp);
}

std::vector<HpColorMatrix> SpriteContainer::GetCountOfContainer(EID _id) const { return Entries(list, _id, kindOf); }

std::vector<HpColorMatrix> SpriteContainer::GetCountOfContainer(ExceptionList exception) const {
    return Entries(exceptions, exception, modeOf);
}

const engine::Sprite* SpriteContainer::GetMissionImage(EID iD) const {
    const engine::Sprite* answer = nullptr;
    for (const MissionImage& m : MissionImages)
        if (m.eID == iD) answer = m.MissionSprite;  // the last match wins, even an empty one
    // A missing or empty icon is replaced by the kind's red sprite at 1 hit point, which may
    // itself be null.
    return answer ? answer : GetSpriteOrNull(iD, EColor::RED, 1);
}

namespace spritenames {
std::string Block(EID id, EColor color) {
    // The colour is ignored for this kind.
    if (id == EID::COLOR_BOMB) return "Block_COLOR_BOMB";
    return "Block_" + std::string(EnumName(id)) + "_" + std::string(EnumName(color));
}
std::string Obstacle(EID id, EColor color, int hp) {
    std::string name = "Obstacle_" + std::string(EnumName(id));
    if (color != EColor::NONE) name += "_" + std::string(EnumName(color));
    if (hp > 0) name += "_HP" + std::to_string(hp);
    return name;
}
std::string Mission(EID id) { return "Mission_" + std::string(EnumName(id)); }
std::string TilePalette(ETileKind kind) { return "Tile_" + std::string(EnumName(kind)); }
std::string GravityPalette(EDirection direction) { return "Marker_Gravity_" + std::string(EnumName(direction)); }
}  // namespace spritenames
