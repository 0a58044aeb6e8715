"""What surrounds the rooms: each dojo's shell pieces, the scaffolding of a new floor and the landscape.

A piece's origin is the middle of the facade, at the height where the game places it.
"""
import math

import numpy as np

import props
from baking import bake
from props import BRASS, DARK_TIMBER, EMBER, IRON, IVORY, LAGOON, STEEL, TIMBER
from rooms import BOARDS, BRICK, put
from sets import Set, mix, ramp, rgb

STOREY, HALF, WATER = 3.5, 10.0, -1.7
WALL, SLATE = "#96503e", "#2f7f80"


def storey_frame(s, post, beam):
    for slot in range(5):
        s.box(-HALF + slot * 5, 0, 0, 0.3, STOREY - 0.3, 0.3, post)
    s.box(0, STOREY - 0.32, -0.05, 2 * HALF + 1.2, 0.3, 0.5, beam, pieces=8)


def foundry_separations(s):
    storey_frame(s, IRON, "#4a4d66")
    for side in (-1, 1):
        s.tiles((side * 10.4 - 0.3, 0, 0.05), (0.6, 0, 0), (0, STOREY - 0.3, 0), 2, 14, WALL, **BRICK)
    for rivet in range(42):
        s.disc(-10.25 + rivet * 0.5, STOREY - 0.16, 0.21, 0.04, STEEL, sides=5)
    for slot in range(4):
        for side in (-1, 1):
            x = -7.5 + slot * 5 + side * 2.35
            s.rod((x, STOREY - 0.8, 0.05), (x - side * 0.5, STOREY - 0.3, 0.05), 0.05, IRON)
    for slot in range(5):
        for stripe in range(4):
            s.panel(-HALF + slot * 5, stripe * 0.14, 0.16, 0.3, 0.14, "#23243a" if stripe % 2 else "#f0b429")


def boathouse_separations(s):
    storey_frame(s, "#7d4e32", "#94603a")
    for side in (-1, 1):
        s.tiles((side * 10.4 - 0.3, 0, 0.05), (0.6, 0, 0), (0, STOREY - 0.3, 0), 3, 3, "#d8c29a", **BOARDS)
    s.panel(0, STOREY - 0.2, 0.21, 2 * HALF + 1.2, 0.07, LAGOON)
    for slot in range(5):
        x = -HALF + slot * 5
        s.slab([(x - 0.18, 2.85), (x + 0.18, 2.85), (x + 0.6, 3.18), (x - 0.6, 3.18)], 0.17, 0.25, DARK_TIMBER)
        s.box(x, 0, 0, 0.4, 0.25, 0.4, "#8d948f")


def foundry_base(s):
    s.tiles((-26, -0.01, 1.5), (52, 0, 0), (0, 0, -9), 40, 4, "#7d7480", 0.14)
    s.box(0, -0.26, 1.45, 52, 0.26, 0.3, "#a0948e", pieces=26)
    s.tiles((-26, WATER, 1.5), (52, 0, 0), (0, 1.45, 0), 44, 4, "#5f5a6b", **BRICK)
    for x in np.arange(-20, 21, 5.0):
        s.lathe(x, 0, 1.25, [(0.13, 0), (0.1, 0.2), (0.17, 0.26), (0, 0.33)], "#23243a", sides=7)
        s.box(x, WATER, 1.62, 0.26, 1.5, 0.2, "#4a3328")
    for x in (-12.5, -2.5, 7.5):
        s.ring(x, -0.8, 1.62, 0.17, 0.38, "#1c1d29", sides=12)
        s.rod((x, -0.45, 1.63), (x, -0.05, 1.63), 0.025, "#c9b28a")
    put(s, props.ladder, 2.5, WATER, 1.66, 1.7, STEEL)
    for slot in range(4):
        s.lamp((-7.5 + slot * 5, 1.4, 0.9), "#ffb070", 1.3)


