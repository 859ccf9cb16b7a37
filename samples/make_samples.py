#!/usr/bin/env python3
"""Writes the sample models next to this script. It needs nothing but Python.

Every shape is an outline turned round the upright axis. Points are (x, y, z) with y up and the viewer looking along +z.
"""

import math
import struct
from dataclasses import dataclass
from pathlib import Path


def smooth(points, steps):
    """The Catmull-Rom curve through (radius, height) points, with `steps` pieces from each point to the next."""
    padded = [points[0], *points, points[-1]]
    curve = []
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        for step in range(steps):
            t = step / steps
            curve.append(tuple(
                q + t * (r - p + t * (2 * p - 5 * q + 4 * r - s + t * (3 * (q - r) + s - p))) / 2
                for p, q, r, s in zip(a, b, c, d)))
    return curve + [points[-1]]


def turn(radius, height, fraction):
    """The point at `fraction` of the way round, starting at the back and passing the front from left to right."""
    angle = 2 * math.pi * fraction
    return -radius * math.sin(angle), height, radius * math.cos(angle)


def fractions_along(outline):
    """How far along the outline each of its points lies, from 0 to 1."""
    lengths = [0]
    for start, end in zip(outline, outline[1:]):
        lengths.append(lengths[-1] + math.dist(start, end))
    return [length / lengths[-1] for length in lengths]


@dataclass
class Part:
    """One object with a material of its own. The outline runs upward along the outside."""
    name: str
    colour: tuple
    outline: list
    sides: int = 64
    shape: callable = turn


# 3D Studio


def chunk(kind, *contents):
    data = b"".join(contents)
    return struct.pack("<HI", kind, len(data) + 6) + data


def text(name):
    return name.encode() + b"\0"


def counted(layout, rows):
    return struct.pack("<H", len(rows)) + b"".join(struct.pack(layout, *row) for row in rows)


def studio_mesh(part):
    """The map goes once round the part and once along its outline."""
    vertices, coordinates, faces = [], [], []
    for (radius, height), v in zip(part.outline, fractions_along(part.outline)):
        for side in range(part.sides):
            x, y, z = part.shape(radius, height, side / part.sides)
            vertices.append((x, z, y))
            coordinates.append((side / part.sides, v))

    edges_without_diagonal, across_seam = 2 | 4, 8
    for row in range(len(part.outline) - 1):
        low, high = row * part.sides, (row + 1) * part.sides
        for left in range(part.sides):
            right = (left + 1) % part.sides
            flags = edges_without_diagonal | (across_seam if right == 0 else 0)
            if part.outline[row][0] > 0:
                faces.append((low + left, low + right, high + right, flags))
            if part.outline[row + 1][0] > 0:
                faces.append((high + right, high + left, low + left, flags))

    material = chunk(0x4130, text(part.name), counted("<H", [(face,) for face in range(len(faces))]))
    smoothing = chunk(0x4150, struct.pack("<I", 1) * len(faces))
    return chunk(0x4000, text(part.name), chunk(
        0x4100,
        chunk(0x4110, counted("<3f", vertices)),
        chunk(0x4140, counted("<2f", coordinates)),
        chunk(0x4120, counted("<4H", faces), material, smoothing)))


def studio_material(part):
    return chunk(0xAFFF, chunk(0xA000, text(part.name)), chunk(0xA020, chunk(0x0011, bytes(part.colour))))


def studio_file(parts):
    version = struct.pack("<I", 3)
    return chunk(0x4D4D, chunk(0x0002, version),
                 chunk(0x3D3D, chunk(0x3D3E, version), *map(studio_material, parts), *map(studio_mesh, parts)))


# LightWave


def tagged(tag, data, size=">I"):
    return tag + struct.pack(size, len(data)) + data


def even_text(name):
    return text(name) + b"\0" * (len(text(name)) % 2)


def lightwave_surface(part, projection):
    """Only a texture with an image gives coordinates. A folder for an image does that without naming a map file."""
    low, high = (extreme(height for _, height in part.outline) for extreme in (min, max))
    values = {
        b"COLR": bytes(part.colour) + b"\0",
        b"FLAG": struct.pack(">H", 4),  # smooth
        b"SMAN": struct.pack(">f", math.radians(80)),
        b"CTEX": even_text(projection + " Image Map"),
        b"TIMG": even_text("Images/"),
        b"TFLG": struct.pack(">H", 2),  # round the y axis
        b"TSIZ": struct.pack(">3f", 1, 1 if projection == "Spherical" else (high - low) * 1.02, 1),
        b"TCTR": struct.pack(">3f", 0, (low + high) / 2, 0),
    }
    return tagged(b"SURF", even_text(part.name) + b"".join(tagged(tag, data, ">H") for tag, data in values.items()))


