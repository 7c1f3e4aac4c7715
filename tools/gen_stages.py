#!/usr/bin/env python3
"""Writes the base stage, stages 0001 to 0701 and the tutorial files.

Outputs (run from the repository root: tools/gen_stages.py):
  resources/MapData/Base_Mapdata.json, resources/MapData/0001.json ... 0701.json
  resources/PracticeTutorialData.json, resources/PTutoData/TUTO0001.json ...

Every stage is playable by construction: each playable line is a straight run of cells falling from a START cell
on one edge to an END cell on the other, mostly DOWN, later also UP, LEFT or RIGHT (a tunnel or a ladder row may
carry the run across a gap, and a funnel's sides run sideways into its middle columns, where their paths merge),
the stage spawns three to six plain colours (always the first colours, RED upwards), and obstacles that hold
their cell stand either in bands at the bottom or alone between free neighbours, so every cell can be
refilled straight or diagonally. Board features and obstacle kinds are introduced a few at a time; later stages
mix them with more obstacles, more colours and fewer spare moves. The output is deterministic.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pq_kinds import EID, COLOR, pack_cell, pack_kind, pack_tile  # noqa: E402

STAGES = 701
SEED = 20240611

# Layer of each kind that the generator places (as in BlockData.json).
LAYER = {
    "NORMAL": "NORMAL", "HORIZONTAL": "NORMAL", "VERTICAL": "NORMAL", "RHOMBUS": "NORMAL", "X": "NORMAL",
    "COLOR_BOMB": "NORMAL", "FISH": "NORMAL", "BLANK": "NORMAL",
    "BOX": "NORMAL", "OAK": "NORMAL", "BOX_COLOR": "NORMAL", "GLASS_COLOR": "NORMAL", "LAVA": "NORMAL",
    "SHIELD": "NORMAL", "METAL_BOX": "NORMAL", "CLAM": "NORMAL", "TURN_BOX": "NORMAL", "ACTINIARIA": "NORMAL",
    "GEAR_CORE": "NORMAL", "TIMEBOMB_ICE": "NORMAL", "TIMEBOMB_LAVA": "NORMAL", "GIFTBOX": "NORMAL",
    "CHAMELEON": "NORMAL", "DROP_RELIC1": "NORMAL", "DROP_RELIC2": "NORMAL", "BIG_SIDE": "NORMAL",
    "BIG_SIDE_COLOR": "NORMAL", "BIG_SIDE_DIRECTION": "NORMAL",
    "ICE": "TOP", "BANDAGE": "TOP", "INVISIBLE_BOX": "TOP", "RELIC_IN_INVISIBLE_BOX": "TOP", "JAIL": "TOP",
    "JAM": "FLOOR", "GOLD": "FLOOR", "TABLET_FLOOR": "FLOOR", "GEAR": "FLOOR", "RAIL": "FLOOR",
    "TABLET": "TABLET",
}
# Kinds that hold their cell fast: nothing falls through them.
PINNED = {"BOX", "OAK", "BOX_COLOR", "GLASS_COLOR", "LAVA", "METAL_BOX", "CLAM", "TURN_BOX", "ACTINIARIA",
          "GEAR_CORE", "BIG_SIDE", "BIG_SIDE_COLOR", "BIG_SIDE_DIRECTION", "ICE", "BANDAGE", "INVISIBLE_BOX",
          "RELIC_IN_INVISIBLE_BOX", "JAIL"}
# First-mission kinds whose share per screen the match can tell; only these lead several screens.
SCREEN_KINDS = {"GOLD", "RELIC_IN_INVISIBLE_BOX", "GLASS_COLOR", "CLAM", "TURN_BOX", "BIG_SIDE", "TABLET",
                "DROP_RELIC1", "DROP_RELIC2"}
# Tablet kinds: (width, height) per kind number, as the board's tablet table holds them.
TABLET_SIZES = [(1, 1), (2, 1), (2, 2), (3, 2), (3, 3)]

# Features in the order they are introduced: (first stage, feature).
INTRODUCTIONS = [
    (1, "plain"), (6, "BOX"), (11, "ICE"), (16, "JAIL"), (21, "shape"), (26, "OAK"), (31, "BOX_COLOR"),
    (36, "JAM"), (41, "DROP_RELIC1"), (46, "LAVA"), (51, "TABLET"), (56, "BANDAGE"), (61, "GOLD"),
    (66, "vertical"), (71, "TIMEBOMB_ICE"), (76, "BIG_SIDE"), (81, "CHAMELEON"), (86, "GLASS_COLOR"),
    (91, "TUNNEL"), (96, "SHIELD"), (101, "TIMEBOMB_LAVA"), (106, "GIFTBOX"), (111, "CLAM"),
    (116, "BARRICADE"), (121, "horizontal"), (126, "BIG_SIDE_COLOR"), (131, "RELIC_IN_INVISIBLE_BOX"),
    (136, "TURN_BOX"), (141, "METAL_BOX"), (146, "DROP_RELIC2"), (151, "ACTINIARIA"), (156, "GEAR"),
    (161, "BIG_SIDE_DIRECTION"), (166, "RAIL"), (171, "LADDER"), (176, "BLANK"), (181, "specials"),
    (186, "INVISIBLE_BOX"), (191, "three"), (201, "sideways"), (211, "upward"), (221, "droptable"),
    (231, "merge"), (241, "DROP_RELIC3"),
]
LAYOUT_FEATURES = {"plain", "shape", "vertical", "horizontal", "three", "TUNNEL", "LADDER", "sideways", "upward",
                   "merge"}
# Layouts whose lines do not all fall DOWN; the two-by-two boxes, which need the cells below them refilled
# from beside, keep to the others.
TURNED_LAYOUTS = {"sideways", "upward", "merge"}
STEP = {"UP": (0, -1), "LEFT": (-1, 0), "RIGHT": (1, 0), "DOWN": (0, 1)}
# Drop tables of special START cells (the game scene's): 0 rockets, 3 bombs, 4 green rockets; 1 and 2 are
# the relic tables, which also hand out DROP_RELIC3.
SPECIAL_TABLES = [0, 3, 4]
RELIC_TABLES = [1, 2]
OBSTACLES = [f for _, f in INTRODUCTIONS if f not in LAYOUT_FEATURES]


class Stage:
    def __init__(self, num, across, down, rng):
        self.num, self.across, self.down, self.rng = num, across, down, rng
        self.cols, self.rows = across * 9, down * 9
        self.kind = {}  # (x, y) -> "NORMAL" | "START" | "END" | "LADDER"; missing = VOID
        self.layers = {}  # (x, y) -> set of layers taken
        self.pinned = set()
        self.objects = []  # (x, y, kind, etc, color, hp)
        self.fixed_colors = {}
        self.missions = []
        self.order = [0]
        self.colors = 5
        self.moves_effort = 0.0
        self.tutorial = None
        self.rails = set()
        self.tunnels = set()
        self.blanks = set()
        self.drop = {}  # (x, y) -> "UP" | "LEFT" | "RIGHT"; missing = DOWN
        self.no_pin = set()  # cells where nothing may hold its cell (a funnel's meeting row)
        self.specials = set()  # START cells with a drop table

    # ---- cells ----
    def column(self, x, top, bottom):
        for y in range(top, bottom + 1):
            self.kind[(x, y)] = "NORMAL"
        self.kind[(x, top)] = "START"
        self.kind[(x, bottom)] = "END"

    def playable(self, x, y):
        return self.kind.get((x, y)) in ("NORMAL", "START", "END")

    # ---- falls ----
    def direction(self, x, y):
        return self.drop.get((x, y), "DOWN")

    def below(self, x, y):
        """The cell a fall from (x, y) goes to next."""
        dx, dy = STEP[self.direction(x, y)]
        return x + dx, y + dy

    def above(self, x, y):
        dx, dy = STEP[self.direction(x, y)]
        return x - dx, y - dy

    def beside(self, x, y):
        """The two neighbours across the fall."""
        if self.direction(x, y) in ("UP", "DOWN"):
            return [(x - 1, y), (x + 1, y)]
        return [(x, y - 1), (x, y + 1)]

    def depth(self, x, y):
        """Steps from (x, y) to the END of its line."""
        n, cur = 0, (x, y)
        while self.kind.get(cur) != "END" and self.playable(*cur) and n < 30:
            cur, n = self.below(*cur), n + 1
        return n

    def cells(self, screen=None):
        out = []
        for y in range(self.rows):
            for x in range(self.cols):
                if not self.playable(x, y):
                    continue
                if screen is not None and (x // 9 * 10 + y // 9) != screen:
                    continue
                out.append((x, y))
        return out

    def free(self, x, y, layer):
        return self.playable(x, y) and layer not in self.layers.get((x, y), set())

    # ---- objects ----
    def add(self, x, y, kind, etc=0, color="NONE", hp=1, layer=None):
        c = COLOR[color] if isinstance(color, str) else color
        self.objects.append((x, y, kind, etc, c, hp))
        layer = layer or LAYER.get(kind)
        if layer:
            self.layers.setdefault((x, y), set()).add(layer)
        if kind in PINNED:
            self.pinned.add((x, y))
        if kind == "BLANK":
            self.blanks.add((x, y))

    def can_hold(self, x, y, kind, scattered=True):
        """A cell that may take kind without cutting off the refill of the cells below it."""
        layer = LAYER[kind]
        if not self.free(x, y, layer):
            return False
        if layer in ("NORMAL", "TOP") and ({"NORMAL", "TOP"} & self.layers.get((x, y), set())):
            return False
        if kind in PINNED or layer == "NORMAL":
            if self.kind[(x, y)] == "START" or (x, y) in self.rails or (x, y) in self.tunnels:
                return False
        # A cell kept empty at the start is refilled from above: nothing that holds its cell stands there.
        # Nothing falls diagonally into the cells below a ladder: what holds its cell above one starves them.
        if kind in PINNED and self.kind.get(self.below(x, y)) == "LADDER":
            return False
        if kind in PINNED and (self.below(x, y) in self.blanks or (x, y) in self.no_pin):
            return False
        if kind == "BLANK" and self.above(x, y) in self.pinned:
            return False
        if kind in PINNED and scattered:
            below = self.playable(*self.below(x, y))
            if below:
                sides = self.beside(x, y)
                if any((s in self.pinned) for s in sides):
                    return False
                if not any(self.playable(*s) and s not in self.pinned for s in sides):
                    return False
                # The cells beside the ones below must not be pinned either, or the gap cannot refill.
                if self.below(x, y) in self.pinned:
                    return False
        return True

    def mission(self, kind, count, color="NONE"):
        if count > 0 and len(self.missions) < 3 and all(m[0] != kind or kind == "NORMAL" for m in self.missions):
            self.missions.append((kind, color, count))

    # ---- output ----
    def to_record(self):
        tiles = []
        for y in range(self.rows):
            for x in range(self.cols):
                k = self.kind.get((x, y))
                tiles.append(pack_tile(k, self.direction(x, y)) if k else pack_tile("VOID"))
        basic = [pack_kind(20, "NORMAL", c) for c in range(self.colors)]
        missions = [pack_kind(n, k, COLOR[c] if isinstance(c, str) else c) for k, c, n in self.missions] or [-1]
        xy, etc_id, color_hp = [], [], []
        for x, y, kind, etc, color, hp in self.objects:
            xy.append(pack_cell(x, y))
            etc_id.append(etc * 1000 + EID[kind])
            color_hp.append(color * 100 + hp)
        return {
            "stageNum": self.num, "moveCount": self.moves(), "mapSize": self.across * 10 + self.down,
            "basicBlocks": basic, "multimapOrder": self.order, "tiles": tiles, "missions": missions,
            "object_XY": xy, "object_EtcID": etc_id, "object_ColorHp": color_hp,
        }

    def moves(self):
        d = difficulty(self.num)
        slack = 1.35 - 0.45 * d
        return max(15, min(45, int(math.ceil(self.moves_effort * slack + 5))))


def difficulty(n):
    """Rises over the stages, with a harder stage at the end of every ten and an easier one after it."""
    base = min(1.0, n / 600.0)
    wave = [0.0, -0.05, 0.0, 0.03, 0.05, -0.02, 0.04, 0.06, 0.08, 0.15][(n - 1) % 10]
    return max(0.0, min(1.0, base + wave))


# ---- layouts ----

def layout_full(s):
    for x in range(s.cols):
        s.column(x, 0, s.rows - 1)


def layout_shape(s, rng):
    """One screen with cut corners, a notch or pillars; each column stays one straight run."""
    style = rng.choice(["corners", "diamond", "cup", "pillars", "steps"])
    tops, bottoms = [0] * 9, [8] * 9
    if style == "corners":
        cut = rng.choice([1, 2])
        for x in range(9):
            e = min(x, 8 - x)
            if e < cut:
                tops[x] = cut - e
                bottoms[x] = 8 - (cut - e)
    elif style == "diamond":
        for x in range(9):
            tops[x] = max(0, abs(x - 4) - 1)
            bottoms[x] = 8 - max(0, abs(x - 4) - 2)
    elif style == "cup":
        for x in range(9):
            tops[x] = 0 if x in (0, 1, 7, 8) else 2
    elif style == "pillars":
        gone = rng.choice([(0, 8), (4,), (2, 6)])
        for x in gone:
            tops[x] = None
    elif style == "steps":
        for x in range(9):
            tops[x] = x // 3
    for x in range(9):
        if tops[x] is not None:
            s.column(x, tops[x], bottoms[x])
    return style


def layout_tunnel(s, rng):
    """A void row splits the screen; each column's upper run hands its blocks through a tunnel."""
    gap = rng.choice([3, 4, 5])
    for x in range(9):
        for y in range(0, gap):
            s.kind[(x, y)] = "NORMAL"
        s.kind[(x, 0)] = "START"
        for y in range(gap + 1, 9):
            s.kind[(x, y)] = "NORMAL"
        s.kind[(x, 8)] = "END"
    for x in range(9):
        s.tunnels.update({(x, gap - 1), (x, gap + 1)})
        s.add(x, gap - 1, "TUNNEL_ENTRANCE", etc=pack_cell(x, gap + 1), color="YELLOW", hp=1, layer="SPECIAL")
        s.add(x, gap + 1, "TUNNEL_EXIT", etc=pack_cell(x, gap - 1), color="NONE", hp=1, layer="SPECIAL")