def boathouse_base(s):
    s.tiles((-14.5, -0.01, 1.5), (29, 0, 0), (0, 0, -6), 64, 2, "#c49a66", **BOARDS)
    s.box(0, -0.3, 1.45, 29, 0.29, 0.2, "#7d4e32", pieces=12)
    for x in np.arange(-14, 14.1, 2.8):
        s.lathe(x, WATER, 1.58, [(0.14, 0), (0.14, 0.5), (0.14, 1.85), (0, 1.9)],
                ["#2f4a3c", DARK_TIMBER, "#94603a", TIMBER], sides=6)
        s.rod((x, WATER, -1), (x, -0.3, -1), 0.14, "#2a2622")
        if x < 13:
            s.rod((x, -1.3, 1.4), (x + 2.8, -0.35, 1.4), 0.05, "#4a3328")
    s.panel(0, WATER, -1.2, 29, 1.7, "#16444a", "#10222a", glow=True)
    with s.at(-6, WATER, 3.2):
        s.slab([(-1.4, 0), (1.3, 0), (1.9, 0.5), (-1.75, 0.42)], 0.4, 0.8, "#a8543a")
        s.rod((-1.75, 0.42, 0.42), (1.9, 0.5, 0.42), 0.045, IVORY)
        s.rod((1.6, 0.4, 0), (1.9, 1.25, 0), 0.025, DARK_TIMBER)
        put(s, props.lantern, 1.9, 1.25, 0.05, "#ffb35c", drop=0.05, size=0.12, power=0.6)
    for slot in range(4):
        s.lamp((-7.5 + slot * 5, 1.4, 0.9), "#ffd9a0", 0.8)


def foundry_laterals(s):
    for side in (-1, 1):
        x = side * 12.4
        s.tiles((x - 1.7, 0, -1.2), (3.4, 0, 0), (0, 2.7, 0), 8, 12, "#7d4638", **BRICK)
        s.box(x, 2.7, -2.2, 3.7, 0.2, 2.4, IRON)
        put(s, props.factory_window, x + side * 0.4, 1.1, -1.18, 1.2, 1.0, "#ffc46a", "#ff8a3a")
        s.rod((side * 11.3, 0, 0.8), (side * 11.3, 3.0, 0.8), 0.05, "#23243a")
        put(s, props.work_lamp, side * 11.3, 3.3, 0.9, "#ffd9a0", drop=0.1)
        put(s, props.crate, side * 13, 0, 0, 1.0)
        put(s, props.barrel, side * 12, 0, 0.4, EMBER if side < 0 else "#4d7390")
        for level, colour in enumerate(("#3d7f9c", "#c2622f")):
            s.tiles((side * 17.5 - 2.8 + level * 0.5, level * 2.1, -1.5), (5.4, 0, 0), (0, 2.05, 0), 18, 1, colour,
                    0.06, seam=0.5, strips="column")


def boathouse_laterals(s):
    for side, leaves in ((-1, "#ff9ec2"), (1, "#5aa86a")):
        put(s, props.tree, side * 12.6, 0, -1.6, leaves, 12, scale=1.9)
        put(s, props.stone_lantern, side * 11.4, 0, 0.6, scale=1.4)
        for post in range(4):
            s.box(side * (11 + post * 1.1), 0, -0.6, 0.1, 0.9, 0.1, "#8c2f24")
        s.rod((side * 10.7, 0.8, -0.55), (side * 14.4, 0.8, -0.55), 0.05, "#8c2f24")
        for rock in range(4):
            s.ball(side * (15.5 + rock * 1.5), WATER, -1 - rock, s.random.uniform(1, 1.7), s.vary("#76868a", 0.2),
                   squash=0.8, sides=6)


