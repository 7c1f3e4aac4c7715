#!/usr/bin/env python3
"""Writes resources/Sounds: one short synthesised effect per sound clip name and two music loops.

8-bit mono 22050 Hz WAV files; effects last under half a second, the loops a few seconds.
Run from the repository root: tools/gen_sounds.py
"""
import math
import os
import random
import struct
import wave
import zlib

RATE = 22050

CLIPS = [
    "IntroSFX", "DailyBonus", "GetCoin", "StarBoxComing", "StarBoxClose", "StarBoxGetItem", "Popup", "PopupShop",
    "ButtonPush", "MissionPopupOpen", "MissionPopupClose", "BlockTouch", "BlockSwap", "BlockDrop", "BlockDestroy",
    "BlockCreateItem", "BombDirect", "BombX", "BombCircle", "BombCross", "BombBigCross", "BombBigX",
    "BombDoubleCircle", "BombRainbow", "BombDoubleRainbow", "ComboMatch", "ComboMatchMessage", "Hint",
    "GetStarInPlay", "UseHammer", "UseShuffle", "ClearFirework", "RemainMoveFireworkShoot", "ClearBravo",
    "ClearStar", "ClearPopup", "FailPopup", "ShowFiveCount", "GetFiveCount", "CollectRelic", "CheckMissionClear",
    "Oak", "Box", "Sand", "Floor", "StoneFloor", "ColorCup", "Bubble", "Prison", "Ice", "Lamp", "Nelumbo",
    "GiftBox", "Band", "BigGoldBox", "ChangeChameleon", "ColorBox", "Lava", "TimeBombNoTime", "TimeBomb",
    "SuperBomb", "GoldMine", "Pick", "BigEntrails", "Gear", "WaterWave", "RelicDrop", "RouletteSpin",
    "RouletteItem", "Lemon", "clamOpen", "clamBroken", "poolHit", "MetalDestroy", "TurnSwitch", "TurnDestroy",
    "GearActive", "GearPush", "GiftBoxOpen", "CashBlockSelect", "RailActive", "CameraFalsh", "StageButtnClick",
    "DuckPond", "Jam", "LavaCreate", "BandageCreate",
]
assert len(CLIPS) == 87

HITS = {"Oak", "Box", "Sand", "Floor", "StoneFloor", "ColorCup", "Prison", "Ice", "Lamp", "Nelumbo", "GiftBox",
        "Band", "ColorBox", "Lava", "GoldMine", "Pick", "MetalDestroy", "TurnDestroy", "poolHit", "clamBroken",
        "BigGoldBox", "BigEntrails", "Jam"}
CHIMES = {"Popup", "PopupShop", "MissionPopupOpen", "MissionPopupClose", "DailyBonus", "GetCoin", "StarBoxComing",
          "StarBoxGetItem", "GetStarInPlay", "CollectRelic", "CheckMissionClear", "ClearStar", "ClearBravo",
          "ClearPopup", "GetFiveCount", "RouletteItem", "GiftBoxOpen", "IntroSFX", "ComboMatchMessage", "Hint",
          "RelicDrop", "DuckPond"}
FALLING = {"FailPopup", "ShowFiveCount", "TimeBombNoTime", "StarBoxClose", "clamOpen"}
CLICKS = {"ButtonPush", "BlockTouch", "StageButtnClick", "CashBlockSelect", "TurnSwitch", "GearPush", "RouletteSpin"}


def seeded(name):
    return random.Random(zlib.crc32(name.encode()))


def tone(freq, t, shape):
    phase = (freq * t) % 1.0
    if shape == "square":
        return 1.0 if phase < 0.5 else -1.0
    if shape == "triangle":
        return 4 * abs(phase - 0.5) - 1
    return math.sin(2 * math.pi * phase)


def envelope(i, n, attack=0.01):
    a = max(1, int(attack * RATE))
    if i < a:
        return i / a
    return max(0.0, 1 - (i - a) / max(1, n - a)) ** 1.5


