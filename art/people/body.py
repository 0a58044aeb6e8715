"""A figure from the neck down: jacket, belt, arms, hands, trousers and feet."""

import numpy as np

from shapes import (
    BELT,
    GLOSS,
    SKIN,
    Trunk,
    both,
    bound,
    bound_along,
    capsule,
    egg,
    limb,
    patch,
    refine,
    shaded,
    steps,
    strand,
    with_right_side,
)
from mesh import join, mix, rgb, sheet, smoothstep
from skeleton import INDEX

SPINE = [(0.99, "hips"), (1.08, "spine"), (1.22, "chest")]
ARM = [(1.02, "forearmL"), (1.065, "elbowL"), (1.11, "armL")]
LEG = [(0.41, "shinL"), (0.48, "kneeL"), (0.55, "thighL")]


def shoulder_width(person):
    return (0.162 if person.woman else 0.186) * person.bulk**0.7


def hip_width(person):
    return 0.086 * person.bulk**0.6


def torso_form(person):
    wide, deep = shoulder_width(person), person.bulk**0.8
    waist = (0.112 if person.woman else 0.128) * person.bulk**0.75 * person.belly
    seat = max(waist + 0.012, hip_width(person) + 0.074)
    gut = 0.095 * deep * person.belly**1.5
    bust = (0.135 if person.woman else 0.122) * deep
    return Trunk(
        [
            (0.82, 0.03, 0.02, -0.02),
            (0.85, seat * 0.85, 0.075 * deep, -0.09 * deep),
            (0.92, seat, gut, -0.112 * deep),
            (1.0, waist, gut, -0.088 * deep),
            (1.06, waist * 1.08, gut * 1.1, -0.096 * deep),
            (1.14, (waist + wide) * 0.47, (gut + bust) / 2, -0.1 * deep),
            (1.23, wide * 0.9, bust, -0.112 * deep),
            (1.31, wide * 1.04, 0.106 * deep, -0.112 * deep),
            (1.365, wide * 1.06, 0.072 * deep, -0.092 * deep),
            (1.405, wide * 0.58, 0.045 * deep, -0.072 * deep),
            (1.43, 0.035, 0.01, -0.04),
        ],
        2.35,
    )


def emblem(person, form):
    """The school's sign on the left breast: a spark, or a crescent moon."""
    x, y = shoulder_width(person) * 0.62, 1.27
    t = np.linspace(-1, 1, 9)
    if person.dojo == "Vantor":
        rise = 0.032 * (1 - np.abs(t)) ** 2
        return patch(form, x + t * 0.024, y - rise, y + rise, person.trim, 0.004)
    arc = np.sqrt(1 - t * t)
    return patch(form, x + t * 0.022, y + 0.008 - 0.028 * arc, y + 0.008 - 0.011 * arc, person.trim, 0.004)


def jacket(person, form):
    cloth = form.mesh(person.jacket, 16)
    cloth.colours[cloth.points[:, 1] < 0.95] = rgb(person.trousers)
    cloth = shaded(cloth, 0.45 * smoothstep(1.2, 0.98, cloth.points[:, 1]))

    gap = 0.068 * person.bulk**0.8
    is_open = "open" in person.marks
    edge_y = np.array([1.0, 1.09, 1.2, 1.31, 1.385])
    edge_x = np.array([0.075, 0.1, 0.11, 0.1, gap]) if is_open else np.array([-0.05, -0.022, 0.018, gap * 0.85, gap])
    ys = refine(np.array([*([1.0, 1.06] if is_open else []), 1.14, 1.18, 1.23, 1.27, 1.31, 1.34, 1.385, 1.405, 1.425]))
    half = np.clip(np.interp(ys, edge_y, edge_x), 0, form.section(ys)[0] * 0.9)

    def opening(rows, colour):
        across = np.linspace(-1, 1, steps(5))
        scoop = 0.02 * (1 - across**2) * (ys[rows, None] == neckline)
        return sheet(form.front(half[rows, None] * across, ys[rows, None] - scoop, 0.004), colour).having(ink=0)

    neckline = 1.385 if person.shirt else 0
    parts = [cloth, emblem(person, form), opening(ys >= neckline, person.skin).having(finish=SKIN)]
    if person.shirt:
        parts.append(opening(ys <= neckline, person.shirt))
    else:
        t = np.linspace(0, 1, 6)
        line = 1.205 - 0.02 * np.sin(t * np.pi * 0.8)
        parts.append(
            both(
                patch(
                    form,
                    0.008 + t * 0.09,
                    line - 0.007 * np.sin(t * np.pi),
                    line,
                    mix(person.skin, "#6b2a2a", 0.45),
                    0.007,
                )
            )
        )

    tucked_under = 0.011 if is_open else np.array([-0.04, -0.025, 0.004, 0.009, 0.009])
    for sign, lift in ((1, 0.013), (-1, tucked_under)):
        path = [
            *form.front(sign * edge_x, edge_y, lift),
            (sign * (gap + 0.008), 1.425, -0.02),
            (sign * gap * 0.6, 1.432, -0.068 * person.bulk**0.7),
            (-sign * 0.01, 1.43, -0.08 * person.bulk**0.7),
        ]
        outward = [(0, 0, 1)] * 4 + [(sign * 0.4, 0.5, 1), (sign, 0.6, 0), (sign * 0.5, 0.4, -1), (0, 0.3, -1)]
        parts.append(strand(path, [0.021, 0.021], person.trim, 0.42, outward, sides=5, rows=14))
    if "strap" in person.marks:
        path = form.front(np.array([-0.11, -0.08, 0.0, 0.07, 0.11]), np.array([1.4, 1.32, 1.2, 1.1, 1.03]), 0.018)
        parts.append(strand(path, [0.017, 0.017], "#9a6238", 0.3, sides=4, rows=9))
        parts.append(egg((0.022, 0.022, 0.008), "#e9d9a8").moved(*path[2] + (0, 0, 0.006)).having(finish=GLOSS))
    return bound_along(join(parts), SPINE)


