"""Furniture and fittings. Each stands on the origin and faces the viewer; `Set.at` puts it in its place."""
import math

from sets import mix, rgb

IRON, STEEL, BRASS, EMBER = "#3b3e55", "#8a90a6", "#e0a83c", "#e4572e"
TIMBER, DARK_TIMBER, IVORY, LAGOON = "#c99a62", "#6b4630", "#f4f1de", "#17a398"
CARD_COLOURS = ("#ff6b4a", "#ffc94a", "#4ac6ff", "#b77bff", "#5be3a0")


def anvil_emblem(s, colour, spark, glow=False):
    """An anvil split by a spark, about one unit wide."""
    for outline in ([(-0.52, 0.24), (-0.3, 0.04), (-0.09, 0.04), (0.0, 0.24)],
                    [(0.07, 0.04), (0.4, 0.04), (0.44, 0.24), (0.14, 0.24)],
                    [(-0.2, -0.2), (-0.08, -0.2), (-0.03, 0.04), (-0.15, 0.04)],
                    [(0.04, -0.2), (0.22, -0.2), (0.2, 0.04), (0.1, 0.04)],
                    [(-0.33, -0.32), (-0.1, -0.32), (-0.08, -0.2), (-0.22, -0.2)],
                    [(0.0, -0.32), (0.35, -0.32), (0.24, -0.2), (0.04, -0.2)]):
        s.face([(x, y, 0) for x, y in outline], colour, glow)
    s.face([(0.16, 0.48, 0.01), (-0.09, 0.03, 0.01), (0.06, 0.05, 0.01)], spark, True)
    s.face([(-0.01, 0.11, 0.01), (-0.09, -0.44, 0.01), (0.11, 0.11, 0.01)], spark, True)


def moon_emblem(s, colour, moon, glow=False):
    """A moon above three waves, about one unit wide."""
    s.disc(0, 0.23, 0, 0.2, moon, glow=True, sides=16)
    for row, half in enumerate((0.42, 0.36, 0.26)):
        points = [(x, -0.08 - row * 0.135 + 0.035 * math.cos(x * 16)) for x in (half * (i / 6 - 1) for i in range(13))]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            s.face([(x0, y0 - 0.07, 0), (x1, y1 - 0.07, 0), (x1, y1, 0), (x0, y0, 0)], colour, glow)


def banner(s, cloth, emblem, width=0.62, length=1.25):
    """Hangs down from the origin."""
    s.rod((-width * 0.6, 0, 0.02), (width * 0.6, 0, 0.02), 0.025, BRASS)
    s.tiles((-width / 2, -length, 0), (width, 0, 0), (0, length, 0), 3, 3, cloth, 0.1, strips="column")
    s.face([(-width / 2, -length, 0), (0, -length - 0.2, 0), (width / 2, -length, 0)], cloth)
    with s.at(0, -length * 0.5, 0.015, scale=width * 0.85):
        emblem(s, IVORY, "#ffd166")


def card(s, colour):
    s.panel(0, 0, 0, 0.26, 0.36, "#fff8e8", glow=True)
    s.panel(0, 0.025, 0.006, 0.21, 0.31, rgb(colour) * 0.45, colour, glow=True)
    s.disc(0, 0.19, 0.012, 0.075, "#ffffff", glow=True, sides=4)


def card_line(s, width, count):
    """Fresh cards pegged up to dry on a sagging line."""
    points = [(width * (i / (count + 1) - 0.5), -0.22 * math.sin(math.pi * i / (count + 1)), 0)
              for i in range(count + 2)]
    for start, end in zip(points, points[1:]):
        s.rod(start, end, 0.01, "#d9c9a8", sides=3)
    for index, (x, y, _) in enumerate(points[1:-1]):
        with s.at(x, y - 0.36, 0.01, roll=s.random.uniform(-7, 7)):
            card(s, CARD_COLOURS[index % len(CARD_COLOURS)])


def work_lamp(s, colour, drop=0.35, power=2.2):
    s.rod((0, 0, 0), (0, -drop, 0), 0.012, "#1c1d29", sides=3)
    s.lathe(0, -drop - 0.18, 0, [(0.26, 0), (0.16, 0.13), (0.04, 0.2)], "#2f5d57")
    s.ball(0, -drop - 0.19, 0, 0.09, "#fff3cf", glow=True, sides=6)
    s.lamp((0, -drop - 0.4, 0), colour, power)