def foundry_sides(s):
    for side in (-1, 1):
        s.box(side * 11.3, -0.2, -0.5, 1.3, 0.1, 1.2, IRON)
        for x in (10.8, 11.35, 11.9):
            s.rod((side * x, -0.1, 0.08), (side * x, 0.85, 0.08), 0.025, STEEL)
        s.rod((side * 10.7, 0.85, 0.08), (side * 11.9, 0.85, 0.08), 0.035, EMBER)
        s.rod((side * 10.7, -1.1, 0), (side * 11.8, -0.2, 0), 0.04, IRON)
        put(s, props.banner, side * 11.3, 3.0, 0, EMBER, props.anvil_emblem, width=0.9, length=1.5)


def boathouse_sides(s):
    for side in (-1, 1):
        with s.at(side * 11.2, -0.15, -0.8, roll=-side * 16):
            s.box(0, 0, 0, 1.6, 0.14, 2.2, SLATE)
        put(s, props.banner, side * 11.3, 3.0, 0, LAGOON, props.moon_emblem, width=0.9, length=1.5)
        put(s, props.lantern, side * 11.7, -0.3, 0.2, "#ffb35c", power=0.6)


def foundry_ceiling(s):
    s.tiles((-10.7, 0, 0.05), (21.4, 0, 0), (0, 0.8, 0), 44, 4, WALL, **BRICK)
    s.box(0, 0.8, -0.1, 21.9, 0.16, 0.6, "#a0948e", pieces=8)
    for tooth in range(5):
        x = -10.5 + tooth * 4.2
        s.slab([(x, 0.9), (x + 4.2, 0.9), (x + 4.2, 2.5)], -0.5, 3, "#6e4038")
        s.rod((x - 0.1, 0.92, -0.4), (x + 4.3, 2.58, -0.4), 0.1, IRON)
        for pane in range(4):
            left = x + 1.9 + pane * 0.53
            s.face([(left, 1.1, -0.48), (left + 0.44, 1.1, -0.48), (left + 0.44, 0.68 + (left + 0.44 - x) * 0.38, -0.48),
                    (left, 0.68 + (left - x) * 0.38, -0.48)], ["#ffc46a", "#ffc46a", "#f0702a", "#f0702a"], True)
    for x, height in ((-8.2, 5.0), (-6.7, 4.0)):
        for course in range(int(height / 0.5)):
            radius = 0.56 - course * 0.018
            s.lathe(x, 1 + course * 0.5, -2.6, [(radius, 0), (radius - 0.018, 0.5)],
                    IVORY if course == int(height / 0.5) - 2 else s.vary(WALL, 0.2))
        s.drum(x, 1 + height, -2.6, 0.5, 0.2, IRON)
    for x in (7.0, 8.6):
        s.rod((x, 1, -2), (x, 3.1, -2), 0.06, IRON)
    s.rod((7, 2, -2), (8.6, 3.1, -2), 0.035, IRON)
    s.lathe(7.8, 3.0, -2.4, [(0, 0), (1.05, 0), (1.05, 0.7), (1.05, 1.4)], "#8a6a50", sides=12)
    s.lathe(7.8, 4.4, -2.4, [(1.2, 0), (0, 0.65)], IRON, sides=12)


def swept_roof(s, half, y, rise, front, back):
    """Ribbed tiles that sag from the ridge and lift at the corners."""
    def point(across, up):
        return (across * half * (1 - 0.16 * up), y + rise * (0.55 * up + 0.45 * up ** 2) + 0.7 * across ** 6 * (1 - up),
                front + (back - front) * up)

    ribs = int(half * 4.5)
    for rib in range(ribs):
        left, right = rib / ribs * 2 - 1, (rib + 1) / ribs * 2 - 1
        for row in range(4):
            shade = s.vary(SLATE, 0.12)
            s.face([point(left, row / 4), point(right, row / 4), point(right, (row + 1) / 4), point(left, (row + 1) / 4)],
                   [shade * 0.5, shade * 1.2, shade * 1.05, shade * 0.42])
        s.rod(point(left, 0), point(right, 0), 0.08, IVORY)
    s.rod(point(-1, 1), point(1, 1), 0.15, "#1d4f55", sides=6)
    for side in (-1, 1):
        for row in range(4):
            s.rod(point(side, row / 4), point(side, (row + 1) / 4), 0.11, "#1d4f55")
        s.ball(*point(side, 1.03), 0.24, BRASS)