def skirt(person, form):
    """The jacket below the belt: one flap a side, each following its thigh."""
    angles = np.linspace(0.1 if person.hem > 0.7 else 0.5, np.pi, steps(8))
    edge = person.hem + 0.028

    def flap(heights, colour):
        ys = refine(np.array(heights))[:, None]
        grid = form.around(angles[None], np.maximum(ys, 0.92), 0.006 + 0.05 * np.sqrt((1.0 - ys) / 0.2) * (ys < 0.99))
        grid[..., 1] = ys
        return sheet(grid, colour)

    outer = flap(np.linspace(edge, 1.0, 4), person.jacket) + flap([person.hem, edge], person.trim)
    lining = shaded(outer.flipped(), np.ones(len(outer.points))).having(ink=0)
    lining.points += lining.normals * 0.003
    cloth = outer + lining
    x, y, z = cloth.points.T
    follows = smoothstep(0.99, 0.76, y) * np.where(z < 0, 0.8 * smoothstep(0, 0.13, x), 0.85)
    return with_right_side(cloth.having(bones=(INDEX["hips"], INDEX["thighL"]), blend=follows))


def belt(form):
    """Its colour comes at run time; the vertices' red gives the place across the band, for the belt's mask."""
    angles = np.arange(steps(16)) * 2 * np.pi / steps(16)
    rows = [(0.968, 0.008), (0.974, 0.024), (1.022, 0.02), (1.028, 0.0)]
    across = np.array([0, 0.05, 0.95, 1])[:, None, None] * np.ones(3)
    band = sheet([form.around(angles, y, lift) for y, lift in rows], across, True)
    z = form.section(1.0)[1] + 0.026
    parts = [bound(band + egg((0.03, 0.028, 0.02), "#000000").moved(0, 0.997, z), "hips")]
    for sign, length in ((1, 0.23), (-1, 0.2)):
        tail = strand(
            [(0, 0.997, z), (sign * 0.045, 0.95, z + 0.026), (sign * 0.07, 0.997 - length, z + 0.045)],
            [0.016, 0.024, 0.025],
            "#000000",
            0.3,
            sides=6,
            rows=5,
        )
        sideways = np.tile(np.sin(np.arange(steps(6)) * 2 * np.pi / steps(6)), steps(5))
        parts.append(bound_along(tail.having(colours=(0.5 + 0.5 * sideways)[:, None]), [(0.9, "belt"), (0.99, "hips")]))
    return join(parts).having(finish=BELT)


def cuff(low, high, radius, colour, top=None):
    top = top or radius
    return limb(
        [(low - 0.002, radius * 0.7), (low + 0.004, radius), (high - 0.004, top), (high + 0.002, top * 0.7)], colour
    )


