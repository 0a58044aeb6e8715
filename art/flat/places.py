"""The backdrops: the harbour town and the mountain lake, painted in flat layers on a 1920x1080 canvas."""
import random

import emblems
from canvas import *

W, H = 1920, 1080
LAMP = "#FFCB6B"


def sky(c, *colours, height=H):
    c.fill(box(0, 0, W, height), c.linear(*colours))


def stars(c, chance, count, bottom):
    for _ in range(count):
        c.fill(disc(chance.uniform(0, W), chance.uniform(0, bottom), chance.uniform(1, 2.6)), IVORY, chance.uniform(0.3, 0.9))


def orb(c, x, y, radius, colour):
    c.glow(x, y, radius * 5, colour, 0.55)
    c.fill(disc(x, y, radius), c.linear(light(colour, 0.7), colour))


def clouds(c, chance, colour, top, bottom, count=7):
    for _ in range(count):
        x, y, w = chance.uniform(-200, W - 200), chance.uniform(top, bottom), chance.uniform(260, 560)
        c.fill(box(x, y, w, 26, 13) + box(x + w * 0.2, y - 20, w * 0.5, 30, 15) + box(x + w * 0.45, y + 20, w * 0.75, 20, 10), colour, 0.32)


def mountains(c, chance, base, height, colour, haze, step=330):
    x = -chance.uniform(0, step)
    while x < W + step:
        tall = height * chance.uniform(0.55, 1)
        wide, top = tall * 1.25, base - tall
        left = [(x - wide, base), (x - wide * 0.5, top + tall * 0.42), (x - wide * 0.36, top + tall * 0.38), (x, top)]
        right = [(x + wide * 0.28, top + tall * 0.33), (x + wide * 0.42, top + tall * 0.36), (x + wide, base)]
        c.fill(polygon(left + right), c.linear(colour, haze))
        c.fill(polygon(left + [(x - wide * 0.1, top + tall * 0.3), (x + wide * 0.04, top + tall * 0.5), (x - wide * 0.25, base)]),
               c.linear((light(colour, 0.3), 0.7), (haze, 0)))
        x += step * chance.uniform(0.7, 1.3)


def water(c, chance, top, near, far, shine, shine_x):
    c.fill(box(0, top, W, H - top), c.linear(far, near))
    for _ in range(110):
        depth = chance.random() ** 1.6
        lit = chance.random() < 0.55
        w = 30 + 190 * depth * chance.random()
        x = chance.gauss(shine_x, 40 + 130 * depth) if lit else chance.uniform(0, W)
        c.line(f"M{x - w / 2} {top + 6 + depth * (H - top)}h{w}", shine, 2 + 6 * depth, 0.55 if lit else 0.14)


def town(c, chance, base, height, colour, lit=0.3, left=-20, right=W):
    x = left
    while x < right:
        w, h = chance.uniform(0.35, 0.7) * height, chance.uniform(0.45, 1) * height
        roof = chance.choice((0, w * 0.3, w * 0.42))
        c.fill(polygon([(x, base), (x, base - h), (x - 6, base - h), (x + w / 2, base - h - roof), (x + w + 6, base - h),
                        (x + w, base - h), (x + w, base)]) + box(x + w * 0.72, base - h - roof - 12, w * 0.1, roof + 14), colour)
        size = height / 17
        for row in range(int(h / size / 2.6)):
            for column in range(3):
                if chance.random() < lit:
                    c.fill(box(x + w * (0.25 * column + 0.25) - size / 2, base - h + size * (1 + 2.5 * row), size, size * 1.4), LAMP, chance.uniform(0.5, 1))
        x += w - 1


def crane(c, x, base, scale, colour, mirror=False):
    with c.at(x, base, scale, mirror=mirror):
        c.line("M-34 0L-16 -330M34 0L16 -330M-110 -330H300L0 -400L-110 -330M0 -400V-330", colour, 11)
        c.line("M-34 0L30 -66L-27 -132L23 -198L-20 -264L16 -330M250 -330V-210M60 -330L100 -376L140 -330L190 -355", colour, 5)
        c.fill(box(-120, -330, 62, 48) + box(212, -210, 76, 52), colour)


