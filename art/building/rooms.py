"""The rooms of both dojos and their skins.

A room's origin is the middle of its floor's front edge. The strip from z = -1.5 forwards stays clear for the students.
"""
import functools

import props
from baking import bake
from props import BRASS, DARK_TIMBER, EMBER, IRON, IVORY, LAGOON, STEEL, TIMBER
from sets import Set, mix, rgb

HALF, HEIGHT, DEPTH = 2.4, 3.2, 3.0
BACK = -DEPTH + 0.02
BRICK = dict(vary=0.28, stagger=True, seam=0.4)
BOARDS = dict(vary=0.16, seam=0.35, strips="column")
PLATES = dict(vary=0.18, seam=0.3)
PLASTER = dict(vary=0.02)


def enclose(s, wall, pattern, floor, beams, skirting, cells=(12, 16)):
    columns, rows = cells
    for corner, across, count in (((-HALF, 0, -DEPTH), (2 * HALF, 0, 0), columns),
                                  ((-HALF, 0, 0), (0, 0, -DEPTH), columns // 2),
                                  ((HALF, 0, -DEPTH), (0, 0, DEPTH), columns // 2)):
        s.tiles(corner, across, (0, HEIGHT, 0), count, rows, wall, **pattern)
    s.tiles((-HALF, 0, 0), (2 * HALF, 0, 0), (0, 0, -DEPTH), 16, 7, floor, **BOARDS)
    s.tiles((-HALF, HEIGHT, -DEPTH), (2 * HALF, 0, 0), (0, 0, DEPTH), 5, 3, rgb(wall) * 0.4)
    s.box(0, HEIGHT - 0.2, BACK + 0.06, 2 * HALF, 0.2, 0.16, beams, pieces=4)
    s.tiles((-HALF, 0, BACK), (2 * HALF, 0, 0), (0, 0.2, 0), 8, 1, skirting)
    for side in (-1, 1):
        s.box(side * (HALF - 0.07), 0, BACK + 0.06, 0.14, HEIGHT, 0.16, beams)
    for low, high in (((-9, -1, -9), (9, -0.01, 0)), ((-9, HEIGHT + 0.01, -9), (9, 9, 0)),
                      ((-9, -1, -9), (9, 9, -DEPTH - 0.01)), ((-9, -1, -9), (-HALF - 0.01, 9, 0)),
                      ((HALF + 0.01, -1, -9), (9, 9, 0))):
        s.blockers.append((rgb(low), rgb(high)))


def mat(s, colour, border, width=3.9):
    s.tiles((-width / 2, 0.012, -0.2), (width, 0, 0), (0, 0, -1.7), 6, 2, border)
    s.tiles((-width / 2 + 0.12, 0.024, -0.34), (width - 0.24, 0, 0), (0, 0, -1.42), 10, 3, colour, 0.05)


def put(s, prop, x, y, z, *arguments, turn=0, tilt=0, scale=1, **options):
    with s.at(x, y, z, turn=turn, tilt=tilt, scale=scale):
        prop(s, *arguments, **options)


def foundry(s, wall="#a85a44", pattern=BRICK, floor="#77707a", cells=(12, 16)):
    enclose(s, wall, pattern, floor, IRON, IRON, cells)


def boathouse(s, wall="#e6d6b4", pattern=PLASTER, floor="#c8965c", cells=(12, 8)):
    enclose(s, wall, pattern, floor, DARK_TIMBER, DARK_TIMBER, cells)
    s.box(0, 2.62, BACK + 0.02, 2 * HALF, 0.08, 0.06, DARK_TIMBER, pieces=4)


def foundry_store(s):
    foundry(s, "#7d5a55", floor="#615d68")
    put(s, props.factory_window, -0.9, 1.45, BACK, 1.3, 1.15, "#c4795a", "#493a6b")
    put(s, props.crate, 1.7, 0, -2.4, 0.85)
    put(s, props.crate, 1.6, 0.85, -2.45, 0.6, turn=14)
    put(s, props.crate, 0.85, 0, -2.3, 0.55, turn=-12)
    put(s, props.barrel, -1.9, 0, -2.3, "#4d7390")
    put(s, props.barrel, -1.85, 0, -1.4, "#9a4a35")
    put(s, props.ladder, 0.35, 0, -2.5, 2.5, tilt=-10)
    props.pipe(s, [(-2.3, 2.85, BACK + 0.1), (2.05, 2.85, BACK + 0.1), (2.05, 0, BACK + 0.1)], "#6f6a70")
    put(s, props.work_lamp, 0.9, HEIGHT, -1.6, "#ffd9a8", power=0.9)


def boathouse_store(s):
    boathouse(s, "#9c8a70", BOARDS, "#8d7150", (16, 6))
    put(s, props.moon_window, 1.1, 1.8, BACK, 0.55, "#4d7f99", "#a9cfcf", "#2d5563")
    with s.at(-0.8, 0.62, -2.4, roll=90):
        s.lathe(0, -1.3, 0, [(0, 0), (0.24, 0.4), (0.34, 1.3), (0.24, 2.2), (0, 2.6)], "#3f8582", sides=6)
    for x in (-1.5, -0.1):
        s.box(x, 0, -2.4, 0.12, 0.36, 0.7, DARK_TIMBER)
    for y in (1.55, 1.95):
        s.rod((-2.0, y, BACK + 0.06), (-0.4, y + 0.1, BACK + 0.06), 0.025, TIMBER)
        s.slab([(-0.45, y + 0.03), (0.1, y + 0.02), (0.1, y + 0.24), (-0.45, y + 0.16)], BACK + 0.08, 0.03, TIMBER)
    put(s, props.barrel, 1.9, 0, -2.3, "#a67a48")
    put(s, props.crate, 1.2, 0, -2.2, 0.55, turn=10)
    put(s, props.lantern, -1.5, HEIGHT, -1.5, "#ffb35c", power=0.8, size=0.15)


def card_forge(s, fire="#ff7a24", heart="#fff0a0", wall="#a08a80", pattern=BRICK, cells=(12, 16), molten=False):
    foundry(s, wall, pattern, cells=cells)
    mat(s, "#46507a", mix(fire, "#30324a", 0.4))
    put(s, props.furnace, -1.35, 0, -2.65, fire, heart, HEIGHT)
    put(s, props.anvil, -0.1, 0, -2.2)
    put(s, props.card_line, 0.85, 2.75, -2.6, 2.7, 5)
    put(s, props.heavy_bag, 1.9, 0, -1.5, "#c7352b", HEIGHT)
    put(s, props.work_lamp, 0.5, HEIGHT, -1.2, "#ffe6c4", drop=0.15)
    if molten:
        for x in (0.45, 1.3):
            s.panel(x, 0.5, BACK + 0.01, 0.42, 1.5, IRON)
            s.panel(x, 0.5, BACK + 0.02, 0.24, 1.45, heart, fire, glow=True)
            s.lamp((x, 1.1, -2.6), fire, 1.3, 1.1)
        s.box(0.9, 0, -2.75, 1.7, 0.48, 0.45, IRON)
        s.box(0.9, 0.48, -2.75, 1.55, 0.04, 0.35, mix(fire, heart, 0.5), glow=True)
    else:
        put(s, props.banner, 0.75, 1.95, BACK + 0.02, "#33365a", props.anvil_emblem, length=1.0)
        put(s, props.crate, 1.55, 0, -2.6, 0.6)
        props.pipe(s, [(-0.6, 0.45, BACK + 0.1), (2.1, 0.45, BACK + 0.1), (2.1, 3, BACK + 0.1)], "#c27a45")


def dockside_forge(s):
    foundry(s, "#3d7f9c", dict(vary=0.08, seam=0.55, strips="column"), "#9a7550", (22, 6))
    mat(s, "#e0a83c", "#23243a")
    put(s, props.factory_window, 0.1, 0.95, BACK, 2.7, 1.5, "#ffb257", "#b0487a", panes=5)
    put(s, props.card_line, 0, 2.9, -2.3, 4.3, 7)
    s.ring(-1.85, 1.7, BACK + 0.04, 0.18, 0.33, IVORY, sides=12)
    for start in (0, 90, 180, 270):
        s.ring(-1.85, 1.7, BACK + 0.05, 0.17, 0.34, EMBER, sides=2, arc=(start, start + 40))
    put(s, props.crate, -1.8, 0, -2.4, 0.8)
    put(s, props.barrel, -1.0, 0, -2.45, EMBER)
    put(s, props.anvil, 0.8, 0, -2.3)
    put(s, props.heavy_bag, 1.9, 0, -1.5, "#e0a83c", HEIGHT)
    put(s, props.work_lamp, -0.7, HEIGHT, -1.2, "#ffd9b0", drop=0.15, power=2.6)


def card_study(s, wall="#e6d6b4", view=("#5fb4d6", "#e2f6ee", "#2f7d80"), paper="#fff0c8", floor="#c8965c",
               straw="#b9bf7a", leaves=None, lanterns=((-1.5, "#ff9d4a"), (1.5, "#ff9d4a"))):
    boathouse(s, wall, floor=floor)
    mat(s, straw, "#1d6f68")
    put(s, props.moon_window, 0, 1.45, BACK, 0.88, *view)
    for x in (-1.7, 1.7):
        put(s, props.paper_screen, x, 0.25, BACK + 0.01, 1.05, 2.3, paper)
    put(s, props.card_line, 0.35 if leaves else 0, 2.95, -2.5, 2.6, 5)
    put(s, props.wooden_dummy, 1.95, 0, -1.5)
    if leaves:
        put(s, props.tree, -1.55, 0, -2.3, leaves)
        put(s, props.stone_lantern, 1.1, 0, -2.4)
        put(s, props.writing_desk, -0.3, 0, -2.4)
        for _ in range(26):
            s.disc(s.random.uniform(-2.2, 0.6), s.random.uniform(0.1, 2.0), s.random.uniform(-2.2, -1.6), 0.035,
                   leaves, glow=True, sides=4, squash=0.6)
    else:
        put(s, props.writing_desk, -1.1, 0, -2.3)
        put(s, props.potted_plant, -2.0, 0, -1.9)
    for index, (x, colour) in enumerate(lanterns):
        put(s, props.lantern, x, HEIGHT, -1.3, colour, drop=0.2 + 0.15 * (index % 2), power=2.6 / len(lanterns))


def trophy_shelf(s, x, metal):
    s.box(x, 1.85, BACK + 0.14, 1.3, 0.06, 0.28, DARK_TIMBER)
    for offset, scale in ((-0.42, 1), (0, 1.4), (0.42, 1)):
        put(s, props.trophy, x + offset, 1.91, BACK + 0.16, metal, scale=scale)


def foundry_gym(s, champion=False):
    foundry(s, "#4a3550" if champion else "#8f8a92")
    mat(s, "#b3262e" if champion else "#3f6fa8", BRASS if champion else IVORY)
    for x in (-2.05, 2.05):
        s.drum(x, 0, -1.95, 0.08, 1.25, BRASS if champion else EMBER, sides=6)
    for y, colour in ((0.45, IVORY), (0.8, EMBER), (1.15, IVORY)):
        s.rod((-2.05, y, -1.95), (2.05, y, -1.95), 0.025, colour)
    put(s, props.weight_rack, -1.4, 0, -2.65)
    put(s, props.heavy_bag, 1.75, 0, -2.45, BRASS if champion else "#2a2c3c", HEIGHT)
    if champion:
        trophy_shelf(s, -1.4, "#ffcf4a")
        put(s, props.banner, 0.3, 2.9, BACK + 0.02, "#b3262e", props.anvil_emblem, width=1.1, length=1.5)
    else:
        put(s, props.factory_window, 0.3, 1.45, BACK, 1.6, 1.25, "#ffb257", "#7a4a8a", panes=4)
        put(s, props.banner, -1.4, 2.9, BACK + 0.02, EMBER, props.anvil_emblem, length=0.9)
    for x in (-1, 1):
        put(s, props.work_lamp, x, HEIGHT, -1.4, "#ffeccf", drop=0.15, power=1.7)


def boathouse_gym(s, champion=False):
    boathouse(s, "#2f7a62" if champion else "#d8b888", BOARDS, cells=(16, 6))
    mat(s, IVORY if champion else "#4fa79c", BRASS if champion else IVORY)
    put(s, props.gong, 0, 0, -2.7, "#7fe0b0" if champion else BRASS, scale=1.15)
    put(s, props.staff_rack, -1.65, 0, -2.8)
    for x, z, height in ((1.35, -2.2, 0.45), (1.75, -2.5, 0.9), (2.05, -2.0, 0.65)):
        s.drum(x, 0, z, 0.16, height, "#a8703f", sides=8)
    if champion:
        trophy_shelf(s, 1.65, "#ffcf4a")
    else:
        put(s, props.banner, 1.65, 2.55, BACK + 0.06, LAGOON, props.moon_emblem, length=1.1)
    for x in (-1.3, 1.3):
        put(s, props.lantern, x, HEIGHT, -1.3, "#ffc46a", power=1.6)


def theatre(s, cloth, low, high):
    s.box(0, 0.78, BACK + 0.03, 3.1, 1.9, 0.06, "#1c1d29")
    s.panel(0, 0.86, BACK + 0.07, 2.94, 1.74, low, high, glow=True)
    s.ring(0, 1.85, BACK + 0.08, 0.44, 0.52, "#ffffff", glow=True)
    s.face([(-0.15, 1.6, BACK + 0.08), (0.28, 1.85, BACK + 0.08), (-0.15, 2.1, BACK + 0.08)], "#ffffff", True)
    s.lamp((0, 1.7, -2.0), mix(low, high, 0.5), 2.6)
    for x in (-1.92, 1.92):
        put(s, props.curtain, x, 0.05, BACK + 0.25, 0.9, 2.9, cloth)
    put(s, props.curtain, 0, 2.7, BACK + 0.3, 4.7, 0.4, cloth)
    for bulb in range(11):
        s.disc((bulb - 5) * 0.42, 2.72, BACK + 0.32, 0.05, "#fff0b8", glow=True, sides=6)
    s.box(0, 0, -2.6, 3.6, 0.35, 0.75, DARK_TIMBER, pieces=3)
    for x in (-1.2, 1.2):
        for z in (-1.5, -0.6):
            put(s, props.bench, x, 0, z, 1.5, cloth)
    s.lamp((0, 2.6, -0.8), "#ffd9b0", 1.0)


def foundry_cinema(s):
    foundry(s, "#6b4a5e", floor="#4a3d55")
    theatre(s, "#c22f3a", "#6a4ae0", "#4ad0ff")
    s.rod((2.05, 0, -1.0), (2.05, 1.2, -1.0), 0.03, STEEL)
    s.box(2.05, 1.2, -1.0, 0.42, 0.28, 0.3, IRON)
    for x in (1.92, 2.2):
        s.ring(x, 1.63, -0.9, 0.04, 0.16, STEEL, sides=10)


def boathouse_theatre(s):
    boathouse(s, "#8a7a68", BOARDS, "#8d6a45", (16, 6))
    theatre(s, "#178f86", "#ff8a4a", "#ffd98a")
    for x in (-2.0, 2.0):
        put(s, props.lantern, x, HEIGHT, -1.2, "#ff6a4a", drop=0.4, power=0.6, size=0.16)


LOOKS = {
    "EmptyRoom.VantorZel": foundry_store,
    "EmptyRoom.SorelDo": boathouse_store,
    "CardGenerator.VantorZel": card_forge,
    "CardGenerator.VantorZel.Furnace.Ember": functools.partial(
        card_forge, fire="#ff4a1a", wall="#57424a", pattern=PLATES, cells=(8, 7), molten=True),
    "CardGenerator.VantorZel.Furnace.Cobalt": functools.partial(
        card_forge, fire="#2a8cff", heart="#d8f8ff", wall="#4a5878", pattern=PLATES, cells=(8, 7), molten=True),
    "CardGenerator.VantorZel.Dockside.Dusk": dockside_forge,
    "CardGenerator.SorelDo": card_study,
    "CardGenerator.SorelDo.Garden.Blossom": functools.partial(
        card_study, wall="#f0d8d4", view=("#8fc4ee", "#ffe6ee", "#6a8fa8"), straw="#9cc77a", leaves="#ff9ec2",
        lanterns=((1.5, "#ff8fb0"), (0, "#fff0d8"))),
    "CardGenerator.SorelDo.Garden.Maple": functools.partial(
        card_study, wall="#dcb680", view=("#ee8f4a", "#ffe2a0", "#8a4a3a"), floor="#8d5a38", straw="#d0a85a",
        leaves="#f0522a", lanterns=((1.5, "#ffb347"), (0, "#ff8a3a"))),
    "CardGenerator.SorelDo.Moonlit.Indigo": functools.partial(
        card_study, wall="#46508f", view=("#141a4d", "#5a74d0", "#10163a"), paper="#8fa4f0", floor="#5a5078",
        straw="#7a86c4", lanterns=((-1.9, "#8fd8ff"), (-1.3, "#ffe08a"), (1.3, "#ffe08a"), (1.9, "#c9a0ff"))),
    "StaffTrainer.VantorZel": foundry_gym,
    "StaffTrainer.VantorZel.Champion.Gold": functools.partial(foundry_gym, champion=True),
    "StaffTrainer.SorelDo": boathouse_gym,
    "StaffTrainer.SorelDo.Champion.Jade": functools.partial(boathouse_gym, champion=True),
    "AdsRoom.VantorZel": foundry_cinema,
    "AdsRoom.SorelDo": boathouse_theatre,
}


def build(key):
    s = Set()
    LOOKS[key](s)
    dim = 0.5 if key.startswith(("EmptyRoom", "AdsRoom")) else 1
    return bake(s, sky=rgb("#9a9cb8") * dim, ground=rgb("#8a7468") * dim, sun=rgb("#807870") * dim)
