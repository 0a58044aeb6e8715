"""The three fight stages. Each is an opaque mesh with its light baked in, and a mesh of glows that are added to it."""

import numpy as np
from PIL import Image

from paths import CONTENT
from mesh import ball, bake_light, box, cylinder, join, lathe, mix, panel, prism, rgb, sheet, smoothstep, tube
from scenery import (
    FALLS,
    FLICKERS,
    JUMPS,
    RISES,
    SWAYS,
    anvil_sign,
    banner,
    barrel,
    beam,
    circle,
    crate,
    flat,
    gradient,
    grounded,
    halo,
    hazed,
    lantern,
    moon_sign,
    moving,
    on_floor,
    outside,
    planks,
    random,
    ridge,
    rings,
    slung,
    specks,
    varied,
    wrapped,
)

EMBER, IRON, LAGOON, IVORY = "#e4572e", "#2b2d42", "#17a398", "#f4f1de"


def brick_wall(z, windows):
    def in_window(x, y):
        return any(0.85 < y and np.hypot(x - middle, max(y - 2.0, 0)) < 1.17 for middle in windows)

    bricks = []
    for row, y in enumerate(np.arange(0, 5, 0.2)):
        for x in np.arange(-13 + row % 2 * 0.22, 13, 0.44):
            if not in_window(x + 0.22, y + 0.1):
                bricks.append(gradient(x, x + 0.44, [(y, varied("#6e3c3c")), (y + 0.2, varied("#a05a48", 0.14))], z))
    return join(bricks)


def arched_window(x, z):
    arch = [(1.0, 0.9), *(circle(1.0, 13, 0, 180) + (0, 2.0)), (-1.0, 0.9)]
    outer = np.array(arch) * (1.42, 1) + [(0, max(y - 2.0, 0) * 0.42) for _, y in arch]
    frame = sheet([np.c_[outer, np.zeros(len(arch))], np.c_[arch, np.zeros(len(arch))]], "#4a4458")
    bars = [box(0.04, 2.1, 0.04, IRON).moved(dx, 0.9) for dx in (-0.34, 0.34)] + [
        box(2.05, 0.04, 0.04, IRON).moved(0, y) for y in (1.5, 2.1)
    ]
    return join([frame, box(2.9, 0.2, 0.35, "#6a6278").moved(0, 0.74), *bars]).moved(x, 0, z + 0.04)


def harbour_view():
    sky = gradient(
        -60, 60, [(0.6, "#ffc07a"), (2.2, "#f58a6e"), (4.5, "#a65a8c"), (8, "#4d3f7d"), (12, "#2b2d55")], -30
    )
    sun = flat(circle(1.1, 24), "#fff0c0").moved(1.2, 1.9, -29.5)
    sea = gradient(-60, 60, [(-3, "#3d3a6e"), (0.9, "#c9788a")], -29)
    town = [
        panel((x, 0.6, -28), (1.3, 0, 0), (0, random.uniform(0.5, 1.6), 0), "#8a5584")
        for x in np.arange(-40, 40, 1.2)
        if not -1.5 < x < 2.6
    ]
    cranes = [
        join(
            [
                box(0.16, 3.4, 0.1, "#55396b"),
                box(2.6, 0.12, 0.1, "#55396b").turned(z=12).moved(0.6, 3.0),
                box(0.03, 1.0, 0.03, "#55396b").moved(1.7, 2.3),
                box(0.6, 0.35, 0.1, "#55396b").moved(1.7, 2.0),
            ]
        ).moved(x, 0, -22)
        for x in (-15, -7.4, -1.9, 6.2, 13)
    ]
    return join([*cranes, *town, sea, sun, sky])


