"""Obstacles and single-cell board objects by state and hit points (80 x 80 unless said)."""
import math

import palette as P
from palette import BLOCK, COLORS
from shapes import block, emblem, glossy_emblem, shape_d, sparkle_d
from sprite import make
from svgkit import (Path, circle, ellipse, group, path, poly_d, rect, regular_points, rounded_poly_d,
                    star_points)

S = 80
C = S / 2

# Hit points drawn per kind (the stages' range; the sprite table falls back to the first for others).
HP = {"ICE": 3, "BOX": 3, "BOX_COLOR": 3, "OAK": 6, "LAVA": 2, "BANDAGE": 4, "SHIELD": 3, "GOLD": 3,
      "GLASS_COLOR": 3, "RAIL_COVER": 6, "TABLET_FLOOR": 3, "INVISIBLE_BOX": 3, "METAL_BOX": 3,
      "RELIC_IN_INVISIBLE_BOX": 3}


# ---- shared pieces ------------------------------------------------------------------------------

def crack(points, width=2.2):
    d = "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in points)
    return [path(d, fill="none", stroke="#FFFFFF", stroke_opacity=0.7, stroke_width=width + 1.6,
                 stroke_linecap="round", stroke_linejoin="round"),
            path(d, fill="none", stroke=P.INK, stroke_opacity=0.75, stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round")]


# Crack sets by how many the picture shows: later entries add to earlier ones.
CRACKS = [
    [(56, 6), (50, 20), (56, 28), (46, 40)],
    [(8, 52), (22, 50), (28, 60), (40, 58)],
    [(46, 40), (58, 48), (72, 46)],
    [(46, 40), (40, 30), (28, 26), (22, 14)],
]


def cracks(n, width=2.2):
    out = []
    for pts in CRACKS[:n]:
        out += crack(pts, width)
    return out


def shadow_rect(x, y, w, h, rx):
    return rect(x, y + 2.5, w, h, rx=rx, fill="#000000", fill_opacity=0.28)


def rivet(doc, x, y, r=3.2):
    return circle(x, y, r, fill=doc.radial([(0, P.STEEL["light"]), (1, P.STEEL["dark"])], cx=0.35, cy=0.3),
                  stroke=P.STEEL["line"], stroke_width=1.2)


def bracket(doc, corner, metal):
    """An L-shaped metal fitting on a crate corner."""
    x, y = corner
    sx = 1 if x < C else -1
    sy = 1 if y < C else -1
    pts = [(x, y), (x + 24 * sx, y), (x + 24 * sx, y + 9 * sy), (x + 9 * sx, y + 9 * sy), (x + 9 * sx, y + 24 * sy),
           (x, y + 24 * sy)]
    return [path(rounded_poly_d(pts, 2.5), fill=doc.linear([(0, metal["light"]), (1, metal["dark"])]),
                 stroke=metal["line"], stroke_width=1.6, stroke_linejoin="round"),
            rivet(doc, x + 4.6 * sx, y + 4.6 * sy, 2.4)]


def crate(doc, frame, panel, hp, planks=True, emblem_color=None, metal=P.STEEL):
    """A crate: metal brackets and bands go first as it takes hits, then it cracks."""
    out = [shadow_rect(3, 3, 74, 74, 9),
           rect(3, 3, 74, 74, rx=9, fill=doc.linear([(0, frame["light"]), (0.5, frame["base"]), (1, frame["dark"])]),
                stroke=frame["line"], stroke_width=3),
           rect(12, 12, 56, 56, rx=4, fill=doc.linear([(0, panel["light"]), (1, panel["base"])]),
                stroke=frame["line"], stroke_width=1.8, stroke_opacity=0.8)]
    if planks:
        for x in (26, 40, 54):
            out.append(path(f"M{x} 13 L{x} 67", stroke=panel["grain"], stroke_width=1.6, stroke_opacity=0.8))
        out.append(path(poly_d([(14, 58), (58, 14), (66, 22), (22, 66)]),
                        fill=doc.linear([(0, frame["light"]), (1, frame["base"])]), stroke=frame["line"],
                        stroke_width=1.8, stroke_linejoin="round"))
    out.append(rect(6, 5.5, 68, 3, rx=1.5, fill="#FFFFFF", fill_opacity=0.35))
    if emblem_color:
        out.append(circle(C, C, 17, fill="#FFFFFF", fill_opacity=0.9, stroke=frame["line"], stroke_width=2))
        out += glossy_emblem(doc, emblem_color, C, C + 0.5, 12.5)
    if hp >= 2:
        for corner in ((3, 3), (77, 3), (3, 77), (77, 77)):
            out += bracket(doc, corner, metal)
    if hp >= 3:
        for y in (24, 56) if not emblem_color else ():
            out.append(rect(3, y - 4, 74, 8, fill=doc.linear([(0, metal["light"]), (1, metal["dark"])]),
                            stroke=metal["line"], stroke_width=1.4))
            out += [rivet(doc, 16, y, 2.3), rivet(doc, 64, y, 2.3)]
        if emblem_color:
            out.append(circle(C, C, 20, fill="none", stroke=metal["dark"], stroke_width=3.5))
            out.append(circle(C, C, 20, fill="none", stroke=metal["light"], stroke_width=1.4))
    if hp <= 1:
        out += cracks(2)
    return out


def rounded_rect_pts(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def blob_points(cx, cy, rx, ry, bumps, amp, phase=0.0, n=48, power=4.0):
    """A rounded-square outline with a soft wobble: for splats and floor covers."""
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        c, s = math.cos(t), math.sin(t)
        # superellipse radius, so the blob fills the square cell
        base = (abs(c) ** power + abs(s) ** power) ** (-1 / power)
        w = 1 + amp * math.sin(bumps * t + phase)
        pts.append((cx + rx * base * c * w, cy + ry * base * s * w))
    return pts


def smooth_d(points):
    """A closed smooth curve through the midpoints of a point ring."""
    n = len(points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2) for i in range(n)]
    d = f"M{mids[-1][0]:.2f} {mids[-1][1]:.2f}"
    for i in range(n):
        d += f" Q{points[i][0]:.2f} {points[i][1]:.2f} {mids[i][0]:.2f} {mids[i][1]:.2f}"
    return d + " Z"


# ---- kinds --------------------------------------------------------------------------------------

def ice(doc, hp):
    """A clear ice cover over the block: one rim per hit point, cracking as it weakens."""
    a = 0.42 + 0.12 * hp
    fill = doc.linear([(0, P.ICE["light"], a), (0.5, P.ICE["base"], a), (1, P.ICE["dark"], a + 0.1)], x2=0.6)
    out = [rect(2.5, 2.5, 75, 75, rx=12, fill=fill, stroke=P.ICE["line"], stroke_width=3),
           rect(4.5, 4.5, 71, 71, rx=10, fill="none", stroke="#FFFFFF", stroke_opacity=0.85, stroke_width=1.6)]
    for k in range(1, hp):
        i = 4.5 + 7 * k
        out.append(rect(i, i, S - 2 * i, S - 2 * i, rx=max(4, 10 - 2 * k), fill="none", stroke="#FFFFFF",
                        stroke_opacity=0.55, stroke_width=2))
    out.append(path("M8 30 Q9 9 30 8 L40 8 Q20 12 14 34 Z", fill="#FFFFFF", fill_opacity=0.6))
    out.append(path("M70 50 Q70 68 52 71 L46 71 Q64 64 66 48 Z", fill="#FFFFFF", fill_opacity=0.35))
    out.append(path(sparkle_d(63, 15, 6), fill="#FFFFFF"))
    out.append(path(sparkle_d(14, 64, 4), fill="#FFFFFF", fill_opacity=0.8))
    if hp <= 2:
        out += cracks(3 if hp == 1 else 1, 1.8)
    return out


def box(doc, hp):
    return crate(doc, P.WOOD, P.WOOD, hp)


def box_color(doc, color, hp):
    pal = BLOCK[color]
    frame = dict(light=pal["light"], base=pal["base"], dark=pal["dark"], line=pal["line"])
    panel = dict(light="#FFFFFF", base=pal["light"], grain=pal["base"])
    return crate(doc, frame, panel, hp, planks=False, emblem_color=color, metal=P.GOLD)


def jam(doc):
    """Sticky jam spread over the cell floor; its wobbly rim shows round the block."""
    pts = blob_points(C, C, 38, 38, 7, 0.035, 0.4)
    out = [path(smooth_d(pts), fill=doc.radial([(0, P.JAM["light"]), (0.55, P.JAM["base"]), (1, P.JAM["dark"])]),
                stroke=P.JAM["line"], stroke_width=2.4),
           path(smooth_d(blob_points(C, C, 33, 33, 5, 0.05, 1.3)), fill="none", stroke="#FFFFFF",
                stroke_opacity=0.28, stroke_width=2)]
    for x, y, rx, ry in ((14, 14, 7, 3.5), (66, 62, 5, 2.5), (64, 15, 3, 2)):
        out.append(ellipse(x, y, rx, ry, fill="#FFFFFF", fill_opacity=0.7, transform=f"rotate(-35 {x} {y})"))
    for x, y in ((22, 66), (70, 36), (10, 40), (52, 8)):
        out.append(ellipse(x, y, 2, 1.3, fill=P.JAM["line"], fill_opacity=0.7))
    return out


PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def oak(doc, hp):
    """An oak die: its pips count the hits it still takes."""
    out = [shadow_rect(5, 5, 70, 70, 16),
           rect(5, 5, 70, 70, rx=16, fill=doc.linear([(0, P.OAK["light"]), (0.55, P.OAK["base"]), (1, P.OAK["dark"])], x2=0.4),
                stroke=P.OAK["line"], stroke_width=3),
           rect(10, 9, 60, 60, rx=12, fill="none", stroke="#FFE2B0", stroke_opacity=0.45, stroke_width=1.6)]
    for d in ("M14 26 Q30 20 40 28 T66 24", "M14 54 Q28 48 42 56 T66 52"):
        out.append(path(d, fill="none", stroke=P.OAK["grain"], stroke_width=1.4, stroke_opacity=0.6))
    out.append(ellipse(52, 44, 4, 2.5, fill="none", stroke=P.OAK["grain"], stroke_width=1.2, stroke_opacity=0.6))
    pip = doc.radial([(0, "#2A1204"), (0.7, "#40200A"), (1, "#6A3A18")], cy=0.35)
    for px, py in PIPS[max(1, min(6, hp))]:
        x, y = C + px * 17, C + py * 17
        out.append(circle(x, y + 1, 6.2, fill="#FFE2B0", fill_opacity=0.5))
        out.append(circle(x, y, 6.2, fill=pip))
    return out


def lava(doc, hp):
    """Molten lava: with two hit points a cooled crust covers most of it."""
    base = [shadow_rect(3, 3, 74, 74, 16),
            rect(3, 3, 74, 74, rx=16, fill=doc.radial([(0, P.LAVA["hot"]), (0.45, P.LAVA["glow"]), (1, P.LAVA["fire"])]),
                 stroke=P.LAVA["line"], stroke_width=3)]
    crust = doc.linear([(0, "#7A3424"), (1, P.LAVA["crust"])])
    plates = ([[(8, 10), (34, 7), (38, 30), (16, 36), (7, 28)], [(42, 7), (72, 10), (73, 34), (46, 32)],
               [(7, 42), (30, 40), (36, 70), (10, 72)], [(40, 38), (72, 40), (70, 72), (42, 73), (38, 56)]]
              if hp >= 2 else [[(9, 12), (28, 9), (26, 26), (10, 28)], [(48, 50), (70, 52), (68, 70), (50, 70)]])
    for pts in plates:
        base.append(path(rounded_poly_d(pts, 4), fill=crust, stroke=P.LAVA["line"], stroke_width=1.6))
        x, y = pts[0]
        base.append(path(f"M{x + 4} {y + 4} L{pts[1][0] - 4} {pts[1][1] + 3}", stroke="#B0603E", stroke_width=1.4,
                         stroke_linecap="round"))
    for x, y, r in ((58, 22, 3.5), (22, 58, 2.6), (40, 38, 4) if hp < 2 else (36, 37, 2.2)):
        base.append(circle(x, y, r, fill=P.LAVA["hot"], stroke=P.LAVA["glow"], stroke_width=1))
    base.append(path("M10 14 Q12 7 20 6", fill="none", stroke="#FFFFFF", stroke_opacity=0.55, stroke_width=2.4,
                     stroke_linecap="round"))
    return base


STRIPS = [45, -45, 0, 90]


def bandage(doc, hp):
    """A gauze pad over the block held by one strip per hit point."""
    out = [rect(5, 5, 70, 70, rx=10, fill="#FFF6E8", fill_opacity=0.5, stroke="#C9A57E", stroke_width=2,
                stroke_dasharray="4 3")]
    strip = doc.linear([(0, "#FBE3C2"), (1, "#E8BE8C")])
    for angle in STRIPS[:hp]:
        items = [rect(-37, -8.5, 74, 17, rx=6, fill="#000000", fill_opacity=0.22, transform="translate(0 2)"),
                 rect(-37, -8.5, 74, 17, rx=6, fill=strip, stroke="#A8784A", stroke_width=1.6),
                 rect(-10, -7, 20, 14, rx=2.5, fill="#FFFFFF", stroke="#D9B48A", stroke_width=1)]
        for x in (-30, -24, -18, 18, 24, 30):
            for y in (-3.5, 3.5):
                items.append(circle(x, y, 1.1, fill="#B8875A"))
        out.append(group(items, transform=f"translate({C} {C}) rotate({angle})"))
    return out


SHIELD_RIM = {3: P.GOLD, 2: P.STEEL, 1: dict(light="#E8C8A8", base="#B8835A", dark="#7A4E2E", line="#3E2410")}


def shield(doc, hp):
    """A guard shield; its rim metal and the stars on it fall away with each hit."""
    rim = SHIELD_RIM[max(1, min(3, hp))]
    outline = Path().M(0, -0.92).Q(0.5, -0.72, 0.9, -0.78).Q(0.96, 0.4, 0, 0.98).Q(-0.96, 0.4, -0.9, -0.78).Q(-0.5, -0.72, 0, -0.92).Z()
    out = [path(outline.d(C, C + 2.5, 36), fill="#000000", fill_opacity=0.28),
           path(outline.d(C, C, 36), fill=doc.linear([(0, rim["light"]), (1, rim["dark"])]), stroke=rim["line"],
                stroke_width=2.6, stroke_linejoin="round"),
           path(outline.d(C, C + 1, 28), fill=doc.linear([(0, "#6FA8FF"), (1, "#1C3C9A")]), stroke=rim["line"],
                stroke_width=1.4, stroke_opacity=0.7),
           path(outline.d(C - 4, C - 6, 16), fill="#FFFFFF", fill_opacity=0.18)]
    for i in range(hp):
        x = C + (i - (hp - 1) / 2) * 15
        out.append(path(rounded_poly_d(star_points(5, 7, 3.3, -90, x, C + 2), 0.8), fill="#FFFFFF",
                        stroke=rim["line"], stroke_width=1))
    if hp <= 1:
        out += crack([(30, 14), (36, 30), (30, 42), (38, 58)], 1.8)
    return out


# Gold plates lie under blocks, so only their rims and corners show: the hit points must read from those.
# Each hit point has its own metal and its own number of corner nuggets, and the middle stays dark so that
# a yellow block on top keeps its contrast.
GOLD_BY_HP = {3: dict(light="#FFF6B0", base="#FFC824", dark="#C98512", line="#5E3604", nuggets=4),
              2: dict(light="#FFE2A0", base="#F0A030", dark="#B0620E", line="#552A04", nuggets=2),
              1: dict(light="#E8CFA8", base="#B88A58", dark="#7E5630", line="#3E2610", nuggets=0)}


def gold(doc, hp):
    """A gold floor plate: metal, rim and corner nuggets by hit points around a dark well for the block."""
    m = GOLD_BY_HP[max(1, min(3, hp))]
    out = [rect(1, 1, 78, 78, rx=7, fill=doc.linear([(0, m["light"]), (0.45, m["base"]), (1, m["dark"])], x2=1),
                stroke=m["line"], stroke_width=2.4),
           rect(7, 7, 66, 66, rx=9, fill=doc.radial([(0, "#5A3A10"), (0.75, "#3E2608"), (1, m["dark"])]),
                stroke=m["line"], stroke_width=1.6, stroke_opacity=0.8)]
    if hp >= 3:
        out.append(rect(3.5, 3.5, 73, 73, rx=6, fill="none", stroke="#FFFBE0", stroke_opacity=0.9, stroke_width=1.6))
    corners = [(8, 8), (72, 72), (72, 8), (8, 72)][:m["nuggets"]]
    for x, y in corners:
        out.append(path(rounded_poly_d(regular_points(5, 6.5, 10, x, y), 1.5),
                        fill=doc.linear([(0, "#FFFDF0"), (1, m["base"])]), stroke=m["line"], stroke_width=1.2))
    if hp >= 2:
        out.append(path(sparkle_d(66, 16, 5), fill="#FFFFFF"))
    if hp <= 1:
        out += crack([(4, 26), (12, 32), (10, 44)], 1.6)
        out += crack([(76, 50), (68, 56), (71, 66)], 1.6)
    return out


def glass_color(doc, color, hp):
    """A glass of coloured juice; the level drops with each hit."""
    pal = BLOCK[color]
    glass = [(14, 8), (66, 8), (60, 72), (20, 72)]
    level = {3: 20, 2: 38, 1: 54}[max(1, min(3, hp))]
    t = (level - 8) / 64
    lx0, lx1 = 14 + 6 * t, 66 - 6 * t
    liquid = [(lx0 + 2.5, level), (lx1 - 2.5, level), (60 - 2.5, 69.5), (20 + 2.5, 69.5)]
    out = [path(rounded_poly_d([(x, y + 2.5) for x, y in glass], 5), fill="#000000", fill_opacity=0.25),
           path(rounded_poly_d(glass, 5), fill="#E8F6FF", fill_opacity=0.35, stroke="#2A3A5A", stroke_width=2.6,
                stroke_linejoin="round"),
           path(rounded_poly_d(liquid, 3), fill=doc.linear([(0, pal["light"]), (0.4, pal["base"]), (1, pal["dark"])])),
           ellipse((lx0 + lx1) / 2, level, (lx1 - lx0) / 2 - 2.5, 3.2, fill=pal["light"], stroke=pal["line"],
                   stroke_width=1, stroke_opacity=0.5),
           emblem(color, C, 60 if hp <= 1 else 52, 9, fill="#FFFFFF", stroke=pal["line"], width=1.6),
           path("M21 13 L25 13 L28 62 L25 62 Z", fill="#FFFFFF", fill_opacity=0.7),
           path("M56 13 L59 13 L56 40 L54 40 Z", fill="#FFFFFF", fill_opacity=0.45),
           ellipse(C, 8, 26, 3.4, fill="#FFFFFF", fill_opacity=0.25, stroke="#2A3A5A", stroke_width=2)]
    return out


# Where the time bomb's turn label sits: the lower right of the block, clear of its shape's middle, with the
# whole badge inside the cell so that it never reaches into a neighbour or past the board's frame.
SLOT = (57.0, 57.0)


def timebomb(doc, color, lava_kind):
    """A block of its colour armed with a timer; the white slot at its lower right shows the turns left."""
    ring = (dict(light="#FFF2A0", base="#FF8A1A", dark="#C0300A", line="#4A1006") if lava_kind
            else dict(light="#FFFFFF", base="#9EE4FA", dark="#3C9ACC", line="#123C60"))
    sx, sy = SLOT
    out = block(doc, color, C, C, 30)
    for i in range(8):
        a = -90 + i * 45
        x, y = sx + 15 * math.cos(math.radians(a)), sy + 15 * math.sin(math.radians(a))
        if lava_kind:
            fl = Path().M(0, -1).Q(0.7, -0.1, 0.45, 0.5).Q(0, 0.95, -0.45, 0.5).Q(-0.7, -0.1, 0, -1).Z()
            out.append(path(fl.d(0, 0, 4), fill=doc.linear([(0, ring["light"]), (1, ring["base"])]), stroke=ring["line"],
                            stroke_width=1.1, transform=f"translate({x:.2f} {y:.2f}) rotate({a + 90})"))
        else:
            out.append(path(sparkle_d(x, y, 3.6, 0.3), fill=ring["light"], stroke=ring["line"], stroke_width=1,
                            transform=f"rotate({a + 90} {x:.2f} {y:.2f})"))
    out += [circle(sx, sy + 1.5, 15, fill="#000000", fill_opacity=0.3),
            circle(sx, sy, 14.5, fill=doc.linear([(0, ring["light"]), (1, ring["dark"])]), stroke=ring["line"], stroke_width=2),
            circle(sx, sy, 12.5, fill="#FFFFFF", stroke=ring["line"], stroke_width=1.6)]
    # fuse spark
    out += [path("M56 12 Q62 6 66 8", fill="none", stroke=P.INK, stroke_width=2.4, stroke_linecap="round"),
            path(sparkle_d(67, 7, 6.5, 0.3), fill=P.LAVA["hot"], stroke=P.LAVA["fire"], stroke_width=1)]
    return out


def _shell(doc, cx, cy, w, h, flip, pal):
    """A scallop half: a fan with ridges, opening upward (downward when flipped)."""
    k = -1 if flip else 1
    p = Path().M(-1, 0).Q(-1, -1.1 * k, 0, -1.1 * k).Q(1, -1.1 * k, 1, 0).Q(0, 0.18 * k, -1, 0).Z()
    out = [path(p.d(cx, cy, w, h), fill=doc.linear([(0, pal[0]), (1, pal[1])]) if not flip else doc.linear([(0, pal[1]), (1, pal[0])]),
                stroke=pal[2], stroke_width=2.4, stroke_linejoin="round")]
    for i in range(1, 6):
        t = -1 + i / 3
        out.append(path(f"M{cx + t * w * 0.25:.2f} {cy + 0.04 * k * h:.2f} L{cx + t * w * 0.82:.2f} {cy - 0.85 * k * h:.2f}",
                        stroke=pal[2], stroke_width=1.4, stroke_opacity=0.5, stroke_linecap="round"))
    return out


CLAM = ("#FFD4F0", "#D77BC0", "#5C1E50")


def clam(doc, hp):
    """A clam: shut with two hit points, open with its pearl at one."""
    out = [ellipse(C, 66, 30, 6, fill="#000000", fill_opacity=0.25)]
    if hp >= 2:
        out += _shell(doc, C, 58, 34, 10, True, CLAM)
        out += _shell(doc, C, 56, 34, 38, False, CLAM)
        out += [rect(C - 7, 62, 14, 8, rx=3, fill=CLAM[1], stroke=CLAM[2], stroke_width=1.8),
                path("M14 30 Q22 20 30 19", fill="none", stroke="#FFFFFF", stroke_opacity=0.7, stroke_width=2.6,
                     stroke_linecap="round")]
    else:
        out += _shell(doc, C, 36, 32, 30, False, CLAM)
        out += _shell(doc, C, 58, 34, 14, True, CLAM)
        out += [circle(C, 52, 11, fill=doc.radial([(0, "#FFFFFF"), (0.6, "#F0ECFF"), (1, "#B8A8E0")], cx=0.35, cy=0.3),
                       stroke="#6A5A9A", stroke_width=1.6),
                path(sparkle_d(C - 4, 48, 3.5), fill="#FFFFFF")]
    return out


def giftbox(doc, color):
    pal = BLOCK[color]
    body = doc.linear([(0, pal["light"]), (0.4, pal["base"]), (1, pal["dark"])])
    ribbon = doc.linear([(0, P.GOLD["light"]), (1, P.GOLD["dark"])], x2=1, y2=0)
    out = [shadow_rect(9, 26, 62, 48, 6),
           rect(9, 26, 62, 48, rx=6, fill=body, stroke=pal["line"], stroke_width=2.6),
           rect(5, 17, 70, 16, rx=5, fill=body, stroke=pal["line"], stroke_width=2.6),
           rect(8, 19, 64, 3.5, rx=1.7, fill="#FFFFFF", fill_opacity=0.45),
           rect(34, 17, 12, 57, fill=ribbon, stroke=P.GOLD["line"], stroke_width=1.6),
           rect(5, 33, 70, 0.1, fill=pal["line"])]
    bow = Path().M(0, 0).C(-0.9, -1.1, -1.5, -0.2, -1.1, 0.2).C(-0.8, 0.5, -0.3, 0.2, 0, 0).Z()
    bow2 = Path().M(0, 0).C(0.9, -1.1, 1.5, -0.2, 1.1, 0.2).C(0.8, 0.5, 0.3, 0.2, 0, 0).Z()
    for p in (bow, bow2):
        out.append(path(p.d(C, 16, 14), fill=ribbon, stroke=P.GOLD["line"], stroke_width=1.8, stroke_linejoin="round"))
    out.append(circle(C, 16, 4.5, fill=P.GOLD["base"], stroke=P.GOLD["line"], stroke_width=1.6))
    out.append(circle(C, 52, 12, fill="#FFFFFF", stroke=pal["line"], stroke_width=2))
    out += glossy_emblem(doc, color, C, 52.5, 8.5)
    return out


def gift_tag(doc):
    """The gift's paper tag (hidden once the gift joins a match)."""
    tag = [(6, 4), (24, 4), (30, 11), (24, 18), (6, 18)]
    return [path(rounded_poly_d([(x, y + 1.5) for x, y in tag], 2), fill="#000000", fill_opacity=0.25),
            path(rounded_poly_d(tag, 2), fill="#FFF8E6", stroke="#8A6A3A", stroke_width=1.6),
            circle(24, 11, 2, fill="#8A6A3A"),
            path("M9 9 L19 9 M9 13 L16 13", stroke="#C8A878", stroke_width=1.4, stroke_linecap="round")]


def turn_box(doc, open_):
    """A box that opens and shuts each turn; only open (red glow inside) can it be hit."""
    frame = doc.linear([(0, "#B8C0E8"), (1, "#4A5290")])
    out = [shadow_rect(4, 4, 72, 72, 12),
           rect(4, 4, 72, 72, rx=12, fill=frame, stroke="#1C2050", stroke_width=3)]
    if open_:
        out += [rect(13, 16, 54, 52, rx=7, fill=doc.radial([(0, "#FFB0A0"), (0.6, "#E83A3A"), (1, "#6A0E1E")], cy=0.6),
                     stroke="#1C2050", stroke_width=2),
                path("M10 14 L70 14 L62 4 L18 4 Z", fill=doc.linear([(0, "#E0E6FF"), (1, "#8A92C8")]), stroke="#1C2050",
                     stroke_width=2, stroke_linejoin="round"),
                path(sparkle_d(C, 44, 9), fill="#FFFFFF", fill_opacity=0.9)]
    else:
        out += [rect(13, 13, 54, 54, rx=7, fill=doc.linear([(0, "#9AA4D8"), (1, "#5A62A0")]), stroke="#1C2050", stroke_width=2),
                rect(16, 16, 48, 4, rx=2, fill="#FFFFFF", fill_opacity=0.4)]
    # turn arrows: two curved arrows chasing each other
    arrows = []
    for a in (0, 180):
        arc = "M-13 -6 A14 14 0 0 1 10 -10"
        arrows += [path(arc, fill="none", stroke="#1C2050", stroke_width=6.5, stroke_linecap="round"),
                   path(arc, fill="none", stroke="#FFFFFF", stroke_width=3.5, stroke_linecap="round"),
                   path(poly_d([(7, -16), (16, -8), (5, -5)]), fill="#FFFFFF", stroke="#1C2050", stroke_width=1.6,
                        stroke_linejoin="round")]
        out.append(group(arrows, transform=f"translate({C} {C if not open_ else 44}) rotate({a})"))
        arrows = []
    return out


def actiniaria(doc):
    """A sea anemone: a ring of swaying tentacles on a rock, its glowing core drawn separately."""
    out = [ellipse(C, 70, 30, 7, fill="#000000", fill_opacity=0.25),
           path("M12 70 Q14 52 40 50 Q66 52 68 70 Q40 76 12 70 Z", fill=doc.linear([(0, "#9A8CB8"), (1, "#4A3E6A")]),
                stroke="#241A3E", stroke_width=2.4)]
    tent = doc.linear([(0, "#FFD0E8"), (1, "#E2508E")])
    for i in range(9):
        a = -170 + i * 20
        ex, ey = C + 34 * math.cos(math.radians(a)), 50 + 40 * math.sin(math.radians(a))
        mx, my = C + 18 * math.cos(math.radians(a + 12)), 50 + 24 * math.sin(math.radians(a + 12))
        sx = C + (i - 4) * 4
        d = f"M{sx:.2f} 54 Q{mx:.2f} {my:.2f} {ex:.2f} {ey:.2f}"
        out.append(path(d, fill="none", stroke="#7A1E4A", stroke_width=8.5, stroke_linecap="round"))
        out.append(path(d, fill="none", stroke=tent, stroke_width=5.5, stroke_linecap="round"))
        out.append(circle(ex, ey, 4.2, fill="#FFE4F2", stroke="#7A1E4A", stroke_width=1.6))
    return out


def actiniaria_core(doc):
    return [circle(C, 46, 16, fill=doc.radial([(0, "#FFF6B0", 0.8), (1, "#FFF6B0", 0.0)])),
            circle(C, 46, 8.5, fill=doc.radial([(0, "#FFFFFF"), (0.6, "#FFE860"), (1, "#F0A020")], cx=0.4, cy=0.35),
                   stroke="#8A4A0A", stroke_width=1.6),
            path(sparkle_d(C - 2.5, 43, 3), fill="#FFFFFF")]


CHAM = dict(light="#E4ECE0", base="#A9BBA8", dark="#6E8270", line="#2C3A2E")


def chameleon_base(doc):
    """The chameleon itself, in neutral skin; its colour patch is a separate sprite on its back."""
    skin = doc.linear([(0, CHAM["light"]), (0.5, CHAM["base"]), (1, CHAM["dark"])])
    line = CHAM["line"]
    tail = "M60 52 Q78 52 76 37 Q74 26 65 28 Q58 31 62 38 Q65 42 69 38"
    out = [ellipse(42, 70, 28, 5, fill="#000000", fill_opacity=0.22),
           path(tail, fill="none", stroke=line, stroke_width=9.5, stroke_linecap="round"),
           path(tail, fill="none", stroke=CHAM["base"], stroke_width=6, stroke_linecap="round")]
    for x in (26, 52):
        out.append(path(f"M{x} 56 L{x - 3} 68 L{x + 5} 68", fill="none", stroke=line, stroke_width=6,
                        stroke_linecap="round", stroke_linejoin="round"))
        out.append(path(f"M{x} 56 L{x - 3} 68 L{x + 5} 68", fill="none", stroke=CHAM["dark"], stroke_width=3,
                        stroke_linecap="round", stroke_linejoin="round"))
    out += [ellipse(42, 44, 26, 19, fill=skin, stroke=line, stroke_width=2.6),
            path("M20 22 Q10 28 8 40 Q10 52 22 52 Q32 50 34 38 Q32 24 20 22 Z", fill=skin, stroke=line, stroke_width=2.6),
            path("M18 23 L24 12 L30 26", fill=CHAM["base"], stroke=line, stroke_width=2.2, stroke_linejoin="round"),
            circle(19, 36, 8, fill="#FFFFFF", stroke=line, stroke_width=2),
            circle(17.5, 36, 4, fill=P.INK),
            circle(16.5, 34.5, 1.4, fill="#FFFFFF"),
            path("M9 45 Q14 48 20 46", fill="none", stroke=line, stroke_width=1.6, stroke_linecap="round")]
    return out


def chameleon_color(doc, color):
    """The chameleon's colour patch: its current colour and shape, on its back."""
    pal = BLOCK[color]
    return [ellipse(45, 43, 19, 15, fill=doc.radial([(0, pal["light"]), (1, pal["base"])]), stroke=pal["line"],
                    stroke_width=1.8)] + glossy_emblem(doc, color, 45, 43, 10.5)


BOLTS = [(12, 12), (68, 68), (68, 12), (12, 68), (40, 11), (40, 69)]


def rail_cover(doc, hp):
    """A steel hatch over the rails: one bolt per hit point, straps while it is strong, cracks at the end."""
    out = [shadow_rect(4, 4, 72, 72, 8),
           rect(4, 4, 72, 72, rx=8, fill=doc.linear([(0, P.STEEL["light"]), (0.5, P.STEEL["base"]), (1, P.STEEL["dark"])], x2=1),
                stroke=P.STEEL["line"], stroke_width=2.6)]
    for y in range(14, 70, 12):
        for x in range(14 + (y // 12 % 2) * 6, 68, 12):
            out.append(path(f"M{x - 3} {y + 2} L{x + 3} {y - 2}", stroke=P.STEEL["dark"], stroke_width=2,
                            stroke_linecap="round"))
            out.append(path(f"M{x - 3} {y + 1} L{x + 3} {y - 3}", stroke="#FFFFFF", stroke_opacity=0.5, stroke_width=1,
                            stroke_linecap="round"))
    if hp >= 4:
        for y in ((24, 56) if hp >= 5 else (40,)):
            out.append(rect(4, y - 3.5, 72, 7, fill="#6B7A90", stroke=P.STEEL["line"], stroke_width=1.2))
    out += [rivet(doc, x, y, 3.6) for x, y in BOLTS[:max(1, min(6, hp))]]
    if hp <= 1:
        out += cracks(2)
    return out


def tablet_floor(doc, hp):
    """Sand over a buried tablet: deeper sand shows more ripples and a darker tone."""
    t = (hp - 1) / 2
    top = P.SAND["light"] if hp == 1 else P.SAND["base"]
    out = [rect(0, 0, S, S, fill=doc.linear([(0, top), (1, P.SAND["dark"] if hp > 1 else P.SAND["base"])])),
           rect(1, 1, 78, 78, fill="none", stroke=P.SAND["dark"], stroke_width=2, stroke_opacity=0.6)]
    n = hp + 1
    for i in range(n):
        y = 12 + i * (58 / max(1, n - 1)) if n > 1 else C
        out.append(path(f"M4 {y:.1f} Q20 {y - 6:.1f} 40 {y:.1f} T76 {y:.1f}", fill="none", stroke=P.SAND["line"],
                        stroke_opacity=0.35 + 0.15 * t, stroke_width=1.8, stroke_linecap="round"))
        out.append(path(f"M4 {y + 2:.1f} Q20 {y - 4:.1f} 40 {y + 2:.1f} T76 {y + 2:.1f}", fill="none", stroke="#FFFFFF",
                        stroke_opacity=0.35, stroke_width=1.2, stroke_linecap="round"))
    for x, y, r in ((14, 66, 2.4), (66, 8, 2), (70, 62, 1.6), (8, 30, 1.4)):
        out.append(circle(x, y, r, fill=P.SAND["line"], fill_opacity=0.5))
    return out


def frosted_box(doc, hp, tint="#DCEBFF"):
    """A frosted glass box that hides what is inside; one rim per hit point, cracks at the end."""
    out = [shadow_rect(3, 3, 74, 74, 12),
           rect(3, 3, 74, 74, rx=12, fill=doc.linear([(0, "#FFFFFF", 0.88), (1, tint, 0.82)], x2=1),
                stroke="#4A6A9A", stroke_width=2.8)]
    for k in range(hp):
        i = 8 + 6 * k
        out.append(rect(i, i, S - 2 * i, S - 2 * i, rx=max(4, 9 - 2 * k), fill="none", stroke="#9CB8E0",
                        stroke_width=1.6, stroke_dasharray="6 4" if k == hp - 1 else None))
    out += [path("M9 30 Q10 10 30 9 L38 9 Q18 14 14 34 Z", fill="#FFFFFF", fill_opacity=0.9),
            path(sparkle_d(62, 18, 6), fill="#FFFFFF"),
            path(sparkle_d(22, 60, 4), fill="#B8D0F0")]
    if hp <= 1:
        out += cracks(2, 1.6)
    return out


def invisible_box(doc, hp):
    return frosted_box(doc, hp)


def duck_pond(doc, hp):
    """The relic's pond: at one hit point only the water is left and the duck shows."""
    out = [ellipse(C, 56, 34, 18, fill=doc.linear([(0, "#8C96A0"), (1, "#4E5660")]), stroke="#2A3038", stroke_width=2.4),
           ellipse(C, 54, 27, 12, fill=doc.radial([(0, "#9AE4FF"), (1, "#2A8AD0")], cy=0.4)),
           path("M24 52 Q32 48 40 52 Q48 56 56 52", fill="none", stroke="#FFFFFF", stroke_opacity=0.6, stroke_width=1.6,
                stroke_linecap="round")]
    if hp >= 2:
        out += frosted_box(doc, hp - 1, "#CFE7F5")
    return out


def duck(doc):
    """The rubber duck relic (48 x 44)."""
    body = doc.linear([(0, "#FFF6A0"), (0.5, "#FFD82A"), (1, "#E8A000")])
    line = "#6A4600"
    return [ellipse(24, 40, 18, 3.5, fill="#000000", fill_opacity=0.22),
            path("M6 26 Q6 40 22 40 L34 40 Q44 40 44 30 Q44 22 38 22 Q34 26 28 24 Q18 20 12 24 Q8 22 6 26 Z",
                 fill=body, stroke=line, stroke_width=2.2, stroke_linejoin="round"),
            circle(30, 14, 10, fill=body, stroke=line, stroke_width=2.2),
            path("M38 14 Q46 14 46 18 Q42 21 37 19 Z", fill="#FF8A1A", stroke=line, stroke_width=1.6,
                 stroke_linejoin="round"),
            circle(32, 11.5, 2.2, fill=P.INK),
            circle(32.6, 10.8, 0.8, fill="#FFFFFF"),
            path("M16 30 Q22 34 28 29", fill="none", stroke=line, stroke_width=1.6, stroke_linecap="round"),
            ellipse(24, 8, 4, 2, fill="#FFFFFF", fill_opacity=0.6, transform="rotate(-20 24 8)")]


def pond_cover(doc):
    """The pond's front rim with reeds, drawn over the duck."""
    reed = "#3E9A4A"
    out = [path("M6 58 Q8 74 40 74 Q72 74 74 58 Q70 68 40 68 Q10 68 6 58 Z", fill=doc.linear([(0, "#8C96A0"), (1, "#4E5660")]),
                stroke="#2A3038", stroke_width=2)]
    for x, h, lean in ((10, 26, -4), (15, 20, 2), (66, 24, 4), (71, 18, -2)):
        out.append(path(f"M{x} 66 Q{x + lean} {66 - h / 2} {x + lean * 1.5} {66 - h}", fill="none", stroke="#1E4A24",
                        stroke_width=4, stroke_linecap="round"))
        out.append(path(f"M{x} 66 Q{x + lean} {66 - h / 2} {x + lean * 1.5} {66 - h}", fill="none", stroke=reed,
                        stroke_width=2.2, stroke_linecap="round"))
    out.append(ellipse(12.5, 40, 2.6, 6, fill="#8A5A2A", stroke="#3E2410", stroke_width=1))
    return out


def metal_box(doc, hp):
    steel = dict(light=P.STEEL["light"], base=P.STEEL["base"], dark=P.STEEL["dark"], line=P.STEEL["line"])
    plate = dict(light="#D6DEE8", base="#9AA8BA", grain="#7A889C")
    out = [shadow_rect(3, 3, 74, 74, 8),
           rect(3, 3, 74, 74, rx=8, fill=doc.linear([(0, steel["light"]), (0.5, steel["base"]), (1, steel["dark"])]),
                stroke=steel["line"], stroke_width=3),
           rect(12, 12, 56, 56, rx=3, fill=doc.linear([(0, plate["light"]), (1, plate["base"])]), stroke=steel["line"],
                stroke_width=1.6)]
    if hp >= 2:
        for pts in ([(12, 18), (18, 12), (68, 62), (62, 68)], [(62, 12), (68, 18), (18, 68), (12, 62)]):
            out.append(path(poly_d(pts), fill=doc.linear([(0, "#E8EEF6"), (1, "#8090A6")]), stroke=steel["line"],
                            stroke_width=1.4, stroke_linejoin="round"))
    n = {3: 8, 2: 4, 1: 2}[max(1, min(3, hp))]
    spots = [(8, 8), (72, 72), (72, 8), (8, 72), (40, 7.5), (40, 72.5), (7.5, 40), (72.5, 40)][:n]
    out += [rivet(doc, x, y, 2.8) for x, y in spots]
    out.append(rect(6, 5.5, 68, 2.5, rx=1.2, fill="#FFFFFF", fill_opacity=0.5))
    if hp >= 3:
        out.append(circle(C, C, 7, fill=doc.radial([(0, "#FFFFFF"), (1, "#8090A6")], cx=0.35, cy=0.3), stroke=steel["line"],
                          stroke_width=1.6))
    if hp <= 1:
        out += cracks(3)
    return out


def jail(doc):
    """Iron bars over the block, with a padlock."""
    bar = doc.linear([(0, "#5A6478"), (0.4, "#D8E0EC"), (1, "#4A5264")], x2=1, y2=0)
    out = []
    for x in (16, 32, 48, 64):
        out.append(rect(x - 3, 6, 6, 68, rx=3, fill=bar, stroke="#1E2430", stroke_width=1.6))
    for y in (6, 66):
        out.append(rect(4, y - 1, 72, 9, rx=4, fill=doc.linear([(0, "#C8D0DC"), (1, "#4A5264")]), stroke="#1E2430",
                        stroke_width=2))
    out += [path("M33 56 L33 50 Q33 42 40 42 Q47 42 47 50 L47 56", fill="none", stroke="#1E2430", stroke_width=5),
            path("M33 56 L33 50 Q33 42 40 42 Q47 42 47 50 L47 56", fill="none", stroke="#C8D0DC", stroke_width=2.4),
            rect(29, 54, 22, 18, rx=4, fill=doc.linear([(0, P.GOLD["light"]), (1, P.GOLD["dark"])]), stroke=P.GOLD["line"],
                 stroke_width=2),
            circle(40, 61, 2.6, fill=P.GOLD["line"]),
            rect(39, 62, 2, 5, fill=P.GOLD["line"])]
    return out


def relic_chalice(doc):
    g = doc.linear([(0, P.GOLD["light"]), (0.5, P.GOLD["base"]), (1, P.GOLD["dark"])], x2=1, y2=0)
    line = P.GOLD["line"]
    return [ellipse(36, 66, 20, 4, fill="#000000", fill_opacity=0.25),
            path("M14 10 L58 10 Q58 38 40 42 L40 52 Q48 54 52 64 L20 64 Q24 54 32 52 L32 42 Q14 38 14 10 Z", fill=g,
                 stroke=line, stroke_width=2.6, stroke_linejoin="round"),
            ellipse(36, 10, 22, 4.5, fill="#FFF4B0", stroke=line, stroke_width=2),
            circle(36, 26, 6, fill=doc.radial([(0, "#FFB0C0"), (1, "#D0103A")], cx=0.35, cy=0.3), stroke=line, stroke_width=1.6),
            path("M20 16 Q21 30 28 36", fill="none", stroke="#FFFFFF", stroke_opacity=0.7, stroke_width=2.4,
                 stroke_linecap="round"),
            path(sparkle_d(56, 20, 5), fill="#FFFFFF")]


def relic_vase(doc):
    clay = doc.linear([(0, "#F4B07A"), (0.5, "#D26A34"), (1, "#8A3414")], x2=1, y2=0)
    line = "#4A1A08"
    return [ellipse(36, 67, 16, 3.5, fill="#000000", fill_opacity=0.25),
            path("M28 8 L44 8 L42 16 Q58 24 58 42 Q58 60 44 66 L28 66 Q14 60 14 42 Q14 24 30 16 Z", fill=clay,
                 stroke=line, stroke_width=2.6, stroke_linejoin="round"),
            path("M28 16 Q14 16 16 28 M44 16 Q58 16 56 28", fill="none", stroke=line, stroke_width=3, stroke_linecap="round"),
            path("M17 38 L55 38 L55 46 L17 46 Z", fill="#2A1A10", fill_opacity=0.8),
            path("M20 42 L26 38 L32 42 L38 38 L44 42 L50 38 L54 42", fill="none", stroke="#F4C890", stroke_width=1.6),
            ellipse(36, 8, 9, 2.5, fill="#F4C890", stroke=line, stroke_width=1.6),
            path("M22 26 Q19 36 22 52", fill="none", stroke="#FFFFFF", stroke_opacity=0.55, stroke_width=2.4,
                 stroke_linecap="round")]


def relic_crown(doc):
    g = doc.linear([(0, P.GOLD["light"]), (0.6, P.GOLD["base"]), (1, P.GOLD["dark"])])
    line = P.GOLD["line"]
    out = [ellipse(36, 62, 26, 4, fill="#000000", fill_opacity=0.25),
           path("M10 56 L8 22 L22 36 L36 14 L50 36 L64 22 L62 56 Z", fill=g, stroke=line, stroke_width=2.6,
                stroke_linejoin="round"),
           rect(9, 50, 54, 10, rx=3, fill=g, stroke=line, stroke_width=2.2)]
    for x, y, c in ((8, 21, "#FF5A7A"), (36, 13, "#5AB8FF"), (64, 21, "#7AE07A")):
        out.append(circle(x, y, 4.2, fill=c, stroke=line, stroke_width=1.4))
    for x, c in ((22, "#D0103A"), (36, "#1C6AE0"), (50, "#D0103A")):
        out.append(path(rounded_poly_d([(x, 50.5), (x + 4, 55), (x, 59.5), (x - 4, 55)], 1), fill=c, stroke=line,
                        stroke_width=1.2))
    out.append(path("M14 30 L15 48", stroke="#FFFFFF", stroke_opacity=0.6, stroke_width=2.4, stroke_linecap="round"))
    return out


def sprites():
    out = []
    add = lambda name, w, h, draw, **kw: out.append(make(name, "Obstacles", w, h, draw, **kw))
    hp_kinds = {"ICE": ice, "BOX": box, "OAK": oak, "LAVA": lava, "BANDAGE": bandage, "SHIELD": shield,
                "GOLD": gold, "RAIL_COVER": rail_cover, "TABLET_FLOOR": tablet_floor, "INVISIBLE_BOX": invisible_box,
                "METAL_BOX": metal_box, "RELIC_IN_INVISIBLE_BOX": duck_pond}
    for kind, draw in hp_kinds.items():
        for hp in range(1, HP[kind] + 1):
            # The relic's box is stored in red; its pictures answer under that colour too.
            alias = [f"Obstacle_{kind}_RED_HP{hp}"] if kind == "RELIC_IN_INVISIBLE_BOX" else []
            add(f"Obstacle_{kind}_HP{hp}", S, S, lambda d, draw=draw, hp=hp: draw(d, hp), aliases=alias)
    for color in COLORS:
        for hp in range(1, HP["BOX_COLOR"] + 1):
            add(f"Obstacle_BOX_COLOR_{color}_HP{hp}", S, S, lambda d, c=color, hp=hp: box_color(d, c, hp))
        for hp in range(1, HP["GLASS_COLOR"] + 1):
            add(f"Obstacle_GLASS_COLOR_{color}_HP{hp}", S, S, lambda d, c=color, hp=hp: glass_color(d, c, hp))
        add(f"Obstacle_TIMEBOMB_ICE_{color}", S, S, lambda d, c=color: timebomb(d, c, False))
        add(f"Obstacle_TIMEBOMB_LAVA_{color}", S, S, lambda d, c=color: timebomb(d, c, True))
        add(f"Obstacle_GIFTBOX_{color}", S, S, lambda d, c=color: giftbox(d, c))
        add(f"Obstacle_CHAMELEON_{color}", S, S, lambda d, c=color: chameleon_color(d, c))
    add("Obstacle_CLAM_HP1", S, S, lambda d: clam(d, 1))
    add("Obstacle_CLAM_HP2", S, S, lambda d: clam(d, 2))
    add("Obstacle_GIFTBOX_Tag", 32, 22, gift_tag)
    add("Obstacle_TURN_BOX_RED", S, S, lambda d: turn_box(d, True))
    add("Obstacle_TURN_BOX_NONE", S, S, lambda d: turn_box(d, False), aliases=["Obstacle_TURN_BOX"])
    add("Obstacle_JAM", S, S, jam)
    add("Obstacle_JAIL", S, S, jail)
    add("Obstacle_ACTINIARIA", S, S, actiniaria)
    add("Obstacle_ACTINIARIA_Core", S, S, actiniaria_core)
    add("Obstacle_CHAMELEON", S, S, chameleon_base)
    add("Obstacle_RELIC_IN_INVISIBLE_BOX_Duck", 48, 44, duck)
    add("Obstacle_RELIC_IN_INVISIBLE_BOX_Cover", S, S, pond_cover)
    add("Obstacle_DROP_RELIC1", 72, 72, relic_chalice)
    add("Obstacle_DROP_RELIC2", 72, 72, relic_vase)
    add("Obstacle_DROP_RELIC3", 72, 72, relic_crown)
    return out
