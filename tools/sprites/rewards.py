"""The rewards' pictures: the gold coin and the gold banner that the coin-reward animation flies into, the
reward popups' panels and buttons, and the coin shop's packs."""
from sprite import make
import math

from svgkit import circle, ellipse, path, rect


def coin(doc):
    face = doc.radial([(0, "#FFF3A0"), (0.6, "#FFD23A"), (1, "#E89A10")])
    return [circle(32, 32, 29, fill="#B86A08"),
            circle(32, 30, 27, fill=face, stroke="#8A4A00", stroke_width=3),
            circle(32, 30, 19, fill="none", stroke="#C87A10", stroke_width=3),
            # A raised star in the middle, lit from the top left.
            path("M 32 18 L 35.5 26.5 L 44 27 L 37.5 32.5 L 39.5 41 L 32 36.5 L 24.5 41 L 26.5 32.5 L 20 27 "
                 "L 28.5 26.5 Z", fill="#FFE680", stroke="#B86A08", stroke_width=2),
            path("M 15 22 Q 19 12 30 10", fill="none", stroke="#FFFFFF", stroke_width=3, opacity=0.7)]


def gold_banner(doc):
    W, H = 300, 84
    wood = doc.linear([(0, "#8A5AD8"), (1, "#4A2A94")])
    return [rect(4, 6, W - 8, H - 12, 36, fill=wood, stroke="#1A1446", stroke_width=5),
            rect(16, 14, W - 32, 20, 10, fill="#FFFFFF", opacity=0.18),
            rect(84, 18, W - 104, H - 36, 22, fill="#1A1446", opacity=0.45)]


def panel(doc):
    W, H = 640, 900
    body = doc.linear([(0, "#FFF4DC"), (1, "#F6D9A8")])
    return [rect(6, 10, W - 12, H - 16, 44, fill="#4E2A0C"),
            rect(6, 4, W - 12, H - 16, 44, fill=body, stroke="#4E2A0C", stroke_width=6),
            rect(40, 24, W - 80, 96, 30, fill="#8A5AD8", stroke="#4E2A0C", stroke_width=5),
            rect(56, 34, W - 112, 26, 13, fill="#FFFFFF", opacity=0.2)]


def day_card(doc):
    W, H = 150, 180
    face = doc.linear([(0, "#FFFFFF"), (1, "#CFE8FF")])
    return [rect(4, 8, W - 8, H - 10, 20, fill="#2B4A7A"),
            rect(4, 4, W - 8, H - 12, 20, fill=face, stroke="#2B4A7A", stroke_width=4),
            rect(14, 12, W - 28, 34, 12, fill="#3EB8E8")]


def check(doc):
    return [circle(28, 28, 25, fill="#3CB44A", stroke="#145A1E", stroke_width=4),
            path("M 15 29 L 24 38 L 42 18", fill="none", stroke="#FFFFFF", stroke_width=7)]


def pill(doc, top, bottom, edge, gloss, W=280, H=96):
    """A raised button face: a shadow edge under a lit gradient with a gloss stripe."""
    face = doc.linear([(0, top), (1, bottom)])
    return [rect(4, 10, W - 8, H - 12, 34, fill=edge),
            rect(4, 4, W - 8, H - 12, 34, fill=face, stroke=edge, stroke_width=4),
            rect(22, 12, W - 44, 20, 10, fill="#FFFFFF", opacity=gloss)]


def button(doc):
    return pill(doc, "#7EE07A", "#2E9A3A", "#145A1E", 0.3)


def button_gray(doc):
    return pill(doc, "#C9CCD3", "#8D929C", "#545863", 0.25)


def button_blue(doc):
    return pill(doc, "#7CCBFF", "#2F7BD6", "#17427A", 0.3)


def close_button(doc):
    face = doc.linear([(0, "#FF8A8A"), (1, "#D33A48")])
    return [circle(40, 42, 36, fill="#7A1622"),
            circle(40, 38, 35, fill=face, stroke="#7A1622", stroke_width=4),
            path("M 27 25 L 53 51 M 53 25 L 27 51", fill="none", stroke="#FFFFFF", stroke_width=9)]