def boathouse_ceiling(s):
    s.tiles((-10.7, 0, 0), (21.4, 0, 0), (0, 0.62, 0), 36, 1, "#6b4630", **BOARDS)
    swept_roof(s, 12, 0.3, 1.9, 0.9, -2)
    s.panel(0, 1.4, -1.3, 9, 1.9, "#6b4630")
    for bay in range(8):
        put(s, props.paper_screen, (bay - 3.5) * 1.08, 1.9, -1.28, 1.0, 1.1, "#ffe2a0")
    swept_roof(s, 5.8, 3.05, 1.4, -0.5, -2.6)
    for x in (-10, -5, 0, 5, 10):
        put(s, props.lantern, x, 0.3, 0.7, "#ff8a4a", drop=0.12, size=0.17, power=0)


def roundel(s, y, z, radius, field, rim):
    s.disc(0, y, z, radius, mix(field, "#ffffff", 0.04), rgb(field) * 0.5, glow=True, sides=28)
    s.ring(0, y, z + 0.02, radius * 0.93, radius * 1.06, rim, glow=True, sides=28)


# The sign stands low on the roof: the overview of a taller building puts the HUD's middle just above it.
def foundry_logo(s):
    for x in (-0.7, 0.7):
        s.rod((x, 0.9, 0), (x, 1.8, 0), 0.07, IRON)
    roundel(s, 2.05, 0.1, 1.2, "#2b2d42", "#ff7a3a")
    with s.at(0.05, 2.05, 0.15, scale=1.8):
        props.anvil_emblem(s, "#ff6a38", "#ffe9a0", glow=True)


def boathouse_logo(s):
    roundel(s, 2.0, 0.5, 1.15, "#12706b", "#f0cf7a")
    with s.at(0, 2.0, 0.55, scale=1.85):
        props.moon_emblem(s, IVORY, "#fff6c8", glow=True)


def scaffolding(s, pole, sheet):
    for z in (0, -2.8):
        for bay in range(9):
            x = -HALF + bay * 2.5
            s.rod((x, 0, z), (x, STOREY, z), 0.06, pole)
            if bay < 8 and (z or bay not in (3, 4)):
                s.rod((x, STOREY * (bay % 2), z), (x + 2.5, STOREY * (1 - bay % 2), z), 0.035, pole)
        for y in (1.7, STOREY - 0.08):
            s.rod((-10.5, y, z), (10.5, y, z), 0.05, pole)
    s.tiles((-10.5, 0.01, 0.1), (21, 0, 0), (0, 0, -3), 30, 1, TIMBER, **BOARDS)
    s.tiles((-10.5, STOREY, -3), (21, 0, 0), (0, 0, 3), 8, 1, "#3a3038")
    for x in (-8.75, 6.25):
        put(s, props.curtain, x, 0.5, -2.7, 2.4, 2.9, sheet)
    for x in (-6.2, -5.3, 8.8):
        put(s, props.crate, x, 0, -1, 0.8)
    put(s, props.ladder, 4, 0, -0.8, 3.3, tilt=-12)


def sky(s, stops):
    heights = [-4, 0, 3, 6, 10, 15, 21, 28, 40, 80]
    for low, high in zip(heights, heights[1:]):
        s.panel(0, low, -70, 240, high - low, ramp(stops, low), ramp(stops, high), glow=True)


def clouds(s, stops, tint):
    for index in range(26):
        x, y = s.random.uniform(-75, 75), s.random.uniform(11, 44)
        for puff in range(3):
            s.disc(x + puff * 3.2, y + 0.5 * (puff % 2), -68 + index * 0.05 + puff * 0.01, s.random.uniform(4, 7),
                   mix(ramp(stops, y), tint, 0.3), mix(ramp(stops, y), tint, 0.12), glow=True, sides=12, squash=0.12)


