"""Small SVG writing kit: number formatting, paths, gradients and documents.

Only features the runtime's SVG rasteriser handles are produced: paths and basic shapes, linear and
radial gradients, per-element opacity, strokes and transforms. Gradient fills never use fill-opacity
(the rasteriser ignores it there); translucent gradients carry stop-opacity or an element opacity.
"""
import math


def num(v):
    """A short, stable decimal for coordinates."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v)
        out.append(f'{name}="{v}"')
    return " ".join(out)


def pct(v):
    # Box-relative gradient coordinates are written as percentages: the rasteriser reads bare numbers
    # there as pixels.
    return None if v is None else num(v * 100) + "%"


def _check_paint(kw):
    fill = kw.get("fill")
    if isinstance(fill, str) and fill.startswith("url(") and kw.get("fill_opacity") is not None:
        raise ValueError("fill-opacity has no effect on gradient fills; use stop-opacity or opacity")


def el(tag, **kw):
    _check_paint(kw)
    return f"<{tag} {attrs(**kw)}/>"


def path(d, **kw):
    return el("path", d=d, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=float(cx), cy=float(cy), r=float(r), **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **kw)


def rect(x, y, w, h, rx=0, **kw):
    return el("rect", x=float(x), y=float(y), width=float(w), height=float(h),
              rx=float(rx) if rx else None, **kw)


def group(children, **kw):
    body = "".join(children) if isinstance(children, (list, tuple)) else children
    a = attrs(**kw)
    return f"<g {a}>{body}</g>" if a else f"<g>{body}</g>"


def translate(x, y, s=1.0, rot=0.0):
    parts = [f"translate({num(x)} {num(y)})"]
    if rot:
        parts.append(f"rotate({num(rot)})")
    if s != 1.0:
        parts.append(f"scale({num(s)})")
    return " ".join(parts)


def rotate_about(angle, cx, cy):
    return f"rotate({num(angle)} {num(cx)} {num(cy)})"


# ---- paths -------------------------------------------------------------------------------------

def poly_d(points, close=True):
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
    return d + (" Z" if close else "")


def rounded_poly_d(points, radius):
    """A closed polygon whose corners are rounded by quadratic curves; radius may be per corner."""
    n = len(points)
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * n
    segs = []
    for i in range(n):
        px, py = points[i - 1]
        cx, cy = points[i]
        nx, ny = points[(i + 1) % n]
        r = radii[i]
        lin = math.hypot(cx - px, cy - py)
        lout = math.hypot(nx - cx, ny - cy)
        a = min(r, lin / 2) / lin if lin else 0
        b = min(r, lout / 2) / lout if lout else 0
        p1 = (cx + (px - cx) * a, cy + (py - cy) * a)
        p2 = (cx + (nx - cx) * b, cy + (ny - cy) * b)
        segs.append((p1, (cx, cy), p2))
    d = f"M{num(segs[0][0][0])} {num(segs[0][0][1])}"
    for i, (p1, c, p2) in enumerate(segs):
        if i:
            d += f" L{num(p1[0])} {num(p1[1])}"
        d += f" Q{num(c[0])} {num(c[1])} {num(p2[0])} {num(p2[1])}"
    return d + " Z"


class Path:
    """Path built in a unit space, mapped on output by a centre and a scale (y grows down)."""

    def __init__(self):
        self.ops = []

    def M(self, x, y):
        self.ops.append(("M", (x, y)))
        return self

    def L(self, x, y):
        self.ops.append(("L", (x, y)))
        return self

    def Q(self, x1, y1, x, y):
        self.ops.append(("Q", (x1, y1, x, y)))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.ops.append(("C", (x1, y1, x2, y2, x, y)))
        return self

    def A(self, r, large, sweep, x, y):
        self.ops.append(("A", (r, large, sweep, x, y)))
        return self

    def Z(self):
        self.ops.append(("Z", ()))
        return self

    def d(self, cx, cy, s, sy=None):
        sy = s if sy is None else sy
        out = []
        for op, v in self.ops:
            if op == "Z":
                out.append("Z")
            elif op == "A":
                r, large, sweep, x, y = v
                out.append(f"A{num(r * s)} {num(r * sy)} 0 {large} {sweep} {num(cx + x * s)} {num(cy + y * sy)}")
            else:
                pts = " ".join(f"{num(cx + v[i] * s)} {num(cy + v[i + 1] * sy)}" for i in range(0, len(v), 2))
                out.append(op + pts)
        return " ".join(out)


def map_points(points, cx, cy, s):
    return [(cx + x * s, cy + y * s) for x, y in points]


def star_points(n, outer, inner, rot=-90.0, cx=0.0, cy=0.0):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular_points(n, r, rot=-90.0, cx=0.0, cy=0.0):
    return [(cx + r * math.cos(math.radians(rot + i * 360.0 / n)),
             cy + r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)]


def clip_convex(subject, clip):
    """Sutherland-Hodgman: the part of polygon subject inside convex polygon clip (either winding)."""
    def area(poly):
        return sum(poly[i - 1][0] * poly[i][1] - poly[i][0] * poly[i - 1][1] for i in range(len(poly)))

    sign = 1 if area(clip) > 0 else -1

    def inside(p, a, b):
        return sign * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0

    def cross(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i - 1], clip[i]
        inp, out = out, []
        if not inp:
            break
        for j in range(len(inp)):
            p, q = inp[j - 1], inp[j]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(cross(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(cross(p, q, a, b))
    return out


def lerp_color(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a[i] + (b[i] - a[i]) * t):02X}" for i in range(3))


# ---- documents ----------------------------------------------------------------------------------

class Doc:
    """One SVG file: a canvas, its gradients (shared by content) and its body."""

    def __init__(self, width, height):
        self.w = width
        self.h = height
        self.defs = []
        self._ids = {}
        self.body = []

    def _grad(self, key, text_fn):
        if key not in self._ids:
            gid = f"g{len(self._ids)}"
            self._ids[key] = gid
            self.defs.append(text_fn(gid))
        return f"url(#{self._ids[key]})"

    @staticmethod
    def _stops(stops):
        out = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else None
            out.append(el("stop", offset=float(off), stop_color=col,
                          stop_opacity=float(op) if op is not None and op != 1 else None))
        return "".join(out)

    def linear(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0):
        """A gradient across each shape's own box (0..1), top to bottom by default."""
        key = ("L", tuple(map(tuple, stops)), x1, y1, x2, y2)
        return self._grad(key, lambda gid: (
            f'<linearGradient id="{gid}" {attrs(x1=pct(x1), y1=pct(y1), x2=pct(x2), y2=pct(y2))}>'
            f"{self._stops(stops)}</linearGradient>"))

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        """A radial gradient in each shape's own box (0..1)."""
        key = ("R", tuple(map(tuple, stops)), cx, cy, r, fx, fy)
        return self._grad(key, lambda gid: (
            f'<radialGradient id="{gid}" {attrs(cx=pct(cx), cy=pct(cy), r=pct(r), fx=pct(fx), fy=pct(fy))}>'
            f"{self._stops(stops)}</radialGradient>"))

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.body.append(it)
        return self

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">')
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + "\n" + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"
