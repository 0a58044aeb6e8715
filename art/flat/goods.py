"""Currencies, store goods, card packs and the shapes of light that effects are made of."""
import math

import emblems
import glyphs
from canvas import *


def twinkle(canvas, *places):
    for x, y, size in places:
        canvas.fill(star(x, y, size, size / 5, 4), "#ffffff")


def coin(canvas):
    canvas.solid(disc(0, 3, 44), dark(GOLD, 0.2), 6)
    canvas.solid(disc(0, -1, 43), GOLD, 2)
    canvas.fill(disc(0, -1, 32), canvas.linear("#D98E1B", light(GOLD, 0.2)))
    canvas.solid(star(0, -1, 25, 10, 4), light(GOLD, 0.55), 2)


def gem(canvas):
    canvas.solid("M-26 -34H26L45 -9L0 44L-45 -9Z", GEM, 6)
    for facet, tone in (("M-26 -34H0L-17 -9H-45Z", light(GEM, 0.55)), ("M0 -34L17 -9H-17Z", light(GEM, 0.8)),
                        ("M-45 -9H-17L0 44Z", dark(GEM, 0.12)), ("M17 -9H45L0 44Z", dark(GEM, 0.42))):
        canvas.fill(facet, tone)


def bolt(canvas):
    canvas.solid("M14 -46L-34 8H-6L-14 46L34 -10H6Z", ENERGY, 7)
    canvas.fill("M9 -34L-22 2H-4Z", "#ffffff", 0.6)


def coin_stack(canvas, x, y, count):
    for level in range(count):
        with canvas.at(x + 2 * math.sin(level * 2.1), y - 11 * level):
            canvas.solid("M-30 0V10A30 11 0 0 0 30 10V0Z", "#E39A1F", 3)
            canvas.solid(disc(0, 0, 30, 11), light(GOLD, 0.15), 2)


def heap(canvas, thing, places):
    for x, y, scale, turn in places:
        with canvas.at(x, y, scale, turn):
            thing(canvas)


MOUND = [(100, 62, .5, 8), (70, 76, .46, -20), (130, 76, .46, 22), (48, 94, .42, -30), (152, 94, .42, 28), (84, 94, .48, 10), (116, 94, .48, -12)]


def chest(canvas, thing=None):
    if thing:
        canvas.solid("M30 104L38 36Q100 18 162 36L170 104Z", dark(WOOD, 0.45))
        heap(canvas, thing, MOUND)
    else:
        canvas.solid("M24 104V84Q24 46 62 46H138Q176 46 176 84V104Z", light(WOOD, 0.1))
    canvas.solid(box(24, 102, 152, 76, 8), WOOD)
    canvas.line("M26 130H174M26 154H174", dark(WOOD, 0.5), 2)
    for x in (42, 142):
        canvas.solid(box(x, 102 if thing else 46, 16, 76 if thing else 132, 2), GOLD, 3)
    canvas.solid(box(20, 98, 160, 14, 4), GOLD, 3)
    canvas.solid(box(85, 96, 30, 38, 8), light(GOLD), 3)
    canvas.fill(disc(100, 111, 5) + box(98, 112, 4, 13), INK)


def sack(canvas, thing, colour):
    heap(canvas, thing, [(100, 50, .5, 5), (76, 62, .44, -20), (124, 62, .44, 20)])
    canvas.solid("M66 88C10 130 26 182 100 182S190 130 134 88Z", colour)
    canvas.solid("M52 68Q100 84 148 68L134 92H66Z", light(colour, 0.15))
    canvas.line("M66 92Q100 101 134 92", GOLD, 7)
    heap(canvas, thing, [(100, 140, .55, 0), (168, 168, .36, 20)])


