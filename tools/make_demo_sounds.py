#!/usr/bin/env python3
"""Writes the presentation demo's sounds (resources/Sounds/Demo/*.wav): short synthesised tones."""
import math
import os
import struct
import wave

RATE = 22050


def tone(path, freqs, seconds, volume=0.5):
    frames = bytearray()
    n = int(RATE * seconds)
    for i in range(n):
        t = i / RATE
        envelope = min(1.0, i / (RATE * 0.005)) * math.exp(-6.0 * t / seconds)
        v = sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs)
        frames += struct.pack('<h', int(32767 * volume * envelope * v))
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


if __name__ == '__main__':
    out = os.path.join(os.path.dirname(__file__), '..', 'resources', 'Sounds', 'Demo')
    os.makedirs(out, exist_ok=True)
    tone(os.path.join(out, 'press.wav'), [880.0, 1320.0], 0.12)
    tone(os.path.join(out, 'release.wav'), [660.0], 0.10, 0.35)