def furnace():
    body = lathe([(1.25, 0), (1.25, 0.25), (1.1, 0.3), (1.1, 1.7), (0.55, 2.5), (0.55, 6)], "#4c4a5e", 12).faceted()
    hoops = [
        lathe([(r, y), (r, y + 0.12), (r - 0.08, y + 0.13)], "#7a7288", 12)
        for r, y in ((1.15, 1.58), (0.62, 2.6), (0.62, 3.3))
    ]
    mouth = [(0.62, 0.3), *(circle(0.62, 9, 0, 180) + (0, 0.85)), (-0.62, 0.3)]
    door = prism(np.array(mouth) * (1.22, 1.12) - (0, 0.12), 0.5, "#2c2a38").moved(0, 0, 0.95)
    bars = [box(0.05, 0.5, 0.05, "#1a1820").moved(x, 0.3, 1.26) for x in np.linspace(-0.5, 0.5, 6)]
    flames = [
        flat([(-0.2, 0), (0.2, 0), (0.13, h * 0.5), (0, h), (-0.15, h * 0.45)], "#ffd23f", "#fff8d0")
        for h in (0.55, 0.8, 0.95, 0.7, 0.5)
    ]
    flames = [
        moving(flame, SWAYS, flame.points[:, 1] * 0.4).moved(-0.4 + 0.2 * i, 0.3, 1.33 + 0.002 * i)
        for i, flame in enumerate(flames)
    ]
    fire = join([moving(flat(mouth, "#e8401a", "#ffae2e"), FLICKERS, 0.25).moved(0, 0, 1.21), *flames])
    return grounded(join([body, door, *hoops, *(bar.moved(0, 0, 0.2) for bar in bars)]), 1.3), fire


def anvil():
    iron = [
        prism([(-0.2, 0), (0.2, 0), (0.09, 0.2), (-0.09, 0.2)], 0.24, "#70758c"),
        prism([(-0.22, 0.2), (0.27, 0.2), (0.3, 0.35), (-0.55, 0.35)], 0.22, "#8a90a8"),
    ]
    return grounded(cylinder(0.32, 0.48, "#7a5034", 9).faceted() + join(iron).moved(0, 0.48), 0.42)