def shop_panel(doc):
    W, H = 680, 1140
    body = doc.linear([(0, "#FFF4DC"), (1, "#F2CF96")])
    return [rect(6, 12, W - 12, H - 18, 48, fill="#4E2A0C"),
            rect(6, 4, W - 12, H - 18, 48, fill=body, stroke="#4E2A0C", stroke_width=6),
            rect(40, 26, W - 80, 100, 32, fill="#E8742A", stroke="#4E2A0C", stroke_width=5),
            rect(58, 36, W - 116, 28, 14, fill="#FFFFFF", opacity=0.22)]


def shop_card(doc):
    W, H = 300, 250
    face = doc.linear([(0, "#FFFFFF"), (1, "#FFE7B8")])
    return [rect(4, 10, W - 8, H - 12, 26, fill="#9A5A1C"),
            rect(4, 4, W - 8, H - 12, 26, fill=face, stroke="#9A5A1C", stroke_width=4),
            rect(18, 14, W - 36, 18, 9, fill="#FFFFFF", opacity=0.7)]


def ribbon(doc):
    W, H = 240, 48
    face = doc.linear([(0, "#FF6B8B"), (1, "#C8284E")])
    return [path(f"M 0 6 L {W} 6 L {W - 16} 24 L {W} 42 L 0 42 L 16 24 Z", fill="#7A1230"),
            path(f"M 4 4 L {W - 4} 4 L {W - 18} 22 L {W - 4} 40 L 4 40 L 18 22 Z", fill=face),
            rect(22, 8, W - 44, 8, 4, fill="#FFFFFF", opacity=0.3)]


def flat_coin(doc, cx, cy, r=22):
    """One coin lying on a pile, seen a little from above."""
    side = doc.linear([(0, "#E89A10"), (1, "#9A5A06")])
    top = doc.radial([(0, "#FFF3A0"), (0.7, "#FFD23A"), (1, "#E8A010")])
    return [ellipse(cx, cy + 5, r, r * 0.55, fill=side, stroke="#8A4A00", stroke_width=2),
            ellipse(cx, cy, r, r * 0.55, fill=top, stroke="#8A4A00", stroke_width=2),
            ellipse(cx, cy, r * 0.6, r * 0.3, fill="none", stroke="#C87A10", stroke_width=2)]


# Where the coins of each pack's pile lie, from the back to the front; the biggest pack is a full chest.
PILES = [
    [(40, 70), (80, 66), (120, 70), (60, 90), (100, 90), (30, 108), (70, 110), (110, 108), (50, 128), (90, 128)],
    [(50, 76), (90, 76), (30, 100), (70, 98), (110, 100), (50, 122), (90, 122)],
    [(45, 86), (85, 86), (65, 104), (35, 122), (75, 124), (105, 120)],
    [(50, 96), (90, 96), (70, 114), (40, 126), (100, 126)],
    [(55, 104), (85, 104), (70, 124)],
    [(70, 112), (60, 126)],
]


def pack(k):
    def draw(doc):
        shapes = [ellipse(70, 132, 64, 12, fill="#000000", opacity=0.15)]
        if k == 0:
            wood = doc.linear([(0, "#B8742A"), (1, "#6E3A10")])
            shapes += [rect(12, 78, 116, 60, 10, fill=wood, stroke="#4E2A0C", stroke_width=4),
                       rect(12, 96, 116, 10, 0, fill="#F2C14E", stroke="#4E2A0C", stroke_width=2)]
        for (x, y) in PILES[k]:
            shapes += flat_coin(doc, x, y - 40 if k == 0 else y)
        return shapes
    return draw


