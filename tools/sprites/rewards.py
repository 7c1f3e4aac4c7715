"""The rewards' pictures: the gold coin and the gold banner that the coin-reward animation flies into."""
from sprite import make
from svgkit import circle, path, rect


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


def button(doc):
    W, H = 280, 96
    face = doc.linear([(0, "#7EE07A"), (1, "#2E9A3A")])
    return [rect(4, 10, W - 8, H - 12, 34, fill="#145A1E"),
            rect(4, 4, W - 8, H - 12, 34, fill=face, stroke="#145A1E", stroke_width=4),
            rect(22, 12, W - 44, 20, 10, fill="#FFFFFF", opacity=0.3)]


def sprites():
    return [make("Reward_Coin", "Rewards", 64, 64, coin), make("Reward_GoldBanner", "Rewards", 300, 84, gold_banner),
            make("Reward_Panel", "Rewards", 640, 900, panel), make("Reward_DayCard", "Rewards", 150, 180, day_card),
            make("Reward_Check", "Rewards", 56, 56, check), make("Reward_Button", "Rewards", 280, 96, button)]