def flask(canvas, x=100, y=100, scale=1):
    with canvas.at(x, y, scale):
        body = "M-15 -62H15V-36A56 56 0 1 1 -15 -36Z"
        canvas.solid(body, "#CFE9F5", 6)
        with canvas.clip(disc(0, 18, 49)):
            canvas.fill("M-60 -8Q-30 -20 0 -8T60 -8V80H-60Z", canvas.linear(ENERGY, "#1F5FD0"))
        canvas.solid(box(-19, -78, 38, 22, 6), WOOD)
        glyphs.draw(canvas, "bolt", 0, 24, 62)


def gift(canvas):
    canvas.solid("M100 68C30 66 62 -6 100 68C138 -6 170 66 100 68Z", GOLD)
    canvas.solid(box(38, 92, 124, 88, 6), LAGOON)
    canvas.solid(box(28, 66, 144, 34, 6), light(LAGOON, 0.15))
    canvas.solid(box(87, 66, 26, 114), GOLD, 3)


def ticket(canvas, colour, glyph):
    with canvas.at(100, 100, turn=-12):
        canvas.solid("M-86 -50H86V-16A16 16 0 0 0 86 16V50H-86V16A16 16 0 0 0 -86 -16Z", colour, 6)
        canvas.line(box(-62, -37, 124, 74, 8), light(colour, 0.7), 3)
        glyphs.draw(canvas, glyph, 0, 3, 60, dark(colour, 0.5))
        glyphs.draw(canvas, glyph, 0, 0, 60)


def crown(canvas):
    canvas.solid("M20 62L64 100L100 38L136 100L180 62L164 148H36Z", GOLD, 6)
    canvas.solid(box(32, 140, 136, 26, 8), dark(GOLD, 0.1), 5)
    for x, y in ((20, 60), (100, 36), (180, 60)):
        canvas.solid(disc(x, y, 11), light(GOLD))
    heap(canvas, gem, [(100, 112, .42, 0)])


def medal(canvas):
    canvas.solid("M152 12H112L78 92H116Z", LAGOON)
    canvas.solid("M48 12H88L122 92H84Z", EMBER)
    canvas.solid(disc(100, 128, 60), GOLD, 7)
    canvas.fill(disc(100, 128, 46), canvas.linear("#D98E1B", light(GOLD, 0.2)))
    canvas.solid(star(100, 130, 38, 17), light(GOLD, 0.55), 3)


def experience(canvas):
    canvas.solid(star(100, 100, 92, 79.7, 6), "#3BB273", 8)
    canvas.text("XP", 100, 130, 92, "#ffffff", 12, dark("#3BB273", 0.7))


def stamp(canvas):
    canvas.fill(star(100, 100, 94, 86, 22), EMBER)
    canvas.line(disc(100, 100, 72), IVORY, 5)
    glyphs.draw(canvas, "fight", 100, 100, 100, IVORY, -12)


def coins(canvas):
    coin_stack(canvas, 78, 146, 7), coin_stack(canvas, 132, 152, 4)
    heap(canvas, coin, [(76, 146, .72, -10)])


def flasks(canvas):
    flask(canvas, 50, 116, .72), flask(canvas, 150, 116, .72), flask(canvas, 100, 112, .98)


GOODS = {
    "Coins1": coins,
    "Coins2": lambda c: sack(c, coin, "#B9803F"),
    "Coins3": lambda c: chest(c, coin),
    "Gems1": lambda c: heap(c, gem, [(56, 124, .8, -20), (146, 126, .76, 18), (100, 100, 1.2, 0)]),
    "Gems2": lambda c: sack(c, gem, "#5B3E96"),
    "Gems3": lambda c: chest(c, gem),
    "Energy1": flask,
    "Energy2": flasks,
    "Energy3": lambda c: chest(c, bolt),
    "Chest": chest,
    "Gift": gift,
    "Pass": lambda c: ticket(c, "#F0A527", "star"),
    "Coupon": lambda c: ticket(c, "#2FA8E8", "bolt"),
    "Vip": crown,
    "Xp": experience,
    "Medal": medal,
    "Star": lambda c: (c.solid(star(100, 106, 94, 46), GOLD, 9), c.fill(star(100, 106, 60, 29), light(GOLD, 0.5), 0.7)),
    "Stamp": stamp,
}
PLAIN = {"Xp", "Medal", "Star", "Stamp"}