def layout_lines(s, direction):
    """Each screen's lines fall one way, from a START on one edge of the screen to an END on the other."""
    for screen in s.order:
        ox, oy = screen_origin(screen)
        for i in range(9):
            for j in range(9):
                x, y = (ox + i, oy + j) if direction in ("UP", "DOWN") else (ox + j, oy + i)
                s.kind[(x, y)] = "NORMAL"
                if direction != "DOWN":
                    s.drop[(x, y)] = direction
            first, last = {"DOWN": ((ox + i, oy), (ox + i, oy + 8)), "UP": ((ox + i, oy + 8), (ox + i, oy)),
                           "RIGHT": ((ox, oy + i), (ox + 8, oy + i)), "LEFT": ((ox + 8, oy + i), (ox, oy + i))}[direction]
            s.kind[first], s.kind[last] = "START", "END"


def layout_funnel(s, rng):
    """Full columns above a row that runs in from both sides to three middle columns, which go on down
    alone: the side columns' paths merge into the middle ones."""
    row = rng.choice([3, 4, 5])
    for x in range(9):
        s.column(x, 0, 8 if 3 <= x <= 5 else row)
        if x < 3 or x > 5:
            s.kind[(x, row)] = "NORMAL"
            s.drop[(x, row)] = "RIGHT" if x < 3 else "LEFT"
        s.no_pin.add((x, row))


