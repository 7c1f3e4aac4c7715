"""Cell backgrounds, the board frame pieces and the board furniture (markers, rails, barriers, tunnels)."""
import math

import palette as P
from shapes import chevron_d, rotate_points, sparkle_d
from sprite import make
from svgkit import (circle, clip_convex, ellipse, group, path, poly_d, rect, rotate_about, rounded_poly_d)

CELL = 80
H = CELL / 2
DIRS = ["UP", "LEFT", "RIGHT", "DOWN"]
# Rotation that turns a picture drawn pointing down into each direction.
TURN = {"DOWN": 0, "UP": 180, "LEFT": 90, "RIGHT": -90}


# ---- cells --------------------------------------------------------------------------------------

def checker(a, b):
    # Four 40 px squares, light on the diagonal: cells side by side make one continuous checker.
    return [rect(0, 0, CELL, CELL, fill=b), rect(0, 0, H, H, fill=a), rect(H, H, H, H, fill=a)]


def tile_normal(doc):
    return checker(P.BOARD_A, P.BOARD_B)


def tile_start(doc):
    glow = doc.radial([(0, "#9FE8FF", 0.3), (1, "#9FE8FF", 0.0)])
    return checker("#2C4782", "#325092") + [circle(H, H, 36, fill=glow)]


def tile_end(doc):
    glow = doc.radial([(0, "#E0B8FF", 0.24), (1, "#E0B8FF", 0.0)])
    return checker("#353B80", "#3C4390") + [circle(H, H, 36, fill=glow)]


def tile_ladder(doc):
    """A ladder over the gap: rails run edge to edge so stacked ladder cells join up."""
    wood = doc.linear([(0, P.WOOD["light"]), (1, P.WOOD["dark"])], x2=1, y2=0)
    out = [rect(6, 0, 68, CELL, fill="#0C1230", fill_opacity=0.55)]
    for y in (10, 30, 50, 70):
        out.append(rect(14, y - 4, 52, 8, rx=3, fill=P.WOOD["base"], stroke=P.WOOD["line"], stroke_width=1.6))
        out.append(rect(16, y - 3, 48, 2, rx=1, fill=P.WOOD["light"], fill_opacity=0.7))
    for x in (14, 58):
        out.append(rect(x, -2, 8, CELL + 4, fill=wood, stroke=P.WOOD["line"], stroke_width=1.8))
    return out


# ---- frame pieces, each centred on its edge midpoint or corner; the band lies outside the cell ----

M = 8  # band width
EDGE = 2 * M  # the pieces' thickness: half band, half clear (inside the cell)


def _band(x, y, w, h, vertical, outer_first):
    """Outer dark line, light band, inner shadow line, ordered from the outside in."""
    out = [rect(x, y, w, h, fill=P.FRAME_DARK)]
    if vertical:
        lx = x + (2 if outer_first else 1.5)
        out.append(rect(lx, y, 4.5, h, fill=P.FRAME_MID))
        out.append(rect(lx + (0.8 if outer_first else 2.7), y, 1, h, fill=P.FRAME_LIGHT))
    else:
        ly = y + (2 if outer_first else 1.5)
        out.append(rect(x, ly, w, 4.5, fill=P.FRAME_MID))
        out.append(rect(x, ly + (0.8 if outer_first else 2.7), w, 1, fill=P.FRAME_LIGHT))
    return out


def line_top(doc):
    return _band(0, 0, CELL, M, False, True)


def line_bottom(doc):
    return _band(0, M, CELL, M, False, False)


def line_left(doc):
    return _band(0, 0, M, CELL, True, True)


def line_right(doc):
    return _band(M, 0, M, CELL, True, False)


def _corner(cx, cy, a0):
    """Quarter rings round the cell corner (cx, cy), matching the band layers."""
    def sector(r0, r1):
        a, b = math.radians(a0), math.radians(a0 + 90)
        p = lambda r, t: (cx + r * math.cos(t), cy + r * math.sin(t))
        o1, o2, i2, i1 = p(r1, a), p(r1, b), p(r0, b), p(r0, a)
        d = f"M{o1[0]:.2f} {o1[1]:.2f} A{r1} {r1} 0 0 1 {o2[0]:.2f} {o2[1]:.2f} L{i2[0]:.2f} {i2[1]:.2f}"
        d += f" A{r0} {r0} 0 0 0 {i1[0]:.2f} {i1[1]:.2f} Z" if r0 > 0 else f" L{cx} {cy} Z"
        return d
    return [path(sector(0, M), fill=P.FRAME_DARK), path(sector(1.5, 6), fill=P.FRAME_MID),
            path(sector(4.2, 5.2), fill=P.FRAME_LIGHT)]


