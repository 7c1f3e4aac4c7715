"""The six block silhouettes and the glossy block body drawn from them.

Every silhouette lives in a unit space roughly -1..1 around its visual centre; callers place it
with a centre and a radius in pixels.
"""
import math

from palette import BLOCK
from svgkit import Path, circle, ellipse, group, map_points, path, rounded_poly_d, star_points, regular_points

_HEART = (Path().M(0, 0.94)
          .C(-0.36, 0.66, -1.0, 0.22, -1.0, -0.3)
          .C(-1.0, -0.72, -0.7, -0.94, -0.45, -0.94)
          .C(-0.22, -0.94, -0.07, -0.8, 0, -0.62)
          .C(0.07, -0.8, 0.22, -0.94, 0.45, -0.94)
          .C(0.7, -0.94, 1.0, -0.72, 1.0, -0.3)
          .C(1.0, 0.22, 0.36, 0.66, 0, 0.94).Z())

_DROP = (Path().M(0, -1.0)
         .C(0.26, -0.56, 0.76, -0.18, 0.76, 0.22)
         .A(0.76, 0, 1, -0.76, 0.22)
         .C(-0.76, -0.18, -0.26, -0.56, 0, -1.0).Z())


def _poly(kind):
    if kind == "star":
        return [(x, y + 0.1) for x, y in star_points(5, 1.06, 0.52)], [0.2, 0.1] * 5
    if kind == "triangle":
        return [(0, -0.98), (1.0, 0.78), (-1.0, 0.78)], 0.3
    if kind == "rhombus":
        return [(0, -1.0), (0.84, 0), (0, 1.0), (-0.84, 0)], 0.16
    if kind == "hexagon":
        return regular_points(6, 0.98, -90), 0.2
    return None, None


def shape_d(kind, cx, cy, r):
    """Path data of a silhouette centred at (cx, cy) with radius r."""
    if kind == "heart":
        return _HEART.d(cx, cy, r)
    if kind == "drop":
        return _DROP.d(cx, cy, r)
    pts, rad = _poly(kind)
    rad = [v * r for v in rad] if isinstance(rad, list) else rad * r
    return rounded_poly_d(map_points(pts, cx, cy, r), rad)


def shape_points(kind):
    """Convex outline points for the polygonal silhouettes (for clipping stripes), else None."""
    pts, _ = _poly(kind)
    return pts if kind in ("triangle", "rhombus", "hexagon") else None


# Where the sharp gloss sits inside each silhouette: (x, y, rx, ry, angle) in unit space.
_GLOSS = {
    "heart": (-0.5, -0.5, 0.26, 0.15, -40),
    "star": (-0.16, -0.36, 0.17, 0.09, -60),
    "triangle": (-0.22, -0.06, 0.24, 0.1, -62),
    "drop": (-0.32, 0.08, 0.13, 0.26, 18),
    "rhombus": (-0.3, -0.32, 0.22, 0.08, -50),
    "hexagon": (-0.44, -0.3, 0.24, 0.12, -30),
}


def body(doc, kind, pal, cx, cy, r, stroke=3.2, shadow=True):
    """A glossy filled silhouette: soft shadow, gradient body with outline, dome light and gloss."""
    out = []
    if shadow:
        out.append(path(shape_d(kind, cx, cy + r * 0.08, r), fill="#000000", fill_opacity=0.22))
    grad = doc.linear([(0, pal["light"]), (0.45, pal["base"]), (1, pal["dark"])])
    out.append(path(shape_d(kind, cx, cy, r), fill=grad, stroke=pal["line"], stroke_width=stroke,
                    stroke_linejoin="round"))
    # Dome light: a smaller copy, bright at the top and clear by two thirds down.
    dome = doc.linear([(0, "#FFFFFF", 0.55), (0.55, "#FFFFFF", 0.0)])
    out.append(path(shape_d(kind, cx, cy - r * 0.06, r * 0.78), fill=dome))
    # Rim light along the bottom, a thin lighter edge that rounds the body.
    rim = doc.linear([(0, pal["light"], 0.0), (0.75, pal["light"], 0.0), (1, pal["light"], 0.55)])
    out.append(path(shape_d(kind, cx, cy, r * 0.9), fill=rim))
    gx, gy, rx, ry, ang = _GLOSS[kind]
    out.append(ellipse(cx + gx * r, cy + gy * r, rx * r, ry * r, fill="#FFFFFF", fill_opacity=0.85,
                       transform=f"rotate({ang} {cx + gx * r:.2f} {cy + gy * r:.2f})"))
    out.append(circle(cx + (gx + rx * 0.9) * r, cy + (gy - ry * 1.2) * r, r * 0.05, fill="#FFFFFF",
                      fill_opacity=0.9))
    return out


