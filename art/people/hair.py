"""Hair and headwear. Places on the head are (degrees round from the face, degrees up, lift off the scalp)."""

import numpy as np

from curves import curve
from face import head_form
from shapes import GLOSS, both, bound, egg, shaded, steps, strand
from mesh import Mesh, cylinder, join, mix, rgb, sheet, smoothstep, unit
from skeleton import INDEX

CENTRE = np.array([0, 1.625, -0.006])
RADII = np.array([0.115, 0.128, 0.124])


def scalp(around, up, lift=0.0):
    around, up, lift = np.broadcast_arrays(np.radians(around), np.radians(up), lift)
    direction = np.stack([np.sin(around) * np.cos(up), np.sin(up), np.cos(around) * np.cos(up)], -1)
    fullness = (np.abs(direction) ** 2.25).sum(axis=-1, keepdims=True) ** (-1 / 2.25)
    return CENTRE + direction * fullness * (RADII + lift[..., None])


def cap(colour, hairline=(30, 26, -14, -4, -42, -52), lift=0.014):
    """Covers the scalp down to a line given at 0, 45, 75, 95, 125 and 180 degrees round."""
    around = np.linspace(-180, 180, steps(22), endpoint=False)
    low = curve([0, 45, 75, 95, 125, 180], hairline)(np.abs(around))
    t = np.r_[0, np.linspace(0.03, 1, steps(6))][:, None]
    return sheet(
        scalp(around[None], low + (90 - low) * t, np.where(t == 0, -0.012, lift + 0.014 * t * t)), colour, True
    )


def lock(colour, places, width=0.03, flat=0.5, shape=(0.6, 1, 0.75, 0.03)):
    points = np.array([scalp(*place) for place in places])
    mesh = strand(points, np.multiply(shape, width), colour, flat, unit(points - CENTRE), sides=5, rows=6)
    mesh.ink[:] = np.repeat(np.linspace(0.15, 1, steps(6)), steps(5))
    return mesh


def fringe(colour, tips, sweep=0, width=0.028):
    """Locks that fall from the crown to the given (around, up) tips."""
    return join(
        lock(
            colour,
            [(around - sweep, 68, 0.018), (around - sweep * 0.45, (68 + up) / 2, 0.026), (around, up, 0.012)],
            width,
        )
        for around, up in tips
    )


def band(colour, front, back, half=7, lift=0.02):
    around = np.linspace(-180, 180, steps(18), endpoint=False)
    middle = back + (front - back) * (np.cos(np.radians(around)) + 1) / 2
    rows = [(-half, lift - 0.016), (-half + 1, lift), (half - 1, lift), (half, lift - 0.016)]
    return sheet([scalp(around, middle + up, out) for up, out in rows], colour, True)


def swinging(mesh, pivot):
    """Binds hair that hangs from the pivot to the hair bone."""
    distance = np.linalg.norm(mesh.points - pivot, axis=1)
    return mesh.having(bones=(INDEX["head"], INDEX["hair"]), blend=smoothstep(0.02, 0.16, distance))


def braid(colour, points, radius):
    points = np.asarray(points, float)
    return join(
        egg((r * 0.85, r * 1.45, r * 0.9), mix(colour, "#803810", 0.1 * (i % 2)), 6)
        .turned(z=32 * (-1) ** i)
        .moved(*point)
        for i, (point, r) in enumerate(zip(points, np.broadcast_to(radius, len(points))))
    )