def corner_tl(doc):
    return _corner(M, M, 180)


def corner_tr(doc):
    return _corner(M, M, 270)


def corner_bl(doc):
    return _corner(M, M, 90)


def corner_br(doc):
    return _corner(M, M, 0)


# ---- markers ------------------------------------------------------------------------------------

def gravity(doc, direction):
    """Two stacked chevrons showing where blocks fall."""
    c = 32
    fill = doc.linear([(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0.95)])
    out = []
    for dy, op in ((-9, 0.7), (9, 1.0)):
        d = chevron_d(c, c + dy, 44, 22, 9)
        out.append(path(d, fill="#0A1030", fill_opacity=0.35 * op, transform=f"translate(0 2)"))
        out.append(path(d, fill=fill, stroke="#1A2460", stroke_width=1.6, stroke_opacity=0.8 * op,
                        stroke_linejoin="round"))
    return group(out, transform=rotate_about(TURN[direction], c, c))


def relic_arrow(doc):
    """The relic exit: a golden arrow pointing out of the board."""
    glow = doc.radial([(0, "#FFF2A0", 0.7), (1, "#FFF2A0", 0.0)])
    pts = [(14, 3), (30, 3), (30, 17), (40, 17), (22, 35), (4, 17), (14, 17)]
    return [ellipse(22, 20, 21, 17, fill=glow),
            path(rounded_poly_d([(x, y + 1.5) for x, y in pts], 2.5), fill="#000000", fill_opacity=0.3),
            path(rounded_poly_d(pts, 2.5), fill=doc.linear([(0, P.GOLD["light"]), (1, P.GOLD["dark"])]),
                 stroke=P.GOLD["line"], stroke_width=2.2, stroke_linejoin="round"),
            path(rounded_poly_d([(17, 6), (20, 6), (20, 19), (17, 19)], 1), fill="#FFFFFF", fill_opacity=0.6)]


SPECIAL_TINTS = [("#5EE6D2", "#1F9C8C", "#0B4A44"), ("#FF9BCB", "#E04A92", "#6C1444"),
                 ("#FFE27A", "#F0A41C", "#6E4206"), ("#C8A6FF", "#7A4CE0", "#32186E")]


def special_tile(doc, n):
    """A chute above the cell that drops the cell's special blocks; four tints by picture number."""
    light, base, dark = SPECIAL_TINTS[(n - 1) % len(SPECIAL_TINTS)]
    body = doc.linear([(0, light), (1, base)])
    out = [rect(4, 4, 64, 24, rx=10, fill="#000000", fill_opacity=0.3, transform="translate(0 2)"),
           rect(4, 4, 64, 24, rx=10, fill=body, stroke=dark, stroke_width=2.4),
           rect(10, 7, 52, 5, rx=2.5, fill="#FFFFFF", fill_opacity=0.45),
           path("M14 28 L58 28 L48 40 L24 40 Z", fill=base, stroke=dark, stroke_width=2.2, stroke_linejoin="round"),
           path(chevron_d(36, 17, 18, 10, 4.5), fill="#FFFFFF", stroke=dark, stroke_width=1, stroke_opacity=0.6)]
    for i in range(n):
        x = 36 + (i - (n - 1) / 2) * 9
        out.append(path(sparkle_d(x, 34.5, 3.4), fill="#FFFFFF"))
    return out


def blank(doc):
    """The editor's empty-cell mark: a dashed outline."""
    return [rect(5, 5, 70, 70, rx=10, fill="#FFFFFF", fill_opacity=0.06, stroke="#FFFFFF", stroke_opacity=0.7,
                 stroke_width=3, stroke_dasharray="9 6")]


# ---- rails --------------------------------------------------------------------------------------