def noisy(rng, dur, attack, smoothing, noise_share, voice):
    """Smoothed noise mixed with a voice, under a decaying envelope: blasts and hits."""
    n = int(dur * RATE)
    out, noise = [], 0.0
    for i in range(n):
        noise = smoothing * noise + (1 - smoothing) * rng.uniform(-1, 1)
        out.append(envelope(i, n, attack) * (noise_share * noise + (1 - noise_share) * voice(i / RATE)))
    return out


def effect(name):
    rng = seeded(name)
    base = 220 * 2 ** (rng.randrange(0, 24) / 12)
    shape = rng.choice(["sine", "triangle", "square"])
    out = []
    if name.startswith("Bomb") or name in ("SuperBomb", "TimeBomb", "ClearFirework", "RemainMoveFireworkShoot",
                                           "UseHammer", "CameraFalsh"):
        dur = 0.3 + rng.random() * 0.15
        out = noisy(rng, dur, 0.003, 0.6, 0.55, lambda t: math.sin(2 * math.pi * (90 - 60 * t / dur) * t))
    elif name in HITS:
        out = noisy(rng, 0.12 + rng.random() * 0.1, 0.002, 0.5, 0.5, lambda t: tone(base, t, shape))
    elif name in CHIMES:
        notes = [base, base * 1.26, base * 1.5] if rng.random() < 0.6 else [base, base * 1.5]
        step = 0.09
        n = int((step * len(notes) + 0.12) * RATE)
        for i in range(n):
            t = i / RATE
            k = min(len(notes) - 1, int(t / step))
            local = t - k * step
            out.append(envelope(int(local * RATE), int(0.2 * RATE)) * tone(notes[k], t, "triangle"))
    elif name in FALLING:
        dur = 0.35
        n = int(dur * RATE)
        for i in range(n):
            t = i / RATE
            out.append(envelope(i, n) * tone(base * (1 - 0.45 * t / dur), t, "square") * 0.6)
    elif name in CLICKS:
        dur = 0.05
        n = int(dur * RATE)
        for i in range(n):
            out.append(envelope(i, n, 0.001) * tone(base * 2, i / RATE, "square") * 0.6)
    else:
        dur = 0.1 + rng.random() * 0.15
        n = int(dur * RATE)
        sweep = rng.choice([-0.4, 0.3, 0.6])
        for i in range(n):
            t = i / RATE
            out.append(envelope(i, n) * tone(base * (1 + sweep * t / dur), t, shape) * 0.8)
    return out


def music(root, scale, bpm, bars, seed):
    rng = random.Random(seed)
    beat = 60.0 / bpm
    eighth = beat / 2
    steps = bars * 8
    n = int(steps * eighth * RATE)
    melody = [rng.choice(scale[:5]) if i % 2 == 0 else rng.choice(scale) for i in range(steps)]
    chords = [0, 5, 3, 4] * (bars // 4 + 1)
    out = []
    for i in range(n):
        t = i / RATE
        step = int(t / eighth)
        bar = step // 8
        local = t - step * eighth
        lead = tone(root * 2 ** (melody[step] / 12), t, "triangle") * max(0.0, 1 - local / eighth) ** 0.7
        bass_note = root / 2 * 2 ** (scale[chords[bar] % len(scale)] / 12)
        bass = tone(bass_note, t, "square") * 0.25
        out.append(0.55 * lead + bass)
    return out


def write(path, samples, gain=0.85):
    peak = max(1e-9, max(abs(s) for s in samples))
    frames = bytearray()
    for s in samples:
        v = int(128 + 127 * gain * s / peak)
        frames.append(max(0, min(255, v)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def main():
    out_dir = os.path.join("resources", "Sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name in CLIPS:
        write(os.path.join(out_dir, name + ".wav"), effect(name))
    major = [0, 2, 4, 7, 9, 12, 14]
    minor = [0, 3, 5, 7, 10, 12, 15]
    write(os.path.join(out_dir, "Music_Map.wav"), music(262, major, 120, 4, 1), gain=0.6)
    write(os.path.join(out_dir, "Music_Stage.wav"), music(220, minor, 140, 4, 2), gain=0.6)
    total = sum(os.path.getsize(os.path.join(out_dir, f)) for f in os.listdir(out_dir))
    print(f"{out_dir}: {len(CLIPS)} effects and 2 loops, {total // 1024} KiB")


if __name__ == "__main__":
    main()