def beard(person, length, width):
    """A shell over the jaw, with a moustache and locks that hang from the chin."""
    form = head_form(person)
    angles = np.radians(np.linspace(-92, 92, steps(13)))
    top = np.interp(np.abs(angles), np.radians([0, 25, 55, 78, 92]), [1.526, 1.528, 1.545, 1.585, 1.61])
    t = np.linspace(0, 1, steps(6))[:, None]
    shell = form.around(angles[None], 1.452 + (top - 1.452) * t, np.where(t == 1, -0.002, 0.011))
    shell[..., 1] -= 0.02 * (1 - t) ** 3
    parts = [sheet(shell, person.hair)]
    for x in (-1, -0.5, 0.5, 1, 0):
        z = 0.088 - 0.05 * x * x
        parts.append(
            strand(
                [
                    (x * width, 1.485 + 0.03 * x * x, z),
                    (x * width, 1.44, z + 0.022),
                    (x * width * 0.5, 1.45 - length * (1 - 0.4 * abs(x)), z + 0.055),
                ],
                [0.02, 0.036, 0.026, 0.002],
                person.hair,
                0.6,
            )
        )
    return join([*parts, moustache(person, 0.014)])


def moustache(person, lift=0.0):
    return both(
        strand(
            [(0.001, 1.531, 0.118 + lift), (0.026, 1.527, 0.117 + lift), (0.054, 1.508, 0.1 + lift)],
            [0.006, 0.012, 0.009, 0.001],
            mix(person.hair, "#301818", 0.08),
            0.7,
        ).having(ink=0.6)
    )


def tobiah(p):
    spikes = [
        (0, 55, 8, 62),
        (-38, 50, -48, 52),
        (40, 50, 55, 50),
        (-80, 45, -100, 42),
        (82, 45, 104, 42),
        (20, 80, 150, 78),
        (-60, 75, -130, 66),
        (130, 55, 145, 42),
        (-135, 50, -150, 36),
        (180, 55, 180, 40),
        (155, 0, 160, -22),
        (-155, 0, -160, -22),
    ]
    hair = [
        lock(
            p.hair,
            [(a, u, -0.02), ((a + b) / 2, (u + v) / 2 + 2, 0.035), (b, v, 0.088 if v > 20 else 0.055)],
            0.046,
            0.75,
            (1, 0.95, 0.55, 0.03),
        )
        for a, u, b, v in spikes
    ]
    hair += [
        lock(p.hair, [(a * 0.6, 52, 0.01), (a * 0.85, 38, 0.04), (a + 6, u, 0.034)], 0.026)
        for a, u in ((-34, 19), (-6, 14), (26, 21))
    ]
    knot = scalp(180, 2, 0.025)
    tails = join(
        strand(
            [knot, knot + (x * 0.5, -0.05, -0.06), knot + (x, -0.19, -0.09)],
            [0.01, 0.02, 0.02, 0.004],
            p.accent,
            0.3,
            (1, 0, -0.6),
        )
        for x in (0.05, -0.04)
    )
    return join([cap(p.hair), *hair]), band(p.accent, 25, 2) + egg(0.02, p.accent).moved(*knot), tails, knot


def marisol(p):
    knot = scalp(180, 52, 0.02)
    swept = [lock(p.hair, [(a, 27, 0.0), (a * 1.2, 52, 0.024), (a * 2.4, 76, 0.02)], 0.036) for a in (-42, -14, 14, 42)]
    loose = lock(p.hair, [(8, 48, 0.015), (38, 30, 0.034), (60, -2, 0.02), (58, -36, 0.018)], 0.024)
    tail = join(
        strand(
            [
                knot,
                knot + (x * 0.5, 0.055, -0.06),
                knot + (x, -0.03, -0.135),
                knot + (x, -0.17, -0.125),
                knot + (x * 1.5, -drop, -0.15),
            ],
            [0.018, 0.044, 0.044, 0.028, 0.002],
            p.hair,
            0.9,
            (1, 0, 0),
            rows=9,
        )
        for x, drop in ((0.03, 0.28), (-0.03, 0.3), (0, 0.36))
    )
    return join([cap(p.hair), *swept, loose]), egg(0.031, p.accent).moved(*knot + (0, 0.012, -0.008)), tail, knot


