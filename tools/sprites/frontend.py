"""The way into the game: the loader's bar, the title, the stage map (road, buttons, grounds of each stretch,
decorations, banner, the end of the map), the grid list's pieces and the tip pictures of a scene change."""
import math

from palette import COLORS
from shapes import block
from sprite import make
from svgkit import circle, ellipse, group, path, poly_d, rect, rounded_poly_d, star_points, translate

# ---- the map's geometry, shared with scenes/MapScene.cpp ---------------------------------------------
ROW_W, ROW_H = 720, 180
# The slot of each row template's button, bottom row first; the road snakes through them.
SLOTS = [0, 1, 2, 3, 4, 4, 3, 2, 1, 0]
BUTTON = 112


def slot_x(s):
    return 136 + 112 * s


# Each stretch of 50 stages has its own ground: meadow, beach, snowfield, desert, dusk forest.
GROUNDS = [
    dict(base="#7CCB5E", light="#9BDD73", dark="#5FAE47", dot="#F7F3A1"),
    dict(base="#F2D98F", light="#F8E8B4", dark="#E2BF6A", dot="#7FD3E6"),
    dict(base="#DCEBF6", light="#F4FAFF", dark="#B8D0E6", dot="#9AB8D8"),
    dict(base="#E7B26A", light="#F2C98A", dark="#C98E48", dot="#B86A34"),
    dict(base="#4E7C5A", light="#66966F", dark="#3A5F45", dot="#C9A6F0"),
]


def _rng(seed):
    state = [seed * 2654435761 % 4294967296 or 1]

    def nxt():
        state[0] = (state[0] * 1103515245 + 12345) % 2147483648
        return state[0] / 2147483648

    return nxt


def ground(k):
    g = GROUNDS[k]
    W, H = 720, 1280

    def draw(doc):
        out = [rect(0, 0, W, H, fill=g["base"])]
        rnd = _rng(k + 7)
        # Soft patches and small dots, kept off the top and bottom edges so stacked tiles join.
        for _ in range(26):
            x, y = rnd() * W, 60 + rnd() * (H - 120)
            out.append(ellipse(x, y, 40 + rnd() * 70, 18 + rnd() * 30, fill=g["light"] if rnd() < 0.5 else g["dark"],
                               opacity=0.45))
        for _ in range(60):
            x, y = rnd() * W, 20 + rnd() * (H - 40)
            out.append(circle(x, y, 2 + rnd() * 3, fill=g["dot"], opacity=0.7))
        return out
    return make(f"Map_Ground_{k}", "Map", W, H, draw)


def road(k):
    n = len(SLOTS)
    here, prev, nxt = SLOTS[k], SLOTS[(k - 1) % n], SLOTS[(k + 1) % n]
    x_in = (slot_x(prev) + slot_x(here)) / 2
    x_out = (slot_x(here) + slot_x(nxt)) / 2
    xb, yb = slot_x(here), ROW_H / 2

    def draw(doc):
        # SVG y grows downward: the row's foot is at ROW_H.
        d = (f"M {x_in:.1f} {ROW_H} Q {x_in:.1f} {ROW_H - 40} {xb:.1f} {yb:.1f} "
             f"Q {x_out:.1f} 40 {x_out:.1f} 0")
        return [path(d, fill="none", stroke="#8A5A2E", stroke_width=54, stroke_linecap="butt", opacity=0.9),
                path(d, fill="none", stroke="#E9C88E", stroke_width=42, stroke_linecap="butt"),
                path(d, fill="none", stroke="#FFF2D2", stroke_width=4, stroke_dasharray="14 16", opacity=0.8)]
    return make(f"Map_Road_{k}", "Map", ROW_W, ROW_H, draw)


def stage_button(name, face, light, line):
    def draw(doc):
        c = BUTTON / 2
        body = doc.radial([(0, light), (1, face)], cx=0.4, cy=0.3, r=0.7)
        return [ellipse(c, c + 6, 50, 46, fill="#000000", opacity=0.25),
                circle(c, c, 50, fill=body, stroke=line, stroke_width=5),
                ellipse(c - 10, c - 22, 26, 12, fill="#FFFFFF", opacity=0.35)]
    return make(name, "Map", BUTTON, BUTTON, draw)


