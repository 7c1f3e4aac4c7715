#!/usr/bin/env python3
"""Writes resources/BlockData.json: the layer and move and pop flags of every obstacle and board-object kind.

Kinds without a row (plain and special blocks) take the plain-block properties in the game.
Run from the repository root: tools/gen_blockdata.py
"""
import json
import os

FLAGS = ["swap", "drop", "colorPop", "bombPop", "sidePop", "sideColorPop", "sideBombPop", "isBreak",
         "AnotherDrop", "AnotherPop", "AnotherSwap", "AntiBomb"]

# Building blocks of the rows. "Another*" flags say what the kind lets the other blocks of its cell do.
PASS = dict(AnotherDrop=True, AnotherPop=True, AnotherSwap=True)      # lies under or beside blocks
PIN = dict(AnotherDrop=False, AnotherPop=False, AnotherSwap=False)    # holds its cell fast
MOVES = dict(swap=True, drop=True, AnotherDrop=True, AnotherSwap=True)  # moves like a block
MATCHES = dict(colorPop=True, AnotherPop=True)                          # takes part in matches


def row(kind, depth, **flags):
    unknown = set(flags) - set(FLAGS)
    assert not unknown, unknown
    r = {"id": kind, "depth": depth}
    for f in FLAGS:
        r[f] = bool(flags.get(f, False))
    return r


ROWS = [
    # Single-cell obstacles that stand in place of a block and never match.
    row("BOX", "NORMAL", **PIN, sidePop=True, sideBombPop=True, bombPop=True, isBreak=True),
    row("OAK", "NORMAL", **PIN, sidePop=True, sideBombPop=True, bombPop=True, isBreak=True),
    row("BOX_COLOR", "NORMAL", **PIN, sideColorPop=True, sideBombPop=True, bombPop=True, isBreak=True),
    row("GLASS_COLOR", "NORMAL", **PIN, sideColorPop=True, bombPop=True, isBreak=True),
    row("LAVA", "NORMAL", **PIN, sidePop=True, sideBombPop=True, bombPop=True, isBreak=True),
    row("SHIELD", "NORMAL", drop=True, AnotherDrop=True, sidePop=True, sideBombPop=True, bombPop=True,
        isBreak=True, AntiBomb=True),
    row("METAL_BOX", "NORMAL", **PIN, bombPop=True, isBreak=True),
    row("CLAM", "NORMAL", **PIN, sidePop=True, sideBombPop=True, bombPop=True, isBreak=True),
    row("TURN_BOX", "NORMAL", **PIN, sidePop=True, sideBombPop=True, bombPop=True, isBreak=True),
    row("ACTINIARIA", "NORMAL", **PIN, sidePop=True, bombPop=True),
    row("GEAR_CORE", "NORMAL", **PIN),
    # Coloured obstacles that move and match like blocks.
    row("TIMEBOMB_ICE", "NORMAL", **MOVES, **MATCHES, bombPop=True, isBreak=True),
    row("TIMEBOMB_LAVA", "NORMAL", **MOVES, **MATCHES, bombPop=True, isBreak=True),
    row("GIFTBOX", "NORMAL", **MOVES, **MATCHES, bombPop=True, isBreak=True),
    row("CHAMELEON", "NORMAL", **MOVES, **MATCHES, bombPop=True, isBreak=True),
    # Relics move and fall but are only collected, never popped.
    row("DROP_RELIC1", "NORMAL", **MOVES),
    row("DROP_RELIC2", "NORMAL", **MOVES),
    row("DROP_RELIC3", "NORMAL", **MOVES),
    # Parts of the two-by-two boxes: hits go to the whole object.
    row("BIG_SIDE", "NORMAL", **PIN, sidePop=True, sideBombPop=True, bombPop=True),
    row("BIG_SIDE_COLOR", "NORMAL", **PIN, sidePop=True, sideColorPop=True, bombPop=True),
    row("BIG_SIDE_DIRECTION", "NORMAL", **PIN, sidePop=True, bombPop=True),
    # Covers over a block: the block under them neither moves nor matches, except in a jail.
    row("ICE", "TOP", **PIN, sidePop=True, sideBombPop=True, bombPop=True, isBreak=True),
    row("BANDAGE", "TOP", **PIN, sidePop=True, sideBombPop=True, bombPop=True, isBreak=True),
    row("INVISIBLE_BOX", "TOP", **PIN, sidePop=True, sideBombPop=True, bombPop=True, isBreak=True),
    row("RELIC_IN_INVISIBLE_BOX", "TOP", **PIN, sidePop=True, sideBombPop=True, bombPop=True, isBreak=True),
    row("JAIL", "TOP", AnotherPop=True, colorPop=True, bombPop=True, isBreak=True),
    # Floors under the blocks: broken by a pop or blast on their cell.
    row("JAM", "FLOOR", **PASS),
    row("GOLD", "FLOOR", **PASS, bombPop=True, isBreak=True),
    row("TABLET_FLOOR", "FLOOR", **PASS, bombPop=True, isBreak=True),
    row("GEAR", "FLOOR", **PASS),
    row("RAIL", "FLOOR", **PASS),
    row("RAIL_COVER", "OVER_RAIL", **PASS),
    row("TABLET", "TABLET", **PASS),
    # Cell markers: they place no block; the rows give the editor their layers.
    row("BLANK", "NORMAL", **PASS),
    row("SPECIAL_TILE", "SPECIAL", **PASS),
    row("TUNNEL_ENTRANCE", "SPECIAL", **PASS),
    row("TUNNEL_EXIT", "SPECIAL", **PASS),
    row("TARGET_RELIC", "RELIC", **PASS),
    row("BARRICADE", "BARRICADE", **PASS),
]


def main():
    out = os.path.join("resources", "BlockData.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        json.dump({"obstacleDatas": ROWS}, f, indent=1)
        f.write("\n")
    print(f"{out}: {len(ROWS)} rows")


if __name__ == "__main__":
    main()
