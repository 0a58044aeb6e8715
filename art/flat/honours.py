"""What a player wins and wears: leagues, tiers, trophies, banners, card backs and avatar frames; and the fight modes."""
import math
import random

import emblems
import glyphs
import goods
import places
from canvas import *

LEAGUES = {"Copper": "#C8743C", "Iron": "#737B98", "Silver": "#C4CFE2", "Gold": GOLD, "Jade": "#2FCB8B"}
TIERS = (GEM, GOLD, "#C4CFE2", "#C8743C", "#5470C6", "#737B98")
LEAF = "M0 0Q-11 -16 0 -34Q11 -16 0 0Z"


def laurel(canvas, x, y, radius, colour, scale=1, leaves=7):
    for mirror in (False, True):
        with canvas.at(x, y, mirror=mirror):
            for leaf in reversed(range(leaves)):
                with canvas.at(0, 0, turn=18 + leaf * 17), canvas.at(0, radius, scale, -112):
                    canvas.solid(LEAF, colour, 3)


def league(rank, colour):
    canvas = Canvas(200)
    for mirror in (False, True):
        with canvas.at(100, 100, mirror=mirror):
            for feather in reversed(range(rank)):
                canvas.solid(f"M40 {-26 + feather * 20}L{96 - feather * 6} {-54 + feather * 27}Q{92 - feather * 8} {-16 + feather * 22} 40 {6 + feather * 17}Z", light(colour, 0.2))
    canvas.solid("M100 20L160 42V104Q160 156 100 186Q40 156 40 104V42Z", colour, 7)
    canvas.fill("M100 35L147 52V104Q147 146 100 171Q53 146 53 104V52Z", canvas.linear(dark(colour, 0.7), dark(colour, 0.35)))
    glyphs.draw(canvas, "crown" if rank == 4 else "fight", 100, 90, 66, light(colour, 0.6))
    for pip in range(rank + 1):
        canvas.fill(star(100 + (pip - rank / 2) * 14, 137, 7.5, 3.4), IVORY)
    return canvas


def tier(number, colour):
    canvas = Canvas(200)
    if number <= 3:
        laurel(canvas, 100, 96, 80, colour)
    canvas.solid(star(100, 96, 78, 67.5, 6), colour, 7)
    canvas.fill(star(100, 96, 63, 54.5, 6), canvas.linear(dark(colour, 0.7), dark(colour, 0.35)))
    if number < len(TIERS):
        canvas.text(number, 100, 128, 96, IVORY)
    else:  # Below the last tier: no number, which would read as a tier of its own.
        canvas.fill(box(70, 88, 60, 16, 8), IVORY)
    return canvas


def lotus(canvas, colour=IVORY):
    for turn in (-72, 72, -38, 38, 0):
        with canvas.at(0, 26, 2, turn):
            canvas.solid(LEAF, colour, 1.5)


def trophy(colour, device):
    canvas = Canvas(200)
    canvas.line("M56 40H26Q24 92 72 100M144 40H174Q176 92 128 100", dark(colour, 0.75), 16)
    canvas.line("M56 40H26Q24 92 72 100M144 40H174Q176 92 128 100", colour, 9)
    canvas.solid("M50 22H150V66Q150 112 110 124V142L130 158H70L90 142V124Q50 112 50 66Z", colour, 6)
    canvas.solid(box(44, 16, 112, 12, 5), light(colour))
    canvas.solid(box(54, 156, 92, 32, 5), IRON)
    canvas.fill(box(78, 166, 44, 12, 2), colour)
    with canvas.at(100, 70, 0.72):
        device(canvas)
    goods.twinkle(canvas, (146, 22, 16))
    return canvas


TROPHIES = {
    "Anvil": (EMBER, lambda c: emblems.anvil(c, gap=EMBER)),
    "Moon": (LAGOON, emblems.moon),
    "Harbour": (GOLD, lambda c: places.boat(c, 0, 36, 0.34, dark(GOLD, 0.7), IVORY)),
    "Lantern": ("#C4CFE2", lambda c: places.lantern(c, 0, -38, 32)),
}


def sparks(c):
    chance = random.Random(1)
    places.sky(c, INK, "#3a1620", "#c2401e")
    for _ in range(90):
        angle, reach = chance.uniform(-2.9, -0.2), chance.uniform(150, 1100)
        x, y = math.cos(angle), math.sin(angle)
        c.line(f"M{1300 + x * reach} {640 + y * reach * 0.5}l{x * 70} {y * 35}", GOLD, chance.uniform(3, 9), chance.uniform(0.3, 1))
    c.glow(1300, 620, 420, GOLD)
    with c.at(1300, 700, 4.5):
        c.fill(emblems.ANVIL, INK)