def dagny(p):
    knot = scalp(-125, -28, 0.012)
    hair = [cap(p.hair), fringe(p.hair, [(-62, -12), (-40, 14), (-16, 20), (66, -8)], -22)]
    plait = [knot + (-0.03 * np.sin(i * 0.4), -0.044 * i, 0.2 * np.sin(i * 0.26)) for i in range(7)]
    tail = braid(p.hair, plait, np.linspace(0.04, 0.024, 7))
    tail += strand([plait[-1], plait[-1] + (0, -0.05, 0), plait[-1] + (0, -0.1, 0)], [0.012, 0.026, 0.002], p.hair)
    lens = cylinder(0.036, 0.03, "#b98a3c", steps(10)) + egg((0.029, 0.012, 0.029), "#5fe0e8").moved(0, 0.03)
    goggles = both(lens.turned(x=48, y=18).moved(*scalp(27, 42, 0.018))).having(finish=GLOSS)
    return join([*hair, tail]), band("#5a3a28", 42, 2, 5, 0.028) + goggles, None, None


def rook(p):
    hair = [
        cap(p.hair),
        *(
            lock(p.hair, [(a - 25, 30, -0.004), (a - 10, 18, 0.016), (a, u, 0.018)], 0.027)
            for a, u in ((58, -18), (34, 2), (8, 8), (-62, -10))
        ),
    ]
    hair += [
        lock(p.hair, [(a, 10, 0), (a, -16, 0.02), (a * 1.03, -36, 0.05)], 0.034)
        for a in (-160, -130, -108, 108, 130, 160)
    ]
    crown = cap(p.accent, (31, 28, 20, 14, 6, 2), 0.03)
    around = np.linspace(-58, 58, steps(9))
    root = scalp(around, 31 - np.abs(around) * 0.1, 0.024)
    tip = root + np.cos(np.radians(around * 1.5))[:, None] * (0, 0.036, 0.095)
    peak = sheet(
        [root - (0, 0.008, 0), tip - (0, 0.006, 0), tip + (0, 0.003, 0), root + (0, 0.008, 0)],
        mix(p.accent, "#803010", 0.3),
    )
    return join(hair), join([crown, peak, egg(0.012, p.jacket, 6).moved(*scalp(0, 90, 0.046))]), None, None


def zuri(p):
    centre = scalp(82, 50, 0.062)
    curls = [
        egg(0.036, p.hair, 6).moved(*centre + 0.052 * unit(np.array(direction))).having(ink=0.7)
        for direction in [
            (x, y, z) for x in (-1, 0, 1) for y in (-1, 0, 1) for z in (-1, 0, 1) if abs(x) + abs(y) + abs(z) == 2
        ]
    ]
    puffs = both(join([egg(0.074, p.hair).moved(*centre), *curls]))
    return cap(p.hair, (34, 28, -10, -2, -42, -52)) + puffs, band(p.accent, 39, -12, 5, 0.018), None, None


def brannoch(p):
    crest = [
        lock(p.hair, [(0, u, -0.015), (0, u + 8, 0.02), (0, u + 26, 0.052)], 0.036, 0.9, (1, 1, 0.6, 0.03))
        for u in (44, 64, 84, 104, 124)
    ]
    return join([beard(p, 0.11, 0.075), *crest]), Mesh(), None, None


def ilse(p):
    sides = [
        lock(
            p.hair,
            [(a * 0.9, 72, 0.016), (a, 30, 0.022), (a, -14, 0.03), (a * 0.93, -52, 0.042)],
            0.044,
            0.45,
            (0.6, 1, 1, 0.9, 0.1),
        )
        for a in (-170, -145, -120, -95, -72, 72, 95, 120, 145, 170)
    ]
    clip = egg((0.008, 0.022, 0.022), p.accent).turned(y=-30).moved(*scalp(60, 28, 0.045)).having(finish=GLOSS)
    return (
        join([cap(p.hair), *sides, fringe(p.hair, [(-50, 2), (-28, 12), (-6, 14), (20, 22), (46, 14)], -14)]),
        clip,
        None,
        None,
    )


