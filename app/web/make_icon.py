#!/usr/bin/env python3
"""Draws the home-screen icon at build time: a coiled snake on the game's night-blue floor.

make_icon.py SIZE OUT.png [--maskable] -- only the standard library, so the build needs nothing
else. Plain, the floor is a rounded tile with clear corners, for a launcher that shows the icon
as it is; --maskable fills the whole square, for a launcher that cuts its own shape out of it
(the coil stays inside the middle circle of 80 % that every such shape keeps).
"""
import math
import struct
import sys
import zlib


def lerp(a, b, t):
    return a + (b - a) * t


def draw(size):
    px = [[(14, 18, 32)] * size for _ in range(size)]  # the floor's night blue

    def blend(x, y, colour, alpha):
        if 0 <= x < size and 0 <= y < size and alpha > 0:
            r, g, b = px[y][x]
            a = min(1.0, alpha)
            px[y][x] = (round(lerp(r, colour[0], a)), round(lerp(g, colour[1], a)),
                        round(lerp(b, colour[2], a)))

    def disc(cx, cy, radius, colour, shade=True):
        x0, x1 = int(cx - radius - 1), int(cx + radius + 2)
        y0, y1 = int(cy - radius - 1), int(cy + radius + 2)
        for y in range(max(0, y0), min(size, y1)):
            for x in range(max(0, x0), min(size, x1)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                coverage = radius - d + 0.5
                if coverage <= 0:
                    continue
                c = colour
                if shade:  # lit from the top left, darker at the rim
                    lx = (x + 0.5 - cx) / radius
                    ly = (y + 0.5 - cy) / radius
                    light = max(0.0, 1.0 - math.hypot(lx + 0.35, ly + 0.35)) * 0.55
                    rim = max(0.0, d / radius - 0.75) * 1.2
                    c = tuple(min(255, round(v * (1.0 - rim) + 255 * light)) for v in colour)
                blend(x, y, c, coverage)

    # a soft ring of light behind the coil
    centre = size / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - centre, y + 0.5 - centre) / size
            glow = max(0.0, 0.42 - d) * 0.55
            blend(x, y, (40, 90, 160), glow)

    # the body: an Archimedean spiral from the tail inside to the head outside
    parts = 46
    head = None
    for i in range(parts):
        t = i / (parts - 1)
        angle = 1.2 + t * 3.1 * math.pi
        reach = size * (0.05 + 0.25 * t)
        radius = size * (0.03 + 0.06 * t)
        cx = centre + math.cos(angle) * reach
        cy = centre + math.sin(angle) * reach
        stripe = (i // 3) % 2 == 0
        colour = (90, 225, 110) if stripe else (250, 210, 70)
        disc(cx, cy, radius, colour)
        head = (cx, cy, radius, angle)

    # eyes on the head, looking along the coil
    cx, cy, radius, angle = head
    forward = angle + math.pi / 2
    for side in (-1, 1):
        ex = cx + math.cos(forward) * radius * 0.35 + math.cos(angle) * side * radius * 0.42
        ey = cy + math.sin(forward) * radius * 0.35 + math.sin(angle) * side * radius * 0.42
        disc(ex, ey, radius * 0.30, (255, 255, 255), shade=False)
        disc(ex + math.cos(forward) * radius * 0.1, ey + math.sin(forward) * radius * 0.1,
             radius * 0.15, (20, 20, 28), shade=False)
    return px


def tile_alpha(size):
    """Coverage of a rounded square filling the icon, corners a fifth of its side, per pixel."""
    radius = size * 0.2
    alpha = []
    for y in range(size):
        row = []
        for x in range(size):
            # distance outside the inner square whose rounded outline is the tile's edge
            dx = max(radius - (x + 0.5), (x + 0.5) - (size - radius), 0.0)
            dy = max(radius - (y + 0.5), (y + 0.5) - (size - radius), 0.0)
            row.append(min(1.0, max(0.0, radius - math.hypot(dx, dy) + 0.5)))
        alpha.append(row)
    return alpha


def write_png(path, px, alpha=None):
    size = len(px)
    if alpha is None:
        colour_type = 2
        raw = b''.join(b'\x00' + bytes(v for p in row for v in p) for row in px)
    else:
        colour_type = 6
        raw = b''.join(b'\x00' + bytes(v for p, a in zip(row, arow) for v in (*p, round(a * 255)))
                       for row, arow in zip(px, alpha))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, colour_type, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9))
    png += chunk(b'IEND', b'')
    with open(path, 'wb') as out:
        out.write(png)


if __name__ == '__main__':
    args = [a for a in sys.argv[1:] if a != '--maskable']
    if len(args) != 2 or len(sys.argv) > 4:
        sys.exit('usage: make_icon.py SIZE OUT.png [--maskable]')
    size = int(args[0])
    maskable = '--maskable' in sys.argv[1:]
    write_png(args[1], draw(size), None if maskable else tile_alpha(size))