def boat(c, x, y, scale, colour, sail):
    with c.at(x, y, scale):
        c.fill("M-6 -24V-230Q-90 -170 -104 -36Z M8 -24V-190Q70 -130 86 -34Z", sail)
        c.line("M0 -20V-240", colour, 6)
        c.fill("M-124 -28Q0 -10 130 -34L92 10H-92Z", colour)


def lantern(c, x, y, size, colour=EMBER):
    c.glow(x, y + size, size * 4, LAMP, 0.4)
    c.fill(disc(x, y + size * 1.15, size, size * 1.1), c.radial("#FFF3C4", light(colour, 0.3), colour))
    c.line(disc(x, y + size * 1.15, size * 0.5, size * 1.08), dark(colour, 0.2), size / 14, 0.5)
    c.fill(box(x - size * 0.4, y - size * 0.05, size * 0.8, size * 0.25) + box(x - size * 0.4, y + size * 2.12, size * 0.8, size * 0.25), INK)


def garland(c, left, right, sag, count, size, colours=(EMBER, "#F0A527")):
    (x0, y0), (x1, y1) = left, right
    c.line(f"M{x0} {y0}Q{(x0 + x1) / 2} {(y0 + y1) / 2 + 2 * sag} {x1} {y1}", INK, 3)
    for i in range(count):
        t = (i + 0.5) / count
        lantern(c, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * sag * t * (1 - t), size, colours[i % len(colours)])


def pine(c, x, base, height, colour):
    for tier in range(5):
        top, half = base - height * (1 - tier * 0.17), height * (0.09 + 0.04 * tier)
        c.fill(f"M{x} {top}q{half * 0.4} {height * 0.2} {half} {height * 0.28}h{-2 * half}q{half * 0.6} {-height * 0.08} {half} {-height * 0.28}Z", colour)
    c.fill(box(x - height * 0.02, base - height * 0.1, height * 0.04, height * 0.1), colour)


def swept_roof(c, x, y, half, rise, colour):
    c.fill(f"M{x - half * 0.55} {y - rise}H{x + half * 0.55}Q{x + half * 0.72} {y - rise * 0.25} {x + half * 1.06} {y - rise * 0.22}"
           f"L{x + half * 0.92} {y}H{x - half * 0.92}L{x - half * 1.06} {y - rise * 0.22}Q{x - half * 0.72} {y - rise * 0.25} {x - half * 0.55} {y - rise}Z",
           c.linear(light(colour, 0.12), dark(colour, 0.3)))


def screen(c, x, y, w, h, columns, rows, pane, bar, width=5):
    c.fill(box(x, y, w, h), pane)
    c.line("".join(f"M{x + w * i / columns} {y}v{h}" for i in range(columns + 1))
           + "".join(f"M{x} {y + h * i / rows}h{w}" for i in range(rows + 1)), bar, width)


def floor(c, top, far, near, seam):
    c.fill(box(0, top, W, H - top), c.linear(far, near))
    c.line("".join(f"M{960 + i * 130} {top}L{960 + i * 330} {H}" for i in range(-8, 9)), seam, 3, 0.45)


def pennant(c, x, y, scale, dojo):
    with c.at(x, y, scale):
        colour = EMBER if dojo == "VantorZel" else LAGOON
        c.fill("M-80 0H80V400L0 350L-80 400Z", c.linear(dark(colour, 0.45), colour, dark(colour, 0.2)))
        c.line("M-64 0V366M64 0V366", IVORY, 3, 0.5)
        with c.at(0, 200, 1.2):
            emblems.anvil(c, gap=colour) if dojo == "VantorZel" else emblems.moon(c)


def vignette(c):
    c.fill(disc(960, 500, 1350, 900), c.radial((INK, 0), (INK, 0), (INK, 0.12), (INK, 0.7)))


