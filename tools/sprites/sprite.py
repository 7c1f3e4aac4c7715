"""A generated sprite: its manifest names, its folder and its drawing."""
from dataclasses import dataclass, field

from svgkit import Doc


@dataclass
class Sprite:
    name: str
    folder: str
    doc: Doc
    pivot: tuple = (0.5, 0.5)
    aliases: list = field(default_factory=list)
    draw: object = None  # the drawing, kept so icons can reuse it at another size

    @property
    def width(self):
        return self.doc.w

    @property
    def height(self):
        return self.doc.h


def make(name, folder, w, h, draw, pivot=(0.5, 0.5), aliases=()):
    """Runs draw(doc) on a fresh w x h canvas; draw returns the elements (or adds them itself)."""
    doc = Doc(w, h)
    items = draw(doc)
    if items:
        doc.add(items)
    return Sprite(name, folder, doc, pivot, list(aliases), draw)
