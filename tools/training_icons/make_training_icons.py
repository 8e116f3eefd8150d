#!/usr/bin/env python3
"""Draws the four training progress icons of the default skin.

Each icon is a 16 x 16 round badge in its colour with one to four rising bars,
so the progress reads from the shape as well as the colour. The badges are
drawn at four times the size and averaged down for smooth edges. Run from the
repository root; it writes data/skins/default/icons/icon_training_*.png.
"""
import struct
import zlib
from pathlib import Path

SIZE = 16
SCALE = 4
BIG = SIZE * SCALE

# Name, fill colour, rim colour, colour of the earned bars, number of bars.
ICONS = [
    ("red", (214, 48, 39), (140, 24, 20), (255, 255, 255), 1),
    ("orange", (245, 140, 30), (166, 84, 10), (255, 255, 255), 2),
    ("yellow", (240, 205, 40), (160, 128, 10), (92, 64, 0), 3),
    ("green", (58, 170, 64), (28, 102, 34), (255, 255, 255), 4),
]


def inside_circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def draw_big(fill, rim, glyph, bars):
    """RGBA pixels of the large drawing, row by row."""
    cx = cy = BIG / 2
    outer = BIG / 2 - 0.5
    inner = outer - SCALE * 1.1
    # Bars: four slots across the middle of the badge, rising left to right.
    bar_w = 2 * SCALE
    gap = SCALE
    left = (BIG - (4 * bar_w + 3 * gap)) / 2
    base = BIG - 4 * SCALE
    heights = [3 * SCALE, 5 * SCALE, 7 * SCALE, 9 * SCALE]
    pixels = []
    for y in range(BIG):
        row = []
        for x in range(BIG):
            px, py = x + 0.5, y + 0.5
            if not inside_circle(px, py, cx, cy, outer):
                row.append((0, 0, 0, 0))
                continue
            if not inside_circle(px, py, cx, cy, inner):
                row.append(rim + (255,))
                continue
            # A soft light from the top left.
            shade = 1.0 + 0.25 * max(0.0, 1.0 - ((px - cx * 0.7) ** 2 + (py - cy * 0.6) ** 2) / (BIG * BIG / 6))
            colour = tuple(min(255, int(c * shade)) for c in fill)
            for i in range(4):
                x0 = left + i * (bar_w + gap)
                if x0 <= px < x0 + bar_w and base - heights[i] <= py < base:
                    # Bars the player has earned stand out, the rest are faint.
                    colour = glyph if i < bars else tuple((c + 2 * r) // 3 for c, r in zip(fill, rim))
            row.append(colour + (255,))
        pixels.append(row)
    return pixels


def downsample(big):
    out = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            acc = [0, 0, 0, 0]
            for dy in range(SCALE):
                for dx in range(SCALE):
                    r, g, b, a = big[y * SCALE + dy][x * SCALE + dx]
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SCALE * SCALE
            alpha = acc[3] / n
            if acc[3]:
                row.append(tuple(int(round(c / acc[3])) for c in acc[:3]) + (int(round(alpha)),))
            else:
                row.append((0, 0, 0, 0))
        out.append(row)
    return out


def write_png(path, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path.write_bytes(data)


def main():
    folder = Path("data/skins/default/icons")
    folder.mkdir(parents=True, exist_ok=True)
    for name, fill, rim, glyph, bars in ICONS:
        write_png(folder / f"icon_training_{name}.png", downsample(draw_big(fill, rim, glyph, bars)))


if __name__ == "__main__":
    main()
