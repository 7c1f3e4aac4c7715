"""Objects over several cells: the gear and its hub, tablets and the three two-by-two boxes."""
import math

import palette as P
from blocks import color_bomb
from palette import BLOCK, COLORS
from shapes import fish_d, glossy_emblem, sparkle_d
from sprite import make
from svgkit import circle, ellipse, group, path, poly_d, rect, regular_points, rounded_poly_d, star_points

CELL = 80


# ---- gear ---------------------------------------------------------------------------------------

def gear_d(cx, cy, r_out, r_in, teeth, hole):
    """A cog outline, with a round hole when hole is given (fill it even-odd)."""
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = r_out if i % 4 in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = rounded_poly_d(pts, 3)
    if hole:
        d += f" M{cx + hole} {cy} A{hole} {hole} 0 1 0 {cx - hole} {cy} A{hole} {hole} 0 1 0 {cx + hole} {cy} Z"
    return d


def gear(doc):
    """The ring gear under a three-by-three block ring; it turns, so it looks the same at any angle."""
    c = 120
    body = doc.radial([(0, "#B8C4DC"), (0.7, "#7D8CAE"), (1, "#4E5A7E")])
    out = [path(gear_d(c, c + 3, 118, 106, 16, 44), fill="#000000", fill_opacity=0.3, fill_rule="evenodd"),
           path(gear_d(c, c, 118, 106, 16, 44), fill=body, fill_rule="evenodd", stroke="#1E2440", stroke_width=3),
           circle(c, c, 96, fill="none", stroke="#2E3656", stroke_width=2.5, stroke_opacity=0.6),
           circle(c, c, 94, fill="none", stroke="#DCE4F4", stroke_width=1.4, stroke_opacity=0.6),
           circle(c, c, 54, fill="none", stroke="#2E3656", stroke_width=2.5, stroke_opacity=0.6),
           circle(c, c, 56, fill="none", stroke="#DCE4F4", stroke_width=1.4, stroke_opacity=0.6)]
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        x, y = c + 75 * math.cos(a), c + 75 * math.sin(a)
        out.append(circle(x, y, 6, fill="#3A4466", stroke="#1E2440", stroke_width=1.6))
        out.append(circle(x - 1, y - 1, 2.2, fill="#DCE4F4", fill_opacity=0.7))
    return out


def gear_core(doc, clockwise):
    """The gear's hub with the turning direction; tapping it reverses the gear."""
    c = CELL / 2
    out = [circle(c, c + 2.5, 32, fill="#000000", fill_opacity=0.3),
           path(gear_d(c, c, 33, 28, 10, None), fill=doc.linear([(0, P.GOLD["light"]), (1, P.GOLD["dark"])]),
                stroke=P.GOLD["line"], stroke_width=2.4),
           circle(c, c, 22, fill=doc.radial([(0, "#FFFFFF"), (0.6, "#E8EEFF"), (1, "#9AA8D0")], cx=0.4, cy=0.35),
                  stroke="#2A3260", stroke_width=2)]
    # a 270 degree arrow round the hub
    r = 13
    k = 1 if clockwise else -1
    a0, a1 = math.radians(-200 if clockwise else 20), math.radians(40 if clockwise else -220)
    p0 = (c + r * math.cos(a0), c + r * math.sin(a0))
    p1 = (c + r * math.cos(a1), c + r * math.sin(a1))
    sweep = 1 if clockwise else 0
    d = f"M{p0[0]:.2f} {p0[1]:.2f} A{r} {r} 0 1 {sweep} {p1[0]:.2f} {p1[1]:.2f}"
    tx, ty = -math.sin(a1) * k, math.cos(a1) * k  # travel direction at the arrow's end
    nx, ny = math.cos(a1), math.sin(a1)
    tip = (p1[0] + tx * 7, p1[1] + ty * 7)
    head = [tip, (p1[0] + nx * 6.5 - tx * 1, p1[1] + ny * 6.5 - ty * 1), (p1[0] - nx * 6.5 - tx * 1, p1[1] - ny * 6.5 - ty * 1)]
    out += [path(d, fill="none", stroke="#2A3260", stroke_width=7, stroke_linecap="round"),
            path(d, fill="none", stroke="#3CC24A" if clockwise else "#FF8C20", stroke_width=4, stroke_linecap="round"),
            path(rounded_poly_d(head, 1), fill="#3CC24A" if clockwise else "#FF8C20", stroke="#2A3260", stroke_width=1.8,
                 stroke_linejoin="round")]
    return out


