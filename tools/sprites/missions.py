"""Mission icons (100 x 100): the picture of what a mission collects, redrawn from its board sprite."""
from palette import COLORS
from sprite import make
from svgkit import group, num, translate

SIZE = 100
FILL = 92

# Mission kind -> the sprites that make its picture. A bare name is the whole picture; a part is
# (name, centre x, centre y, turn in degrees) in the pixels of the first sprite of the list.
_Q = [(40, 40), (120, 40), (40, 120), (120, 120)]
_FACES = [(40, 10, 180), (10, 40, 90), (120, 10, 180), (150, 40, -90), (40, 150, 0), (10, 120, 90), (120, 150, 0),
          (150, 120, -90)]
SOURCES = {
    "HORIZONTAL": ["Block_HORIZONTAL_RED"],
    "VERTICAL": ["Block_VERTICAL_RED"],
    "RHOMBUS": ["Block_RHOMBUS_RED"],
    "X": ["Block_X_RED"],
    "COLOR_BOMB": ["Block_COLOR_BOMB"],
    "FISH": ["Block_FISH_RED"],
    "ICE": ["Obstacle_ICE_HP3"],
    "BOX": ["Obstacle_BOX_HP3"],
    "BOX_COLOR": ["Obstacle_BOX_COLOR_RED_HP3"],
    "JAM": ["Obstacle_JAM"],
    "OAK": ["Obstacle_OAK_HP3"],
    "LAVA": ["Obstacle_LAVA_HP2"],
    "BANDAGE": ["Obstacle_BANDAGE_HP2"],
    "BIG_SIDE": ["Big_BIG_SIDE"] + [("Big_BIG_SIDE_Part", x, y, 0) for x, y in _Q],
    "BIG_SIDE_COLOR": ["Big_BIG_SIDE_COLOR"] + [(f"Big_BIG_SIDE_COLOR_{c}", x, y, 0) for c, (x, y) in
                                                zip(("RED", "YELLOW", "GREEN", "BLUE", "PURPLE"), _Q + [(80, 80)])],
    "BIG_SIDE_DIRECTION": ["Big_BIG_SIDE_DIRECTION"] + [("Big_BIG_SIDE_DIRECTION_Part", x, y, r) for x, y, r in _FACES],
    "SHIELD": ["Obstacle_SHIELD_HP3"],
    "GOLD": ["Obstacle_GOLD_HP3"],
    "TIMEBOMB_ICE": ["Obstacle_TIMEBOMB_ICE_RED"],
    "TIMEBOMB_LAVA": ["Obstacle_TIMEBOMB_LAVA_RED"],
    "CLAM": ["Obstacle_CLAM_HP1"],
    "GIFTBOX": ["Obstacle_GIFTBOX_RED"],
    "GLASS_COLOR": ["Obstacle_GLASS_COLOR_RED_HP3"],
    "TURN_BOX": ["Obstacle_TURN_BOX_RED"],
    "ACTINIARIA": ["Obstacle_ACTINIARIA", "Obstacle_ACTINIARIA_Core"],
    "CHAMELEON": ["Obstacle_CHAMELEON", "Obstacle_CHAMELEON_GREEN"],
    "RAIL_COVER": ["Obstacle_RAIL_COVER_HP3"],
    "RELIC_IN_INVISIBLE_BOX": ["Obstacle_RELIC_IN_INVISIBLE_BOX_HP1", ("Obstacle_RELIC_IN_INVISIBLE_BOX_Duck", 40, 38, 0),
                               "Obstacle_RELIC_IN_INVISIBLE_BOX_Cover"],
    "TABLET_FLOOR": ["Obstacle_TABLET_FLOOR_HP2"],
    "TABLET": ["Big_TABLET_0"],
    "JAIL": ["Obstacle_JAIL"],
    "INVISIBLE_BOX": ["Obstacle_INVISIBLE_BOX_HP3"],
    "METAL_BOX": ["Obstacle_METAL_BOX_HP3"],
    "DROP_RELIC1": ["Obstacle_DROP_RELIC1"],
    "DROP_RELIC2": ["Obstacle_DROP_RELIC2"],
    "DROP_RELIC3": ["Obstacle_DROP_RELIC3"],
}


def _icon(known, parts):
    first = known[parts[0] if isinstance(parts[0], str) else parts[0][0]]
    w, h = first.width, first.height
    s = FILL / max(w, h)

    def draw(doc):
        layers = []
        for part in parts:
            name, cx, cy, rot = (part, w / 2, h / 2, 0) if isinstance(part, str) else part
            src = known[name]
            items = src.draw(doc)
            items = items if isinstance(items, (list, tuple)) else [items]
            if (cx, cy, rot) == (src.width / 2, src.height / 2, 0):
                layers.append("".join(items))
                continue
            place = translate(cx, cy, rot=rot) + f" translate({num(-src.width / 2)} {num(-src.height / 2)})"
            layers.append(group(items, transform=place))
        return [group(layers, transform=translate((SIZE - w * s) / 2, (SIZE - h * s) / 2, s))]
    return draw


def sprites(known):
    out = []
    for color in COLORS:
        out.append(make(f"Mission_NORMAL_{color}", "Missions", SIZE, SIZE, _icon(known, [f"Block_NORMAL_{color}"])))
    for kind, parts in SOURCES.items():
        out.append(make(f"Mission_{kind}", "Missions", SIZE, SIZE, _icon(known, parts)))
    return out
