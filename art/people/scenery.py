"""Pieces that the three fight stages share. The camera looks towards -z; the fighters stand about the origin."""

import numpy as np

import paths  # noqa: F401
from curves import curve
from mesh import Mesh, box, cylinder, join, lathe, mix, panel, rgb, sheet, smoothstep, tube

# How scenery moves, as src/fight/animation/scenery.vert knows it.
SWAYS, JUMPS, RISES, FLICKERS, FALLS = range(1, 6)

random = np.random.default_rng(3)


def moving(mesh, motion, amount=1.0):
    return mesh.having(finish=motion, blend=amount, bones=random.integers(256))


def varied(colour, spread=0.08):
    return rgb(colour) * random.uniform(1 - spread, 1 + spread)


def flat(outline, colour, middle=None):
    """A shape facing +z from counter-clockwise (x, y) points; `middle` is another colour for its centre."""
    points = np.c_[outline, np.zeros(len(outline))]
    count = len(points)
    shape = Mesh([*points, points.mean(axis=0)], [(count, i, (i + 1) % count) for i in range(count)], colour)
    if middle is not None:
        shape.colours[-1] = rgb(middle)
    return shape


def circle(radius, sides, start=0, end=360):
    angles = np.radians(np.linspace(start, end, sides, endpoint=end - start < 360))
    return np.c_[np.cos(angles), np.sin(angles)] * radius


def rings(stops, sides=48):
    """Bands facing +z through (radius, colour) stops, from the outside in."""
    grid = [np.c_[circle(radius, sides), np.zeros(sides)] for radius, _ in stops]
    return sheet(grid, np.array([rgb(colour) for _, colour in stops])[:, None], True)


def on_floor(mesh, height):
    return mesh.turned(x=-90).moved(0, height)


def halo(radius, colour, strength=1.0):
    return rings(
        [
            (radius * share, rgb(colour) * strength * light)
            for share, light in ((1, 0), (0.6, 0.12), (0.3, 0.45), (0, 1))
        ],
        14,
    )


def beam(top, foot, width, colour):
    """A shaft of light that fades towards its foot and its edges."""
    top, foot = np.asarray(top, float), np.asarray(foot, float)
    grid = [[end + (x * half, 0, 0) for x in (-1, 0, 1)] for end, half in ((foot, width), (top, width * 0.3))]
    return sheet(grid, np.array([[0, 0.1, 0], [0, 1, 0]])[..., None] * rgb(colour))


def gradient(left, right, stops, z):
    """An upright sheet through (height, colour) stops, from the bottom up."""
    return sheet(
        [[(left, y, z), (right, y, z)] for y, _ in stops], np.array([rgb(colour) for _, colour in stops])[:, None]
    )


def ridge(span, z, heights, foot, peak, step, roughness):
    """A range of hills whose outline passes through `heights`."""
    xs = np.arange(-span, span, step)
    tops = curve(np.linspace(-span, span, len(heights)), heights)(xs) + random.uniform(-roughness, roughness, len(xs))
    grid = [np.c_[xs, ys, np.full(len(xs), z)] for ys in (np.full(len(xs), -0.6), tops)]
    shades = (np.clip(tops / max(heights), 0, 1) ** 0.7)[:, None]
    return sheet(grid, np.array([np.tile(rgb(foot), (len(xs), 1)), rgb(foot) * (1 - shades) + rgb(peak) * shades]))


