"""The guided tutorial's pictures: the guide character, the pointing hand and the plain square of the dark
screen."""
from sprite import make
from svgkit import circle, ellipse, path, rect

BODY, BELLY, INK, CHEEK = "#5FC6E8", "#DFF6FC", "#2B2340", "#F59AB4"


def guide(doc):
    # A round drop-shaped sprite of the weather, with a curl on top and a small wave of its fin.
    return [
        ellipse(80, 186, 54, 10, fill=INK, opacity=0.25),
        path("M80 14 Q92 34 120 60 Q150 92 146 128 Q140 180 80 182 Q20 180 14 128 Q10 92 40 60 Q68 34 80 14 Z",
             fill=BODY, stroke=INK, stroke_width=5, stroke_linejoin="round"),
        path("M80 14 Q98 4 104 18", fill="none", stroke=INK, stroke_width=5, stroke_linecap="round"),
        ellipse(80, 138, 42, 34, fill=BELLY),
        ellipse(58, 104, 9, 12, fill=INK), ellipse(102, 104, 9, 12, fill=INK),
        circle(61, 100, 3, fill="#FFFFFF"), circle(105, 100, 3, fill="#FFFFFF"),
        ellipse(44, 124, 9, 6, fill=CHEEK, opacity=0.8), ellipse(116, 124, 9, 6, fill=CHEEK, opacity=0.8),
        path("M68 124 Q80 136 92 124", fill="none", stroke=INK, stroke_width=5, stroke_linecap="round"),
        path("M144 118 Q166 100 158 84 Q150 96 140 100", fill=BODY, stroke=INK, stroke_width=5,
             stroke_linejoin="round"),
    ]


def hand(doc):
    # A hand pointing up with its finger tip at the picture's top centre (the pivot).
    skin, edge = "#FFE1C4", "#3B2A4A"
    return [
        path("M34 4 Q44 4 44 16 L44 50 Q52 44 60 50 Q68 46 74 54 Q84 52 86 62 L86 96 Q86 124 60 126 "
             "L40 126 Q20 124 16 100 L10 76 Q8 64 20 66 L24 70 L24 16 Q24 4 34 4 Z",
             fill=skin, stroke=edge, stroke_width=5, stroke_linejoin="round"),
        path("M44 52 L44 74 M60 52 L60 74 M74 56 L74 76", fill="none", stroke=edge, stroke_width=3,
             stroke_linecap="round", opacity=0.5),
        rect(28, 108, 48, 22, rx=8, fill="#8E5CC2", stroke=edge, stroke_width=4),
    ]


def square(doc):
    return [rect(0, 0, 8, 8, fill="#FFFFFF")]


def sprites():
    return [make("Tuto_Guide", "Tutorial", 170, 200, guide, pivot=(0.5, 0.0)),
            make("Tuto_Hand", "Tutorial", 96, 132, hand, pivot=(0.36, 0.97)),
            make("Tuto_Square", "Tutorial", 8, 8, square)]