def water(s, stops, glints):
    depths = [24, 16, 12, 8, 5, 2, -4, -14, -30, -70]
    for near, far in zip(depths, depths[1:]):
        s.face([(-120, WATER, near), (120, WATER, near), (120, WATER, far), (-120, WATER, far)],
               [ramp(stops, -near)] * 2 + [ramp(stops, -far)] * 2, True)
    for index in range(330):
        z = 1.9 + s.random.random() ** 1.5 * 9
        x = s.random.choice((-7.5, -2.5, 2.5, 7.5)) * (1 - z / 26) + s.random.gauss(0, 0.8)
        colour = glints[0]
        if index % 2:
            x, colour = s.random.uniform(-22, 22), glints[1]
        half, y = s.random.uniform(0.2, 0.75), WATER + 0.02 + index * 0.0001
        s.face([(x - half, y, z), (x, y, z + 0.08), (x + half, y, z), (x, y, z - 0.08)],
               mix(ramp(stops, -z), colour, s.random.uniform(0.15, 0.8) * (1 - z / 14)), True)


def crane(s, colour):
    for start, end, radius in (((-1.5, 0, 0), (-0.5, 11, 0), 0.2), ((1.5, 0, 0), (0.5, 11, 0), 0.2),
                               ((-4, 11, 0), (10, 11, 0), 0.25), ((0, 11, 0), (0, 14, 0), 0.18),
                               ((0, 14, 0), (9.5, 11, 0), 0.07), ((0, 14, 0), (-4, 11, 0), 0.07),
                               ((7, 11, 0), (7, 7.5, 0), 0.05), ((-1.2, 3, 0), (0.9, 6.5, 0), 0.1),
                               ((0.9, 6.5, 0), (-0.6, 10, 0), 0.1)):
        s.rod(start, end, radius, colour, glow=True)
    s.panel(7, 6.3, 0, 2.6, 1.2, colour, glow=True)
    s.panel(-3, 9.7, 0, 1.8, 1.3, colour, glow=True)
    s.disc(0, 14.2, 0.3, 0.18, "#ff5a4a", glow=True, sides=6)


def harbour(s):
    stops = [(-4, "#ffc46a"), (4, "#ffa04f"), (12, "#e0604f"), (21, "#8f3f6b"), (34, "#45305f"), (80, "#1c1c3a")]
    sky(s, stops)
    s.disc(17, 13, -69, 4.6, "#fff3c4", "#ffc46a", glow=True, sides=28)
    clouds(s, stops, "#ffb48a")
    for z, tallest, colour, haze in ((-55, 15, "#9c4a62", "#e8845a"), (-38, 10.5, "#57304f", "#a5525a")):
        x = -85
        while x < 85:
            width, height = s.random.uniform(2.5, 6), s.random.uniform(0.45, 1) * tallest
            s.panel(x + width / 2, WATER, z, width, height, haze, colour, glow=True)
            if s.random.random() < 0.3:
                s.panel(x + 1, WATER + height, z, 0.6, 3, colour, glow=True)
            for _ in range(4):
                s.panel(x + s.random.uniform(0.5, width - 0.5), s.random.uniform(0, height - 2.8), z + 0.1, 0.3, 0.42,
                        "#ffcf7a", glow=True)
            x += width
    put(s, crane, -24, WATER, -24, "#382442")
    put(s, crane, 25, WATER, -28, "#40284a", turn=180, scale=1.15)
    water(s, [(-24, "#14162e"), (-6, "#232447"), (-1, "#3a2c52"), (20, "#8f4a62"), (70, "#f09a5a")],
          ("#ffa850", "#8a6aa8"))