def storm(c):
    chance = random.Random(2)
    places.sky(c, INK, "#2c3566", "#56679c")
    c.glow(1300, 420, 520, ENERGY, 0.6)
    c.line("M1380 200L1270 400L1350 420L1210 640M1350 420L1440 540", "#ffffff", 13)
    for row, tone in enumerate(("#27477a", "#1a305c", "#101d3c")):
        c.fill(f"M{-row * 90} {660 + row * 60}" + "q170 10 220 -90q10 80 80 90" * 8 + "V1080H-300Z", tone)
    for _ in range(120):
        c.line(f"M{chance.uniform(0, 1920)} {chance.uniform(200, 800)}l-26 60", IVORY, 2, 0.25)


def lanterns(c):
    chance = random.Random(3)
    places.sky(c, "#171a40", "#5a2c62", "#b0566a")
    for size in sorted(chance.uniform(8, 46) for _ in range(46)):
        places.lantern(c, chance.uniform(0, 1920), chance.uniform(200, 800), size, chance.choice((EMBER, "#F0A527")))


def champion(c):
    places.sky(c, "#3a1c10", "#b8741a", "#3a1c10")
    c.fill(star(1300, 540, 2400, 160, 18), GOLD, 0.3)
    c.glow(1300, 540, 520, GOLD)
    laurel(c, 1300, 520, 220, GOLD, 2.8)
    with c.at(1130, 350, 1.7):
        goods.crown(c)


# The painter, and the height on its 1920x1080 canvas at which the strip begins.
BANNERS = {
    "Foundry": (lambda c: places.paint(c, "Foundry"), 250), "Lake": (lambda c: places.paint(c, "Lake"), 240),
    "Harbour": (lambda c: places.paint(c, "Harbour"), 240), "Moonrise": (lambda c: places.paint(c, "Rooftops"), 130),
    "Sparks": (sparks, 220), "Storm": (storm, 220), "Lanterns": (lanterns, 220), "Champion": (champion, 220),
}

CARD_BACKS = {
    "Classic": ("#3C4C94", IVORY, lambda c: glyphs.draw(c, "fight", 0, 0, 76, IVORY)),
    "Anvil": (IRON, EMBER, lambda c: emblems.anvil(c, gap=INK)),
    "Waves": (LAGOON, IVORY, emblems.moon),
    "Ember": ("#B8361E", GOLD, lambda c: glyphs.draw(c, (glyphs.FLAME, ""), 0, 0, 82, GOLD)),
    "Lotus": ("#9C3F7E", "#FFD3E6", lambda c: lotus(c, "#FFD3E6")),
    "Gilded": ("#221C2E", GOLD, lambda c: glyphs.draw(c, "crown", 0, 0, 78, GOLD)),
}


def card_back(colour, trim, device):
    canvas = Canvas(200, 280)
    canvas.solid(box(2, 2, 196, 276, 16), colour, 4)
    with canvas.clip(box(13, 13, 174, 254, 8)):
        canvas.line("".join(f"M{x} 0l280 280M{x} 280l280 -280" for x in range(-280, 200, 20)), trim, 1, 0.2)
        canvas.glow(100, 140, 130, trim, 0.3)
    canvas.line(box(13, 13, 174, 254, 8), trim, 3)
    canvas.fill(star(100, 46, 18, 6, 4) + star(100, 234, 18, 6, 4), trim)
    canvas.fill(disc(100, 140, 60), dark(colour, 0.6))
    canvas.line(disc(100, 140, 60), trim, 4)
    with canvas.at(100, 140, 0.98):
        device(canvas)
    return canvas


def around(canvas, paint):
    """Paints once for each corner of a frame, with the origin in that corner and the frame towards +x, +y."""
    for turn in range(0, 360, 90):
        with canvas.at(100, 100, turn=turn), canvas.at(-86, -86):
            paint()


def along_foot(canvas, paint):
    for mirror in (False, True):
        with canvas.at(100, 0, mirror=mirror):
            paint()


def leaves(canvas, colour, count, scale):
    for leaf in reversed(range(count)):
        with canvas.at(86, 190 - leaf * 21, scale, -22 if leaf % 2 else 10):
            canvas.solid(LEAF, colour, 3)