def foundry(c, chance):
    sky(c, "#1c1424", "#4a2026", "#6b2a22", height=800)
    for row in range(25):
        for column in range(22):
            c.fill(box(column * 92 - 46 * (row % 2), row * 32, 87, 28, 3), chance.choice(("#a8482e", "#1c1424", "#7a3328")), chance.uniform(0.08, 0.26))
    for x in (150, 1430):
        arch = f"M{x} 600V290A170 170 0 0 1 {x + 340} 290V600Z"
        c.line(arch, "#1a1220", 34)
        with c.clip(arch):
            sky(c, "#2a2a5e", "#8a4a72", "#f59a58", height=600)
            crane(c, x + 110, 620, 0.8, "#3a2447")
            town(c, chance, 610, 110, "#2c1c3a", left=x, right=x + 340)
            c.line("".join(f"M{x + 85 * i} 100V600M{x} {200 + 100 * i}h340" for i in range(4)), "#1a1220", 8)
    floor(c, 800, "#45242a", "#171220", INK)
    c.fill("M850 0H1070V300L1210 450V810H710V450L850 300Z", c.linear("#1f2032", "#3a3548", "#1a1a2a", dx=1, dy=0))
    for y, half in ((120, 118), (290, 122), (450, 262), (780, 268)):
        c.fill(box(960 - half, y, 2 * half, 30, 5), "#17182a")
        c.fill("".join(disc(960 - half + 20 + i * (2 * half - 40) / 7, y + 15, 5) for i in range(8)), "#8a5a4a")
    c.glow(960, 700, 720, "#ff6a2a", 0.6)
    mouth = "M810 780V660A150 140 0 0 1 1110 660V780Z"
    c.line(mouth, "#17121c", 26)
    c.fill(mouth, c.linear("#d8361a", "#ff9a2e", "#fff0b0"))
    with c.clip(mouth):
        for i in range(7):
            x, h = 820 + i * 47, chance.uniform(90, 200)
            c.fill(f"M{x - 40} 790Q{x - 30} {780 - h / 2} {x + 8} {780 - h}Q{x + 6} {780 - h / 2} {x + 40} 790Z", "#fff3c0", 0.6)
    c.fill("M810 810H1110L1420 1080H500Z", c.linear(("#ff9a3c", 0.55), ("#ff6a2a", 0)))
    pennant(c, 610, 60, 0.85, "VantorZel"), pennant(c, 1310, 60, 0.85, "VantorZel")
    c.line("M0 20H1920M0 84H1920", "#100e1a", 22)
    c.line("M0 84" + "l60 -64l60 64" * 16, "#100e1a", 9)
    for x, y in ((70, 430), (1850, 470)):
        c.line(f"M{x} 84V{y}", "#100e1a", 7)
        c.fill(box(x - 58, y, 116, 320, 44), c.linear("#a8392a", "#3a1620", dx=1 if x > 960 else -1, dy=0))
        c.fill(box(x - 58, y + 60, 116, 20) + box(x - 58, y + 240, 116, 20), "#100e1a", 0.7)
    with c.at(380, 900, 3.4):
        c.fill(emblems.ANVIL, c.linear("#5a3a3c", "#100e1a"))
    for x in (1500, 1630):
        c.fill(box(x, 810, 120, 180, 22), c.linear("#6b3626", "#1a1220", dx=1, dy=0))
        c.line(f"M{x} 850h120M{x} 950h120", "#100e1a", 9)
    for _ in range(70):
        c.glow(chance.gauss(960, 330), chance.uniform(200, 900), chance.uniform(5, 14), "#ffc860")


