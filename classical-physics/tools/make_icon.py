#!/usr/bin/python3
"""Draws the window icon: a 256 x 256 RGBA PNG of a swinging pendulum.

    make_icon.py [--out FILE]   write the icon (default: classical-physics/data/icon.png)
    make_icon.py --check        compare with the committed icon byte for byte

Pure Python (zlib only) so that it is deterministic everywhere.
"""

from __future__ import annotations

import argparse
import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 256
SAMPLES = 3  # per axis, for anti-aliased edges
DEFAULT_OUT = Path(__file__).resolve().parent.parent / "data" / "icon.png"

BACK_TOP = (40, 78, 150)
BACK_BOTTOM = (18, 38, 88)
INK = (245, 247, 252)
ACCENT = (255, 184, 64)

PIVOT = (128.0, 46.0)
ANGLE = math.radians(24.0)
LENGTH = 138.0
BOB = (PIVOT[0] + LENGTH * math.sin(ANGLE), PIVOT[1] + LENGTH * math.cos(ANGLE))
BOB_RADIUS = 22.0


def inside_rounded_square(x: float, y: float, margin: float = 8.0, radius: float = 44.0) -> bool:
    lo, hi = margin + radius, SIZE - margin - radius
    cx, cy = min(max(x, lo), hi), min(max(y, lo), hi)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def distance_to_segment(px: float, py: float, a: tuple[float, float], b: tuple[float, float]) -> float:
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def on_swing_arc(x: float, y: float) -> bool:
    # A dashed arc through the bob's path, from -24 to +24 degrees.
    r = math.hypot(x - PIVOT[0], y - PIVOT[1])
    if abs(r - LENGTH) > 3.0:
        return False
    angle = math.degrees(math.atan2(x - PIVOT[0], y - PIVOT[1]))
    return abs(angle) <= 34.0 and int((angle + 34.0) // 6.0) % 2 == 0


def colour_at(x: float, y: float) -> tuple[int, int, int, int]:
    if not inside_rounded_square(x, y):
        return (0, 0, 0, 0)
    if math.hypot(x - BOB[0], y - BOB[1]) <= BOB_RADIUS:
        return (*ACCENT, 255)
    if math.hypot(x - PIVOT[0], y - PIVOT[1]) <= 7.0 or distance_to_segment(x, y, PIVOT, BOB) <= 3.5:
        return (*INK, 255)
    if distance_to_segment(x, y, (68.0, PIVOT[1]), (188.0, PIVOT[1])) <= 3.0:
        return (*INK, 255)
    if on_swing_arc(x, y):
        return (*INK, 160)
    t = y / SIZE
    return (*(round(a + (b - a) * t) for a, b in zip(BACK_TOP, BACK_BOTTOM)), 255)


def pixel(px: int, py: int) -> bytes:
    acc = [0, 0, 0, 0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            r, g, b, a = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
            acc[0] += r * a
            acc[1] += g * a
            acc[2] += b * a
            acc[3] += a
    if acc[3] == 0:
        return bytes(4)
    n = SAMPLES * SAMPLES
    return bytes((round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(acc[3] / n)))


def png(width: int, height: int, rows: list[bytes]) -> bytes:
    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def icon_bytes() -> bytes:
    rows = [b"".join(pixel(x, y) for x in range(SIZE)) for y in range(SIZE)]
    return png(SIZE, SIZE, rows)


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    data = icon_bytes()
    if args.check:
        if not args.out.exists() or args.out.read_bytes() != data:
            print(f"make_icon: {args.out} is not what make_icon.py draws", file=sys.stderr)
            return 1
        return 0
    args.out.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