# ---- tablets ------------------------------------------------------------------------------------

TABLETS = [(1, 1), (2, 1), (2, 2), (3, 2), (3, 3)]  # cells across and down, by tablet kind


def _carve(d, w):
    return [path(d, fill="none", stroke="#FFFFFF", stroke_opacity=0.45, stroke_width=w, stroke_linecap="round",
                 stroke_linejoin="round", transform="translate(0 1.5)"),
            path(d, fill="none", stroke=P.STONE["line"], stroke_width=w, stroke_linecap="round", stroke_linejoin="round")]


def _glyph(kind, cx, cy, s):
    """The carved picture of a tablet kind, sized by s (about the picture's radius)."""
    if kind == 0:  # sun
        out = _carve(f"M{cx + s * 0.45} {cy} A{s * 0.45} {s * 0.45} 0 1 0 {cx - s * 0.45} {cy} A{s * 0.45} {s * 0.45} 0 1 0 {cx + s * 0.45} {cy} Z", s * 0.1)
        for i in range(8):
            a = math.radians(i * 45)
            out += _carve(f"M{cx + s * 0.62 * math.cos(a):.2f} {cy + s * 0.62 * math.sin(a):.2f} L{cx + s * 0.85 * math.cos(a):.2f} {cy + s * 0.85 * math.sin(a):.2f}", s * 0.1)
        return out
    if kind == 1:  # fish
        return _carve(fish_d(cx, cy, s * 0.8), s * 0.08) + _carve(f"M{cx + s * 0.35} {cy - s * 0.1} L{cx + s * 0.36} {cy - s * 0.09}", s * 0.14)
    if kind == 2:  # moon and stars
        out = _carve(f"M{cx + s * 0.1} {cy - s * 0.7} A{s * 0.7} {s * 0.7} 0 1 0 {cx + s * 0.1} {cy + s * 0.7} A{s * 0.5} {s * 0.5} 0 1 1 {cx + s * 0.1} {cy - s * 0.7} Z", s * 0.08)
        for x, y, r in ((0.55, -0.35, 0.2), (0.65, 0.4, 0.14)):
            out += _carve(rounded_poly_d(star_points(5, r * s, r * s * 0.45, -90, cx + x * s, cy + y * s), 0.5), s * 0.06)
        return out
    if kind == 3:  # mountains under a sun
        out = _carve(f"M{cx - s} {cy + s * 0.55} L{cx - s * 0.35} {cy - s * 0.25} L{cx} {cy + s * 0.2} L{cx + s * 0.4} {cy - s * 0.45} L{cx + s} {cy + s * 0.55} Z", s * 0.07)
        out += _carve(f"M{cx - s * 0.45} {cy - s * 0.6} m{s * 0.2} 0 a{s * 0.2} {s * 0.2} 0 1 0 {-s * 0.4} 0 a{s * 0.2} {s * 0.2} 0 1 0 {s * 0.4} 0", s * 0.07)
        return out
    # owl face
    out = _carve(f"M{cx - s * 0.7} {cy - s * 0.75} L{cx - s * 0.35} {cy - s * 0.45} Q{cx} {cy - s * 0.6} {cx + s * 0.35} {cy - s * 0.45} L{cx + s * 0.7} {cy - s * 0.75} L{cx + s * 0.7} {cy + s * 0.3} Q{cx} {cy + s} {cx - s * 0.7} {cy + s * 0.3} Z", s * 0.07)
    for x in (-0.3, 0.3):
        out += _carve(f"M{cx + x * s + s * 0.2} {cy - s * 0.1} a{s * 0.2} {s * 0.2} 0 1 0 {-s * 0.4} 0 a{s * 0.2} {s * 0.2} 0 1 0 {s * 0.4} 0", s * 0.07)
    out += _carve(f"M{cx - s * 0.1} {cy + s * 0.25} L{cx} {cy + s * 0.4} L{cx + s * 0.1} {cy + s * 0.25}", s * 0.07)
    return out