def layout_ladder(s, rng):
    """A row of ladders the blocks fall through."""
    row = rng.choice([3, 4, 5])
    layout_full(s)
    for x in range(9):
        s.kind[(x, row)] = "LADDER"


# ---- obstacle placement ----

def spots(s, kind, screen, rng, count, scattered=True, band=None):
    """Up to count cells of a screen that may take kind; band = cells from the END of their line to keep to."""
    cells = s.cells(screen)
    if band is not None:
        cells = [(x, y) for x, y in cells if s.depth(x, y) < band]
    rng.shuffle(cells)
    out = []
    for c in cells:
        if len(out) >= count:
            break
        if s.can_hold(*c, kind, scattered=scattered):
            out.append(c)
            if kind in PINNED:
                s.pinned.add(c)  # reserve, so later picks see it
    for c in out:
        s.pinned.discard(c)
    return out


def column_bottom(s, x):
    ys = [y for y in range(s.rows) if s.playable(x, y)]
    return max(ys) if ys else -1


def used_color(s, rng):
    return rng.randrange(s.colors)


def place_simple(s, kind, screen, rng, level, hp_max=1, colored=False, band_chance=0.5, cost=0.6):
    n = 3 + int(level * 9)
    band = rng.random() < band_chance
    picked = spots(s, kind, screen, rng, n, scattered=not band, band=(2 + int(level * 2)) if band else None)
    for x, y in picked:
        hp = 1 + rng.randrange(hp_max) if hp_max > 1 else 1
        color = used_color(s, rng) if colored else "NONE"
        s.add(x, y, kind, color=color, hp=hp)
        s.moves_effort += cost * hp
    return len(picked)