def flames(canvas):
    for x, y, size in ((84, 118, 32), (82, 146, 40), (30, 182, 30), (54, 178, 38), (78, 174, 48)):
        glyphs.draw(canvas, (glyphs.FLAME, ""), x, y, size, EMBER)
        glyphs.draw(canvas, (glyphs.FLAME, ""), x, y + size / 6, size * 0.55, GOLD)


FRAMES = {
    "Plain": ("#737B98", lambda c: None),
    "Rivets": ("#565C78", lambda c: around(c, lambda: (c.solid("M-11 -11H30V8H8V30H-11Z", STEEL, 3), c.fill(disc(-1, -1, 4) + disc(21, -1, 3) + disc(-1, 21, 3), INK)))),
    "Reeds": ("#B98D5C", lambda c: along_foot(c, lambda: leaves(c, "#6FBF5A", 4, 1.3))),
    "Flame": ("#D9451E", lambda c: along_foot(c, lambda: flames(c))),
    "Tide": (LAGOON, lambda c: along_foot(c, lambda: c.solid("M-1 196V184Q20 184 28 168Q30 182 46 180Q62 176 64 156Q72 170 82 160Q90 150 86 132Q102 160 96 196Z", "#8FE3E0", 3))),
    "Laurel": (GOLD, lambda c: (along_foot(c, lambda: leaves(c, GOLD, 7, 1)), c.solid(star(100, 17, 16, 7), light(GOLD), 3))),
}


def frame(colour, ornament):
    """A rounded square whose opening is the middle 82% of the picture."""
    canvas = Canvas(200)
    ring = box(13, 13, 174, 174, 24)
    canvas.line(ring, dark(colour, 0.8), 17)
    canvas.line(ring, canvas.linear(light(colour, 0.45), colour, dark(colour, 0.2), dx=0.5), 11)
    ornament(canvas)
    return canvas


def clash(canvas, left, right):
    canvas.solid(star(0, 0, 74, 36, 9), GOLD, 3)
    for mirror, colour in ((False, left), (True, right)):
        with canvas.at(0, 0, mirror=mirror):
            glyphs.medallion(canvas, "fight", colour, -62, 8, 48)


def centred(paint):
    def painter(canvas):
        with canvas.at(-100, -100):
            paint(canvas)
    return painter


def fan(canvas):
    for turn, colour, (glyph, tone) in zip((-20, 20, 0), ("#3C4C94", LAGOON, EMBER), reversed(glyphs.MOVES.values())):
        with canvas.at(0, 130, turn=turn):
            canvas.solid(box(-46, -196, 92, 130, 10), IVORY)
            canvas.fill(box(-39, -189, 78, 116, 6), dark(colour, 0.2))
            glyphs.draw(canvas, glyph, 0, -131, 58)


MODES = {
    "SingleFight": ("Harbour", lambda c: clash(c, EMBER, LAGOON)),
    "Ranked": ("Rooftops", centred(goods.medal)),
    "TestDeck": ("Study", fan),
    "Tournament": ("Arena", lambda c: (laurel(c, 0, 0, 92, GOLD), centred(goods.crown)(c))),
    "FriendFight": ("Market", lambda c: clash(c, "#5470C6", "#9B4FD8")),
}


def main():
    for rank, (name, colour) in enumerate(LEAGUES.items()):
        league(rank, colour).save("honours", f"League{name}Icon", 360)
    for number, colour in enumerate(TIERS, 1):
        tier(number, colour).save("honours", f"Tier{number}", 256)
    for name, look in TROPHIES.items():
        trophy(*look).save("honours", f"Trophy.{name}", 400)
    for name, (paint, top) in BANNERS.items():
        canvas = Canvas(1920, 640)
        with canvas.at(0, -top):
            paint(canvas)
        canvas.save("cosmetics", f"Banner.{name}", 1200)
    for name, look in CARD_BACKS.items():
        card_back(*look).save("cosmetics", f"CardBack.{name}", 400)
    for name, look in FRAMES.items():
        frame(*look).save("cosmetics", f"AvatarFrame.{name}", 320)
    for name, (place, device) in MODES.items():
        canvas = Canvas(1080)
        with canvas.at(-420, 0):
            places.paint(canvas, place)
        canvas.fill(box(0, 0, 1080, 1080), INK, 0.25)
        canvas.glow(540, 500, 520, IVORY, 0.45)
        with canvas.at(540, 500, 2.9):
            device(canvas)
        canvas.save("modes", f"Mode.{name}", 720)