def naveen(p):
    waves = [
        lock(
            p.hair,
            [
                (38 + i * 14, 36 + i * 9, 0.0),
                (2, 44 + i * 15, 0.042 - i * 0.003),
                (-44 - i * 18, 34 + i * 7, 0.032),
                (-72 - i * 20, 12 + i * 3, 0.014),
            ],
            0.037,
            0.6,
        )
        for i in range(4)
    ]
    waves += [
        lock(p.hair, [(52 + i * 24, 44, 0.004), (72 + i * 24, 26, 0.02), (92 + i * 24, 2, 0.012)], 0.032)
        for i in range(3)
    ]
    curl = lock(p.hair, [(10, 44, 0.03), (-8, 32, 0.032), (-6, 17, 0.012)], 0.013)
    return join([cap(p.hair), *waves, curl]), Mesh(), None, None


def wren(p):
    knot = scalp(108, 12, 0.016)
    bunch = join(
        strand(
            [knot, knot + (0.05, 0.02 + y * 0.4, z * 0.5), knot + (0.115, y, z)],
            [0.012, 0.033, 0.024, 0.002],
            p.hair,
            0.8,
            rows=5,
        )
        for y, z in ((0.045, -0.01), (-0.02, 0.01), (-0.07, -0.025))
    )
    sprig = lock(p.hair, [(0, 86, 0.01), (20, 80, 0.065), (30, 60, 0.08)], 0.012)
    hair = [
        cap(p.hair),
        both(bunch),
        sprig,
        fringe(p.hair, [(-66, -22), (-42, 14), (-16, 19), (10, 13), (38, 17), (66, -22)], 8),
    ]
    return join(hair), both(egg(0.023, p.accent).moved(*knot + (0.008, 0, 0))), None, None


def oksana(p):
    around = np.linspace(-180, 180, 17, endpoint=False)
    crown = braid(p.hair, scalp(around, 20 + 28 * np.cos(np.radians(around)), 0.026), 0.031)
    parted = both(lock(p.hair, [(2, 42, 0.004), (36, 28, 0.018), (68, 0, 0.014), (72, -28, 0.012)], 0.026))
    ribbon = join(egg(0.016, p.accent, 6).moved(*scalp(a, 20 + 28 * np.cos(np.radians(a)), 0.052)) for a in (-64, 64))
    return join([cap(p.hair), crown, parted]), ribbon, None, None


def teo(p):
    tufts = [
        lock(p.hair, [(a, 14, 0), (a, -6, 0.018), (a, -28, 0.016)], 0.024) for a in (-150, -120, -74, 74, 120, 150, 180)
    ]
    hat = cap(p.accent, (34, 32, 26, 20, 12, 8), 0.034) + band(mix(p.accent, "#a04a10", 0.2), 34, 8, 9, 0.042)
    hat += egg(0.03, p.jacket).moved(*scalp(180, 80, 0.066))
    return join([cap(p.hair), moustache(p, 0.003), *tufts]), hat, None, None


def suyin(p):
    centre = scalp(98, 46, 0.04)
    long_locks = both(
        lock(
            p.hair,
            [(55, 55, 0.0), (66, 15, 0.022), (68, -25, 0.022), (62, -56, 0.075)],
            0.023,
            0.5,
            (0.7, 1, 1, 0.8, 0.05),
        )
    )
    blunt = join(
        lock(p.hair, [(a * 0.7, 70, 0.016), (a * 0.95, 42, 0.022), (a, 13, 0.012)], 0.025, 0.4, (0.6, 1, 1, 0.95, 0.35))
        for a in (-42, -21, 0, 21, 42)
    )
    ribbons = join(
        strand(
            [centre + (0.02, -0.03, -0.02), centre + (0.06, -0.1, z), centre + (0.05 - z * 0.4, -0.24, z)],
            [0.008, 0.014, 0.015, 0.003],
            p.accent,
            0.3,
            (0.5, 0, 1),
        )
        for z in (-0.03, -0.07)
    )
    ties = egg((0.052, 0.016, 0.052), p.accent).turned(z=-46).moved(*scalp(98, 46, 0.018))
    return (
        join([cap(p.hair), blunt, long_locks, both(egg(0.05, p.hair, 10).moved(*centre))]),
        both(ribbons + ties),
        None,
        None,
    )