def place_feature(s, feature, screen, rng, level):
    """Places one feature on one screen; returns (mission kind, count) or None."""
    if feature in ("BOX", "OAK", "LAVA", "ICE", "BANDAGE", "INVISIBLE_BOX"):
        hp_max = {"BOX": 3, "OAK": 3, "LAVA": 2, "ICE": 2, "BANDAGE": 3, "INVISIBLE_BOX": 1}[feature]
        hp_max = max(1, min(hp_max, 1 + int(level * hp_max)))
        return feature, place_simple(s, feature, screen, rng, level, hp_max=hp_max)
    if feature in ("BOX_COLOR", "GLASS_COLOR"):
        return feature, place_simple(s, feature, screen, rng, level, hp_max=1, colored=True, cost=0.9)
    if feature == "JAIL":
        n = place_simple(s, "JAIL", screen, rng, level, band_chance=0.3, cost=0.7)
        return "JAIL", n
    if feature in ("CLAM", "TURN_BOX", "SHIELD", "METAL_BOX"):
        n = 2 + int(level * 6)
        picked = spots(s, feature, screen, rng, n)
        for i, (x, y) in enumerate(picked):
            if feature == "CLAM":
                s.add(x, y, "CLAM", hp=2)
            elif feature == "TURN_BOX":
                s.add(x, y, "TURN_BOX", color="RED" if i % 2 == 0 else "NONE", hp=1)
            elif feature == "SHIELD":
                s.add(x, y, "SHIELD", hp=1 + (i % 2 if level > 0.4 else 0))
            else:
                s.add(x, y, "METAL_BOX", hp=1)
            s.moves_effort += {"CLAM": 1.2, "TURN_BOX": 1.0, "SHIELD": 0.9, "METAL_BOX": 2.5}[feature]
        return feature, len(picked)
    if feature == "ACTINIARIA":
        picked = spots(s, "ACTINIARIA", screen, rng, 1 + int(level * 2))
        for x, y in picked:
            s.add(x, y, "ACTINIARIA", hp=1)
        hits = len(picked) * (6 + int(level * 6))
        s.moves_effort += hits * 0.8
        return "ACTINIARIA", hits
    if feature in ("GOLD", "TABLET_FLOOR"):
        n = 4 + int(level * 10)
        picked = spots(s, feature, screen, rng, n)
        for x, y in picked:
            hp = 1 + (rng.random() < level * 0.6)
            s.add(x, y, feature, hp=hp)
            s.moves_effort += 0.6 * hp
        return feature, len(picked)
    if feature == "TABLET":
        return "TABLET", place_tablets(s, screen, rng, level)
    if feature == "JAM":
        cells = s.cells(screen)
        seeds = spots(s, "JAM", screen, rng, 1 + int(level * 2))
        for x, y in seeds:
            s.add(x, y, "JAM")
        count = int((len(cells) - len(seeds)) * (0.35 + 0.35 * level))
        s.moves_effort += count * 0.45
        return "JAM", count
    if feature in ("TIMEBOMB_ICE", "TIMEBOMB_LAVA", "GIFTBOX", "CHAMELEON"):
        n = 1 + int(level * 4)
        picked = spots(s, feature, screen, rng, n)
        for x, y in picked:
            etc = (14 - int(level * 5)) if feature.startswith("TIMEBOMB") else 0
            s.add(x, y, feature, etc=etc, color="NONE", hp=1)
            s.moves_effort += 1.2
        return feature, len(picked)
    if feature in ("DROP_RELIC1", "DROP_RELIC2"):
        count = 2 + int(level * 4)
        s.moves_effort += count * 3.0
        return feature, count
    if feature == "RELIC_IN_INVISIBLE_BOX":
        picked = spots(s, feature, screen, rng, 2 + int(level * 4))
        for x, y in picked:
            s.add(x, y, feature, color="RED", hp=2)
            s.moves_effort += 1.4
        return feature, len(picked)
    if feature in ("BIG_SIDE", "BIG_SIDE_COLOR", "BIG_SIDE_DIRECTION"):
        return place_big_side(s, feature, screen, rng, level)
    if feature == "GEAR":
        place_gear(s, screen, rng)
        return None
    if feature == "RAIL":
        place_rail(s, screen, rng)
        return None
    if feature == "BARRICADE":
        place_barricades(s, screen, rng, level)
        return None
    if feature == "BLANK":
        for x, y in spots(s, "BLANK", screen, rng, 3 + int(level * 6)):
            s.add(x, y, "BLANK", layer="NORMAL")
        return None
    if feature == "droptable":
        for x, y in special_starts(s, screen, rng, 1 + int(level * 3)):
            table = rng.choice(SPECIAL_TABLES)
            s.add(x, y, "SPECIAL_TILE", etc=table, hp=1 + table % 4, layer="SPECIAL")
        return None
    if feature == "DROP_RELIC3":
        starts = special_starts(s, screen, rng, 2 + int(level * 2))
        for x, y in starts:
            table = rng.choice(RELIC_TABLES)
            s.add(x, y, "SPECIAL_TILE", etc=table, hp=table, layer="SPECIAL")
        count = (2 + int(level * 4)) if starts else 0
        s.moves_effort += count * 3.0
        return "DROP_RELIC3", count
    if feature == "specials":
        for x, y in spots(s, "HORIZONTAL", screen, rng, 2):
            s.add(x, y, rng.choice(["HORIZONTAL", "VERTICAL", "RHOMBUS", "X"]), color="NONE", hp=1)
        return None
    return None