def stars(n):
    W, H = 120, 40

    def draw(doc):
        out = []
        for i in range(3):
            cx, cy = 22 + i * 38, 22 if i != 1 else 18
            pts = star_points(5, 17, 8, cx=cx, cy=cy)
            on = i < n
            out.append(path(poly_d(pts), fill="#FFD23A" if on else "#7A7A7A", stroke="#8A5200" if on else "#3E3E3E",
                            stroke_width=2.5, stroke_linejoin="round"))
        return out
    return make(f"Map_Stars_{n}", "Map", W, H, draw)


def marker(doc):
    c = 75
    glow = doc.radial([(0, "#FFF7B0", 0.0), (0.72, "#FFF7B0", 0.0), (0.8, "#FFE45A", 0.9), (1, "#FFE45A", 0.0)])
    pin = [(c - 18, 2), (c + 18, 2), (c, 26)]
    return [circle(c, c, 74, fill=glow), circle(c, c, 60, fill="none", stroke="#FFFFFF", stroke_width=5, opacity=0.9),
            path(poly_d(pin), fill="#FF5A4A", stroke="#7A1A10", stroke_width=3, stroke_linejoin="round")]


def reward_box(doc):
    return [rect(6, 20, 44, 32, 4, fill="#E8474F", stroke="#6A1016", stroke_width=3),
            rect(2, 12, 52, 12, 3, fill="#F26A70", stroke="#6A1016", stroke_width=3),
            rect(24, 12, 8, 40, fill="#FFD23A"),
            ellipse(20, 8, 9, 6, fill="none", stroke="#FFD23A", stroke_width=4),
            ellipse(36, 8, 9, 6, fill="none", stroke="#FFD23A", stroke_width=4)]


def deco_flowers(doc):
    out = []
    for x, y, col in ((12, 26, "#FF7A9A"), (28, 16, "#FFE05A"), (40, 30, "#FFFFFF")):
        out.append(path(f"M {x} {y + 4} L {x} 40", stroke="#3C8A34", stroke_width=3))
        for a in range(5):
            ang = math.radians(a * 72)
            out.append(circle(x + 5 * math.cos(ang), y + 5 * math.sin(ang), 4, fill=col))
        out.append(circle(x, y, 3, fill="#E88A00"))
    return out


def deco_tree(doc):
    leaf = doc.radial([(0, "#7EDB6A"), (1, "#2E8A3A")], cx=0.4, cy=0.35, r=0.7)
    return [ellipse(48, 112, 30, 7, fill="#000000", opacity=0.2), rect(41, 70, 14, 42, 4, fill="#8A5A2E"),
            circle(48, 48, 40, fill=leaf, stroke="#1E5A28", stroke_width=3),
            circle(34, 36, 10, fill="#FFFFFF", opacity=0.18)]


def deco_rock(doc):
    pts = [(8, 50), (14, 22), (34, 8), (58, 12), (74, 32), (72, 50)]
    return [ellipse(40, 52, 36, 5, fill="#000000", opacity=0.2),
            path(rounded_poly_d(pts, 6), fill="#9AA2AE", stroke="#4A5260", stroke_width=3),
            path("M 24 26 L 38 18 L 54 22", fill="none", stroke="#D8DEE6", stroke_width=3, opacity=0.7)]


def banner(doc):
    W, H = 720, 120
    wood = doc.linear([(0, "#F0BE7C"), (1, "#B87436")])
    return [rect(40, 78, 16, 42, fill="#7A4A1E"), rect(664, 78, 16, 42, fill="#7A4A1E"),
            rect(16, 8, 688, 84, 16, fill=wood, stroke="#4E2A0C", stroke_width=5),
            rect(30, 20, 660, 60, 10, fill="none", stroke="#FFE6B8", stroke_width=2, opacity=0.6)]