def lightwave_file(projections):
    """Takes (part, projection) pairs. A point on the axis has no angle round it, so outlines stop just short of it."""
    points, polygons = [], b""
    for surface, (part, _) in enumerate(projections, 1):
        for row, (radius, height) in enumerate(part.outline):
            high, low = len(points), len(points) - part.sides
            points += [part.shape(max(radius, 1e-4), height, side / part.sides) for side in range(part.sides)]
            for left in range(part.sides if row else 0):
                right = (left + 1) % part.sides
                polygons += struct.pack(">6H", 4, low + left, high + left, high + right, low + right, surface)
    return tagged(b"FORM", b"".join([
        b"LWOB",
        tagged(b"PNTS", b"".join(struct.pack(">3f", *point) for point in points)),
        tagged(b"SRFS", b"".join(even_text(part.name) for part, _ in projections)),
        tagged(b"POLS", polygons),
        *(lightwave_surface(*pair) for pair in projections)]))


# The models


def vase():
    outside = [(0, 0.3), (1.5, 0.3), (2.1, 0), (2.45, 0.25), (2.25, 0.9), (2.9, 2.4), (4.1, 4.8), (4.75, 7.2),
               (4.3, 9.2), (2.8, 10.7), (1.75, 11.8), (1.6, 13.1), (2.1, 14.2), (2.7, 14.75)]
    inside = [(2.55, 15.05), (1.95, 14.6), (1.35, 13.4), (1.3, 12), (0, 11.4)]
    return [Part("Glaze", (226, 214, 190), smooth(outside + inside, 4))]


def toadstool():
    def lean(radius, height, fraction):
        x, y, z = turn(radius, height, fraction)
        return x + 0.008 * height ** 2, y - 0.012 * height * x, z

    def wavy(radius, height, fraction):
        return lean(radius, height + 0.003 * radius ** 2 * math.sin(10 * math.pi * fraction), fraction)

    stem = [(0, 0), (1.5, 0.05), (2.3, 0.7), (2.4, 1.8), (1.95, 3.4), (1.55, 5), (1.45, 6.3), (1.7, 7.5)]
    cap = [(0, 7.4), (2, 7.2), (4.3, 6.5), (5.7, 6.2), (6.15, 6.75), (5.6, 8.2), (4.2, 9.9), (2.2, 11), (0, 11.35)]
    return [Part("Cap", (204, 62, 48), smooth(cap, 5), shape=wavy),
            Part("Stem", (238, 226, 200), smooth(stem, 4), sides=48, shape=lean)]


def pumpkin():
    def ribbed(radius, height, fraction):
        swell = 0.91 + 0.09 * math.sqrt(math.sin(10 * math.pi * fraction + math.pi / 2) ** 2 + 0.03)
        return turn(radius * swell, height * (0.5 + swell / 2), fraction)

    def fluted(radius, height, fraction):
        return turn(radius * (1 + 0.1 * math.cos(10 * math.pi * fraction + height)), height, fraction)

    skin = [(0, -3.3), (1.2, -3.6), (2.9, -3.8), (4.6, -2.6), (5.4, 0), (4.7, 2.6), (3, 3.85), (1.2, 3.6), (0, 3.1)]
    stalk = [(1.2, 3.1), (0.75, 3.75), (0.52, 4.5), (0.52, 5.2), (0.55, 5.5), (0.35, 5.7), (0, 5.8)]
    return [(Part("Skin", (236, 138, 44), smooth(skin, 5), sides=100, shape=ribbed), "Spherical"),
            (Part("Stalk", (112, 128, 62), smooth(stalk, 3), sides=30, shape=fluted), "Cylindrical")]


if __name__ == "__main__":
    folder = Path(__file__).parent
    (folder / "vase.3ds").write_bytes(studio_file(vase()))
    (folder / "toadstool.3ds").write_bytes(studio_file(toadstool()))
    (folder / "pumpkin.lwo").write_bytes(lightwave_file(pumpkin()))