def hand(person):
    """A left hand, around x = z = 0. The palm faces the body."""
    gloved = "gloves" in person.marks or "gauntlets" in person.marks
    k = person.bulk**0.45 * (0.95 if person.woman else 1.06)
    cover = person.wraps if gloved or person.dojo == "Vantor" else person.skin
    thick = (0.032 if "gloves" in person.marks else 0.025) * k
    palm = Trunk(
        [
            (0.722, 0.004, 0.025 * k, -0.025 * k),
            (0.732, thick * 0.85, 0.049 * k, -0.049 * k),
            (0.775, thick, 0.048 * k, -0.046 * k),
            (0.82, 0.026 * k, 0.031 * k, -0.031 * k),
            (0.845, 0.008, 0.008, -0.008),
        ],
        2.6,
    ).mesh(cover, 10)
    parts = [bound(palm.having(finish=SKIN if cover == person.skin else 0), "handL")]
    digits = []
    for z, length in ((0.036, 0.04), (0.012, 0.046), (-0.012, 0.042), (-0.035, 0.03)):
        radius = 0.0145 * k
        digits.append(
            bound(capsule((0, 0.735, z * k), (0, 0.692, z * k), radius * 1.1, person.skin, radius), "fingersL")
        )
        digits.append(
            bound(
                capsule((0, 0.692, z * k), (0, 0.692 - length, z * k * 1.08), radius, person.skin, radius * 0.8),
                "tipsL",
            )
        )
    digits.append(
        bound(capsule((-0.012, 0.79, 0.03 * k), (-0.018, 0.738, 0.078 * k), 0.02 * k, person.skin, 0.014 * k), "thumbL")
    )
    return join(parts + [join(digits).having(finish=SKIN, ink=0.6)])


def arm(person):
    k = person.bulk * (0.9 if person.woman else 1.0)
    wrist = 0.031 * k**0.6
    flesh = [
        (0.815, wrist * 0.9),
        (0.87, wrist * 1.08),
        (0.97, 0.047 * k),
        (1.02, 0.048 * k),
        (1.065, 0.043 * k),
        (1.11, 0.047 * k),
        (1.18, 0.057 * k, 0.004),
        (1.25, 0.054 * k),
        (1.3, 0.06 * k),
        (1.345, 0.053 * k),
        (1.37, 0.032 * k),
        (1.38, 0.001),
    ]
    cap = [(1.25, 0.066 * k), (1.31, 0.063 * k), (1.35, 0.052 * k), (1.373, 0.031 * k), (1.381, 0.001)]
    if person.sleeves == "none":
        parts = [limb(flesh, person.skin).having(finish=SKIN)]
    elif person.sleeves == "short":
        parts = [
            limb(flesh[:7], person.skin).having(finish=SKIN),
            limb([(1.15, 0.07 * k), *cap], person.jacket),
            cuff(1.125, 1.165, 0.078 * k, person.trim),
        ]
    else:
        mouth = (0.082 if person.dojo == "Sorel" else 0.058) * k
        sleeve = [(0.92, mouth), (1.02, 0.064 * k), (1.065, 0.06 * k), (1.11, 0.063 * k), *cap]
        parts = [
            limb(flesh[:3], person.skin).having(finish=SKIN),
            limb(sleeve, person.jacket),
            limb([(0.891, mouth + 0.005), (0.925, mouth + 0.003), (0.93, mouth - 0.004)], person.trim),
            limb([(0.891, mouth + 0.005), (0.93, 0.02)], mix(person.jacket, "#201830", 0.6)).flipped().having(ink=0),
        ]
    if "gauntlets" in person.marks:
        parts.append(cuff(0.812, 0.96, wrist + 0.007, person.wraps, 0.047 * k + 0.014))
        parts.append(cuff(0.87, 0.89, wrist + 0.02, "#c9ccd6").having(finish=GLOSS))
    elif person.sleeves != "long" or person.dojo == "Vantor":
        parts += [
            cuff(0.812 + i * 0.032, 0.856 + i * 0.032, wrist + 0.005 + i * 0.005 * k, person.wraps) for i in range(2)
        ]
    if person.outfit == "Nightshift":
        parts.append(cuff(1.235, 1.26, (0.058 if person.sleeves == "none" else 0.072) * k, person.trim))
    whole = bound_along(join(parts), ARM) + hand(person)
    return with_right_side(whole.moved(shoulder_width(person), 0, -0.01))


def foot(person):
    k = person.bulk**0.4 * (0.92 if person.woman else 1.03)
    shod = person.dojo == "Vantor"
    colour = mix(person.trousers, "#14121c", 0.6) if shod else person.skin
    # Built upright from heel to toe as (length, half width, -sole, -instep), then laid down.
    form = Trunk(
        [
            (-0.062, 0.004, -0.025, -0.04),
            (-0.048, 0.034 * k, 0, -0.08),
            (0.0, 0.041 * k, 0, -0.115),
            (0.05, 0.045 * k, 0, -0.092),
            (0.12, 0.054 * k, 0, -0.054),
            (0.165, 0.05 * k, 0, -0.042),
            (0.195 if shod else 0.175, 0.004, -0.012, -0.02),
        ],
        2.6,
    )
    parts = [form.mesh(colour, 10).turned(x=90).having(finish=0 if shod else SKIN)]
    if shod:
        sole = Trunk(
            [
                (-0.07, 0.01, 0, -0.016),
                (-0.052, 0.04 * k, 0.003, -0.02),
                (0.05, 0.05 * k, 0.003, -0.018),
                (0.12, 0.06 * k, 0.003, -0.018),
                (0.175, 0.053 * k, 0.003, -0.018),
                (0.205, 0.002, 0, -0.016),
            ],
            4,
        )
        parts.append(sole.mesh(person.accent, 8).turned(x=90))
    else:
        for x, reach, radius in (
            (-0.031, 0.188, 0.018),
            (-0.003, 0.187, 0.013),
            (0.018, 0.18, 0.012),
            (0.037, 0.168, 0.012),
        ):
            parts.append(
                capsule((x * k, 0.02, 0.15), (x * k, radius, reach), radius, person.skin).having(finish=SKIN, ink=0.5)
            )
    whole = join(parts)
    return bound_along(whole, [(0.1, "footL"), (0.145, "toesL")], whole.points[:, 2])