def to_be_continued(doc):
    W, H = 720, 200
    out = [rect(0, 120, W, 80, fill="#8FA6C8", opacity=0.5)]
    for i in range(9):
        x = 10 + i * 88
        out.append(rect(x, 60, 20, 120, 4, fill="#C28A4E", stroke="#5A3414", stroke_width=3))
    out.append(rect(0, 80, W, 18, fill="#D8A466", stroke="#5A3414", stroke_width=3))
    out.append(rect(0, 130, W, 18, fill="#D8A466", stroke="#5A3414", stroke_width=3))
    return out


def clouds(doc):
    W, H = 720, 300
    out = [rect(0, 150, W, 150, fill="#F4F8FF")]
    rnd = _rng(3)
    for i in range(12):
        x = i * 66 + rnd() * 20
        out.append(circle(x, 150 + rnd() * 30, 60 + rnd() * 30, fill="#FFFFFF"))
        out.append(circle(x + 30, 190 + rnd() * 40, 50, fill="#E8F0FC"))
    return out


# ---- loader and title ---------------------------------------------------------------------------------

def load_background(doc):
    sky = doc.linear([(0, "#3A2A8C"), (0.6, "#5A6AD8"), (1, "#8FD0F4")])
    out = [rect(0, 0, 720, 1280, fill=sky)]
    rnd = _rng(11)
    for _ in range(50):
        out.append(circle(rnd() * 720, rnd() * 700, 1.5 + rnd() * 2.5, fill="#FFFFFF", opacity=0.3 + rnd() * 0.5))
    for i, color in enumerate(COLORS):
        out.append(group(block(doc, color, 0, 0, 34), transform=translate(110 + i * 100, 1120 - (i % 2) * 40)))
    return out


def bar_frame(doc):
    return [rect(2, 2, 516, 44, 22, fill="#1A1446", stroke="#FFFFFF", stroke_width=4)]


def bar_fill(doc):
    fill = doc.linear([(0, "#FFE86A"), (1, "#FF9A1A")])
    return [rect(0, 0, 500, 28, 14, fill=fill), rect(10, 4, 480, 8, 4, fill="#FFFFFF", opacity=0.45)]


def logo(doc):
    out = []
    for i, color in enumerate(["RED", "YELLOW", "GREEN", "BLUE", "PURPLE"]):
        out.append(group(block(doc, color, 0, 0, 40), transform=translate(80 + i * 100, 70 + (i % 2) * 24)))
    return out


def play_button(doc):
    face = doc.linear([(0, "#8EF06A"), (1, "#2EA83A")])
    return [rect(6, 14, 308, 100, 40, fill="#000000", opacity=0.25),
            rect(6, 4, 308, 100, 40, fill=face, stroke="#145A1E", stroke_width=6),
            rect(30, 14, 260, 30, 15, fill="#FFFFFF", opacity=0.3)]


def spinner(doc):
    out = []
    for i in range(8):
        a = math.radians(i * 45 - 90)
        out.append(circle(48 + 34 * math.cos(a), 48 + 34 * math.sin(a), 9 - i * 0.7, fill="#FFFFFF",
                          opacity=1 - i * 0.1))
    return out


# ---- tip pictures: a small board and the move each tip is about -----------------------------------------

