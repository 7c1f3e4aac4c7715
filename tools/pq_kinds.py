"""Kind, colour, cell and direction numbers shared by the content generators (same as core/Enums.h)."""

EID = {
    "NONE": -1, "NORMAL": 0, "HORIZONTAL": 1, "VERTICAL": 2, "RHOMBUS": 3, "X": 4, "COLOR_BOMB": 5,
    "FISH": 6, "BLANK": 7, "ICE": 8, "BOX": 9, "BOX_COLOR": 10, "JAM": 11, "OAK": 12, "LAVA": 13,
    "BANDAGE": 14, "SPECIAL_TILE": 15, "BIG_SIDE": 16, "BIG_SIDE_COLOR": 17, "BIG_SIDE_DIRECTION": 18,
    "SHIELD": 19, "GOLD": 20, "TIMEBOMB_ICE": 21, "TIMEBOMB_LAVA": 22, "CLAM": 23, "GIFTBOX": 24,
    "GLASS_COLOR": 25, "TURN_BOX": 26, "TARGET_RELIC": 27, "ACTINIARIA": 32, "BARRICADE": 33,
    "TUNNEL_ENTRANCE": 34, "TUNNEL_EXIT": 35, "CHAMELEON": 36, "RAIL": 37, "RAIL_COVER": 38,
    "RELIC_IN_INVISIBLE_BOX": 39, "GEAR_CORE": 40, "GEAR": 41, "TABLET_FLOOR": 42, "TABLET": 43,
    "JAIL": 44, "INVISIBLE_BOX": 45, "METAL_BOX": 46, "DROP_RELIC1": 47, "DROP_RELIC2": 48,
    "DROP_RELIC3": 49,
}

COLOR = {"RED": 0, "YELLOW": 1, "GREEN": 2, "BLUE": 3, "PURPLE": 4, "ORANGE": 5, "NONE": 6}
TILE = {"NORMAL": 0, "VOID": 1, "START": 2, "END": 3, "LADDER": 4}
DIRECTION = {"UP": 0, "LEFT": 1, "RIGHT": 2, "DOWN": 3}


def pack_kind(amount, kind, color):
    """weight or count * 10000 + EID * 10 + EColor"""
    return amount * 10000 + EID[kind] * 10 + COLOR[color] if isinstance(color, str) else \
        amount * 10000 + EID[kind] * 10 + color


def pack_tile(kind, direction="DOWN"):
    return DIRECTION[direction] * 10 + TILE[kind]


def pack_cell(x, y):
    return x * 100 + y
