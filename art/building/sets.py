"""A set: coloured solids and lamps, merged into one mesh with the light baked into its vertex colours.

Axes: x right, y up, z towards the viewer. One unit is about a metre.
"""
import contextlib
import math
import random

import numpy as np


def rgb(colour):
    """Linear light for '#rrggbb'; arrays pass through."""
    if isinstance(colour, str):
        return np.array([int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]) ** 2.2
    return np.asarray(colour, float)


def mix(a, b, amount):
    return rgb(a) + (rgb(b) - rgb(a)) * min(max(amount, 0), 1)


def ramp(stops, at):
    """The colour at `at` along [(position, colour), ...]."""
    for (start, first), (end, second) in zip(stops, stops[1:]):
        if at <= end:
            return mix(first, second, (at - start) / (end - start))
    return rgb(stops[-1][1])


def _rotation(axis, degrees):
    sine, cosine = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    first, second = (axis + 1) % 3, (axis + 2) % 3
    matrix = np.eye(3)
    matrix[first, first] = matrix[second, second] = cosine
    matrix[first, second], matrix[second, first] = -sine, sine
    return matrix


class Set:
    """Collects faces. A face made with `glow` keeps its colour whatever the light."""

    def __init__(self, seed=1):
        self.random = random.Random(seed)
        self.positions, self.normals, self.colours, self.glows, self.triangles = [], [], [], [], []
        self.blockers, self.lamps = [], []
        self._matrix, self._offset = np.eye(3), np.zeros(3)

    @contextlib.contextmanager
    def at(self, x=0, y=0, z=0, turn=0, tilt=0, roll=0, scale=1):
        """Places whatever is made inside: turn about y, tilt about x, roll about z, in degrees."""
        outer = self._matrix, self._offset
        self._offset = self._place((x, y, z))
        self._matrix = self._matrix @ _rotation(1, turn) @ _rotation(0, tilt) @ _rotation(2, roll) * scale
        yield
        self._matrix, self._offset = outer

    def _place(self, point):
        return self._matrix @ np.asarray(point, float) + self._offset

    def _block(self, low, high):
        if np.prod(sorted(np.subtract(high, low))[1:]) > 0.06:
            corners = np.array([self._place((x, y, z)) for x in (low[0], high[0]) for y in (low[1], high[1])
                                for z in (low[2], high[2])])
            self.blockers.append((corners.min(0), corners.max(0)))

    def vary(self, colour, amount):
        return rgb(colour) * (1 + self.random.uniform(-amount, amount))

    def lamp(self, point, colour, power, reach=2.0):
        self.lamps.append((self._place(point), rgb(colour) * power, reach))

    def face(self, points, colour, glow=False, normals=None):
        """A convex face, anticlockwise from its front. `colour` may be a list with one colour for each point."""
        placed = [self._place(point) for point in points]
        flat = sum(np.cross(placed[i] - placed[0], placed[i + 1] - placed[0]) for i in range(1, len(placed) - 1))
        first = len(self.positions)
        for index, point in enumerate(placed):
            normal = flat if normals is None else self._matrix @ normals[index]
            self.positions.append(point)
            self.normals.append(normal / (np.linalg.norm(normal) + 1e-12))
            self.colours.append(rgb(colour[index] if isinstance(colour, list) else colour))
            self.glows.append(glow)
        self.triangles += [(first, first + i, first + i + 1) for i in range(1, len(points) - 1)]

    def panel(self, x, y, z, width, height, colour, top=None, glow=False):
        """An upright rectangle centred on x that stands on y, fading to `top`."""
        left, right, upper = x - width / 2, x + width / 2, colour if top is None else top
        self.face([(left, y, z), (right, y, z), (right, y + height, z), (left, y + height, z)],
                  [colour, colour, upper, upper], glow)

    def disc(self, x, y, z, radius, colour, rim=None, glow=False, sides=20, squash=1, arc=(0, 360)):
        angles = np.radians(np.linspace(*arc, sides + 1))
        points = [(x + radius * math.cos(a), y + radius * squash * math.sin(a), z) for a in angles]
        self.face([(x, y, z)] + points, [colour] + [colour if rim is None else rim] * len(points), glow)

    def ring(self, x, y, z, inner, outer, colour, glow=False, sides=20, arc=(0, 360)):
        angles = np.radians(np.linspace(*arc, sides + 1))
        for a, b in zip(angles, angles[1:]):
            self.face([(x + r * math.cos(t), y + r * math.sin(t), z)
                       for r, t in ((inner, a), (outer, a), (outer, b), (inner, b))], colour, glow)

    def tiles(self, corner, across, up, columns, rows, colour, vary=0.0, stagger=False, seam=0.0, strips=None):
        """A wall or floor of bricks or boards. `seam` darkens one edge of each; `strips` gives a whole "row" or
        "column" one shade, which makes long boards that still take the light in steps."""
        corner, across, up = (np.asarray(v, float) for v in (corner, across, up))
        shades = [self.vary(colour, vary) for _ in range(max(rows, columns))]
        for row in range(rows):
            shift = 0.5 if stagger and row % 2 else 0
            for column in range(columns + (1 if shift else 0)):
                left, right = max(column - shift, 0) / columns, min(column + 1 - shift, columns) / columns
                low, high = row / rows, (row + 1) / rows + (0.001 if stagger else 0)
                shade = {"row": shades[row], "column": shades[min(column, columns - 1)]}.get(strips)
                shade = self.vary(colour, vary) if shade is None else shade
                dark = shade * (1 - seam)
                self.face([corner + across * u + up * v for u, v in
                           ((left, low), (right, low), (right, high), (left, high))],
                          [dark, shade, shade, dark] if strips == "column" else [dark, dark, shade, shade])

    def box(self, x, y, z, width, height, depth, colour, glow=False, taper=1.0, pieces=1):
        """A box centred on x and z that stands on y, with no back: the camera never gets behind anything."""
        if pieces > 1:
            for piece in range(pieces):
                self.box(x + width * ((piece + 0.5) / pieces - 0.5), y, z, width / pieces, height, depth, colour, glow)
            return
        low = [(x + sx * width / 2, y, z + sz * depth / 2) for sx, sz in ((-1, 1), (1, 1), (1, -1), (-1, -1))]
        high = [(x + (px - x) * taper, y + height, z + (pz - z) * taper) for px, _, pz in low]
        for side in (0, 1, 3):
            self.face([low[side], low[(side + 1) % 4], high[(side + 1) % 4], high[side]], colour, glow)
        self.face(high, colour, glow)
        if self._place((x, y, z))[1] > 0.6:
            self.face(low[::-1], colour, glow)
        if not glow:
            self._block((x - width / 2, y, z - depth / 2), (x + width / 2, y + height, z + depth / 2))

    def lathe(self, x, y, z, profile, colour, glow=False, sides=10):
        """Turns [(radius, height), ...] about the upright through x and z. `colour` may list one for each point."""
        colours = colour if isinstance(colour, list) else [colour] * len(profile)
        angles = np.linspace(0, 2 * math.pi, sides + 1)
        for band, ((r0, h0), (r1, h1)) in enumerate(zip(profile, profile[1:])):
            for a, b in zip(angles, angles[1:]):
                corners = ((r0, h0, a), (r0, h0, b), (r1, h1, b), (r1, h1, a))
                self.face([(x + r * math.sin(t), y + h, z + r * math.cos(t)) for r, h, t in corners],
                          [colours[band]] * 2 + [colours[band + 1]] * 2, glow,
                          [np.array((math.sin(t) * (h1 - h0), r0 - r1, math.cos(t) * (h1 - h0))) for *_, t in corners])
        reach = 0.7 * max(radius for radius, _ in profile)
        if not glow:
            self._block((x - reach, y + profile[0][1], z - reach), (x + reach, y + profile[-1][1], z + reach))

    def drum(self, x, y, z, radius, height, colour, glow=False, sides=10):
        self.lathe(x, y, z, [(0, 0), (radius, 0), (radius, height), (0, height)], colour, glow, sides)

    def ball(self, x, y, z, radius, colour, glow=False, squash=1.0, sides=8):
        steps = np.linspace(-math.pi / 2, math.pi / 2, 5)
        self.lathe(x, y, z, [(radius * math.cos(a), radius * squash * math.sin(a)) for a in steps], colour, glow, sides)

    def rod(self, start, end, radius, colour, glow=False, sides=4):
        start, end = np.asarray(start, float), np.asarray(end, float)
        along = (end - start) / np.linalg.norm(end - start)
        first = np.cross(along, (0, 0, 1) if abs(along[2]) < 0.9 else (1, 0, 0))
        first /= np.linalg.norm(first)
        spokes = [first * math.cos(a) + np.cross(along, first) * math.sin(a)
                  for a in np.linspace(0, 2 * math.pi, sides + 1)]
        for a, b in zip(spokes, spokes[1:]):
            self.face([start + a * radius, start + b * radius, end + b * radius, end + a * radius], colour, glow,
                      [a, b, b, a])

    def slab(self, outline, z, depth, colour, glow=False):
        """A convex outline [(x, y), ...], anticlockwise, with its front at z."""
        self.face([(x, y, z) for x, y in outline], colour, glow)
        for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]):
            self.face([(x0, y0, z), (x0, y0, z - depth), (x1, y1, z - depth), (x1, y1, z)], colour, glow)