def special_starts(s, screen, rng, count):
    """START cells of a screen that get a drop table."""
    starts = [c for c in s.cells(screen) if s.kind[c] == "START" and c not in s.specials and
              "SPECIAL" not in s.layers.get(c, set())]
    rng.shuffle(starts)
    picked = starts[:count]
    s.specials.update(picked)
    return picked


def screen_origin(screen):
    return screen // 10 * 9, screen % 10 * 9


def place_tablets(s, screen, rng, level):
    ox, oy = screen_origin(screen)
    placed = 0
    for _ in range(1 + int(level * 3)):
        kind = rng.randrange(len(TABLET_SIZES) if level > 0.3 else 3)
        w, h = TABLET_SIZES[kind]
        for _try in range(30):
            x, y = ox + rng.randrange(0, 9 - w + 1), oy + rng.randrange(1, 9 - h + 1)
            area = [(x + i, y + j) for i in range(w) for j in range(h)]
            if all(s.free(cx, cy, "FLOOR") and s.free(cx, cy, "TABLET") for cx, cy in area):
                s.add(x, y, "TABLET", etc=3, color="NONE", hp=kind, layer="TABLET")
                for cx, cy in area:
                    s.layers.setdefault((cx, cy), set()).add("TABLET")
                    s.add(cx, cy, "TABLET_FLOOR", hp=1 + (rng.random() < level * 0.5))
                s.moves_effort += 0.8 * w * h
                placed += 1
                break
    return placed


def place_big_side(s, kind, screen, rng, level):
    ox, oy = screen_origin(screen)
    placed = 0
    for _ in range(1 + int(level * 2)):
        for _try in range(40):
            x = ox + rng.randrange(0, 8)
            bottom = min(column_bottom(s, x), column_bottom(s, x + 1))
            y = bottom - 1 if rng.random() < 0.7 else oy + rng.randrange(2, 7)
            area = [(x + i, y + j) for i in range(2) for j in range(2)]
            if y < oy + 1 or any(not s.can_hold(cx, cy, kind, scattered=False) for cx, cy in area):
                continue
            # The cells below must be refillable from the free columns beside the box.
            if s.playable(x, y + 2) and not (s.playable(x - 1, y + 1) or s.playable(x + 2, y + 1)):
                continue
            color = "NONE" if kind != "BIG_SIDE_COLOR" or s.colors >= 5 else used_color(s, rng)
            s.objects.append((x, y, kind, 0, COLOR[color] if isinstance(color, str) else color, 1))
            for c in area:
                s.layers.setdefault(c, set()).add("NORMAL")
                s.pinned.add(c)
            s.moves_effort += 3.0
            placed += 1
            break
    if kind == "BIG_SIDE":
        return kind, placed
    if kind == "BIG_SIDE_COLOR":
        return kind, placed * 4
    return None


def place_gear(s, screen, rng):
    ox, oy = screen_origin(screen)
    for _try in range(40):
        x, y = ox + rng.randrange(0, 7), oy + rng.randrange(1, 7)
        area = [(x + i, y + j) for i in range(3) for j in range(3)]
        if not all(s.free(cx, cy, "FLOOR") and s.kind[(cx, cy)] != "START" for cx, cy in area if s.playable(cx, cy)):
            continue
        if not all(s.playable(cx, cy) for cx, cy in area):
            continue
        if not s.can_hold(x + 1, y + 1, "GEAR_CORE"):
            continue
        s.objects.append((x, y, "GEAR", rng.choice([0, 1]), COLOR["NONE"], 1))
        for c in area:
            s.layers.setdefault(c, set()).add("FLOOR")
        s.layers[(x + 1, y + 1)].add("NORMAL")
        s.pinned.add((x + 1, y + 1))
        return


