#!/usr/bin/env python3
"""Draws the HUD icons and the exit sign into content/hud/ as PNG files.

Every picture is a few shapes given as signed distances (negative inside), painted back to front
with 4x4 supersampling for smooth edges. Only the standard library is needed:
    python3 tools/icons/generate.py
"""
import math
import os
import struct
import zlib

SIZE = 128
SAMPLES = 4  # per axis, per pixel
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "hud")


# shapes: (x, y) in 0..1 from the top-left; each returns a signed distance in the same units
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * min(rx, ry)


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius

    return d


def polygon(points):
    def d(x, y):
        best = 1e9
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(x - ax - ex * t, y - ay - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -best if inside else best

    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def outline(shape, width):
    return lambda x, y: abs(shape(x, y)) - width


def rotate(shape, cx, cy, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return lambda x, y: shape(cx + (x - cx) * c + (y - cy) * s, cy - (x - cx) * s + (y - cy) * c)


def paint(width, height, layers):
    """layers: (shape, (r, g, b, a)) back to front; returns RGBA rows from the top."""
    rows = []
    for py in range(height):
        row = bytearray()
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / height
                    y = (py + (sy + 0.5) / SAMPLES) / height
                    r = g = b = a = 0.0
                    for shape, (cr, cg, cb, ca) in layers:
                        if shape(x, y) <= 0.0:
                            r, g, b = r * (1 - ca) + cr * ca, g * (1 - ca) + cg * ca, b * (1 - ca) + cb * ca
                            a = a + ca * (1 - a)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            # straight alpha: colour averaged over the covered samples only
            for channel in range(3):
                value = acc[channel] / n / alpha if alpha > 0 else 0.0
                row.append(max(0, min(255, round(value * 255))))
            row.append(max(0, min(255, round(alpha * 255))))
        rows.append(bytes(row))
    return rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


DARK = (0.08, 0.06, 0.05, 1.0)
WHITE = (0.96, 0.95, 0.92, 1.0)


def bag():
    body = union(circle(0.5, 0.62, 0.32), polygon([(0.36, 0.22), (0.64, 0.22), (0.6, 0.4), (0.4, 0.4)]))
    tie = box(0.34, 0.31, 0.66, 0.37, 0.03)
    coin = circle(0.5, 0.66, 0.12)
    return [
        (outline(body, 0.03), DARK),
        (body, (0.62, 0.45, 0.24, 1.0)),
        (intersect(body, circle(0.42, 0.56, 0.22)), (0.72, 0.55, 0.3, 1.0)),
        (outline(tie, 0.02), DARK),
        (tie, (0.45, 0.3, 0.15, 1.0)),
        (outline(coin, 0.02), DARK),
        (coin, (0.98, 0.8, 0.25, 1.0)),
        (box(0.485, 0.6, 0.515, 0.72), (0.7, 0.5, 0.1, 1.0)),
    ]


def sweets():
    wrapper = union(polygon([(0.08, 0.3), (0.08, 0.7), (0.38, 0.5)]), polygon([(0.92, 0.3), (0.92, 0.7), (0.62, 0.5)]))
    candy = circle(0.5, 0.5, 0.22)
    stripes = intersect(candy, union(*[rotate(box(c - 0.035, 0.0, c + 0.035, 1.0), 0.5, 0.5, 35) for c in (0.36, 0.5, 0.64)]))
    return [
        (outline(wrapper, 0.025), DARK),
        (wrapper, (0.98, 0.55, 0.12, 1.0)),
        (outline(candy, 0.03), DARK),
        (candy, (0.9, 0.2, 0.35, 1.0)),
        (stripes, (0.99, 0.9, 0.9, 1.0)),
    ]


def eye():
    almond = intersect(circle(0.5, 0.95, 0.62), circle(0.5, 0.05, 0.62))
    iris = intersect(almond, circle(0.5, 0.5, 0.2))
    return [
        (outline(almond, 0.035), DARK),
        (almond, WHITE),
        (iris, (0.65, 0.08, 0.1, 1.0)),
        (circle(0.5, 0.5, 0.08), (0.05, 0.03, 0.03, 1.0)),
        (circle(0.56, 0.44, 0.035), (1.0, 1.0, 1.0, 0.9)),
    ]


def meat():
    bone = union(
        rotate(box(0.2, 0.47, 0.62, 0.55, 0.03), 0.5, 0.5, -40),
        circle(0.2, 0.78, 0.07),
        circle(0.3, 0.84, 0.07),
    )
    flesh = rotate(ellipse(0.58, 0.42, 0.3, 0.22), 0.58, 0.42, -40)
    return [
        (outline(bone, 0.025), DARK),
        (bone, WHITE),
        (outline(flesh, 0.03), DARK),
        (flesh, (0.62, 0.18, 0.12, 1.0)),
        (intersect(flesh, rotate(ellipse(0.52, 0.36, 0.16, 0.08), 0.52, 0.36, -40)), (0.8, 0.35, 0.25, 1.0)),
    ]


def pause():
    disc = circle(0.5, 0.5, 0.44)
    bars = union(box(0.34, 0.28, 0.45, 0.72, 0.03), box(0.55, 0.28, 0.66, 0.72, 0.03))
    return [(disc, (0.05, 0.05, 0.06, 0.6)), (outline(disc, 0.02), (1, 1, 1, 0.5)), (bars, WHITE)]


def map_icon():
    panels = [box(0.1 + i * 0.27, 0.18 + (0.04 if i % 2 else 0), 0.37 + i * 0.27, 0.82 + (0.04 if i % 2 else 0)) for i in range(3)]
    paper = union(*panels)
    path = union(*[circle(0.22 + i * 0.09, 0.62 - 0.05 * math.sin(i), 0.018) for i in range(6)])
    cross = union(rotate(box(0.66, 0.33, 0.8, 0.36), 0.73, 0.345, 45), rotate(box(0.66, 0.33, 0.8, 0.36), 0.73, 0.345, -45))
    layers = [(outline(paper, 0.025), DARK)]
    for i, panel in enumerate(panels):
        layers.append((panel, (0.93, 0.86, 0.66, 1.0) if i % 2 == 0 else (0.82, 0.74, 0.55, 1.0)))
    layers += [(path, (0.55, 0.12, 0.1, 1.0)), (cross, (0.75, 0.1, 0.08, 1.0))]
    return layers


def journal():
    cover = box(0.2, 0.12, 0.8, 0.88, 0.04)
    pages = box(0.26, 0.16, 0.8, 0.84, 0.02)
    front = box(0.2, 0.12, 0.74, 0.88, 0.04)
    return [
        (outline(cover, 0.025), DARK),
        (pages, (0.95, 0.92, 0.82, 1.0)),
        (front, (0.45, 0.1, 0.1, 1.0)),
        (box(0.24, 0.12, 0.29, 0.88), (0.32, 0.06, 0.06, 1.0)),
        (outline(box(0.36, 0.3, 0.66, 0.46, 0.02), 0.012), (0.9, 0.75, 0.35, 1.0)),
        (polygon([(0.6, 0.12), (0.68, 0.12), (0.68, 0.32), (0.64, 0.28), (0.6, 0.32)]), (0.9, 0.75, 0.35, 1.0)),
    ]


# A 5x7 block font for the four letters of the sign.
LETTERS = {
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
}


def exit_sign():
    # 2:1 picture: x runs 0..2
    layers = [(box(0.0, 0.0, 2.0, 1.0, 0.06), (0.04, 0.35, 0.12, 1.0)), (outline(box(0.05, 0.05, 1.95, 0.95, 0.04), 0.02), WHITE)]
    cell = 0.08
    left = 1.0 - (4 * 5 + 3) * cell / 2
    top = 0.5 - 7 * cell / 2
    blocks = []
    for i, letter in enumerate("EXIT"):
        for row, line in enumerate(LETTERS[letter]):
            for column, mark in enumerate(line):
                if mark == "#":
                    x = left + (i * 6 + column) * cell
                    y = top + row * cell
                    blocks.append(box(x, y, x + cell, y + cell))
    layers.append((union(*blocks), WHITE))
    return layers


ICONS = {"bag": bag, "sweets": sweets, "eye": eye, "meat": meat, "pause": pause, "map": map_icon, "journal": journal}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), SIZE, SIZE, paint(SIZE, SIZE, draw()))
    write_png(os.path.join(OUT, "exit.png"), 2 * SIZE, SIZE, paint(2 * SIZE, SIZE, exit_sign()))


if __name__ == "__main__":
    main()