def foundry():
    wall, windows = -5.6, (-3.1, 0, 3.1)
    plates = [
        panel((x, 0, z), (1, 0, 0), (0, 0, -1), varied("#6d6679" if round(x + z) % 2 else "#5c5669", 0.05))
        for x in np.arange(-13, 13)
        for z in np.arange(5.4, wall + 0.1, -1)
    ]
    mat = [
        on_floor(rings([(2.75, "#2f2b3c"), (2.62, "#2f2b3c")]), 0.004),
        on_floor(rings([(2.62, EMBER), (2.42, EMBER)]), 0.004),
        on_floor(rings([(2.42, "#a58a70"), (1.8, "#b89c7e"), (1.2, "#c2a686"), (0, "#c8ac8c")]), 0.004),
        on_floor(rings([(2.3, "#8a6f5c"), (2.27, "#8a6f5c")]), 0.005),
        on_floor(anvil_sign(1.6, "#a5856a", "#d9905a"), 0.006),
    ]
    columns = [
        join(
            [
                box(0.3, 6, 0.3, "#3f4258", 0.6),
                box(0.44, 0.5, 0.44, "#33354a"),
                *(
                    ball(0.025, "#9a9ab0", 4).moved(dx, y, 0.15)
                    for dx in (-0.09, 0.09)
                    for y in np.arange(0.8, 3.4, 0.4)
                ),
            ]
        ).moved(x, 0, wall + 0.3)
        for x in (-7.8, -4.65, -1.55, 1.55, 4.65, 7.8)
    ]
    pipes = [
        tube([(x, y, wall + 0.15) for x in np.linspace(-13, 13, 27)], radius, colour)
        for y, radius, colour in ((0.3, 0.1, "#a8663c"), (0.55, 0.05, "#5a6078"))
    ]
    bag = join(
        [
            lathe([(0, 0.6), (0.2, 0.63), (0.25, 0.75), (0.25, 1.6), (0.16, 1.72), (0, 1.74)], "#b8322c", 10),
            lathe([(0.256, 1.1), (0.256, 1.25)], IVORY, 10),
            tube([(0, 1.7, 0), (0, 6, 0)], 0.014, "#20202c"),
        ]
    )
    oven, fire = furnace()
    props = [
        oven.turned(y=24).moved(-4.3, 0, -3.9),
        anvil().turned(y=15).moved(-2.55, 0, -3.0),
        moving(bag, SWAYS, np.clip(0.5 - bag.points[:, 1] * 0.08, 0, 1) * 0.4).moved(3.0, 0, -2.7),
        grounded(crate(0.9), 0.7).turned(y=-14).moved(4.5, 0, -3.9),
        crate(0.62).turned(y=12).moved(4.45, 0.9, -3.9),
        grounded(crate(0.6), 0.45).turned(y=20).moved(3.6, 0, -4.4),
        *(
            barrel(colour).moved(x, 0, z)
            for x, z, colour in (
                (5.5, -3.2, "#3f6e8c"),
                (6.2, -3.9, "#8a5634"),
                (-6.4, -3.4, "#8a5634"),
                (-7.1, -4.1, "#a83a2c"),
                (8.5, -3, "#8a5634"),
            )
        ),
        *(
            banner(EMBER, IRON, anvil_sign(0.3, IRON, "#ffd23f"), 0.7, 1.6).moved(x, 3.25, wall + 0.55)
            for x in (-7.8, -1.55, 1.55, 4.65, 7.8)
        ),
    ]
    solid = join(
        [
            *props,
            *mat,
            outside(join(plates), 2.72),
            *columns,
            *pipes,
            *(arched_window(x, wall) for x in windows),
            brick_wall(wall, windows),
        ]
    )
    lamps = [
        ((-3.5, 0.9, -2.2), "#ff8a30", 2.2, 2.4),
        ((0, 3.2, 0.6), "#ffe6c4", 1.5, 4.2),
        ((4.2, 2.6, -2.4), "#ffb070", 1.1, 2.8),
        ((0, 1.5, -4.4), "#c878a0", 0.5, 3),
    ]
    lit = hazed(bake_light(solid, "#6a6490", "#54425a", lamps=lamps), "#3a2c4c", 2, 7, 0.28)
    glows = [
        moving(halo(1.7, "#ff6a1e", 0.6), FLICKERS, 0.35).moved(-3.6, 0.8, -2.3),
        specks(46, (-5.5, 0, -4), (2.5, 0.6, -1.2), 0.02, ["#ffb030", "#ff7020"], RISES),
        *(beam((x, 2.6, wall + 0.7), (x - 0.9, 0, -2.2), 1.4, "#4a2c2c") for x in windows),
    ]
    return join([wrapped(lit), fire.turned(y=24).moved(-4.3, 0, -3.9), harbour_view()]), join(glows)


def pine(height, colour):
    tiers = [
        flat([(-w, y), (w, y), (0, y + 0.42)], mix(colour, "#ffffff", 0.03 * i)).moved(0, 0, 0.01 * i)
        for i, (w, y) in enumerate(((0.24, 0.05), (0.19, 0.3), (0.13, 0.58)))
    ]
    return join(tiers).scaled(height)


def blossom_tree():
    boughs = [
        [(0, -0.6, 0), (0.1, 0.7, 0), (0.45, 1.5, 0), (1.2, 2.1, 0), (2.2, 2.4, 0.2)],
        [(0.2, 1.0, 0), (-0.2, 1.8, 0), (-0.9, 2.5, 0)],
        [(0.5, 1.55, 0), (0.5, 2.3, 0), (0.8, 3, 0)],
    ]
    wood = [
        tube(path, np.linspace(0.24 if i == 0 else 0.11, 0.04, len(path)), "#5a3c48") for i, path in enumerate(boughs)
    ]
    crowns = [
        moving(ball(random.uniform(0.3, 0.52), varied("#ffb8d0", 0.06), 7).scaled(1.25, 0.75, 1), SWAYS, 0.12).moved(
            x + random.uniform(-0.2, 0.2),
            2.95 - 0.14 * (x - 0.4) ** 2 + random.uniform(-0.45, 0.4),
            random.uniform(-0.6, 0.5),
        )
        for x in np.linspace(-1.6, 2.4, 30)
    ]
    return join(wood + crowns)