def lantern(s, colour, drop=0.25, power=1.4, size=0.2):
    s.rod((0, 0, 0), (0, -drop, 0), 0.01, "#33221a", sides=3)
    edge, heart = rgb(colour) * 0.6, mix(colour, "#fff6d8", 0.55)
    s.lathe(0, -drop - size * 2.1, 0, [(size * r, size * h) for r, h in
                                       ((0.4, 0), (0.9, 0.45), (1, 1.05), (0.9, 1.65), (0.4, 2.1))],
            [edge, colour, heart, colour, edge], glow=True, sides=8)
    s.box(0, -drop, 0, size * 0.8, 0.04, size * 0.8, "#33221a")
    s.rod((0, -drop - size * 2.1, 0), (0, -drop - size * 3, 0), 0.018, "#c23b2b", sides=3)
    if power:
        s.lamp((0, -drop - size, 0), mix(colour, "#ffe9c0", 0.5), power)


def crate(s, size, colour=TIMBER):
    s.box(0, 0, 0, size, size, size, s.vary(colour, 0.15))
    edge, front = rgb(colour) * 0.55, size / 2 + 0.01
    for x in (-0.44, 0.44):
        s.panel(x * size, 0, front, size * 0.12, size, edge)
    for y in (0, 0.88):
        s.panel(0, y * size, front + 0.004, size, size * 0.12, edge)
    s.rod((-size * 0.4, size * 0.1, front), (size * 0.4, size * 0.9, front), size * 0.05, edge)


def barrel(s, colour):
    band = rgb(colour) * 0.45
    s.lathe(0, 0, 0, [(0.25, 0), (0.29, 0.2), (0.31, 0.38), (0.29, 0.56), (0.25, 0.76), (0, 0.76)],
            [colour, band, colour, band, colour, colour])


def ladder(s, height, colour=TIMBER):
    for x in (-0.22, 0.22):
        s.rod((x, 0, 0), (x, height, 0), 0.035, colour)
    for rung in range(1, int(height / 0.32) + 1):
        s.rod((-0.22, rung * 0.3, 0), (0.22, rung * 0.3, 0), 0.025, colour)


def heavy_bag(s, colour, ceiling):
    s.rod((0, 2.05, 0), (0, ceiling, 0), 0.015, STEEL, sides=3)
    for x in (-0.18, 0.18):
        s.rod((x, 1.8, 0), (0, 2.08, 0), 0.012, STEEL, sides=3)
    s.lathe(0, 0.62, 0, [(0, 0), (0.2, 0.03), (0.26, 0.14), (0.26, 0.5)], colour)
    s.lathe(0, 0.62, 0, [(0.265, 0.5), (0.265, 0.66)], IVORY)
    s.lathe(0, 0.62, 0, [(0.26, 0.66), (0.26, 1.08), (0.2, 1.18), (0, 1.2)], colour)


def wooden_dummy(s):
    s.box(0, 0, 0, 0.6, 0.1, 0.6, DARK_TIMBER)
    s.drum(0, 0.1, 0, 0.15, 1.6, "#b5733f")
    for y in (0.75, 1.45):
        s.lathe(0, y, 0, [(0.16, 0), (0.16, 0.16)], "#e8d8b0")
    for start, end in (((0, 1.3, 0), (-0.48, 1.38, 0.14)), ((0, 1.27, 0), (-0.4, 1.33, -0.2)),
                       ((0, 1.0, 0), (-0.46, 1.0, 0)), ((0, 0.6, 0), (-0.3, 0.55, 0)), ((-0.3, 0.57, 0), (-0.38, 0.2, 0))):
        s.rod(start, end, 0.04, "#8a5430", sides=5)


def anvil(s):
    s.drum(0, 0, 0, 0.3, 0.42, DARK_TIMBER)
    s.box(0, 0.42, 0, 0.46, 0.2, 0.3, STEEL, taper=0.5)
    s.slab([(-0.52, 0.8), (-0.24, 0.62), (0.32, 0.62), (0.36, 0.8)], 0.13, 0.26, STEEL)
    s.box(0.05, 0.8, 0, 0.26, 0.03, 0.18, "#ffb347", glow=True)


def flames(s, width, height, colour, heart):
    for layer, (scale, low, high) in enumerate(((1, colour, rgb(colour) * 0.7), (0.6, heart, colour))):
        for tongue in range(5):
            x = width * scale * (tongue - 2) / 5.5
            tip = height * scale * (1 - 0.2 * abs(tongue - 2)) * s.random.uniform(0.8, 1.05)
            z = 0.01 * (layer + 1) + 0.001 * tongue
            s.face([(x - width * 0.16, 0, z), (x + width * 0.16, 0, z), (x + s.random.uniform(-0.06, 0.06), tip, z)],
                   [low, low, high], True)