def lake(c, chance):
    sky(c, "#123c56", "#2f8a94", "#bfe3cf", "#f7e7bd", height=700)
    stars(c, chance, 50, 200)
    orb(c, 620, 250, 84, IVORY)
    clouds(c, chance, IVORY, 150, 420)
    mountains(c, chance, 690, 450, "#4f8fa3", "#d5e8d2", 420)
    mountains(c, chance, 690, 260, "#276b7c", "#9fd0c2")
    for i in range(70):
        pine(c, i * 28 + chance.uniform(-9, 9), 700, chance.uniform(40, 95), "#2a7078")
    water(c, chance, 690, "#0b3f52", "#7cc7b8", IVORY, 620)
    c.glow(800, 690, 1100, IVORY, 0.5, 0.07)
    c.line("".join(f"M{x} 770V{870 + x % 3 * 6}" for x in range(1020, 1800, 85)), "#16323c", 14)
    c.fill(box(980, 756, 830, 22), "#b98d5c")
    screen(c, 1190, 600, 520, 156, 10, 3, c.linear("#ffe9b0", "#f6bd6a"), "#7a5234")
    swept_roof(c, 1450, 606, 370, 104, "#1d4a58")
    screen(c, 1310, 430, 280, 74, 6, 2, c.linear("#ffe9b0", "#f6bd6a"), "#7a5234")
    swept_roof(c, 1450, 436, 230, 100, "#1d4a58")
    with c.at(1450, 680, 0.56):
        emblems.crest(c, "SorelDo")
    c.glow(1450, 920, 330, LAMP, 0.35, 0.3)
    c.line("M1000 756V630H1040", "#16323c", 8)
    for x, y in ((1040, 632), (1130, 604), (1770, 604)):
        lantern(c, x, y, 19, "#F0A527")
    boat(c, 420, 790, 0.55, "#16323c", IVORY)
    for x, y, size in ((700, 880, 13), (850, 960, 17), (560, 990, 19), (1120, 1010, 18)):
        lantern(c, x, y, size, "#F0A527")
    c.fill("M0 900Q200 900 420 1080H0Z M1920 950Q1720 970 1600 1080H1920Z", "#08262f")
    pine(c, 60, 960, 780, "#08262f"), pine(c, 215, 1010, 430, "#0b2f39")
    for i in range(26):
        x = chance.uniform(1600, 1920)
        c.line(f"M{x} 1080q{chance.uniform(-10, 10)} -110 {chance.uniform(-50, 20)} {-chance.uniform(130, 250)}", "#08262f", 6)


def harbour(c, chance):
    sky(c, "#1d2152", "#64397a", "#e0604e", "#ffc36b", height=700)
    stars(c, chance, 60, 220)
    orb(c, 1010, 560, 120, "#FFD98A")
    clouds(c, chance, "#ffb08a", 170, 500, 9)
    with c.at(1150, 0):
        mountains(c, chance, 700, 360, "#4b5590", "#d98878", 300)
    town(c, chance, 700, 130, "#7a3f68", 0.15, right=860)
    town(c, chance, 700, 80, "#4f3f72", 0.3, left=1300)
    water(c, chance, 700, "#1a1c44", "#d9705e", "#FFD98A", 1010)
    for x, h in ((170, 470), (290, 400)):
        for puff in range(7):
            c.glow(x + puff * puff * 7, 700 - h - puff * 30, 44 + puff * 16, "#3a2850", 0.6)
        c.fill(polygon([(x - 30, 720), (x - 19, 720 - h), (x + 19, 720 - h), (x + 30, 720)]), "#2a1c3e")
    c.fill("M0 760V520" + "l130 -70v70" * 4 + "V760Z" + box(0, 740, 780, 36), "#2a1c3e")
    for i in range(4):
        c.glow(70 + i * 125, 620, 120, "#ff7a33", 0.5)
        screen(c, 36 + i * 125, 560, 70, 120, 2, 3, c.linear("#ff7a33", LAMP), "#2a1c3e")
    crane(c, 640, 745, 0.95, "#2a1c3e")
    c.fill("M1560 760Q1640 690 1760 690T1920 720V780Z M1706 700L1722 470H1768L1784 700Z M1708 424L1745 390L1782 424Z" + box(1708, 462, 74, 12), "#232048")
    c.glow(1745, 444, 190, LAMP, 0.8)
    c.fill(box(1724, 424, 42, 38), "#FFF3C4")
    boat(c, 1330, 800, 0.85, "#1e1838", "#f2b596"), boat(c, 860, 745, 0.35, "#3a2850", "#e8987e")
    floor(c, 930, "#3a2440", "#14101f", INK)
    c.fill(box(0, 918, W, 18), "#6b3c4a")
    for x in (120, 560, 1360, 1800):
        c.fill(box(x - 24, 830, 48, 110, 12), "#1a1428")
    c.line("M120 856Q340 930 560 856M1360 856Q1580 930 1800 856", "#1a1428", 8)