# Rail kinds: (side it leads to, side it comes from).
RAILS = {1: ("LEFT", "RIGHT"), 2: ("RIGHT", "LEFT"), 3: ("UP", "DOWN"), 4: ("DOWN", "UP"),
         5: ("DOWN", "RIGHT"), 6: ("LEFT", "DOWN"), 7: ("RIGHT", "DOWN"), 8: ("DOWN", "LEFT"),
         9: ("RIGHT", "UP"), 10: ("UP", "LEFT"), 11: ("UP", "RIGHT"), 12: ("LEFT", "UP")}
SIDE = {"UP": (H, 0), "DOWN": (H, CELL), "LEFT": (0, H), "RIGHT": (CELL, H)}
GAUGE = 12


def _rail_curve(nxt, prv):
    """A function t -> point from the previous side (t=0) to the next side (t=1), and its offsets."""
    a, b = SIDE[prv], SIDE[nxt]
    if a[0] == b[0] or a[1] == b[1]:
        def at(t, off=0.0):
            x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            nx, ny = (-(b[1] - a[1]), b[0] - a[0])
            ln = math.hypot(nx, ny)
            return x + nx / ln * off, y + ny / ln * off
        return at
    corner = (a[0] if a[0] in (0, CELL) else b[0], a[1] if a[1] in (0, CELL) else b[1])
    t0 = math.atan2(a[1] - corner[1], a[0] - corner[0])
    t1 = math.atan2(b[1] - corner[1], b[0] - corner[0])
    if t1 - t0 > math.pi:
        t1 -= 2 * math.pi
    if t0 - t1 > math.pi:
        t1 += 2 * math.pi
    turn = 1 if t1 > t0 else -1

    def at(t, off=0.0):
        ang = t0 + (t1 - t0) * t
        r = H - off * turn
        return corner[0] + r * math.cos(ang), corner[1] + r * math.sin(ang)
    return at


def _polyline(at, off, steps=16):
    pts = [at(i / steps, off) for i in range(steps + 1)]
    return "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in pts)


def rail(doc, kind):
    nxt, prv = RAILS[kind]
    at = _rail_curve(nxt, prv)
    out = []
    for i in range(5):
        t = (i + 0.5) / 5
        p1, p2 = at(t, -19), at(t, 19)
        d = f"M{p1[0]:.2f} {p1[1]:.2f} L{p2[0]:.2f} {p2[1]:.2f}"
        out.append(path(d, stroke=P.WOOD["line"], stroke_width=8, stroke_linecap="round"))
        out.append(path(d, stroke=P.WOOD["base"], stroke_width=5, stroke_linecap="round"))
    for off in (-GAUGE, GAUGE):
        d = _polyline(at, off)
        out.append(path(d, fill="none", stroke=P.STEEL["line"], stroke_width=6.5))
        out.append(path(d, fill="none", stroke=P.STEEL["base"], stroke_width=4))
        out.append(path(_polyline(at, off - 0.8), fill="none", stroke=P.STEEL["light"], stroke_width=1.3))
    # Arrow in the middle, pointing the way blocks ride.
    (mx, my), (ax, ay), (bx, by) = at(0.5), at(0.42), at(0.62)
    ang = math.degrees(math.atan2(by - ay, bx - ax))
    tri = rotate_points([(8, 0), (-5, -7.5), (-2.5, 0), (-5, 7.5)], ang, mx, my)
    out.append(path(rounded_poly_d(tri, 1.2), fill="#FFFFFF", stroke=P.INK, stroke_width=1.8, stroke_linejoin="round"))
    return out


# ---- barriers and tunnels -----------------------------------------------------------------------

BAR_LEN = 92
BAR_W = 16


def barricade(doc, vertical):
    """A striped barrier bar on a cell edge, drawn upright and turned for the horizontal one."""
    x0, y0, w, h = 3, 3, 10, BAR_LEN - 6
    out = [rect(x0 - 1, y0 + 2, w + 2, h, rx=5, fill="#000000", fill_opacity=0.3),
           rect(x0, y0, w, h, rx=5, fill="#FFFFFF", stroke=P.INK, stroke_width=2)]
    box = [(x0, y0 + 6), (x0 + w, y0 + 6), (x0 + w, y0 + h - 6), (x0, y0 + h - 6)]
    for k in range(-2, 12):
        y = y0 + k * 10
        stripe = [(x0 - 2, y), (x0 + w + 2, y + 6), (x0 + w + 2, y + 11), (x0 - 2, y + 5)]
        part = clip_convex(stripe, box)
        if len(part) >= 3:
            out.append(path(poly_d(part), fill="#E8343E"))
    out.append(rect(x0 + 2, y0 + 5, 2.2, h - 10, rx=1.1, fill="#FFFFFF", fill_opacity=0.55))
    for cy in (y0 + 3.5, y0 + h - 3.5):
        out.append(circle(BAR_W / 2, cy, 5, fill=doc.radial([(0, P.STEEL["light"]), (1, P.STEEL["dark"])], cx=0.4, cy=0.35),
                          stroke=P.INK, stroke_width=1.6))
    if vertical:
        return out
    return group(out, transform=f"translate({BAR_LEN} 0) rotate(90)")


