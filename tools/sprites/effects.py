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


def rocket(doc, color):
    """The rocket of a line bomb, flying right, in its block's colour."""
    pal = BLOCK[color]
    body = doc.linear([(0, pal["light"]), (0.45, pal["base"]), (1, pal["dark"])])
    flame = doc.linear([(0, "#FFFFFF", 0.0), (0.4, "#FFB020"), (0.8, "#FFF4A0"), (1, "#FFFFFF")], x2=1, y2=0)
    return [path("M0 18 Q10 8 22 12 L24 24 Q10 28 0 18 Z", fill=flame),
            path("M24 7 L30 2 L36 10 Z M24 29 L30 34 L36 26 Z", fill=pal["dark"], stroke=pal["line"], stroke_width=1.6,
                 stroke_linejoin="round"),
            path("M20 10 L52 10 Q66 10 72 18 Q66 26 52 26 L20 26 Q16 18 20 10 Z", fill=body, stroke=pal["line"],
                 stroke_width=2.2, stroke_linejoin="round"),
            path("M52 10 Q66 10 72 18 Q66 26 52 26 Q56 18 52 10 Z", fill="#FFFFFF", stroke=pal["line"], stroke_width=1.6),
            rect(24, 12.5, 26, 3, rx=1.5, fill="#FFFFFF", fill_opacity=0.55),
            emblem(color, 38, 19, 5.5, fill="#FFFFFF", width=1.2)]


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


def sprites():
    out = [make("Fx_Spark", "Fx", 32, 32, spark), make("Fx_Star", "Fx", 40, 40, star),
           make("Fx_Glow", "Fx", 64, 64, glow), make("Fx_Ring", "Fx", 96, 96, ring),
           make("Fx_Ray", "Fx", 320, 48, ray), make("Fx_Shine", "Fx", 80, 80, shine),
           make("Fx_Puff", "Fx", 48, 48, puff), make("Fx_IceShard", "Fx", 24, 24, ice_shard),
           make("Fx_WoodChip", "Fx", 24, 24, wood_chip), make("Fx_Lightning", "Fx", 160, 32, lightning)]
    for color in COLORS:
        out.append(make(f"Fx_Shard_{color}", "Fx", 24, 24, lambda d, c=color: shard(d, c)))
        out.append(make(f"Fx_Rocket_{color}", "Fx", 72, 36, lambda d, c=color: rocket(d, c)))
    out += [make("Fx_Booster_HAMMER", "Fx", 96, 96, hammer), make("Fx_Booster_CROSS", "Fx", 96, 96, cross_beams),
            make("Fx_Booster_BOMB", "Fx", 96, 96, bomb), make("Fx_Booster_COLOR", "Fx", 96, 96, colour_wand)]
    return out