RAIL_KIND = {"top": 2, "tr": 8, "right": 4, "br": 12, "bottom": 1, "bl": 11, "left": 3, "tl": 7}


def place_rail(s, screen, rng):
    ox, oy = screen_origin(screen)
    for _try in range(40):
        w, h = rng.choice([(3, 2), (4, 2), (3, 3), (5, 2)])
        x0, y0 = ox + rng.randrange(0, 9 - w + 1), oy + rng.randrange(2, 9 - h + 1)
        x1, y1 = x0 + w - 1, y0 + h - 1
        ring = []
        for x in range(x0, x1 + 1):
            ring.append((x, y0, "tl" if x == x0 else "tr" if x == x1 else "top"))
        for y in range(y0 + 1, y1 + 1):
            ring.append((x1, y, "br" if y == y1 else "right"))
        for x in range(x1 - 1, x0 - 1, -1):
            ring.append((x, y1, "bl" if x == x0 else "bottom"))
        for y in range(y1 - 1, y0, -1):
            ring.append((x0, y, "left"))
        cells = [(x, y) for x, y, _ in ring]
        if not all(s.free(x, y, "FLOOR") and s.kind[(x, y)] == "NORMAL" and not s.layers.get((x, y))
                   for x, y in cells):
            continue
        order = 1
        for x, y, part in ring:
            s.add(x, y, "RAIL", etc=order * 10, color=1, hp=RAIL_KIND[part], layer="FLOOR")
            s.rails.add((x, y))
        return


def place_barricades(s, screen, rng, level):
    ox, oy = screen_origin(screen)
    for _ in range(1 + int(level * 2)):
        x = ox + rng.randrange(1, 9)
        length = rng.randrange(2, 5)
        y0 = oy + rng.randrange(0, 9 - length + 1)
        for y in range(y0, y0 + length):
            # A barrier runs along the fall, between two lines: a left edge for columns, a top edge for rows.
            if s.direction(x, y) in ("UP", "DOWN"):
                if s.playable(x, y) and s.playable(x - 1, y) and s.direction(x - 1, y) == s.direction(x, y):
                    s.objects.append((x, y, "BARRICADE", 1, COLOR["NONE"], 1))
            elif s.playable(y, x) and s.playable(y, x - 1) and s.direction(y, x - 1) == s.direction(y, x):
                s.objects.append((y, x, "BARRICADE", 0, COLOR["NONE"], 1))


# ---- stages ----

def unlocked(n):
    return [f for first, f in INTRODUCTIONS if first <= n]


def introduced_at(n):
    for first, f in INTRODUCTIONS:
        if first == n:
            return f
    return None


def colour_count(n, rng):
    if n <= 10:
        return 4
    if n <= 60:
        return 4 if rng.random() < 0.35 else 5
    if n <= 300:
        return 5 if rng.random() < 0.85 else 4
    return 6 if rng.random() < 0.12 + 0.2 * difficulty(n) else 5


def choose_layout(n, rng, features):
    """Screens across and down, and the layout style."""
    multi_ok = any(f in SCREEN_KINDS for f in features)
    new = introduced_at(n)
    if new == "vertical" or new == "three":
        return (1, 2 if new == "vertical" else 3), "full"
    if new == "horizontal":
        return (2, 1), "full"
    if new == "TUNNEL":
        return (1, 1), "tunnel"
    if new == "LADDER":
        return (1, 1), "ladder"
    if new in ("sideways", "upward", "merge"):
        return (1, 1), new
    if multi_ok and n >= 66 and rng.random() < 0.18 + 0.12 * difficulty(n):
        options = [(1, 2)]
        if n >= 121:
            options.append((2, 1))
        if n >= 191:
            options += [(1, 3), (2, 2), (3, 1)]
        # From the sideways stages on, some stages of several screens fall sideways too, screen by screen.
        style = "sideways" if n >= 206 and rng.random() < 0.3 else "full"
        return rng.choice(options), style
    styles = ["full"]
    if n >= 21:
        styles += ["shape", "shape"]
    if n >= 91:
        styles.append("tunnel")
    if n >= 171:
        styles.append("ladder")
    for first, style in ((201, "sideways"), (211, "upward"), (231, "merge")):
        if n >= first:
            styles.append(style)
    return (1, 1), rng.choice(styles)


def screen_order(across, down):
    if across == 1:
        return list(range(down))
    if down == 1:
        return [c * 10 for c in range(across)]
    return [0, 10, 11, 1]  # two by two: right, down, left


def pick_features(n, rng):
    new = introduced_at(n)
    pool = [f for f in unlocked(n) if f in OBSTACLES or f in ("GEAR", "RAIL", "BARRICADE", "BLANK", "specials",
                                                              "droptable")]
    if new and new not in LAYOUT_FEATURES:
        chosen = [new]
    else:
        recent = pool[-6:]
        chosen = [rng.choice(recent if (pool and rng.random() < 0.6) else pool)] if pool else []
    extra = 0 if n < 60 else (1 if rng.random() < 0.6 else 0) + (1 if n > 250 and rng.random() < 0.4 else 0)
    for _ in range(extra):
        if pool:
            f = rng.choice(pool)
            if f not in chosen:
                chosen.append(f)
    return chosen