def boathouse():
    posts = [box(0.2, 2.5, 0.2, "#8a6648", 0.7).moved(x, 0, 0.05) for x in (0, 1.6, 3.2, 4.8, 6.4)]
    slats = [box(6.4, 0.04, 0.05, "#6a4c3a").moved(3.2, y, 0.03) for y in (0.75, 1.2, 1.65, 2.1)] + [
        box(0.03, 1.6, 0.05, "#6a4c3a").moved(x, 0.75, 0.03) for x in np.arange(0.4, 6.4, 0.4)
    ]
    eaves = [box(0.3, 0.08, 2.2, varied("#2f6f78")).turned(x=26).moved(x, 2.75, -0.2) for x in np.arange(-0.6, 7, 0.31)]
    timber = join(
        [
            *posts,
            *slats,
            *eaves,
            box(6.4, 0.75, 3, "#b89468", 0.8).moved(3.2, 0, -1.48),
            box(0.1, 3, 3, "#a8845c", 1).moved(0, 0, -1.5),
            box(7.4, 0.14, 0.16, "#8a6648").moved(3.2, 2.32, 0.1),
        ]
    )
    return timber, gradient(0, 6.4, [(0.75, "#ffc878"), (1.5, "#ffe9b8"), (2.9, "#f0a860")], 0)


