"""Effect pictures: particles, rays, shine, rockets and the four booster visuals."""
import math

import palette as P
from blocks import color_bomb
from palette import BLOCK, COLORS
from shapes import emblem, sparkle_d
from sprite import make
from svgkit import circle, ellipse, group, path, poly_d, rect, rounded_poly_d, star_points


def spark(doc):
    return [circle(16, 16, 15, fill=doc.radial([(0, "#FFFFFF", 0.7), (1, "#FFFFFF", 0.0)])),
            path(sparkle_d(16, 16, 15, 0.16), fill="#FFFFFF")]


def star(doc):
    return [path(rounded_poly_d(star_points(5, 19, 8.5, -90, 20, 21), 2), fill=doc.linear([(0, "#FFFBD0"), (1, "#FFC61A")]),
                 stroke="#C87800", stroke_width=1.8, stroke_linejoin="round"),
            ellipse(15, 15, 4, 2, fill="#FFFFFF", fill_opacity=0.8, transform="rotate(-40 15 15)")]


def glow(doc):
    return [circle(32, 32, 32, fill=doc.radial([(0, "#FFFFFF", 0.95), (0.35, "#FFFFFF", 0.5), (1, "#FFFFFF", 0.0)]))]


def ring(doc):
    return [circle(48, 48, 48, fill=doc.radial([(0, "#FFFFFF", 0.0), (0.72, "#FFFFFF", 0.0), (0.86, "#FFFFFF", 0.9),
                                               (1, "#FFFFFF", 0.0)]))]


def ray(doc):
    """A line-bomb beam, horizontal; bright core, soft edges, fading ends."""
    return [rect(0, 0, 320, 48, fill=doc.linear([(0, "#FFFFFF", 0.0), (0.3, "#BFE6FF", 0.5), (0.5, "#FFFFFF", 1),
                                                 (0.7, "#BFE6FF", 0.5), (1, "#FFFFFF", 0.0)])),
            rect(0, 18, 320, 12, rx=6, fill=doc.linear([(0, "#FFFFFF", 0.0), (0.1, "#FFFFFF"), (0.9, "#FFFFFF"),
                                                        (1, "#FFFFFF", 0.0)], x2=1, y2=0))]


def shine(doc):
    """A diagonal glint swept across an item."""
    return [path(poly_d([(30, 0), (52, 0), (22, 80), (0, 80)]), fill=doc.linear([(0, "#FFFFFF", 0.0), (0.5, "#FFFFFF", 0.85),
                                                                               (1, "#FFFFFF", 0.0)], x2=1, y2=0)),
            path(poly_d([(58, 0), (66, 0), (36, 80), (28, 80)]), fill="#FFFFFF", fill_opacity=0.45)]


def puff(doc):
    out = []
    for x, y, r in ((18, 28, 13), (30, 20, 14), (32, 32, 12), (22, 36, 9)):
        out.append(circle(x, y, r, fill=doc.radial([(0, "#FFFFFF", 0.95), (1, "#DCE4F0", 0.7)], cx=0.4, cy=0.35)))
    return out


def shard(doc, color):
    pal = BLOCK[color]
    pts = [(4, 8), (14, 2), (21, 11), (12, 21), (3, 17)]
    return [path(rounded_poly_d(pts, 2), fill=doc.linear([(0, pal["light"]), (1, pal["dark"])]), stroke=pal["line"],
                 stroke_width=1.4, stroke_linejoin="round"),
            path(poly_d([(7, 8), (13, 5), (10, 11)]), fill="#FFFFFF", fill_opacity=0.7)]


def ice_shard(doc):
    return [path(rounded_poly_d([(6, 2), (18, 6), (20, 18), (8, 22), (3, 12)], 1.5),
                 fill=doc.linear([(0, "#FFFFFF"), (1, P.ICE["dark"])]), stroke=P.ICE["line"], stroke_width=1.2),
            path(poly_d([(7, 6), (13, 7), (8, 12)]), fill="#FFFFFF", fill_opacity=0.85)]


