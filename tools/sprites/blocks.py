"""Plain blocks, their specials and the colour bomb (72 x 72)."""
from palette import BLOCK, COLORS, GOLD
from shapes import block, double_arrow_points, fish_d, glossy_emblem, rotate_points, sparkle_d
from sprite import make
from svgkit import circle, ellipse, map_points, path, poly_d, regular_points, rounded_poly_d

SIZE = 72
C = SIZE / 2
# Radius per silhouette so that all six look equally heavy.
RADIUS = {"heart": 29.0, "star": 30.5, "triangle": 31.0, "drop": 31.5, "rhombus": 32.0, "hexagon": 30.5}


def plain(doc, color, cx=C, cy=C, scale=1.0):
    r = RADIUS[BLOCK[color]["shape"]] * scale
    return block(doc, color, cx, cy, r)


def _arrow(doc, color, angle, length, thick, head, headw):
    pal = BLOCK[color]
    pts = rotate_points(double_arrow_points(length, thick, head, headw), angle, C, C)
    shadow = rotate_points(double_arrow_points(length, thick, head, headw), angle, C, C + 2)
    fill = doc.linear([(0, "#FFFFFF"), (0.5, "#FFFFFF"), (1, pal["light"])])
    return [path(poly_d(shadow), fill="#000000", fill_opacity=0.28, stroke="#000000", stroke_opacity=0.28,
                 stroke_width=2.4, stroke_linejoin="round"),
            path(poly_d(pts), fill=fill, stroke=pal["line"], stroke_width=2.4, stroke_linejoin="round")]


def horizontal(doc, color):
    return plain(doc, color) + _arrow(doc, color, 0, 68, 8, 13, 21)


def vertical(doc, color):
    return plain(doc, color) + _arrow(doc, color, 90, 68, 8, 13, 21)


def cross_x(doc, color):
    return (plain(doc, color) + _arrow(doc, color, 45, 76, 6.5, 12, 18) + _arrow(doc, color, -45, 76, 6.5, 12, 18))


def rhombus(doc, color):
    """The area bomb: the block inside a gold rhombus frame with sparks at its tips."""
    pal = BLOCK[color]
    frame = [(C, 1.5), (SIZE - 1.5, C), (C, SIZE - 1.5), (1.5, C)]
    inner = [(C, 9), (SIZE - 9, C), (C, SIZE - 9), (9, C)]
    out = [path(rounded_poly_d(frame, 7), fill=doc.linear([(0, GOLD["light"]), (0.5, GOLD["base"]), (1, GOLD["dark"])]),
                stroke=GOLD["line"], stroke_width=2.4, stroke_linejoin="round"),
           path(rounded_poly_d(inner, 5), fill=doc.radial([(0, "#FFFFFF"), (0.7, pal["light"]), (1, pal["base"])]),
                stroke=GOLD["line"], stroke_width=1.6, stroke_opacity=0.7)]
    out += plain(doc, color, scale=0.7)
    for x, y in [(C, 6), (SIZE - 6, C), (C, SIZE - 6), (6, C)]:
        out.append(path(sparkle_d(x, y, 5.5), fill="#FFFFFF"))
    return out


def fish(doc, color):
    pal = BLOCK[color]
    out = plain(doc, color)
    out.append(path(fish_d(C + 1, C + 4, 19), fill="#000000", fill_opacity=0.25))
    out.append(path(fish_d(C + 1, C + 2, 19), fill="#FFFFFF", stroke=pal["line"], stroke_width=2.2,
                    stroke_linejoin="round"))
    out.append(circle(C + 9, C - 1, 2.6, fill=pal["line"]))
    out.append(path(f"M{C - 2} {C - 5} Q{C + 1.5} {C + 2} {C - 2} {C + 9}", fill="none", stroke=pal["line"],
                    stroke_width=1.6, stroke_linecap="round", stroke_opacity=0.6))
    return out


def color_bomb(doc, cx=C, cy=C, r=31.0):
    """A dark glossy ball studded with all six block shapes."""
    out = [circle(cx, cy + r * 0.08, r, fill="#000000", fill_opacity=0.25),
           circle(cx, cy, r, fill=doc.radial([(0, "#6A58A8"), (0.6, "#3A2C6A"), (1, "#1C1438")], cx=0.4, cy=0.35, r=0.7),
                  stroke="#0E0A20", stroke_width=r * 0.1),
           circle(cx, cy, r * 0.86, fill="none", stroke="#8C7BD6", stroke_width=r * 0.04, stroke_opacity=0.5)]
    for i, color in enumerate(COLORS):
        x, y = regular_points(6, r * 0.56, -90 + 60 * i, cx, cy)[0]
        out += glossy_emblem(doc, color, x, y, r * 0.2)
    out.append(circle(cx, cy, r * 0.2, fill=doc.radial([(0, "#FFFFFF"), (0.5, "#FFF6C8"), (1, "#FFD23A", 0.0)])))
    out.append(path(sparkle_d(cx, cy, r * 0.22), fill="#FFFFFF"))
    out.append(ellipse(cx - r * 0.42, cy - r * 0.55, r * 0.28, r * 0.12, fill="#FFFFFF", fill_opacity=0.55,
                       transform=f"rotate(-35 {cx - r * 0.42:.2f} {cy - r * 0.55:.2f})"))
    return out


SPECIALS = {"NORMAL": plain, "HORIZONTAL": horizontal, "VERTICAL": vertical, "RHOMBUS": rhombus, "X": cross_x,
            "FISH": fish}


def sprites():
    out = []
    for eid, draw in SPECIALS.items():
        for color in COLORS:
            out.append(make(f"Block_{eid}_{color}", "Blocks", SIZE, SIZE,
                            lambda d, draw=draw, color=color: draw(d, color)))
    out.append(make("Block_COLOR_BOMB", "Blocks", SIZE, SIZE, color_bomb))
    return out