def furnace(s, fire, heart, ceiling, body=IRON):
    s.box(0, 0, 0, 1.5, 1.5, 0.6, body)
    s.box(0, 1.5, 0, 1.62, 0.1, 0.7, STEEL)
    s.box(0, 1.6, 0, 1.4, 0.55, 0.56, body, taper=0.4)
    s.lathe(0, 2.1, 0, [(0.22, 0), (0.22, ceiling - 2.1)], body)
    s.lathe(0, 2.5, 0, [(0.25, 0), (0.25, 0.08)], BRASS)
    s.panel(0, 0.3, 0.31, 0.96, 0.5, fire, rgb(fire) * 0.25, glow=True)
    s.disc(0, 0.8, 0.31, 0.48, rgb(fire) * 0.25, rgb(fire) * 0.08, glow=True, sides=10, arc=(0, 180))
    s.ring(0, 0.8, 0.32, 0.48, 0.58, BRASS, sides=10, arc=(0, 180))
    for x in (-0.53, 0.53):
        s.panel(x, 0.3, 0.32, 0.1, 0.5, BRASS)
    with s.at(0, 0.3, 0.31):
        flames(s, 0.9, 0.85, fire, heart)
    s.box(0, 0.2, 0.38, 1.2, 0.1, 0.2, STEEL)
    s.lamp((0, 0.7, 0.75), fire, 3.2, 1.7)


def pipe(s, points, colour, radius=0.06):
    for start, end in zip(points, points[1:]):
        s.rod(start, end, radius, colour, sides=6)
    for point in points[1:-1]:
        s.ball(*point, radius * 1.45, colour, sides=6)


def factory_window(s, width, height, low, high, panes=3):
    s.panel(0, -0.06, 0, width + 0.12, height + 0.12, "#23243a")
    s.panel(0, 0, 0.01, width, height, low, high, glow=True)
    for block in range(int(width / 0.22)):
        s.panel(-width / 2 + 0.12 + block * 0.22, 0, 0.015, 0.2, s.random.uniform(0.1, 0.36) * height,
                mix(high, "#2a1f3d", 0.6), glow=True)
    for pane in range(1, panes):
        s.panel(width * (pane / panes - 0.5), 0, 0.02, 0.035, height, "#23243a")
    for share in (0.33, 0.66):
        s.panel(0, height * share, 0.022, width, 0.03, "#23243a")
    s.box(0, -0.12, 0.06, width + 0.24, 0.08, 0.16, "#9c9186")
    s.lamp((0, height / 2, 0.5), low, 0.7)


def moon_window(s, radius, sky, haze, hills):
    s.disc(0, 0, 0.01, radius, haze, sky, glow=True, sides=24)
    s.disc(radius * 0.35, radius * 0.42, 0.015, radius * 0.17, "#fffbe6", glow=True, sides=12)
    for layer, (x, peak) in enumerate(((0.3, 0.12), (-0.35, 0.3))):
        s.face([(radius * px, radius * py, 0.02 + layer * 0.004) for px, py in
                ((x - 0.58, -0.34), (x + 0.62, -0.34), (x, peak))],
               [mix(hills, haze, 0.55 - 0.3 * layer)] * 2 + [mix(hills, haze, 0.2 - 0.2 * layer)], True)
    water = [(radius * math.cos(math.radians(a)), radius * math.sin(math.radians(a)), 0.03) for a in range(200, 341, 20)]
    s.face(water, [mix(haze, hills, -y / radius) for _, y, _ in water], True)
    s.ring(0, 0, 0.05, radius * 0.98, radius + 0.1, DARK_TIMBER, sides=24)
    s.lamp((0, 0, 0.7), haze, 1.0)


def paper_screen(s, width, height, paper):
    s.panel(0, 0, 0, width, height, rgb(paper) * 0.55, paper, glow=True)
    for column in range(4):
        s.panel(width * (column / 3 - 0.5), 0, 0.01, 0.06 if column in (0, 3) else 0.022, height, DARK_TIMBER)
    for row in range(7):
        s.panel(0, height * row / 6, 0.014, width, 0.06 if row in (0, 6) else 0.022, DARK_TIMBER)


def writing_desk(s):
    s.box(0, 0.42, 0, 1.1, 0.07, 0.55, "#7d3226")
    for x in (-0.45, 0.45):
        s.box(x, 0, 0, 0.08, 0.42, 0.45, "#5a241c")
    for index, x in enumerate((-0.33, -0.02)):
        with s.at(x, 0.5, 0.05, tilt=-25, scale=0.9):
            card(s, CARD_COLOURS[index + 2])
    s.drum(0.35, 0.49, 0, 0.07, 0.15, IVORY, sides=6)
    s.rod((0.35, 0.6, 0), (0.43, 0.92, 0), 0.012, "#33221a", sides=3)