def lake():
    edge = -3.6
    mat = [
        on_floor(rings([(2.7, IVORY), (2.6, IVORY)]), 0.004),
        on_floor(rings([(2.6, "#136f74"), (2.38, "#136f74")]), 0.004),
        on_floor(rings([(2.38, "#7fa8a0"), (1.8, "#8db5aa"), (1.2, "#96bdb0"), (0, "#9cc2b4")]), 0.004),
        on_floor(moon_sign(1.9, "#b8d6c4"), 0.006),
    ]
    rail = [
        box(0.11, 0.72, 0.11, "#a07c58").moved(x, 0, edge + 0.1) + ball(0.075, "#c8a474", 6).moved(x, 0.77, edge + 0.1)
        for x in np.arange(-12, 4.5, 1.2)
    ]
    rail += [box(16.2, 0.06, 0.07, "#b08a60", 1.2).moved(-4, y, edge + 0.1) for y in (0.28, 0.58)]
    poles = [box(0.14, 3.4, 0.14, "#7a5840", 0.8).moved(x, 0, edge + 0.35) for x in (-7.4, -2.9, 2.9)]
    strings = [slung((a, 2.85, edge + 0.45), (b, 2.85, edge + 0.45), 0.42, 9) for a, b in ((-7.4, -2.9), (-2.9, 2.9))]
    lights = [point - (0, 0.17, 0) for string in strings for point in string[1:-1]]
    house, screens = boathouse()
    pots = [
        grounded(lathe([(0.16, 0), (0.3, 0.25), (0.24, 0.48), (0.28, 0.52), (0, 0.5)], "#3f7f98", 10), 0.32)
        + join(
            tube([(0, 0.5, 0), (dx * 0.4, 1.0, 0), (dx, 1.35 - abs(dx), 0)], [0.02, 0.03, 0.002], "#5fa86a", 3)
            for dx in np.linspace(-0.45, 0.45, 7)
        )
        for _ in range(2)
    ]
    flags = [banner(LAGOON, IVORY, moon_sign(0.26, IVORY), 0.55, 1.15).moved(x, 2.4, edge + 0.5) for x in (-2.9, 2.9)]
    solid = join(
        [
            *mat,
            pots[0].moved(3.6, 0, -2.7),
            pots[1].moved(-4.3, 0, -2.6),
            barrel("#a8845c").moved(5.4, 0, -2.7),
            *flags,
            *poles,
            *rail,
            house.moved(4.1, 0, edge),
            *(tube(string, 0.008, "#2a2438", 3) for string in strings),
            outside(planks(-13, 13, 5.4, edge, 0.3, "#d4b084"), 2.68),
            blossom_tree().moved(-5.2, 0, -5.2),
        ]
    )
    lamps = [
        ((0, 3.2, 0.8), "#fff0d8", 1.1, 4.4),
        ((5, 1.5, -2.6), "#ffb868", 1.1, 2.2),
        ((-4, 2, -3), "#ffc0a8", 0.8, 2.4),
    ]
    lit = bake_light(solid, "#7088b8", "#605c88", ((0.3, 0.6, -0.7), "#283848"), lamps)

    sky = gradient(-320, 320, [(-1, "#f8d0b8"), (4, "#d8b0c8"), (9, "#6f8cc4"), (16, "#2f4c8c"), (50, "#18244c")], -90)
    moon = flat(circle(3.6, 36), "#fdf6dc", "#fffdf0") + join(
        flat(circle(r, 10), "#eee4c8").moved(x, y, 0.3)
        for x, y, r in ((-1.2, 0.9, 0.8), (1.3, -0.4, 0.55), (0.4, 1.9, 0.4))
    )
    hills = [
        ridge(
            70, -38, [5, 3, 4.5, 2.5, 3.6, 2.4, 0.4, -0.4, 0.2, 2.2, 3.4, 2, 4, 3, 5], "#5f8cac", "#27507c", 0.9, 0.12
        ),
        ridge(110, -60, [8, 5, 9, 4, 7, 5, 8.5, 4, 1.6, 3.2, 7.5, 4.5, 8, 5, 9, 6, 8], "#b0b4d0", "#5670ac", 1.6, 0.35),
    ]
    pines = [
        pine(random.uniform(1.6, 3.2), varied("#1f4a64")).moved(side * x, -0.5, -25 + random.uniform(-1, 1))
        for side in (-1, 1)
        for x in np.arange(7, 40, 0.8)
    ]
    water = sheet(
        [[(x, -0.5, z) for x in (-320, 320)] for z in (edge + 0.5, -10, -22, -90)],
        np.array([rgb(c) for c in ("#1c5c7c", "#2f7f9c", "#78a8c0", "#e0c8cc")])[:, None],
    )
    afloat = [random.uniform((-9, -0.4, -20), (7, -0.4, -9)) for _ in range(12)]
    paper = [
        moving(lantern(("#ff9a4a", "#ff7a8a", "#ffd060")[i % 3], 0.12), SWAYS, 0.1).moved(*place)
        for i, place in enumerate(lights + afloat)
    ]
    glints = [
        moving(
            on_floor(flat(circle(1, 8) * (random.uniform(0.3, 0.9), 0.012 * -z), "#201c10", "#fff0c0"), -0.49),
            FLICKERS,
            0.9,
        ).moved(-z * 0.07 + random.normal(0, 0.5), 0, z)
        for z in -np.geomspace(8, 34, 26)
    ]
    glows = [
        halo(9, "#fff0d0", 0.2).moved(6, 8.2, -85),
        *glints,
        *(moving(halo(0.42, "#ff9a40", 0.45), FLICKERS, 0.2).moved(*place + (0, 0, 0.2)) for place in lights + afloat),
        specks(36, (-7, 2.5, -4), (3, 4, 1), 0.022, ["#ff98b8"], FALLS),
        specks(60, (-60, 10, -88), (60, 22, -87), 0.1, ["#c8d8ff"], 0),
    ]
    return join([lit, screens.moved(4.1, 0, edge), *paper, *pines, *hills, water, moon.moved(6, 8.2, -88), sky]), join(
        glows
    )


