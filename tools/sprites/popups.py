"""The result popup's reward box: a wooden chest, and the gilded one of a reward stage. The lid and the body
are apart, so the lid can spring open."""
from sprite import make
from svgkit import rect


def lid(doc, face, edge, band):
    W, H = 220, 50
    wood = doc.linear([(0, face[0]), (1, face[1])])
    return [rect(4, 6, W - 8, H - 8, 12, fill=edge),
            rect(4, 2, W - 8, H - 10, 12, fill=wood, stroke=edge, stroke_width=4),
            rect(W / 2 - 18, 2, 36, H - 10, 4, fill=band, stroke=edge, stroke_width=3),
            rect(16, 8, W - 32, 8, 4, fill="#FFFFFF", opacity=0.3)]


def body(doc, face, edge, band):
    W, H = 200, 110
    wood = doc.linear([(0, face[0]), (1, face[1])])
    return [rect(4, 8, W - 8, H - 10, 14, fill=edge),
            rect(4, 2, W - 8, H - 12, 14, fill=wood, stroke=edge, stroke_width=4),
            rect(W / 2 - 18, 2, 36, H - 12, 4, fill=band, stroke=edge, stroke_width=3),
            rect(W / 2 - 12, 20, 24, 28, 6, fill="#3A2410", stroke=band, stroke_width=3),
            rect(20, 40, W - 40, 6, 3, fill=edge, opacity=0.35),
            rect(20, 70, W - 40, 6, 3, fill=edge, opacity=0.35)]


WOOD = (("#D99A5B", "#9A5A22"), "#4E2A0C", "#C9C9D6")
GOLD = (("#FFE680", "#E0A020"), "#7A4A00", "#FFFFFF")


def sprites():
    return [make("Popup_BoxTop", "Popups", 220, 50, lambda d: lid(d, *WOOD)),
            make("Popup_BoxBottom", "Popups", 200, 110, lambda d: body(d, *WOOD)),
            make("Popup_BoxTop_Gold", "Popups", 220, 50, lambda d: lid(d, *GOLD)),
            make("Popup_BoxBottom_Gold", "Popups", 200, 110, lambda d: body(d, *GOLD))]
