"""The info popups' pictures: the rating stars, the other-games tiles, the consent page, the present, the
social-page button and the coin of its badge."""
from sprite import make
from svgkit import circle, path, poly_d, rect, star_points

INK = "#FFFFFF"


def rating(doc):
    # Five stars in a gentle arc, the middle one raised.
    out = []
    for i in range(5):
        cx, cy = 36 + i * 72, 66 - (12 if i == 2 else 6 if i in (1, 3) else 0)
        out.append(path(poly_d(star_points(5, 32, 14, cx=cx, cy=cy + 3)), fill="#8A5200", opacity=0.35))
        out.append(path(poly_d(star_points(5, 32, 14, cx=cx, cy=cy)), fill=doc.radial([(0, "#FFF3A0"), (1, "#FFC21A")]),
                        stroke="#8A5200", stroke_width=3, stroke_linejoin="round"))
    return out


def _disc(colour):
    return [circle(48, 50, 44, fill="#3B2A4A", opacity=0.35), circle(48, 48, 44, fill=colour),
            circle(48, 48, 38, fill="none", stroke="#FFFFFF", stroke_width=3, opacity=0.5)]


def more_games(doc):
    # Four small tiles of other games on a blue disc.
    colours = ["#FF5A4A", "#FFD23A", "#4BAE4F", "#8E5CC2"]
    out = _disc("#3D8BD9")
    for i, c in enumerate(colours):
        x, y = 26 + (i % 2) * 24, 26 + (i // 2) * 24
        out.append(rect(x, y, 20, 20, 5, fill=c, stroke=INK, stroke_width=2.5))
    return out


def terms(doc):
    W, H = 110, 130
    page = doc.linear([(0, "#FFFFFF"), (1, "#E4E8F0")])
    out = [rect(8, 10, W - 22, H - 16, 10, fill="#3B2A4A", opacity=0.3),
           rect(4, 4, W - 22, H - 16, 10, fill=page, stroke="#5A6A8A", stroke_width=3)]
    for i in range(5):
        out.append(rect(18, 22 + i * 14, 54 - (i % 2) * 14, 5, 2.5, fill="#9AA6BE"))
    # A shield with a tick, bottom right.
    out += [path("M 78 78 L 104 86 Q 104 112 78 126 Q 52 112 52 86 Z", fill="#4BAE4F", stroke="#1E6A2A",
                 stroke_width=3, stroke_linejoin="round"),
            path("M 66 100 L 76 110 L 92 92", fill="none", stroke=INK, stroke_width=6, stroke_linecap="round",
                 stroke_linejoin="round")]
    return out


def present(doc):
    S = 190
    box = doc.linear([(0, "#FF7A6A"), (1, "#D8362A")])
    lid = doc.linear([(0, "#FF9A8A"), (1, "#E8483A")])
    return [rect(30, 84, S - 60, 96, 12, fill="#7A1A10", opacity=0.35),
            rect(30, 78, S - 60, 96, 12, fill=box, stroke="#7A1A10", stroke_width=4),
            rect(20, 52, S - 40, 36, 10, fill=lid, stroke="#7A1A10", stroke_width=4),
            rect(S / 2 - 12, 52, 24, 122, 4, fill="#FFD23A", stroke="#8A5200", stroke_width=3),
            # The bow: two loops over the knot.
            path(f"M {S / 2} 52 C {S / 2 - 30} 2, {S / 2 - 80} 20, {S / 2 - 46} 58 Z", fill="#FFD23A",
                 stroke="#8A5200", stroke_width=3, stroke_linejoin="round"),
            path(f"M {S / 2} 52 C {S / 2 + 30} 2, {S / 2 + 80} 20, {S / 2 + 46} 58 Z", fill="#FFD23A",
                 stroke="#8A5200", stroke_width=3, stroke_linejoin="round"),
            circle(S / 2, 52, 10, fill="#FFE680", stroke="#8A5200", stroke_width=3),
            rect(38, 88, 30, 8, 4, fill=INK, opacity=0.35)]


def social(doc):
    # A speech bubble holding a heart: the game's page.
    out = _disc("#E8487A")
    out += [path("M 24 30 Q 24 22 32 22 L 66 22 Q 74 22 74 30 L 74 56 Q 74 64 66 64 L 44 64 L 32 76 L 34 64 "
                 "L 32 64 Q 24 64 24 56 Z", fill=INK),
            path("M 49 57 C 30 44, 36 30, 49 39 C 62 30, 68 44, 49 57 Z", fill="#E8487A")]
    return out


def coin(doc):
    face = doc.radial([(0, "#FFF3A0"), (0.6, "#FFD23A"), (1, "#E89A10")])
    return [circle(22, 23, 20, fill="#8A4A00"),
            circle(22, 21, 19, fill=face, stroke="#8A4A00", stroke_width=2.5),
            path(poly_d(star_points(5, 9, 4, cx=22, cy=22)), fill="#FFE680", stroke="#B86A08", stroke_width=1.5)]


def sprites():
    return [make("Info_RateUs", "Info", 360, 120, rating), make("Info_MoreGames", "Info", 96, 96, more_games),
            make("Info_Terms", "Info", 110, 130, terms), make("Info_Present", "Info", 190, 190, present),
            make("Info_Social", "Info", 96, 96, social), make("Info_Coin", "Info", 44, 44, coin)]