TIPS = [
    # (3x3 colours, arrow from cell, to cell)
    (["RED", "BLUE", "RED", "GREEN", "RED", "YELLOW", "BLUE", "GREEN", "PURPLE"], (1, 0), (1, 1)),
    (["YELLOW", "YELLOW", "BLUE", "GREEN", "PURPLE", "YELLOW", "RED", "BLUE", "GREEN"], (2, 0), (2, 1)),
    (["GREEN", "RED", "GREEN", "BLUE", "GREEN", "PURPLE", "GREEN", "YELLOW", "RED"], (1, 0), (0, 0)),
    (["BLUE", "PURPLE", "BLUE", "BLUE", "YELLOW", "RED", "PURPLE", "BLUE", "GREEN"], (1, 2), (1, 1)),
    (["PURPLE", "GREEN", "YELLOW", "PURPLE", "RED", "PURPLE", "BLUE", "PURPLE", "RED"], (0, 1), (1, 1)),
    (["ORANGE", "RED", "ORANGE", "BLUE", "ORANGE", "GREEN", "YELLOW", "ORANGE", "BLUE"], (2, 1), (2, 2)),
    (["RED", "RED", "GREEN", "BLUE", "YELLOW", "RED", "PURPLE", "GREEN", "BLUE"], (2, 1), (2, 0)),
    (["YELLOW", "BLUE", "GREEN", "YELLOW", "GREEN", "RED", "BLUE", "YELLOW", "PURPLE"], (1, 1), (0, 1)),
    (["GREEN", "BLUE", "PURPLE", "RED", "BLUE", "BLUE", "GREEN", "YELLOW", "RED"], (0, 1), (0, 0)),
    (["BLUE", "RED", "YELLOW", "PURPLE", "PURPLE", "GREEN", "RED", "BLUE", "PURPLE"], (2, 2), (2, 1)),
]
TIP_W, TIP_H = 560, 560


def tip(k):
    colours, a, b = TIPS[k]

    def draw(doc):
        card = doc.linear([(0, "#34468A"), (1, "#243266")])
        out = [rect(4, 4, TIP_W - 8, TIP_H - 8, 36, fill=card, stroke="#D4DEFF", stroke_width=6)]
        cell, ox, oy = 150, 55, 55
        for i, c in enumerate(colours):
            x, y = i % 3, i // 3
            out.append(rect(ox + x * cell + 4, oy + y * cell + 4, cell - 8, cell - 8, 18,
                            fill="#2D3D7A" if (x + y) % 2 else "#3A4C94"))
            out.append(group(block(doc, c, 0, 0, 54), transform=translate(ox + x * cell + cell / 2, oy + y * cell + cell / 2)))
        ax, ay = ox + a[0] * cell + cell / 2, oy + a[1] * cell + cell / 2
        bx, by = ox + b[0] * cell + cell / 2, oy + b[1] * cell + cell / 2
        out.append(path(f"M {ax:.0f} {ay:.0f} L {bx:.0f} {by:.0f}", stroke="#FFFFFF", stroke_width=14,
                        stroke_linecap="round", opacity=0.9))
        out.append(circle(bx, by, 18, fill="#FFFFFF", opacity=0.9))
        return out
    return make(f"Tip_{k}", "Front", TIP_W, TIP_H, draw)


def sprites():
    out = [ground(k) for k in range(len(GROUNDS))]
    out += [road(k) for k in range(len(SLOTS))]
    out += [stage_button("Map_Button_Locked", "#9AA0AA", "#D8DCE4", "#4A505C"),
            stage_button("Map_Button_Open", "#3EB8E8", "#B8ECFF", "#0E4A7A")]
    out += [stars(n) for n in (1, 2, 3)]
    out += [make("Map_Marker", "Map", 150, 150, marker), make("Map_RewardBox", "Map", 56, 56, reward_box),
            make("Map_Deco_0", "Map", 52, 44, deco_flowers), make("Map_Deco_1", "Map", 96, 120, deco_tree),
            make("Map_Deco_2", "Map", 80, 58, deco_rock), make("Map_Banner", "Map", 720, 120, banner),
            make("Map_ToBeContinued", "Map", 720, 200, to_be_continued),
            make("Map_ToBeContinued_Top", "Map", 720, 300, clouds)]
    out += [make("Load_Background", "Front", 720, 1280, load_background),
            make("Load_BarFrame", "Front", 520, 48, bar_frame), make("Load_BarFill", "Front", 500, 28, bar_fill),
            make("Title_Logo", "Front", 580, 170, logo), make("Title_Play", "Front", 320, 118, play_button),
            make("Spinner", "Front", 96, 96, spinner)]
    out += [tip(k) for k in range(len(TIPS))]
    return out