def ridge(s, z, height, colour, haze, snow):
    phase = s.random.uniform(0, 9)
    points = [(x, height * (0.5 + 0.5 * (1 - abs(math.sin(x * 0.075 + phase))) * (0.75 + 0.25 * math.sin(x * 0.19))
                            + s.random.uniform(-0.035, 0.035))) for x in range(-105, 106, 3)]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        shade = rgb(colour) * (1.1 if y1 > y0 else 0.9)
        tops = [mix(shade, "#ffffff", snow * (y / height - 0.68) * 3.5) for y in (y1, y0)]
        s.face([(x0, WATER, z), (x1, WATER, z), (x1, y1 * 0.72, z), (x0, y0 * 0.72, z)], [haze, haze, shade, shade], True)
        s.face([(x0, y0 * 0.72, z), (x1, y1 * 0.72, z), (x1, y1, z), (x0, y0, z)], [shade, shade] + tops, True)


def lake(s):
    stops = [(-4, "#fff0d0"), (8, "#ffdcc0"), (17, "#a8d4d8"), (28, "#5a9fc0"), (80, "#27508a")]
    sky(s, stops)
    s.disc(-24, 22, -69, 3.2, "#fffdf0", "#f4f1de", glow=True, sides=28)
    clouds(s, stops, "#ffffff")
    ridge(s, -62, 23, "#7f9fc0", "#e6e6dc", 1)
    ridge(s, -48, 14, "#4f8f9c", "#cfe6dc", 0)
    ridge(s, -34, 7, "#2f6f70", "#a0cfc4", 0)
    for index in range(70):
        x, z = s.random.choice((-1, 1)) * s.random.uniform(15, 48), -30 + index * 0.25
        height, colour = s.random.uniform(4, 7.5), mix("#3f8078", "#17494a", index / 70)
        for tier in range(3):
            y, half = WATER + height * tier * 0.24, height * (0.24 - tier * 0.055)
            s.face([(x - half, y, z + tier * 0.02), (x + half, y, z + tier * 0.02), (x, y + height * 0.52, z + tier * 0.02)],
                   [colour * 0.8, colour * 0.6, colour * 1.4], True)
    water(s, [(-24, "#0f4a58"), (-6, "#177078"), (-1, "#1d6068"), (14, "#6fb8b4"), (70, "#e6f0e0")],
          ("#ffe2a0", "#a8e6dc"))
    for index in range(22):
        with s.at(s.random.choice((-1, 1)) * s.random.uniform(5, 14), WATER + 0.07 + index * 0.002,
                  s.random.uniform(3.8, 7), tilt=-90):
            s.disc(0, 0, 0, s.random.uniform(0.22, 0.4), "#6fbf73", "#3f8f5a", glow=True, sides=9, arc=(20, 350))
            if index % 4 == 0:
                s.ball(0, 0, 0.08, 0.1, ["#ffd0e0", "#ff9ec2", "#ffd0e0", "#ff9ec2", "#ffffff"], glow=True, sides=5)


PIECES = {
    "VantorZel": dict(Base=foundry_base, BaseLaterals=foundry_laterals, Separations=foundry_separations,
                      SeparationsSides=foundry_sides, Ceiling=foundry_ceiling, Logo=foundry_logo, Environment=harbour,
                      Scaffolding=lambda s: scaffolding(s, "#f0b429", "#3d7f9c")),
    "SorelDo": dict(Base=boathouse_base, BaseLaterals=boathouse_laterals, Separations=boathouse_separations,
                    SeparationsSides=boathouse_sides, Ceiling=boathouse_ceiling, Logo=boathouse_logo, Environment=lake,
                    Scaffolding=lambda s: scaffolding(s, "#c9b36a", IVORY)),
}
DAYLIGHT = {
    "VantorZel": dict(sky="#b0a0c8", ground="#705a68", sun="#e8b088"),
    "SorelDo": dict(sky="#c4d8e8", ground="#7f9c9c", sun="#e8d4b8"),
}


def build(dojo, piece):
    s = Set()
    PIECES[dojo][piece](s)
    return bake(s, **DAYLIGHT[dojo])