def spectator():
    skin = random.choice(["#f2bd94", "#c98556", "#8a5236", "#f7d2b8", "#b0744a"])
    shirt = varied(
        random.choice([EMBER, LAGOON, IVORY, "#4f6d94", "#c2264b", "#ffc247", "#6a4c9c", EMBER, LAGOON]), 0.15
    )
    hair = random.choice(["#241821", "#6b3a22", "#33202a", "#d8b058", "#a9adbd"])
    parts = [
        flat([(-0.21, -0.2), (0.21, -0.2), (0.2, 0.36), (0.1, 0.45), (-0.1, 0.45), (-0.2, 0.36)], shirt * 0.8, shirt),
        flat(circle(0.115, 8), skin).moved(0, 0.56, 0.01),
        flat(circle(0.128, 5, 0, 180), hair).moved(0, 0.59, 0.02),
    ]
    cheering = random.random() < 0.35
    for side in (-1, 1)[: random.integers(1, 3) * cheering]:
        parts.append(
            flat([(0.12, 0.34), (0.21, 0.32), (0.31, 0.82), (0.23, 0.85)], skin).scaled(side, 1, 1).moved(0, 0, -0.01)
        )
    return moving(join(parts).scaled(random.uniform(0.88, 1.08)), JUMPS, 0.6 if cheering else 0.12)