def arena(c, chance):
    sky(c, "#0d0f22", "#27204a", "#3d2a52", height=800)
    for row in range(7):
        y, size = 380 + row * 56, 13 + row * 1.8
        tone = mix("#3b3168", "#161329", row / 6)
        for i in range(int(W / size / 2.7) + 2):
            x, lift = i * size * 2.7 + chance.uniform(-7, 7), chance.uniform(0, 12) + (i * size * 2.7 - 960) ** 2 / 9000
            c.fill(disc(x, y - lift, size) + box(x - size * 1.35, y - lift + size * 0.8, size * 2.7, 190, size), mix(tone, chance.choice((EMBER, LAGOON, tone)), 0.12))
            if chance.random() < 0.08:
                c.line(f"M{x + size} {y - lift + size}l{size * 0.7} {-size * 2.6}", tone, size * 0.7)
    floor(c, 770, "#2a2036", "#100e1c", INK)
    c.fill(box(0, 748, W, 30), "#100e1c")
    for rx, ry, y, paint in ((860, 170, 950, "#100e1c"), (850, 160, 930, "#8a3326"), (780, 138, 926, c.linear("#e8d5a5", "#b8935e"))):
        c.fill(disc(960, y, rx, ry), paint)
    c.line(disc(960, 922, 330, 58), "#8a3326", 9, 0.7)
    for x in (330, 760, 1160, 1590):
        c.fill(f"M{x - 16} 0h32L{960 + (x - 960) * 0.35 + 260} 930h-520Z", c.linear((IVORY, 0.3), (IVORY, 0.02)))
    pennant(c, 200, 0, 1.25, "VantorZel"), pennant(c, 1720, 0, 1.25, "SorelDo")
    garland(c, (300, 30), (960, 20), 90, 6, 20), garland(c, (960, 20), (1620, 30), 90, 6, 20, (LAGOON, "#F0A527"))


def market(c, chance):
    sky(c, "#171a40", "#45306a", "#b0566a", height=800)
    stars(c, chance, 70, 300)
    town(c, chance, 800, 520, "#3d2a5c", 0.12), town(c, chance, 820, 380, "#271d44", 0.3)
    floor(c, 820, "#5a3848", "#191426", INK)
    for x, colour in ((-40, EMBER), (470, LAGOON), (980, "#D9962B"), (1490, "#9B4FD8")):
        c.fill(box(x + 24, 560, 420, 300), "#1a1428")
        c.glow(x + 234, 690, 300, LAMP, 0.55)
        for shelf in (690, 780):
            for i in range(8):
                h = chance.uniform(30, 58)
                c.fill(box(x + 46 + i * 48, shelf - h, 34, h, chance.choice((4, 14))), mix(chance.choice((EMBER, LAGOON, GOLD, GEM, IVORY)), "#3a2030", 0.35))
            c.fill(box(x + 24, shelf, 420, 10), "#4a2c26")
        screen(c, x + 14, 790, 440, 110, 7, 1, c.linear("#8a5230", "#3a2224"), "#2a181c", 4)
        c.line(f"M{x + 20} 560V900M{x + 448} 560V900", "#2a181c", 14)
        for i in range(8):
            tone = colour if i % 2 else "#e8d9b8"
            c.fill(f"M{x + 50 + i * 46} 470h46L{x + (i + 1) * 58.5} 570a29 26 0 0 1 -58.5 0Z", c.linear(dark(tone, 0.45), dark(tone, 0.1)))
    garland(c, (-20, 120), (1100, 200), 120, 8, 24), garland(c, (820, 60), (1940, 160), 150, 8, 28, (LAGOON, EMBER, "#F0A527"))