def planks(left, right, near, far, width, colour):
    """Boards that run along x with staggered joints, each darker towards its near edge."""
    boards = []
    for z in np.arange(near, far, -width):
        joints = [left, *np.arange(left + random.uniform(0.5, 3), right - 0.4, 3.2), right]
        boards += [
            panel((a, 0, z), (b - a, 0, 0), (0, 0, -width), varied(colour, 0.1), 1.1)
            for a, b in zip(joints, joints[1:])
        ]
    for board in boards:
        board.colours[: len(board.points) // 2] *= 0.8
    return join(boards)


def outside(floor, radius):
    """The floor without what a round mat hides, which would only cost drawing time."""
    return floor.where((np.linalg.norm(floor.points, axis=1)[floor.faces] > radius).any(axis=1))


def grounded(mesh, radius):
    """A prop at the origin with a pool of shade about its foot (the only see-through part of a stage)."""
    pool = on_floor(rings([(radius * 1.5, "#000000"), (radius * 0.8, "#000000"), (0, "#000000")], 12), 0.008)
    pool.alpha[:] = np.repeat([0, 0.5, 0.55], 12)
    return mesh + pool


def anvil_sign(size, colour, spark):
    shapes = [
        [(-0.45, 0.1), (0.5, 0.1), (0.5, 0.42), (-0.95, 0.42), (-0.75, 0.22)],
        [(-0.22, -0.25), (0.26, -0.25), (0.26, 0.1), (-0.22, 0.1)],
        [(-0.55, -0.5), (0.59, -0.5), (0.3, -0.25), (-0.26, -0.25)],
    ]
    star = circle(1, 8) * np.array([0.3, 0.1, 0.62, 0.1] * 2)[:, None]
    return (
        join(flat(shape, colour) for shape in shapes).moved(0.08) + flat(star, spark).moved(0.1, 0.32, 0.004 / size)
    ).scaled(size)


def moon_sign(size, colour):
    xs = np.linspace(-0.75, 0.75, 17)
    waves = [
        sheet([np.c_[xs, y + edge + 0.07 * np.sin(xs * 9), 0 * xs] for edge in (0, 0.11)], colour)
        for y in (-0.7, -0.46, -0.22)
    ]
    return join([flat(circle(0.34, 20), colour).moved(0, 0.42), *waves]).scaled(size)


def banner(colour, edge, sign, width=0.8, height=1.9):
    """Hangs down from the origin and stirs."""
    half = width / 2
    cloth = [
        panel((-half, -height, 0), (width, 0, 0), (0, height, 0), colour, 0.5),
        sign.moved(0, -height * 0.55, 0.02),
        flat([(-half, -height), (0, -height - 0.3), (half, -height)], edge),
        panel((-half, -height + 0.1, 0.01), (width, 0, 0), (0, 0.05, 0), edge),
    ]
    cloth = join(cloth)
    pole = tube([(-half - 0.1, 0, 0.02), (half + 0.1, 0, 0.02)], 0.03, "#3a2c2c")
    return moving(cloth, SWAYS, -cloth.points[:, 1] * 0.07) + pole


def lantern(colour, size=0.16):
    """Lit from inside, so it needs no baked light."""
    profile = [(0.45, -1), (0.9, -0.6), (1.05, 0), (0.9, 0.6), (0.45, 1)]
    paper = lathe(profile, colour, 8)
    paper.colours += (rgb("#fff3c4") - paper.colours) * smoothstep(0.3, 1, paper.normals[:, 2:3]) * 0.85
    return join([paper, *(cylinder(0.5, 0.2, "#3a2430", 6).moved(0, y) for y in (-1.15, 0.95))]).scaled(size)


def slung(start, end, sag, count):
    """Points along a hanging rope."""
    t = np.linspace(0, 1, count)[:, None]
    return np.asarray(start) * (1 - t) + np.asarray(end) * t - 4 * sag * t * (1 - t) * (0, 1, 0)


def barrel(colour="#8a5634"):
    staves = lathe([(0.27, 0), (0.34, 0.25), (0.35, 0.45), (0.34, 0.65), (0.27, 0.9), (0, 0.9)], colour, 10).faceted()
    return grounded(staves + join(lathe([(0.345, y), (0.345, y + 0.06)], "#33303c", 10) for y in (0.19, 0.65)), 0.4)


def crate(size, colour="#a8743f"):
    dark = mix(colour, "#301c14", 0.35)
    slats = [box(size + 0.03, 0.09, size + 0.03, dark).moved(0, y) for y in (0, size - 0.08)]
    slats += [box(0.09, size, size + 0.03, dark).moved(x * (size / 2 - 0.03)) for x in (-1, 1)]
    brace = box(0.08, size * 1.25, 0.02, dark).moved(0, -size * 0.62).turned(z=45).moved(0, size / 2, size / 2)
    return join([box(size, size, size, colour), brace, *slats])


def specks(count, low, high, size, colours, motion):
    return join(
        moving(
            flat(circle(size * random.uniform(0.6, 1.3), 4), colours[i % len(colours)])
            .turned(z=random.uniform(0, 90))
            .moved(*random.uniform(low, high)),
            motion,
        )
        for i in range(count)
    )


def hazed(mesh, colour, near, far, most):
    """Fades what is far behind the fighters, so that they stand out."""
    amount = (most * smoothstep(near, far, -mesh.points[:, 2]))[:, None]
    return mesh.having(colours=mesh.colours * (1 - amount) + rgb(colour) * amount)


def wrapped(mesh):
    """Bends a set's far ends towards the camera, so that a wide picture from the side does not see past them."""
    result = mesh.copy()
    result.points[:, 2] += 0.4 * np.maximum(np.abs(mesh.points[:, 0]) - 8.5, 0) ** 2
    return result