def arena():
    def border(inner, outer, colour):
        corners = np.array([(-1.3, 0, 1), (1.3, 0, 1), (1.3, 0, -1), (-1.3, 0, -1)])
        edge = np.concatenate([np.linspace(a, b, 10, endpoint=False) for a, b in zip(corners, np.roll(corners, -1, 0))])
        return sheet(
            [edge * half for half in np.linspace(outer, inner, 2 + round((outer - inner) / 0.7))], colour, True
        )

    canvas = [
        on_floor(rings([(2.1, "#d9a83c"), (2.0, "#d9a83c")]), 0.006),
        on_floor(anvil_sign(0.8, "#dc9a78", "#e8b070").moved(-0.95), 0.006),
        on_floor(moon_sign(0.85, "#84b8ac").moved(0.95), 0.006),
        border(0, 2.5, "#d8cca4"),
        border(2.5, 2.62, "#d9a83c"),
        border(2.62, 3.1, "#a82840"),
    ]
    floor = border(3.1, 10, "#3a3460")
    boards = [
        join(
            [
                box(1.9, 0.75, 0.1, "#8c3c34" if i % 2 else "#1c5c68", 0.7),
                box(2.0, 0.07, 0.16, "#e8c060").moved(0, 0.75),
                (anvil_sign(0.4, "#d08058", "#ffd23f") if i % 2 else moon_sign(0.36, "#9cc2b4")).moved(0, 0.38, 0.06),
            ]
        ).moved(x, 0, -4.8)
        for i, x in enumerate(np.arange(-13, 14, 2.0))
    ]
    rows = [(0.45 + 0.48 * i, -5.6 - 0.9 * i) for i in range(7)]
    crowd = [
        spectator().moved(x + random.uniform(-0.1, 0.1), y, z + random.uniform(0, 0.1))
        for y, z in rows
        for x in np.arange(-12, 12, 0.58)
        if abs(x) > 1.3 and random.random() < 0.9
    ]
    tiers = [panel((-16, y - 0.9, z + 0.25), (32, 0, 0), (0, 0.9, 0), "#4a3c78", 2) for y, z in rows] + [
        panel((-20, 3, -12), (40, 0, 0), (0, 7, 0), "#2a2450", 4)
    ]
    gong = join(
        [
            rings(
                [
                    (0.85, "#a87820"),
                    (0.76, "#f0c850"),
                    (0.7, "#c8922c"),
                    (0.3, "#f0c850"),
                    (0.24, "#b88428"),
                    (0, "#fff0a0"),
                ],
                28,
            ).moved(0, 1.8, 0.1),
            *(box(0.2, 3.0, 0.2, "#c02c3c", 0.8).moved(x) for x in (-1.15, 1.15)),
            box(3.1, 0.2, 0.3, "#c02c3c").moved(0, 2.8),
            box(3.5, 0.1, 0.36, "#e8c060").moved(0, 3.0),
            *(tube([(x, 2.5, 0.08), (x * 1.2, 2.8, 0.08)], 0.015, IVORY) for x in (-0.4, 0.4)),
        ]
    ).moved(0, 0, -5.4)
    stands = [(x, -3.3) for x in (-3.7, 3.7)]
    braziers = [
        grounded(
            lathe(
                [(0.3, 0), (0.24, 0.1), (0.08, 0.2), (0.08, 0.9), (0.34, 1.1), (0.38, 1.22), (0, 1.18)], "#d9a83c", 10
            ),
            0.34,
        ).moved(x, 0, z)
        for x, z in stands
    ]
    flames = [
        flat([(-0.14, 0), (0.14, 0), (0.12, h * 0.4), (0, h), (-0.13, h * 0.4)], "#ff8a24", "#fff0a0").moved(
            x + dx, 0, z + dx * 0.1
        )
        for x, z in stands
        for dx, h in ((-0.16, 0.4), (0.16, 0.45), (0, 0.68))
    ]
    flames = [moving(flame, SWAYS, flame.points[:, 1] * 0.6).moved(0, 1.18) for flame in flames]
    bunting = [
        moving(flat([(-0.14, 0), (0, -0.32), (0.14, 0)], (EMBER, IVORY, LAGOON, "#ffc247")[i % 4]), SWAYS, 0.1).moved(
            *point
        )
        for a, b in ((-12, -6.5), (-6.5, -1.5), (1.5, 6.5), (6.5, 12))
        for i, point in enumerate(slung((a, 3.1, -5), (b, 3.1, -5), 0.45, 15))
    ]
    solid = join([*canvas, *braziers, *boards, floor, gong, *bunting, *crowd, *tiers])
    lamps = [
        ((0, 3.6, 0.6), "#fff2dc", 1.35, 4.8),
        *(((x, 1.7, z + 0.4), "#ff9a40", 1.0, 1.9) for x, z in stands),
        ((0, 2, -3.6), "#ffe0b0", 0.7, 2),
    ]
    lit = hazed(bake_light(solid, "#8078b0", "#686090", lamps=lamps), "#2c2454", 4, 11, 0.62)
    shafts = [
        beam((x, 6, -5), (x * 0.35, 0, -3.4), 1.3, colour)
        for x, colour in ((-7, "#803c38"), (-3, "#585048"), (3, "#585048"), (7, "#1c6870"))
    ]
    glows = [
        *(moving(shaft, SWAYS, smoothstep(6, 0, shaft.points[:, 1])) for shaft in shafts),
        *(moving(halo(0.9, "#ff8020", 0.55), FLICKERS, 0.35).moved(x, 1.45, z + 0.45) for x, z in stands),
        specks(70, (-7, 3.2, -4.5), (6, 4.8, -1), 0.03, ["#ffc040", "#ff5060", "#30d0c0"], FALLS),
    ]
    return join([wrapped(lit), *flames]), join(glows)


STAGES = {"VantorZel": foundry, "SorelDo": lake, "Tournament": arena}


def layers(name):
    """The stage's meshes by the ending of their keys: opaque, pools of shade, and glows."""
    solid, glows = STAGES[name]()
    is_shade = solid.alpha[solid.faces].max(axis=1) < 1
    return {"": solid.where(~is_shade), ".Shade": solid.where(is_shade).having(colours="#140c20"), ".Glow": glows}


def main():
    for name in STAGES:
        for ending, mesh in layers(name).items():
            mesh.save(f"stages/FightStage.{name}{ending}")

    shadow = on_floor(rings([(radius, "#140c20") for radius in (0.52, 0.4, 0)], 16), 0)
    shadow.having(alpha=np.repeat([0, 0.3, 0.42], 16)).save("fighters/FighterShadow")
    for name, colour in (("White", (244, 241, 222)), ("Gold", (255, 201, 60))):
        mask = Image.new("RGBA", (4, 32), (*colour, 0))
        mask.paste((*colour, 255), (0, 12, 4, 20))
        (CONTENT / "pictures" / "people").mkdir(parents=True, exist_ok=True)
        mask.save(CONTENT / "pictures" / "people" / f"BeltStripe.{name}.png")