def build_stage(n, single=False):
    rng = random.Random(SEED * 1000 + n + (7919 if single else 0))
    features = pick_features(n, rng)
    (across, down), style = choose_layout(n, rng, features)
    if single and across * down > 1:
        (across, down), style = (1, 1), "full"
    multi = across * down > 1
    if multi:
        # The first mission must be one the match can count per screen; others may follow.
        lead = [f for f in features if f in SCREEN_KINDS and not (across > 1 and f.startswith("DROP_RELIC"))]
        if not lead:
            lead = [rng.choice([f for f in unlocked(n) if f in SCREEN_KINDS and
                                not (across > 1 and f.startswith("DROP_RELIC"))])]
        features = lead[:1] + [f for f in features if f != lead[0] and not f.startswith("DROP_RELIC")]
    s = Stage(n, across, down, rng)
    s.colors = colour_count(n, rng)
    s.order = screen_order(across, down)
    if style == "full":
        layout_full(s)
    elif style == "shape":
        layout_shape(s, rng)
    elif style == "tunnel":
        layout_tunnel(s, rng)
    elif style == "ladder":
        layout_ladder(s, rng)
    elif style == "sideways":
        layout_lines(s, rng.choice(["LEFT", "RIGHT"]))
    elif style == "upward":
        layout_lines(s, "UP")
    elif style == "merge":
        layout_funnel(s, rng)
    if style in TURNED_LAYOUTS:
        features = [f if not f.startswith("BIG_SIDE") else "BOX" for f in features]

    level = difficulty(n)
    for i, feature in enumerate(features):
        screens = s.order if (multi and i == 0) else [rng.choice(s.order)]
        total = 0
        kind = None
        for screen in screens:
            result = place_feature(s, feature, screen, rng, level * (1.0 if i == 0 else 0.6))
            if result:
                kind, count = result
                total += count
        if kind and total > 0:
            s.mission(kind, total)
    if multi and (not s.missions or s.missions[0][0] not in SCREEN_KINDS):
        return None
    add_colour_missions(s, rng, n)
    if n <= 3:
        author_first_tutorials(s, n)
    return s


def add_colour_missions(s, rng, n):
    level = difficulty(n)
    wanted = 1 if not s.missions else (1 if rng.random() < 0.5 and len(s.missions) < 3 else 0)
    if n <= 5:
        wanted = 1 + (n >= 4)
    for _ in range(wanted):
        color = rng.randrange(s.colors)
        if any(m[0] == "NORMAL" and m[1] == color for m in s.missions):
            continue
        count = int(10 + 25 * level + rng.randrange(6)) if n > 5 else 8 + 2 * n
        s.missions.append(("NORMAL", color, count))
        s.moves_effort += count * s.colors / 7.5


def author_first_tutorials(s, n):
    """Stages 1 to 3 fix a few colours so the tutorial's swap makes its match."""
    R, Y, G, B = 0, 1, 2, 3
    if n == 1:
        fixed = {(3, 6): R, (4, 6): R, (5, 6): Y, (5, 5): R}
        swap, direction = (5, 5), 3
    elif n == 2:
        fixed = {(2, 6): G, (3, 6): G, (4, 6): Y, (5, 6): G, (4, 5): G}
        swap, direction = (4, 5), 3
    else:
        fixed = {(2, 6): B, (3, 6): B, (4, 6): R, (5, 6): B, (6, 6): B, (4, 5): B}
        swap, direction = (4, 5), 3
    for (x, y), c in fixed.items():
        s.add(x, y, "NORMAL", color=c, hp=1)
    s.tutorial = ("swap", sorted(fixed), swap, direction)


def build(n):
    s = build_stage(n) or build_stage(n, single=True)
    check_playable(s)
    return s