def study(c, chance):
    sky(c, "#231a26", "#4a3130", height=820)
    for x in (60, 1380):
        screen(c, x, 150, 480, 600, 4, 6, c.linear("#7a5e52", "#c9a070"), "#2e1e20", 8)
    window = disc(960, 430, 290)
    c.line(window, "#21151a", 46)
    with c.clip(window):
        sky(c, "#143a58", "#3c8f9a", "#cfe6cf", height=720)
        orb(c, 1060, 300, 48, IVORY)
        mountains(c, chance, 660, 290, "#2c6a82", "#a8d2c6", 260)
        c.fill(box(0, 650, W, 100), "#3f8f96")
        pine(c, 760, 730, 380, "#0f323e")
    c.fill(box(0, 70, W, 50) + box(0, 770, W, 50) + box(570, 0, 44, 820) + box(1306, 0, 44, 820), "#21151a")
    floor(c, 820, "#6b4630", "#231720", "#1a1018")
    c.fill("M560 870H1360L1560 1040H360Z", c.linear("#2a6a68", "#173c48"))
    c.line("M580 884H1340L1510 1026H410Z", IVORY, 4, 0.35)
    c.fill(box(110, 690, 380, 210, 6), "#2e1c1c")
    for row in range(2):
        for i in range(7):
            c.fill(disc(156 + i * 48, 748 + row * 94, 21), "#d9c49a")
            c.line(disc(156 + i * 48, 748 + row * 94, 9), chance.choice((EMBER, LAGOON, WOOD)), 6)
    c.line("M1660 900V520M1570 620H1750M1590 700H1730M1660 790L1590 860", "#2a181a", 26)
    c.fill(box(1620, 500, 80, 400, 30), c.linear("#9a6238", "#3a2220", dx=1, dy=0))
    for x in (400, 1520):
        c.line(f"M{x} 100V210", INK, 4)
        lantern(c, x, 210, 52, "#F0A527")


def rooftops(c, chance):
    sky(c, "#0b1030", "#232a66", "#6a4a8a", "#c86a78", height=900)
    stars(c, chance, 170, 520)
    orb(c, 1400, 270, 110, "#E6ECFF")
    for x, y, r in ((1370, 240, 22), (1440, 300, 15), (1385, 320, 10)):
        c.fill(disc(x, y, r), "#aab4dd", 0.4)
    clouds(c, chance, "#8a86c8", 200, 520)
    mountains(c, chance, 800, 330, "#33377a", "#9a5c84", 420)
    crane(c, 330, 800, 0.85, "#3a2f66"), crane(c, 1650, 800, 0.65, "#3a2f66", True)
    c.fill(box(0, 795, W, 200), "#3a2f66")
    town(c, chance, 860, 190, "#3a2f66", 0.2), town(c, chance, 1010, 280, "#221d48", 0.32)
    # Behind the tiles, so that no gap between them is left transparent: an opaque backdrop decodes and draws faster.
    c.fill(box(0, 995, W, H - 995), "#12122a")
    for row in range(5):
        for i in range(26):
            c.fill(box(i * 80 - 40 * (row % 2), 1050 - row * 28, 76, 56, 22), c.linear("#12122a", mix("#1a1a38", "#3f4278", row / 4)))
    c.fill(box(0, 918, W, 30, 10) + box(110, 700, 130, 230) + box(95, 680, 160, 34, 5), "#12122a")
    garland(c, (240, 730), (1940, 640), 90, 11, 17)


PLACES = {"Foundry": foundry, "Lake": lake, "Harbour": harbour, "Arena": arena, "Market": market, "Study": study, "Rooftops": rooftops}


def paint(canvas, place):
    PLACES[place](canvas, random.Random(place))


# Places that a screen also shows small, as the missions' chapters do, drawn small too so that they decode quickly.
SMALL = {"Foundry", "Lake"}


def main():
    for place in PLACES:
        canvas = Canvas(W, H)
        paint(canvas, place)
        vignette(canvas)
        canvas.save("backdrops", f"Backdrop.{place}", W)
        if place in SMALL:
            canvas.save("backdrops", f"Thumbnail.{place}", W // 2)