def facets(kind, pal, cx, cy, r):
    """Extra inner lines that make a silhouette read as its object (the gem's cut, the hexagon's bevel)."""
    if kind == "rhombus":
        inner = map_points([(0, -0.52), (0.44, 0), (0, 0.52), (-0.44, 0)], cx, cy, r)
        return [path(rounded_poly_d(inner, r * 0.06), fill="none", stroke="#FFFFFF", stroke_opacity=0.35,
                     stroke_width=max(1.0, r * 0.05), stroke_linejoin="round")]
    if kind == "hexagon":
        inner = map_points(regular_points(6, 0.62, -90), cx, cy, r)
        return [path(rounded_poly_d(inner, r * 0.1), fill="none", stroke="#FFFFFF", stroke_opacity=0.28,
                     stroke_width=max(1.0, r * 0.05))]
    return []


def block(doc, color, cx, cy, r, stroke=3.2, shadow=True):
    pal = BLOCK[color]
    kind = pal["shape"]
    return body(doc, kind, pal, cx, cy, r, stroke, shadow) + facets(kind, pal, cx, cy, r)


def emblem(color, cx, cy, r, fill=None, stroke=None, width=None):
    """A flat silhouette of a colour's shape: the colour-blind cue on coloured obstacles."""
    pal = BLOCK[color]
    return path(shape_d(pal["shape"], cx, cy, r), fill=fill or pal["base"], stroke=stroke or pal["line"],
                stroke_width=width or max(1.2, r * 0.14), stroke_linejoin="round")


def glossy_emblem(doc, color, cx, cy, r):
    """A small glossy silhouette (no shadow): for tokens and icons."""
    return block(doc, color, cx, cy, r, stroke=max(1.4, r * 0.12), shadow=False)


# ---- small pictograms ---------------------------------------------------------------------------

def fish_d(cx, cy, s, flip=False):
    """A fish facing right (left when flipped): rounded body and forked tail."""
    k = -1 if flip else 1
    p = (Path().M(0.95 * k, 0)
         .C(0.7 * k, -0.5, 0.05 * k, -0.62, -0.42 * k, -0.12)
         .L(-0.9 * k, -0.5).Q(-0.78 * k, 0, -0.9 * k, 0.5)
         .L(-0.42 * k, 0.12)
         .C(0.05 * k, 0.62, 0.7 * k, 0.5, 0.95 * k, 0).Z())
    return p.d(cx, cy, s)


def double_arrow_points(length, thick, head, headw):
    """A horizontal double-ended arrow centred on the origin."""
    hl = length / 2
    t = thick / 2
    hw = headw / 2
    return [(-hl, 0), (-hl + head, -hw), (-hl + head, -t), (hl - head, -t), (hl - head, -hw), (hl, 0),
            (hl - head, hw), (hl - head, t), (-hl + head, t), (-hl + head, hw)]


def rotate_points(points, angle, cx=0.0, cy=0.0):
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in points]


def chevron_d(cx, cy, w, h, thick):
    """A downward chevron (a V) of width w and height h, stroke-like thickness."""
    return (f"M{cx - w / 2:.2f} {cy - h / 2:.2f} L{cx:.2f} {cy + h / 2 - thick:.2f} L{cx + w / 2:.2f} {cy - h / 2:.2f} "
            f"L{cx + w / 2:.2f} {cy - h / 2 + thick:.2f} L{cx:.2f} {cy + h / 2:.2f} L{cx - w / 2:.2f} {cy - h / 2 + thick:.2f} Z")


def sparkle_d(cx, cy, r, waist=0.22):
    """A four-point sparkle."""
    pts = star_points(4, r, r * waist, -90, cx, cy)
    return rounded_poly_d(pts, r * 0.05)


def group_at(children, x, y, s=1.0, rot=0.0):
    from svgkit import translate
    return group(children, transform=translate(x, y, s, rot))