def tablet(doc, kind):
    w, h = TABLETS[kind][0] * CELL, TABLETS[kind][1] * CELL
    out = [rect(4, 6, w - 8, h - 8, rx=12, fill="#000000", fill_opacity=0.3),
           rect(4, 4, w - 8, h - 8, rx=12, fill=doc.linear([(0, P.STONE["light"]), (0.6, P.STONE["base"]), (1, P.STONE["dark"])], x2=0.3),
                stroke=P.STONE["line"], stroke_width=3),
           rect(11, 11, w - 22, h - 22, rx=7, fill="none", stroke=P.STONE["line"], stroke_width=1.6, stroke_opacity=0.6),
           rect(12, 12.5, w - 24, h - 24, rx=6.5, fill="none", stroke="#FFFFFF", stroke_width=1, stroke_opacity=0.35)]
    for x, y in ((16, 16), (w - 16, 16), (16, h - 16), (w - 16, h - 16)):
        out.append(circle(x, y, 2.4, fill=P.STONE["line"], fill_opacity=0.6))
    out += _glyph(kind, w / 2, h / 2, min(w, h) * 0.34)
    out.append(path(f"M14 {h * 0.35:.1f} Q14 14 {w * 0.3:.1f} 14", fill="none", stroke="#FFFFFF", stroke_opacity=0.35,
                    stroke_width=3, stroke_linecap="round"))
    return out


# ---- two-by-two boxes ---------------------------------------------------------------------------

BIG = 2 * CELL


def big_side_base(doc):
    """The big crate's frame, with a dark inside that shows where a lid has broken away."""
    w = P.WOOD
    out = [rect(1, 3.5, BIG - 2, BIG - 2, rx=12, fill="#000000", fill_opacity=0.3),
           rect(1, 1, BIG - 2, BIG - 2, rx=12, fill=doc.linear([(0, w["light"]), (0.5, w["base"]), (1, w["dark"])]),
                stroke=w["line"], stroke_width=2.6)]
    for x, y in ((5, 5), (85, 5), (5, 85), (85, 85)):
        out.append(rect(x, y, 70, 70, rx=6, fill=doc.radial([(0, "#5A3418"), (1, "#24120A")]), stroke=w["line"],
                        stroke_width=1.4))
    for x, y in ((1, 1), (BIG - 25, 1), (1, BIG - 25), (BIG - 25, BIG - 25)):
        out.append(rect(x, y, 24, 24, rx=8, fill=doc.linear([(0, P.STEEL["light"]), (1, P.STEEL["dark"])]),
                        stroke=P.STEEL["line"], stroke_width=1.6))
        out.append(circle(x + 12, y + 12, 3, fill=P.STEEL["dark"], stroke=P.STEEL["line"], stroke_width=1))
    out.append(circle(80, 80, 9, fill=doc.linear([(0, P.GOLD["light"]), (1, P.GOLD["dark"])]), stroke=P.GOLD["line"],
                      stroke_width=1.8))
    return out


def big_side_part(doc):
    """One lid of the big crate; the same lid sits on each of its four cells."""
    w = P.WOOD
    out = [rect(6, 8, 68, 68, rx=6, fill="#000000", fill_opacity=0.3),
           rect(6, 6, 68, 68, rx=6, fill=doc.linear([(0, w["light"]), (0.6, w["base"]), (1, w["dark"])]),
                stroke=w["line"], stroke_width=2.4)]
    for x in (23, 40, 57):
        out.append(path(f"M{x} 7 L{x} 73", stroke=w["grain"], stroke_width=1.6, stroke_opacity=0.8))
    out += [path(poly_d([(8, 62), (62, 8), (72, 18), (18, 72)]), fill=doc.linear([(0, w["light"]), (1, w["base"])]),
                 stroke=w["line"], stroke_width=1.8, stroke_linejoin="round"),
            rect(9, 8.5, 62, 2.5, rx=1.2, fill="#FFFFFF", fill_opacity=0.4)]
    for x, y in ((12, 12), (68, 12), (12, 68), (68, 68)):
        out.append(circle(x, y, 2.2, fill=P.STEEL["base"], stroke=P.STEEL["line"], stroke_width=1))
    return out