def wood_chip(doc):
    return [path(rounded_poly_d([(3, 9), (16, 3), (21, 13), (8, 21)], 2), fill=doc.linear([(0, P.WOOD["light"]), (1, P.WOOD["dark"])]),
                 stroke=P.WOOD["line"], stroke_width=1.4),
            path("M6 12 L17 8", stroke=P.WOOD["grain"], stroke_width=1.2)]


def lightning(doc):
    """One bolt segment of the colour-bomb beams, left to right."""
    pts = [(0, 18), (34, 8), (60, 20), (94, 6), (120, 18), (152, 10), (160, 14), (150, 16), (122, 24), (92, 14),
           (62, 28), (34, 16), (2, 24)]
    return [path(poly_d(pts), fill="#8FD8FF", fill_opacity=0.5, stroke="#8FD8FF", stroke_opacity=0.5, stroke_width=5,
                 stroke_linejoin="round"),
            path(poly_d(pts), fill="#FFFFFF")]


# The rocket of a colourless special: silver with a band of all six colours.
SILVER = dict(light="#FFFFFF", base="#C8D0E8", dark="#7A84A8", line="#2A3050")


def rocket(doc, color):
    """The rocket of a line bomb, flying right, in its block's colour."""
    pal = BLOCK.get(color, SILVER)
    body = doc.linear([(0, pal["light"]), (0.45, pal["base"]), (1, pal["dark"])])
    flame = doc.linear([(0, "#FFFFFF", 0.0), (0.4, "#FFB020"), (0.8, "#FFF4A0"), (1, "#FFFFFF")], x2=1, y2=0)
    return [path("M0 18 Q10 8 22 12 L24 24 Q10 28 0 18 Z", fill=flame),
            path("M24 7 L30 2 L36 10 Z M24 29 L30 34 L36 26 Z", fill=pal["dark"], stroke=pal["line"], stroke_width=1.6,
                 stroke_linejoin="round"),
            path("M20 10 L52 10 Q66 10 72 18 Q66 26 52 26 L20 26 Q16 18 20 10 Z", fill=body, stroke=pal["line"],
                 stroke_width=2.2, stroke_linejoin="round"),
            path("M52 10 Q66 10 72 18 Q66 26 52 26 Q56 18 52 10 Z", fill="#FFFFFF", stroke=pal["line"], stroke_width=1.6),
            rect(24, 12.5, 26, 3, rx=1.5, fill="#FFFFFF", fill_opacity=0.55)] + (
        [emblem(color, 38, 19, 5.5, fill="#FFFFFF", width=1.2)] if color in BLOCK else
        [circle(27 + 4.4 * i, 20, 2, fill=BLOCK[c]["base"], stroke=pal["line"], stroke_width=0.8) for i, c in enumerate(COLORS)])


def hammer(doc):
    steel = doc.linear([(0, P.STEEL["light"]), (1, P.STEEL["dark"])])
    items = [rect(-6, -4, 12, 62, rx=5, fill=doc.linear([(0, P.WOOD["light"]), (1, P.WOOD["dark"])], x2=1, y2=0),
                  stroke=P.WOOD["line"], stroke_width=2.4),
             rect(-28, -26, 56, 26, rx=6, fill=steel, stroke=P.STEEL["line"], stroke_width=2.6),
             rect(-32, -29, 10, 32, rx=4, fill=steel, stroke=P.STEEL["line"], stroke_width=2.4),
             rect(22, -29, 10, 32, rx=4, fill=steel, stroke=P.STEEL["line"], stroke_width=2.4),
             rect(-20, -22, 40, 5, rx=2.5, fill="#FFFFFF", fill_opacity=0.6),
             rect(-7, 40, 14, 16, rx=4, fill="#E8343E", stroke="#6A0A1C", stroke_width=2)]
    return [group(items, transform="translate(50 46) rotate(-30)")]