def kestrel(p):
    knot = scalp(180, 8, 0.016)
    wing = [
        lock(
            p.accent if i == 1 else p.hair,
            [
                (-34 - i * 9, 36 + i * 12, 0.004),
                (2 + i * 4, 40 + i * 13, 0.042),
                (44 + i * 14, 22 + i * 9, 0.036),
                (62 + i * 18, -30 + i * 9, 0.028),
            ],
            0.032,
            0.5,
            (0.35, 0.9, 1, 0.7, 0.03),
        )
        for i in range(4)
    ]
    swept = [
        lock(
            p.hair,
            [(-52 - i * 7, 30 - i * 15, 0.0), (-95, 34 - i * 17, 0.022), (-150, 18 - i * 7, 0.016)],
            0.024,
            0.4,
            (0.2, 1, 1, 0.3),
        )
        for i in range(3)
    ]
    tail = strand(
        [knot, knot + (0, -0.02, -0.06), knot + (0, -0.16, -0.085), knot + (0, -0.36, -0.09)],
        [0.018, 0.04, 0.034, 0.002],
        p.hair,
        0.9,
        (1, 0, 0),
        rows=8,
    )
    return join([cap(p.hair), *wing, *swept]), egg(0.028, p.accent).moved(*knot + (0, 0, -0.012)), tail, knot


def orwin(p):
    top = scalp(180, 66, 0.044)
    brows = both(
        strand([(0.06, 1.622, 0.108), (0.088, 1.618, 0.098), (0.108, 1.59, 0.088)], [0.007, 0.009, 0.001], p.hair)
    )
    pin = strand([top + (-0.085, 0.02, 0), top + (0.085, -0.002, 0)], [0.007, 0.003], "#8a5634")
    hair = [
        cap(p.hair, (62, 52, -10, -4, -42, -52)),
        egg(0.042, p.hair, 10).moved(*top + (0, 0.012, 0)),
        beard(p, 0.2, 0.05),
        brows,
    ]
    return (
        join(hair),
        pin + egg((0.034, 0.014, 0.034), p.accent).turned(x=-24).moved(*scalp(180, 66, 0.028)),
        None,
        None,
    )


STYLES = {
    style.__name__.capitalize(): style
    for style in (tobiah, marisol, dagny, rook, zuri, brannoch, ilse, naveen, wren, oksana, teo, suyin, kestrel, orwin)
}


def blossom():
    petals = join(egg((0.016, 0.022, 0.007), "#ff8fb0", 6).moved(0, 0.022).turned(z=72 * i) for i in range(5))
    return (
        (petals + egg(0.011, "#ffe066", 6).moved(0, 0, 0.006))
        .turned(x=-20, y=-50)
        .moved(*scalp(-58, 28, 0.05))
        .having(ink=0.5)
    )


def hair(person):
    """The bound mesh, and the pivot of whatever swings (or None).

    A style gives the hair, what is worn on it, what hangs and swings, and where that hangs from.
    """
    fixed, worn, hanging, pivot = STYLES[person.name](person)
    fixed = shaded(
        fixed, (0.55 if rgb(person.hair).mean() < 0.6 else 0.2) * smoothstep(1.72, 1.5, fixed.points[:, 1])
    ).having(finish=GLOSS)
    parts = [bound(fixed + worn, "head")]
    if hanging:
        parts.append(swinging(hanging, pivot))
    if person.outfit == "Festival":
        parts.append(bound(blossom(), "head"))
    return join(parts), pivot