PACKS = {
    "Basic": ("#5470C6", lambda c: glyphs.medallion(c, "fight", "#3C4C94", 0, 0, 88)),
    "Vantor": (EMBER, lambda c: emblems.crest(c, "VantorZel")),
    "Sorel": (LAGOON, lambda c: emblems.crest(c, "SorelDo")),
    "Gold": ("#F0A527", lambda c: glyphs.medallion(c, "crown", "#C97A12", 0, 0, 88)),
    "Wild": ("#9B4FD8", lambda c: glyphs.medallion(c, "star", "#6A2FA8", 0, 0, 88)),
}


def pack(colour, device):
    canvas = Canvas(200, 280)
    crimps = [(20 + 8 * i, 8 + 7 * (i % 2)) for i in range(21)]
    outline = polygon(crimps + [(175, 40), (182, 140), (175, 240)] + [(200 - x, 280 - y) for x, y in crimps]
                      + [(25, 240), (18, 140), (25, 40)])
    canvas.solid(outline, colour, 6)
    with canvas.clip(outline):
        canvas.fill(star(100, 136, 260, 30, 14), light(colour, 0.6), 0.3)
        canvas.fill(box(0, 0, 200, 38) + box(0, 242, 200, 38), dark(colour, 0.5), 0.75)
        canvas.line("M0 24H200M0 31H200M0 249H200M0 256H200", light(colour), 1.5, 0.6)
        canvas.fill("M0 150L200 30V66L0 186ZM0 198L200 78V88L0 208Z", "#ffffff", 0.16)
    with canvas.at(100, 138, 0.66):
        device(canvas)
    twinkle(canvas, (152, 68, 14), (48, 214, 9))
    return canvas


def lights():
    white = "#ffffff"
    made = {name: Canvas(100) for name in ("Glow", "Rays", "Spark", "Ring", "Pointer")}
    made["Glow"].glow(50, 50, 50, white)
    wedges = "".join(polygon([(50, 50)] + [(50 + 70 * math.cos(a), 50 + 70 * math.sin(a))
                                           for a in (i * math.pi / 7, (i + 0.5) * math.pi / 7)]) for i in range(14))
    with made["Rays"].clip(wedges) as rays:
        rays.fill(disc(50, 50, 50), rays.radial(white, (white, 0.6), (white, 0)))
    made["Spark"].glow(50, 50, 36, white, 0.7)
    made["Spark"].fill(star(50, 50, 49, 11, 4), white)
    made["Ring"].line(disc(50, 50, 45), white, 8, 0.25)
    made["Ring"].line(disc(50, 50, 46), white, 3)
    made["Pointer"].solid("M30 12A7.5 7.5 0 0 1 45 12V38A7 7 0 0 1 58 41A7 7 0 0 1 71 45A7 7 0 0 1 84 50V66Q84 78 76 84H40Q30 76 15 56Q12 46 22 47L30 55Z", IVORY, 6)
    made["Pointer"].solid(box(37, 82, 42, 13, 4), EMBER, 5)
    for name, canvas in made.items():
        canvas.save("light", f"Fx.{name}", 768 if name == "Rays" else 256)


def main():
    for code, thing in (("SC", coin), ("HC", gem), ("EN", bolt)):
        canvas = Canvas(100)
        heap(canvas, thing, [(50, 49, 1, 0)])
        canvas.save("goods", f"Currency.{code}", 256)
    for name, paint in GOODS.items():
        canvas = Canvas(200)
        paint(canvas)
        if name not in PLAIN:
            twinkle(canvas, (172, 34, 15), (24, 44, 9))
        canvas.save("goods", f"Goods.{name}", 420)
    for name, (colour, device) in PACKS.items():
        pack(colour, device).save("goods", f"Pack.{name}", 500)
    lights()