def check_playable(s):
    """Every playable cell lies on a run that starts at a START cell; the spawn mix has enough colours."""
    exits = {}
    for x, y, kind, etc, color, hp in s.objects:
        if kind == "TUNNEL_ENTRANCE":
            exits[(x, y)] = (etc // 100, etc % 100)
    reached = set()
    for (x, y), k in s.kind.items():
        if k != "START":
            continue
        cur = (x, y)
        while cur not in reached:
            reached.add(cur)
            if s.kind.get(cur) == "END":
                break
            nxt = exits.get(cur, s.below(*cur))
            while s.kind.get(nxt) == "LADDER":
                nxt = s.below(*nxt)
            if not s.playable(*nxt):
                break
            cur = nxt
    missing = [c for c in s.cells() if c not in reached]
    assert not missing, f"stage {s.num}: cells {missing[:5]} have no START above them"
    assert 3 <= s.colors <= 6, f"stage {s.num}: {s.colors} colours"
    for kind, color, count in s.missions:
        if kind == "NORMAL":
            assert color < s.colors
    for x, y, kind, etc, color, hp in s.objects:
        if kind in ("BOX_COLOR", "GLASS_COLOR"):
            assert color < s.colors


# ---- tutorials ----

# Object kinds a feature's chapter lights, when they are not the feature's own kind.
TUTORIAL_KINDS = {
    "TABLET": ("TABLET", "TABLET_FLOOR"), "TUNNEL": ("TUNNEL_ENTRANCE", "TUNNEL_EXIT"),
    "DROP_RELIC1": ("TARGET_RELIC",), "DROP_RELIC2": ("TARGET_RELIC",), "DROP_RELIC3": ("SPECIAL_TILE", "TARGET_RELIC"),
    "specials": ("HORIZONTAL", "VERTICAL", "RHOMBUS", "X"), "droptable": ("SPECIAL_TILE",),
}
# Features whose stages open without a chapter: nothing new to point at.
UNGUIDED = ("plain", "shape", "three", "BLANK")
# Features shown on the whole board rather than on a few lit cells.
UNLIT = ("vertical", "horizontal", "LADDER")
FALLING = ("sideways", "upward", "merge")


def tutorial_for(s):
    """The chapters of a stage's tutorial, or None."""
    chapters = []
    if s.tutorial and s.tutorial[0] == "swap":
        _, cells, (sx, sy), direction = s.tutorial
        chapters.append(chapter(1, f"Tutorial_{s.num:04}_1", [pack_cell(x, y) for x, y in cells],
                                direction, pack_cell(sx, sy), hand=True))
        chapters.append(chapter(2, f"Tutorial_{s.num:04}_2", [], 0, 0, dark=False))
        return chapters
    feature = introduced_at(s.num)
    if feature is None or feature in UNGUIDED:
        return None
    if feature in UNLIT:
        return [chapter(2, f"Tutorial_{feature}", [], 0, 0, dark=False)]
    if feature in FALLING:
        return [chapter(2, f"Tutorial_{feature}", falling_cells(s), 0, 0)]
    kinds = TUTORIAL_KINDS.get(feature, (feature,))
    shown = []
    if feature in ("DROP_RELIC1", "DROP_RELIC2"):
        # Relics drop in with the new blocks and are collected where their lines end.
        ends = sorted((c for c, k in s.kind.items() if k == "END"), key=lambda c: (c[1], c[0]))
        shown = [pack_cell(*c) for c in ends[len(ends) // 2 - 1:len(ends) // 2 + 2]]
    for x, y, kind, etc, color, hp in s.objects:
        if kind in kinds and pack_cell(x, y) not in shown:
            shown.append(pack_cell(x, y))
    chapters.append(chapter(2, f"Tutorial_{feature}", shown[:6], 0, 0, dark=bool(shown)))
    return chapters


def falling_cells(s):
    """One line of cells that do not fall down, from its START cell on: the way its blocks travel."""
    starts = sorted(c for c, k in s.kind.items() if k == "START" and s.direction(*c) != "DOWN")
    # A funnel's lines start falling down and turn sideways on its meeting row.
    turns = starts or sorted(c for c in s.drop if s.playable(*c))
    if not turns:
        return []
    line, cur = [], turns[len(turns) // 2] if starts else turns[0]
    while s.playable(*cur) and len(line) < 6:
        line.append(pack_cell(*cur))
        if s.kind.get(cur) == "END":
            break
        cur = s.below(*cur)
    return line


def chapter(condition, term, highlight, direction, swap_cell, hand=False, dark=True):
    # The text box stands low when every lit cell is in the top rows; the guide stands on its left end, its
    # feet at the box's lower edge (the box's centre is 395 above or below the screen's, on 720 x 1280).
    down = bool(highlight) and all(c % 100 < 4 for c in highlight)
    return {
        "condition": condition, "explanation": term, "isDarkBackground": dark, "isShowCharacter": True,
        "isShowHand": hand, "highlightPosition": highlight, "swapDirection": direction,
        "swapPosition": swap_cell, "charPosition": 100 * 1000 + (140 if down else 925), "charAnimTrigger": "Talk",
        "isTextboxDown": down,
    }


# ---- output ----

def write_json(path, record, compact=True):
    with open(path, "w", encoding="utf-8") as f:
        if compact:
            f.write(json.dumps(record, separators=(",", ":")))
        else:
            json.dump(record, f, indent=1)
            f.write("\n")


def base_stage():
    s = Stage(0, 1, 1, random.Random(SEED))
    layout_full(s)
    s.colors = 5
    s.missions = [("NORMAL", COLOR["RED"], 15)]
    s.moves_effort = 12
    record = s.to_record()
    record["moveCount"] = 20
    return record


def main():
    root = "resources"
    map_dir = os.path.join(root, "MapData")
    tuto_dir = os.path.join(root, "PTutoData")
    os.makedirs(map_dir, exist_ok=True)
    os.makedirs(tuto_dir, exist_ok=True)
    write_json(os.path.join(map_dir, "Base_Mapdata.json"), base_stage())
    index = []
    for n in range(1, STAGES + 1):
        s = build(n)
        write_json(os.path.join(map_dir, f"{n:04}.json"), s.to_record())
        chapters = tutorial_for(s)
        if chapters:
            number = len(index) + 1
            index.append({"id": number, "stage": n})
            write_json(os.path.join(tuto_dir, f"TUTO{number:04}.json"), {"pracTutoDatas": chapters}, compact=False)
    write_json(os.path.join(root, "PracticeTutorialData.json"), {"tutoDatas": index}, compact=False)
    print(f"{STAGES} stages, {len(index)} tutorials")


if __name__ == "__main__":
    main()
