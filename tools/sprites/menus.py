"""The menus' icons: the corner buttons (settings, pause) and the switch icons, each on and off."""
import math

from sprite import make
from svgkit import circle, path, poly_d, rect

S = 96  # every icon is square
ON, OFF, INK = "#8E5CC2", "#A8A2AE", "#FFFFFF"


def _disc(colour):
    return [circle(48, 50, 44, fill="#3B2A4A", opacity=0.35), circle(48, 48, 44, fill=colour),
            circle(48, 48, 38, fill="none", stroke="#FFFFFF", stroke_width=3, opacity=0.5)]


def _cross():
    # The "off" slash across an icon.
    return [path("M24 72 L72 24", stroke="#D9534F", stroke_width=9, stroke_linecap="round")]


def gear(doc):
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        cx, cy = 48 + 26 * math.cos(a), 48 + 26 * math.sin(a)
        teeth.append(circle(cx, cy, 8, fill=INK))
    return _disc("#F08A24") + teeth + [circle(48, 48, 24, fill=INK), circle(48, 48, 10, fill="#F08A24")]


def pause(doc):
    return _disc("#3D8BD9") + [rect(31, 28, 12, 40, rx=4, fill=INK), rect(53, 28, 12, 40, rx=4, fill=INK)]


def note(off):
    def draw(doc):
        out = _disc(OFF if off else ON)
        out += [circle(36, 64, 9, fill=INK), circle(62, 58, 9, fill=INK),
                path(poly_d([(42, 64), (42, 28), (68, 22), (68, 58), (64, 58), (64, 30), (46, 35), (46, 64)]), fill=INK)]
        return out + (_cross() if off else [])
    return draw


def speaker(off):
    def draw(doc):
        out = _disc(OFF if off else ON)
        out += [path(poly_d([(24, 40), (36, 40), (52, 26), (52, 70), (36, 56), (24, 56)]), fill=INK)]
        if not off:
            out += [path("M60 38 Q68 48 60 58", fill="none", stroke=INK, stroke_width=5, stroke_linecap="round"),
                    path("M66 30 Q80 48 66 66", fill="none", stroke=INK, stroke_width=5, stroke_linecap="round")]
        return out + (_cross() if off else [])
    return draw


def bell(off):
    def draw(doc):
        out = _disc(OFF if off else ON)
        out += [path("M30 62 Q34 58 34 46 Q34 28 48 28 Q62 28 62 46 Q62 58 66 62 Z", fill=INK),
                circle(48, 68, 6, fill=INK), circle(48, 26, 4, fill=INK)]
        return out + (_cross() if off else [])
    return draw


def sprites():
    out = [make("Menu_Settings", "Menu", S, S, gear), make("Menu_Pause", "Menu", S, S, pause)]
    for name, icon in (("Music", note), ("Sound", speaker), ("Push", bell)):
        out += [make(f"Menu_{name}_On", "Menu", S, S, icon(False)), make(f"Menu_{name}_Off", "Menu", S, S, icon(True))]
    return out