def leg(person):
    k = person.bulk**0.65
    top = [(0.48, 0.076 * k), (0.55, 0.083 * k), (0.7, 0.094 * k), (0.86, 0.092 * k), (0.93, 0.065 * k), (0.955, 0.002)]
    ankle = 0.034 * k
    parts = [limb([(0.06, ankle), (0.13, ankle * 0.95), (0.25, 0.046 * k, -0.004)], person.skin, 8).having(finish=SKIN)]
    if person.legs == "loose":
        cloth = limb([(0.2, 0.08 * k), (0.32, 0.079 * k), (0.41, 0.077 * k), *top], person.trousers)
        parts.append(cuff(0.175, 0.21, 0.084 * k, mix(person.trousers, person.trim, 0.75)))
        parts.append(
            limb([(0.174, 0.06 * k), (0.2, 0.01)], mix(person.trousers, "#201830", 0.7)).flipped().having(ink=0)
        )
        parts.append(cuff(0.09, 0.125, ankle + 0.005, person.wraps))
    else:
        cloth = limb(
            [(0.295, 0.045 * k), (0.32, 0.072 * k), (0.36, 0.083 * k), (0.41, 0.08 * k), *top], person.trousers
        )
        radii = np.array([0.04, 0.041, 0.049, 0.056]) * k
        parts += [cuff(0.095 + i * 0.07, 0.168 + i * 0.07, radii[i], person.wraps, radii[i + 1]) for i in range(3)]
    parts.append(shaded(cloth, 0.5 * smoothstep(0.66, 0.86, cloth.points[:, 1])))
    return with_right_side((bound_along(join(parts), LEG) + foot(person)).moved(hip_width(person)))


def neck(person):
    radius = (0.04 if person.woman else 0.048) * person.bulk**0.8
    flesh = limb(
        [(1.37, radius * 1.35, -0.012), (1.42, radius * 1.05, -0.014), (1.46, radius, -0.012), (1.54, radius, -0.01)],
        person.skin,
    ).having(finish=SKIN)
    flesh = shaded(flesh, smoothstep(1.39, 1.46, flesh.points[:, 1]), (0.82, 0.66, 0.66))
    parts = [bound_along(flesh, [(1.39, "chest"), (1.45, "neck"), (1.52, "head")])]
    if "scarf" in person.marks or person.outfit == "Nightshift":
        wide = radius + 0.045
        roll = limb(
            [
                (1.375, wide * 0.8, 0.01),
                (1.395, wide * 1.1, 0.005),
                (1.425, wide, -0.005),
                (1.45, wide * 0.85, -0.012),
                (1.455, radius, -0.012),
            ],
            person.accent,
            12,
        )
        z = torso_form(person).section(1.31)[1] + 0.022
        bib = strand(
            [(0, 1.41, wide - 0.02), (0.005, 1.35, z), (0.015, 1.27, z + 0.02)],
            [0.06, 0.05, 0.002],
            mix(person.accent, "#402030", 0.12),
            0.25,
        )
        parts.append(bound(roll + bib, "chest"))
    return join(parts)


def garland(person, form):
    """The festival's string of blossoms."""
    t = np.linspace(-1, 1, 9)
    points = form.front(t * 0.105 * person.bulk**0.7, 1.24 + 0.155 * np.abs(t) ** 1.8, 0.02)
    colours = ("#fff6ea", "#ff8fb0", "#ffcf4d")
    return bound(join(egg(0.024, colours[i % 3], 6).moved(*point) for i, point in enumerate(points)), "chest")


def body(person):
    form = torso_form(person)
    parts = [jacket(person, form), skirt(person, form), belt(form), arm(person), leg(person), neck(person)]
    if person.outfit == "Festival":
        parts.append(garland(person, form))
    return join(parts)