def tree(s, leaves, clumps=9):
    """About 2.5 units high."""
    for start, end, radius in (((0, 0, 0), (0.12, 0.8, 0), 0.12), ((0.12, 0.78, 0), (-0.08, 1.5, 0), 0.095),
                               ((-0.08, 1.45, 0), (0.55, 2.05, 0.1), 0.06), ((-0.08, 1.45, 0), (-0.45, 2.1, 0), 0.06)):
        s.rod(start, end, radius, "#5a3a2a", sides=5)
    for clump in range(clumps):
        spread = clump / max(clumps - 1, 1) * 2 - 1
        s.ball(spread * 0.85, 2.3 - 0.35 * spread ** 2 + s.random.uniform(-0.22, 0.2), s.random.uniform(-0.2, 0.35),
               s.random.uniform(0.3, 0.42), s.vary(leaves, 0.25), squash=0.7, sides=7)


def potted_plant(s, leaves="#4f9d55"):
    s.lathe(0, 0, 0, [(0.13, 0), (0.22, 0.2), (0.18, 0.36), (0, 0.34)], "#3f7f86", sides=8)
    for stalk in range(7):
        lean, height = (stalk - 3) * 0.12, 1.25 - 0.13 * abs(stalk - 3)
        z = 0.01 * stalk
        s.face([(0, 0.33, z), (lean * 0.6 + 0.07, height * 0.65, z), (lean * 1.3, height, z),
                (lean * 0.6 - 0.07, height * 0.65, z)], s.vary(leaves, 0.3))


def stone_lantern(s, light="#ffd98a"):
    s.box(0, 0, 0, 0.4, 0.12, 0.4, "#8d948f")
    s.drum(0, 0.12, 0, 0.09, 0.45, "#9aa19b", sides=6)
    s.box(0, 0.57, 0, 0.38, 0.07, 0.38, "#8d948f")
    s.box(0, 0.64, 0, 0.22, 0.22, 0.22, light, glow=True)
    s.box(0, 0.86, 0, 0.54, 0.2, 0.54, "#7c847f", taper=0.15)
    s.lamp((0, 0.75, 0.3), light, 1.0, 1.2)


def barbell(s, length=1.3, plate=0.24):
    s.rod((-length / 2, 0, 0), (length / 2, 0, 0), 0.022, "#c9cedd")
    for x in (-length * 0.33, length * 0.42):
        with s.at(x, 0, 0, roll=90):
            s.drum(0, 0, 0, plate, 0.11, "#2a2c3c", sides=8)


def weight_rack(s):
    for x in (-0.35, 0.35):
        s.box(x, 0, -0.08, 0.07, 1.5, 0.07, EMBER)
    for y, plate in ((0.35, 0.24), (0.85, 0.19), (1.3, 0.14)):
        with s.at(0, y, 0):
            barbell(s, plate=plate)


def staff_rack(s):
    for y in (0.3, 1.3):
        s.box(0, y, -0.06, 1.0, 0.07, 0.08, DARK_TIMBER)
    for index in range(5):
        x, height = (index - 2) * 0.19, 1.9 + 0.12 * (index % 2)
        s.rod((x, 0, 0.08), (x, height, 0), 0.022, s.vary(TIMBER, 0.3))
        s.rod((x, height - 0.3, 0.012), (x, height - 0.12, 0), 0.032, LAGOON)


def gong(s, metal=BRASS):
    for x in (-0.68, 0.68):
        s.box(x, 0, 0, 0.1, 1.85, 0.1, "#8c2f24")
    s.box(0, 1.8, 0, 1.7, 0.11, 0.14, "#8c2f24")
    for x in (-0.2, 0.2):
        s.rod((x, 1.5, 0), (x, 1.8, 0), 0.012, IVORY, sides=3)
    s.disc(0, 1.05, 0.02, 0.52, mix(metal, "#ffffff", 0.35), rgb(metal) * 0.6)
    s.ring(0, 1.05, 0.03, 0.2, 0.24, rgb(metal) * 0.45)


def trophy(s, metal):
    s.box(0, 0, 0, 0.2, 0.08, 0.2, "#2a2230")
    s.lathe(0, 0.08, 0, [(0.08, 0), (0.025, 0.08), (0.11, 0.2), (0.14, 0.38)], metal, sides=7)


def bench(s, width, colour):
    s.box(0, 0.3, 0, width, 0.14, 0.42, colour)
    for x in (-width * 0.4, width * 0.4):
        s.box(x, 0, 0, 0.08, 0.3, 0.34, "#2a2230")


def curtain(s, width, height, colour):
    s.tiles((-width / 2, 0, 0), (width, 0, 0), (0, height, 0), max(int(width / 0.13), 2), 4, colour, 0.12, seam=0.65,
            strips="column")