def cross_beams(doc):
    """The cross booster: a row and a column lit at once."""
    beam = doc.linear([(0, "#FFFFFF", 0.0), (0.3, "#9FE0FF"), (0.5, "#FFFFFF"), (0.7, "#9FE0FF"), (1, "#FFFFFF", 0.0)])
    out = [rect(0, 36, 96, 24, rx=12, fill=beam),
           rect(36, 0, 24, 96, rx=12, fill=doc.linear([(0, "#FFFFFF", 0.0), (0.3, "#9FE0FF"), (0.5, "#FFFFFF"),
                                                      (0.7, "#9FE0FF"), (1, "#FFFFFF", 0.0)], x2=1, y2=0))]
    for ang in (0, 90, 180, 270):
        tip = [(48, 4), (58, 16), (38, 16)]
        out.append(path(poly_d(tip), fill="#FFFFFF", stroke="#1C6AE0", stroke_width=2, stroke_linejoin="round",
                        transform=f"rotate({ang} 48 48)"))
    out.append(path(sparkle_d(48, 48, 20, 0.25), fill="#FFFFFF", stroke="#1C6AE0", stroke_width=1.6))
    return out


def bomb(doc):
    return [circle(46, 56, 32, fill="#000000", fill_opacity=0.3),
            circle(44, 53, 32, fill=doc.radial([(0, "#6A7090"), (0.6, "#2A2E44"), (1, "#101220")], cx=0.35, cy=0.3),
                   stroke="#05060C", stroke_width=2.6),
            rect(50, 14, 18, 14, rx=3, fill=doc.linear([(0, P.STEEL["light"]), (1, P.STEEL["dark"])]), stroke=P.STEEL["line"],
                 stroke_width=2, transform="rotate(35 59 21)"),
            path("M64 14 Q70 4 80 8", fill="none", stroke="#6A4A2A", stroke_width=3.5, stroke_linecap="round"),
            path(sparkle_d(82, 8, 9, 0.3), fill="#FFE36A", stroke="#F0401A", stroke_width=1.4),
            ellipse(32, 40, 9, 5, fill="#FFFFFF", fill_opacity=0.5, transform="rotate(-35 32 40)")]


def colour_wand(doc):
    """The colour booster: the rainbow ball with sparks."""
    out = color_bomb(doc, 48, 50, 36)
    for x, y, r in ((14, 14, 7), (82, 18, 6), (86, 80, 5)):
        out.append(path(sparkle_d(x, y, r), fill="#FFFFFF"))
    return out


def _burst(doc, c, r_out, r_in, points, colours):
    """A spiky blast: a glow, then star-shaped layers from the outside in."""
    out = [circle(c, c, c, fill=doc.radial([(0, colours[-1], 0.9), (0.5, colours[0], 0.45), (1, colours[0], 0.0)]))]
    for k, col in enumerate(colours):
        f = 1 - k * 0.26
        pts = star_points(points, r_out * f, r_in * f, -90 + k * 9, c, c)
        out.append(path(rounded_poly_d(pts, 3 * f), fill=col))
    return out


def change_item(doc):
    """The flash of a special block being born."""
    out = [circle(60, 60, 60, fill=doc.radial([(0, "#FFFFFF", 0.9), (0.4, "#FFF4B0", 0.5), (1, "#FFF4B0", 0.0)]))]
    for i in range(8):
        out.append(path(poly_d([(60, 4), (64, 48), (56, 48)]), fill="#FFFFFF", fill_opacity=0.8,
                        transform=f"rotate({i * 45} 60 60)"))
    out += [path(sparkle_d(60, 60, 26), fill="#FFFFFF"), path(sparkle_d(26, 30, 8), fill="#FFFFFF"),
            path(sparkle_d(92, 86, 6), fill="#FFFFFF")]
    return out


def bomb_blast(doc):
    """Two area bombs swapped together: a big fiery blast."""
    return _burst(doc, 140, 136, 92, 12, ["#F0401A", "#FF8A1A", "#FFD23A", "#FFFFFF"])


def big_bomb(doc):
    """The follow-up of the big blast: a shock ring with embers."""
    out = [circle(180, 180, 180, fill=doc.radial([(0, "#FFFFFF", 0.0), (0.7, "#FFD23A", 0.0), (0.85, "#FFB020", 0.8),
                                                  (0.93, "#FFFFFF", 0.9), (1, "#FFFFFF", 0.0)]))]
    for i in range(12):
        a = math.radians(i * 30 + 8)
        x, y = 180 + 120 * math.cos(a), 180 + 120 * math.sin(a)
        out.append(circle(x, y, 7 if i % 2 else 5, fill="#FFE36A", stroke="#F0401A", stroke_width=1.5))
    return out