def big_color_base(doc):
    """The colour box: a tray with a socket for each coloured part."""
    out = [rect(3, 5.5, BIG - 6, BIG - 6, rx=16, fill="#000000", fill_opacity=0.3),
           rect(3, 3, BIG - 6, BIG - 6, rx=16, fill=doc.linear([(0, "#D8CCF4"), (0.5, "#9C88D0"), (1, "#5E4C94")]),
                stroke="#2A1E50", stroke_width=3),
           rect(10, 9, BIG - 20, 5, rx=2.5, fill="#FFFFFF", fill_opacity=0.4)]
    for x, y, r in ((40, 40, 27), (120, 40, 27), (40, 120, 27), (120, 120, 27), (80, 80, 23)):
        out.append(circle(x, y, r, fill=doc.radial([(0, "#2A1E50"), (1, "#4A3A7E")], cy=0.4), stroke="#EDE6FF",
                          stroke_width=1.6, stroke_opacity=0.6))
    return out


def big_color_part(doc, color):
    """A coloured part of the colour box: taken by a match of its colour."""
    pal = BLOCK[color]
    return [circle(28, 29.5, 24, fill="#000000", fill_opacity=0.3),
            circle(28, 28, 24, fill=doc.radial([(0, "#FFFFFF"), (0.55, pal["light"]), (1, pal["base"])], cx=0.4, cy=0.35),
                   stroke=pal["line"], stroke_width=2.4)] + glossy_emblem(doc, color, 28, 28.5, 15)


def big_direction_base(doc):
    """The direction box: a rainbow core that goes off once every side plate is gone."""
    out = [rect(3, 5.5, BIG - 6, BIG - 6, rx=14, fill="#000000", fill_opacity=0.3),
           rect(3, 3, BIG - 6, BIG - 6, rx=14, fill=doc.linear([(0, "#5A6A9A"), (1, "#262E56")]), stroke="#121838",
                stroke_width=3)]
    for x, y in ((8, 8), (88, 8), (8, 88), (88, 88)):
        out.append(rect(x, y, 64, 64, rx=9, fill=doc.radial([(0, "#3A4680"), (1, "#1A2044")]), stroke="#6A7AB8",
                        stroke_width=1.4, stroke_opacity=0.7))
    out += color_bomb(doc, 80, 80, 30)
    return out


def big_direction_part(doc):
    """An armour plate on a cell's outer edge, drawn for the bottom edge (turned for the others), its
    chevron pointing the side it is hit from. Lit across its thickness so it reads the same turned."""
    w, h = 76, 20
    return [rect(2, 3.5, w - 4, h - 5, rx=6, fill="#000000", fill_opacity=0.3),
            rect(2, 2, w - 4, h - 5, rx=6, fill=doc.linear([(0, "#6E82C0"), (0.5, "#F2F6FF"), (1, "#6E82C0")]),
                 stroke="#121838", stroke_width=2.2),
            circle(10, 9.5, 2.4, fill="#4E62A0"), circle(w - 10, 9.5, 2.4, fill="#4E62A0"),
            path(poly_d([(w / 2 - 9, 6), (w / 2, 13), (w / 2 + 9, 6)], close=False), fill="none", stroke="#2A3A7A",
                 stroke_width=3.4, stroke_linecap="round", stroke_linejoin="round")]


def sprites():
    out = [make("Big_GEAR", "Big", 3 * CELL, 3 * CELL, gear),
           make("Big_GEAR_CLOCKWISE", "Big", CELL, CELL, lambda d: gear_core(d, True), aliases=["Obstacle_GEAR_CORE"]),
           make("Big_GEAR_COUNTERCLOCKWISE", "Big", CELL, CELL, lambda d: gear_core(d, False))]
    for k, (cw, ch) in enumerate(TABLETS):
        out.append(make(f"Big_TABLET_{k}", "Big", cw * CELL, ch * CELL, lambda d, k=k: tablet(d, k)))
    out += [make("Big_BIG_SIDE", "Big", BIG, BIG, big_side_base),
            make("Big_BIG_SIDE_Part", "Big", CELL, CELL, big_side_part),
            make("Big_BIG_SIDE_COLOR", "Big", BIG, BIG, big_color_base)]
    for color in COLORS:
        out.append(make(f"Big_BIG_SIDE_COLOR_{color}", "Big", 56, 56, lambda d, c=color: big_color_part(d, c)))
    out += [make("Big_BIG_SIDE_DIRECTION", "Big", BIG, BIG, big_direction_base),
            make("Big_BIG_SIDE_DIRECTION_Part", "Big", 76, 20, big_direction_part)]
    return out