TUNNEL_W, TUNNEL_H = 76, 52


def tunnel(doc, entrance):
    """A hole at the cell's edge: blocks drop into the entrance (downstream edge) and come out of the
    exit (upstream edge); drawn for a downward fall, with the cell's edge 4 px inside the picture."""
    rim_l, rim_d = ("#C9A6FF", "#5A2CA8") if entrance else ("#9CF0B0", "#1E8A4A")
    cx, cy = TUNNEL_W / 2, (TUNNEL_H - 8) if entrance else 8
    hole = doc.radial([(0, "#000000"), (0.7, "#120A28"), (1, rim_d)], cy=0.35)
    out = [ellipse(cx, cy + 2, 32, 7.5, fill="#000000", fill_opacity=0.3),
           ellipse(cx, cy, 32, 7.5, fill=doc.linear([(0, rim_l), (1, rim_d)]), stroke=P.INK, stroke_width=2),
           ellipse(cx, cy + 0.8, 25, 4.5, fill=hole)]
    ch = cy - 13 if entrance else cy + 13
    out.append(path(chevron_d(cx, ch + 2, 18, 9, 4.2), fill="#000000", fill_opacity=0.3))
    out.append(path(chevron_d(cx, ch, 18, 9, 4.2), fill="#FFFFFF", stroke=rim_d, stroke_width=1.2))
    return out


def sprites():
    out = [make("Tile_NORMAL", "Board", CELL, CELL, tile_normal),
           make("Tile_START", "Board", CELL, CELL, tile_start),
           make("Tile_END", "Board", CELL, CELL, tile_end),
           make("Tile_LADDER", "Board", CELL, CELL, tile_ladder)]
    for name, w, h, draw in (("TOP", CELL, EDGE, line_top), ("LEFT", EDGE, CELL, line_left),
                             ("RIGHT", EDGE, CELL, line_right), ("BOTTOM", CELL, EDGE, line_bottom),
                             ("TOP_LEFT", EDGE, EDGE, corner_tl), ("TOP_RIGHT", EDGE, EDGE, corner_tr),
                             ("BOTTOM_LEFT", EDGE, EDGE, corner_bl), ("BOTTOM_RIGHT", EDGE, EDGE, corner_br)):
        out.append(make(f"TileLine_{name}", "Board", w, h, draw))
    for d in DIRS:
        out.append(make(f"Marker_Gravity_{d}", "Markers", 64, 64, lambda doc, d=d: gravity(doc, d)))
    out.append(make("Marker_Arrow", "Markers", 44, 38, relic_arrow))
    for n in range(1, 5):
        out.append(make(f"Marker_SpecialTile_HP{n}", "Markers", 72, 44, lambda doc, n=n: special_tile(doc, n),
                        aliases=["Marker_SpecialTile"] if n == 1 else ()))
    out.append(make("Marker_Blank", "Markers", CELL, CELL, blank))
    for k in RAILS:
        out.append(make(f"Rail_{k}", "Rails", CELL, CELL, lambda doc, k=k: rail(doc, k)))
    out.append(make("Barricade_Vertical", "Markers", BAR_W, BAR_LEN, lambda doc: barricade(doc, True)))
    out.append(make("Barricade_Horizontal", "Markers", BAR_LEN, BAR_W, lambda doc: barricade(doc, False)))
    out.append(make("Tunnel_ENTRANCE", "Markers", TUNNEL_W, TUNNEL_H, lambda doc: tunnel(doc, True)))
    out.append(make("Tunnel_EXIT", "Markers", TUNNEL_W, TUNNEL_H, lambda doc: tunnel(doc, False)))
    return out