def ads_free(doc):
    """A screen with a play mark, struck through."""
    screen = doc.linear([(0, "#6A7590"), (1, "#2E3444")])
    return [rect(14, 22, 68, 48, 10, fill=screen, stroke="#1A1E2A", stroke_width=4),
            rect(36, 70, 24, 8, 0, fill="#1A1E2A"),
            rect(28, 76, 40, 8, 4, fill="#1A1E2A"),
            path("M 40 34 L 58 46 L 40 58 Z", fill="#FFFFFF"),
            circle(48, 48, 40, fill="none", stroke="#FFFFFF", stroke_width=12),
            circle(48, 48, 40, fill="none", stroke="#E23A48", stroke_width=7),
            path("M 20 20 L 76 76", fill="none", stroke="#FFFFFF", stroke_width=12),
            path("M 20 20 L 76 76", fill="none", stroke="#E23A48", stroke_width=7)]


def video(doc):
    face = doc.linear([(0, "#8A5AD8"), (1, "#4A2A94")])
    return [rect(6, 14, 84, 64, 14, fill=face, stroke="#1A1446", stroke_width=4),
            path("M 38 30 L 62 46 L 38 62 Z", fill="#FFFFFF"),
            rect(14, 20, 68, 10, 5, fill="#FFFFFF", opacity=0.25)]


# ---- the daily roulette ----

WHEEL_COLOURS = ["#FF6B6B", "#FFC145", "#5CD67A", "#4DB8FF", "#B57BFF", "#FF8FC8", "#3FD6C8", "#FF9A3C"]


def wheel(doc):
    """Eight wedges; wedge k spans the clockwise angles 45k to 45(k+1) from the top."""
    C, R = 280, 262
    shapes = [circle(C, C + 6, 276, fill="#5A2A0A"),
              circle(C, C, 276, fill=doc.linear([(0, "#FFE27A"), (1, "#D9951E")]), stroke="#5A2A0A", stroke_width=5)]

    def at(angle, r):
        a = math.radians(angle)
        return C + r * math.sin(a), C - r * math.cos(a)

    for k, colour in enumerate(WHEEL_COLOURS):
        x0, y0 = at(45 * k, R - 18)
        x1, y1 = at(45 * (k + 1), R - 18)
        shapes.append(path(f"M {C} {C} L {x0:.1f} {y0:.1f} A {R - 18} {R - 18} 0 0 1 {x1:.1f} {y1:.1f} Z",
                           fill=colour, stroke="#FFFFFF", stroke_width=5))
        xs, ys = at(45 * k + 22.5, R - 60)
        shapes.append(circle(xs, ys, 58, fill="#FFFFFF", opacity=0.22))
    for k in range(16):
        x, y = at(22.5 * k, R - 2)
        shapes.append(circle(x, y, 7, fill="#FFFDF0" if k % 2 == 0 else "#FF5A3C", stroke="#8A4A00", stroke_width=2))
    return shapes


def pointer(doc):
    face = doc.linear([(0, "#FF6B6B"), (1, "#C0202E")])
    return [path("M 10 8 L 90 8 L 50 104 Z", fill="#5A0A12"),
            path("M 14 4 L 86 4 L 50 96 Z", fill=face, stroke="#5A0A12", stroke_width=4),
            circle(50, 24, 10, fill="#FFFFFF", opacity=0.6)]


def hub(doc):
    face = doc.radial([(0, "#FFF3A0"), (0.7, "#FFC83A"), (1, "#C87A10")])
    return [circle(60, 64, 54, fill="#5A2A0A"), circle(60, 60, 54, fill=face, stroke="#5A2A0A", stroke_width=5),
            path("M 60 30 L 67 50 L 88 51 L 71 63 L 77 84 L 60 72 L 43 84 L 49 63 L 32 51 L 53 50 Z",
                 fill="#FFFFFF", opacity=0.85)]


def glow(doc):
    light = doc.radial([(0, "#FFFBE0"), (0.5, "#FFE27A"), (1, "#FFE27A")])
    rays = []
    for k in range(12):
        a0, a1 = math.radians(30 * k - 6), math.radians(30 * k + 6)
        rays.append(path(f"M 160 160 L {160 + 158 * math.sin(a0):.1f} {160 - 158 * math.cos(a0):.1f} "
                         f"L {160 + 158 * math.sin(a1):.1f} {160 - 158 * math.cos(a1):.1f} Z", fill="#FFE27A", opacity=0.55))
    return rays + [circle(160, 160, 92, fill=light, opacity=0.9)]