def rainbow(doc):
    """Two colour bombs swapped together: rings of every block colour spreading out."""
    out = [circle(160, 160, 160, fill=doc.radial([(0, "#FFFFFF", 0.95), (0.3, "#FFFFFF", 0.4), (1, "#FFFFFF", 0.0)]))]
    for i, c in enumerate(COLORS):
        out.append(circle(160, 160, 140 - i * 20, fill="none", stroke=BLOCK[c]["base"], stroke_width=9,
                          stroke_opacity=0.85))
    out += [path(sparkle_d(160, 160, 40), fill="#FFFFFF")]
    for x, y, r in ((70, 80, 12), (250, 100, 10), (240, 240, 14), (90, 250, 9)):
        out.append(path(sparkle_d(x, y, r), fill="#FFFFFF"))
    return out


def double_rainbow(doc):
    """The burst after a double colour bomb: rays in all six colours fading outwards."""
    c, r = 200, 196
    out = []
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 9), math.radians(i * 30 + 9)
        pts = [(c, c), (c + r * math.cos(a0), c + r * math.sin(a0)), (c + r * math.cos(a1), c + r * math.sin(a1))]
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        x0, y0, w, h = min(xs), min(ys), max(xs) - min(xs) or 1, max(ys) - min(ys) or 1
        mid = ((pts[1][0] + pts[2][0]) / 2, (pts[1][1] + pts[2][1]) / 2)
        col = BLOCK[COLORS[i % 6]]["base"]
        # each ray fades from its root at the centre to its tip
        fill = doc.linear([(0, col, 0.95), (1, col, 0.0)], x1=(c - x0) / w, y1=(c - y0) / h,
                          x2=(mid[0] - x0) / w, y2=(mid[1] - y0) / h)
        out.append(path(poly_d(pts), fill=fill))
    out += [circle(c, c, 70, fill=doc.radial([(0, "#FFFFFF"), (0.5, "#FFFFFF", 0.6), (1, "#FFFFFF", 0.0)])),
            path(sparkle_d(c, c, 46), fill="#FFFFFF")]
    return out


def sprites():
    out = [make("Fx_Spark", "Fx", 32, 32, spark), make("Fx_Star", "Fx", 40, 40, star),
           make("Fx_Glow", "Fx", 64, 64, glow), make("Fx_Ring", "Fx", 96, 96, ring),
           make("Fx_Ray", "Fx", 320, 48, ray), make("Fx_Shine", "Fx", 80, 80, shine),
           make("Fx_Puff", "Fx", 48, 48, puff), make("Fx_IceShard", "Fx", 24, 24, ice_shard),
           make("Fx_WoodChip", "Fx", 24, 24, wood_chip), make("Fx_Lightning", "Fx", 160, 32, lightning)]
    for color in COLORS:
        out.append(make(f"Fx_Shard_{color}", "Fx", 24, 24, lambda d, c=color: shard(d, c)))
    for color in COLORS + ["NONE"]:
        out.append(make(f"Fx_Rocket_{color}", "Fx", 72, 36, lambda d, c=color: rocket(d, c)))
    out += [make("Fx_ChangeItem", "Fx", 120, 120, change_item), make("Fx_Bomb", "Fx", 280, 280, bomb_blast),
            make("Fx_BigBomb", "Fx", 360, 360, big_bomb), make("Fx_Rainbow", "Fx", 320, 320, rainbow),
            make("Fx_DoubleRainbow", "Fx", 400, 400, double_rainbow)]
    out += [make("Fx_Booster_HAMMER", "Fx", 96, 96, hammer), make("Fx_Booster_CROSS", "Fx", 96, 96, cross_beams),
            make("Fx_Booster_BOMB", "Fx", 96, 96, bomb), make("Fx_Booster_COLOR", "Fx", 96, 96, colour_wand)]
    return out
