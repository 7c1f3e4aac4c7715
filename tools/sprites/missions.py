"""Mission icons (100 x 100): the picture of what a mission collects, redrawn from its board sprite."""
from palette import COLORS
from sprite import make
from svgkit import group, translate

SIZE = 100
FILL = 92

# Mission kind -> the sprites that make its picture: (sprite name, x, y) in the first sprite's pixels.
SOURCES = {
    "HORIZONTAL": [("Block_HORIZONTAL_RED", 0, 0)],
    "VERTICAL": [("Block_VERTICAL_RED", 0, 0)],
    "RHOMBUS": [("Block_RHOMBUS_RED", 0, 0)],
    "X": [("Block_X_RED", 0, 0)],
    "COLOR_BOMB": [("Block_COLOR_BOMB", 0, 0)],
    "FISH": [("Block_FISH_RED", 0, 0)],
    "ICE": [("Obstacle_ICE_HP3", 0, 0)],
    "BOX": [("Obstacle_BOX_HP3", 0, 0)],
    "BOX_COLOR": [("Obstacle_BOX_COLOR_RED_HP3", 0, 0)],
    "JAM": [("Obstacle_JAM", 0, 0)],
    "OAK": [("Obstacle_OAK_HP3", 0, 0)],
    "LAVA": [("Obstacle_LAVA_HP2", 0, 0)],
    "BANDAGE": [("Obstacle_BANDAGE_HP2", 0, 0)],
    "BIG_SIDE": [("Big_BIG_SIDE", 0, 0), ("Big_BIG_SIDE_Part1", 0, 0), ("Big_BIG_SIDE_Part2", 80, 0),
                 ("Big_BIG_SIDE_Part3", 0, 80), ("Big_BIG_SIDE_Part4", 80, 80)],
    "BIG_SIDE_COLOR": [("Big_BIG_SIDE_COLOR", 0, 0), ("Big_BIG_SIDE_COLOR_Part_RED", 12, 12),
                       ("Big_BIG_SIDE_COLOR_Part_YELLOW", 92, 12), ("Big_BIG_SIDE_COLOR_Part_GREEN", 12, 92),
                       ("Big_BIG_SIDE_COLOR_Part_BLUE", 92, 92), ("Big_BIG_SIDE_COLOR_Part_PURPLE", 52, 52)],
    "BIG_SIDE_DIRECTION": [("Big_BIG_SIDE_DIRECTION", 0, 0), ("Big_BIG_SIDE_DIRECTION_Part_UP", 2, 0),
                           ("Big_BIG_SIDE_DIRECTION_Part_UP", 82, 0), ("Big_BIG_SIDE_DIRECTION_Part_DOWN", 2, 140),
                           ("Big_BIG_SIDE_DIRECTION_Part_DOWN", 82, 140), ("Big_BIG_SIDE_DIRECTION_Part_LEFT", 0, 2),
                           ("Big_BIG_SIDE_DIRECTION_Part_LEFT", 0, 82), ("Big_BIG_SIDE_DIRECTION_Part_RIGHT", 140, 2),
                           ("Big_BIG_SIDE_DIRECTION_Part_RIGHT", 140, 82)],
    "SHIELD": [("Obstacle_SHIELD_HP3", 0, 0)],
    "GOLD": [("Obstacle_GOLD_HP3", 0, 0)],
    "TIMEBOMB_ICE": [("Obstacle_TIMEBOMB_ICE_RED", 0, 0)],
    "TIMEBOMB_LAVA": [("Obstacle_TIMEBOMB_LAVA_RED", 0, 0)],
    "CLAM": [("Obstacle_CLAM_HP1", 0, 0)],
    "GIFTBOX": [("Obstacle_GIFTBOX_RED", 0, 0)],
    "GLASS_COLOR": [("Obstacle_GLASS_COLOR_RED_HP3", 0, 0)],
    "TURN_BOX": [("Obstacle_TURN_BOX_RED", 0, 0)],
    "ACTINIARIA": [("Obstacle_ACTINIARIA", 0, 0), ("Obstacle_ACTINIARIA_Core", 0, 0)],
    "CHAMELEON": [("Obstacle_CHAMELEON", 0, 0), ("Obstacle_CHAMELEON_GREEN", 0, 0)],
    "RAIL_COVER": [("Obstacle_RAIL_COVER_HP3", 0, 0)],
    "RELIC_IN_INVISIBLE_BOX": [("Obstacle_RELIC_IN_INVISIBLE_BOX_HP1", 0, 0),
                               ("Obstacle_RELIC_IN_INVISIBLE_BOX_Duck", 16, 16),
                               ("Obstacle_RELIC_IN_INVISIBLE_BOX_Cover", 0, 0)],
    "TABLET_FLOOR": [("Obstacle_TABLET_FLOOR_HP2", 0, 0)],
    "TABLET": [("Big_TABLET_0", 0, 0)],
    "JAIL": [("Obstacle_JAIL", 0, 0)],
    "INVISIBLE_BOX": [("Obstacle_INVISIBLE_BOX_HP3", 0, 0)],
    "METAL_BOX": [("Obstacle_METAL_BOX_HP3", 0, 0)],
    "DROP_RELIC1": [("Obstacle_DROP_RELIC1", 0, 0)],
    "DROP_RELIC2": [("Obstacle_DROP_RELIC2", 0, 0)],
    "DROP_RELIC3": [("Obstacle_DROP_RELIC3", 0, 0)],
}


def _icon(known, parts):
    first = known[parts[0][0]]
    w, h = first.width, first.height
    s = FILL / max(w, h)

    def draw(doc):
        layers = []
        for name, x, y in parts:
            items = known[name].draw(doc)
            items = items if isinstance(items, (list, tuple)) else [items]
            layers.append(group(items, transform=translate(x, y)) if (x or y) else "".join(items))
        return [group(layers, transform=translate((SIZE - w * s) / 2, (SIZE - h * s) / 2, s))]
    return draw


def sprites(known):
    out = []
    for color in COLORS:
        out.append(make(f"Mission_NORMAL_{color}", "Missions", SIZE, SIZE, _icon(known, [(f"Block_NORMAL_{color}", 0, 0)])))
    for kind, parts in SOURCES.items():
        out.append(make(f"Mission_{kind}", "Missions", SIZE, SIZE, _icon(known, parts)))
    return out