# ---- the star chest ----

def chest(opened):
    def draw(doc):
        wood = doc.linear([(0, "#C47A30"), (1, "#7A4214")])
        band = doc.linear([(0, "#FFE27A"), (1, "#D9951E")])
        shapes = [ellipse(130, 250, 110, 14, fill="#000000", opacity=0.2),
                  rect(24, 120, 212, 124, 16, fill=wood, stroke="#4E2A0C", stroke_width=6),
                  rect(24, 150, 212, 18, 0, fill=band, stroke="#4E2A0C", stroke_width=3),
                  rect(60, 120, 22, 124, 0, fill=band, stroke="#4E2A0C", stroke_width=3),
                  rect(178, 120, 22, 124, 0, fill=band, stroke="#4E2A0C", stroke_width=3)]
        if opened:
            shapes += [path("M 40 124 L 220 124 L 200 100 L 60 100 Z", fill="#2A1405"),
                       path("M 30 96 Q 130 -10 230 96 L 220 70 Q 130 -30 40 70 Z", fill=wood, stroke="#4E2A0C",
                            stroke_width=6),
                       circle(130, 96, 36, fill="#FFF3A0", opacity=0.8)]
        else:
            shapes += [path("M 24 124 Q 24 40 130 40 Q 236 40 236 124 Z", fill=wood, stroke="#4E2A0C", stroke_width=6),
                       path("M 60 124 Q 60 52 71 48 L 82 48 Q 82 60 82 124 Z", fill=band, stroke="#4E2A0C", stroke_width=3),
                       path("M 178 124 Q 178 60 178 48 L 189 48 Q 200 52 200 124 Z", fill=band, stroke="#4E2A0C",
                            stroke_width=3),
                       rect(112, 112, 36, 46, 8, fill=band, stroke="#4E2A0C", stroke_width=4),
                       circle(130, 132, 6, fill="#4E2A0C")]
        shapes.append(path("M 130 60 L 136 76 L 153 77 L 140 87 L 144 104 L 130 95 L 116 104 L 120 87 L 107 77 L 124 76 Z",
                           fill="#FFFFFF", opacity=0.0 if opened else 0.9))
        return shapes
    return draw


def sparkle(doc):
    return [path("M 40 0 L 48 32 L 80 40 L 48 48 L 40 80 L 32 48 L 0 40 L 32 32 Z", fill="#FFF3A0"),
            circle(40, 40, 8, fill="#FFFFFF")]


def sprites():
    return [make("Reward_Coin", "Rewards", 64, 64, coin), make("Reward_GoldBanner", "Rewards", 300, 84, gold_banner),
            make("Reward_Panel", "Rewards", 640, 900, panel), make("Reward_DayCard", "Rewards", 150, 180, day_card),
            make("Reward_Check", "Rewards", 56, 56, check), make("Reward_Button", "Rewards", 280, 96, button),
            make("Reward_ButtonGray", "Rewards", 280, 96, button_gray),
            make("Reward_ButtonBlue", "Rewards", 280, 96, button_blue),
            make("Reward_Close", "Rewards", 80, 80, close_button),
            make("Shop_Panel", "Rewards", 680, 1140, shop_panel), make("Shop_Card", "Rewards", 300, 250, shop_card),
            make("Shop_Ribbon", "Rewards", 240, 48, ribbon), make("Shop_AdsFree", "Rewards", 96, 96, ads_free),
            make("Shop_Video", "Rewards", 96, 96, video),
            make("Roulette_Wheel", "Rewards", 560, 560, wheel), make("Roulette_Pointer", "Rewards", 100, 110, pointer),
            make("Roulette_Hub", "Rewards", 120, 124, hub), make("Roulette_Glow", "Rewards", 320, 320, glow),
            make("Chest_Closed", "Rewards", 260, 260, chest(False)), make("Chest_Open", "Rewards", 260, 260, chest(True)),
            make("Chest_Sparkle", "Rewards", 80, 80, sparkle)] + [
            make(f"Shop_Pack{k}", "Rewards", 140, 150, pack(k)) for k in range(6)]
