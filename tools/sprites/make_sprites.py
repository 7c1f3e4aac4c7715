#!/usr/bin/env python3
"""Draws every board and block sprite as SVG into resources/Sprites/ and writes its manifest.

Run from the repository root: python3 tools/sprites/make_sprites.py
The output depends only on this code, so running it twice changes nothing.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches

import big  # noqa: E402
import blocks  # noqa: E402
import board  # noqa: E402
import effects  # noqa: E402
import frontend  # noqa: E402
import info  # noqa: E402
import menus  # noqa: E402
import missions  # noqa: E402
import obstacles  # noqa: E402
import popups  # noqa: E402
import rewards  # noqa: E402
import tutorial  # noqa: E402

OUT_DIR = os.path.join("resources", "Sprites")
MANIFEST = os.path.join(OUT_DIR, "manifest.json")


def collect():
    sprites = []
    for module in (board, blocks, obstacles, big, effects):
        sprites += module.sprites()
    sprites += missions.sprites({s.name: s for s in sprites})
    sprites += frontend.sprites()
    sprites += rewards.sprites()
    sprites += menus.sprites()
    sprites += info.sprites()
    sprites += tutorial.sprites()
    sprites += popups.sprites()
    names = set()
    for s in sprites:
        for n in [s.name] + s.aliases:
            if n in names:
                raise SystemExit(f"sprite name used twice: {n}")
            names.add(n)
    return sprites


def write(sprites):
    written = set()
    rows = []
    for s in sprites:
        rel = f"Sprites/{s.folder}/{s.name}.svg"
        full = os.path.join("resources", rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        text = s.doc.text()
        old = None
        if os.path.exists(full):
            with open(full, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            with open(full, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
        written.add(os.path.normpath(full))
        for n in [s.name] + s.aliases:
            rows.append({"name": n, "file": rel, "width": s.width, "height": s.height,
                         "pivotX": s.pivot[0], "pivotY": s.pivot[1]})
    rows.sort(key=lambda r: r["name"])
    with open(MANIFEST, "w", encoding="utf-8", newline="\n") as f:
        f.write("[\n" + ",\n".join(json.dumps(r) for r in rows) + "\n]\n")
    # Drop pictures of sprites that no longer exist, so the folder matches the manifest. Only the folders
    # drawn here: others (the demo's) keep manifests of their own.
    folders = {os.path.dirname(f) for f in written}
    for root, _, files in os.walk(OUT_DIR):
        if os.path.normpath(root) not in folders:
            continue
        for fn in files:
            full = os.path.normpath(os.path.join(root, fn))
            if fn.endswith(".svg") and full not in written:
                os.remove(full)
    return rows


def main():
    if not os.path.isdir("resources"):
        sys.exit("run from the repository root (no resources/ folder here)")
    sprites = collect()
    rows = write(sprites)
    print(f"{len(sprites)} pictures, {len(rows)} manifest names in {OUT_DIR}")


if __name__ == "__main__":
    main()
