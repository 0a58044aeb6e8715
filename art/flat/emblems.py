"""The two dojos' emblems, the logo and the window icon."""
from canvas import *

ANVIL = "M-44 -16H40V-4Q24 -2 16 4V14Q20 22 30 24V32H-26V24Q-16 22 -12 14V6Q-34 4 -44 -16Z"
SPARK = "M12 -46L-10 -4H1L-6 40L17 -12H5Z"


def anvil(canvas, colour=IVORY, spark=GOLD, gap=IRON):
    """An anvil split by a spark, about 90 units wide around the origin."""
    canvas.fill(ANVIL, colour)
    canvas.line(SPARK, gap, 7)
    canvas.fill(SPARK, spark)


def moon(canvas, colour=IVORY, water=IVORY):
    """A moon above three waves."""
    canvas.fill("M4 -44A22 22 0 1 0 21 -14A17 17 0 0 1 4 -44Z", colour)
    for y, waves in ((10, 4), (23, 3), (36, 2)):
        canvas.line(f"M{-10 * waves} {y}q5 {7 if waves % 2 else -7} 10 0" + "t10 0" * (2 * waves - 1), water, 6)


def crest(canvas, dojo):
    """The emblem on its plate, 200 units wide around the origin."""
    if dojo == "VantorZel":
        canvas.solid(star(0, 0, 96, 83.1, 6), EMBER, 7)
        canvas.fill(star(0, 0, 82, 71, 6), canvas.linear(IRON, INK))
        canvas.glow(0, 20, 70, EMBER, 0.7)
        with canvas.at(2, 2, 1.35):
            anvil(canvas)
    else:
        canvas.solid(disc(0, 0, 92), IVORY, 7)
        canvas.fill(disc(0, 0, 80), canvas.linear(dark(LAGOON, 0.55), LAGOON))
        with canvas.at(0, 2, 1.42):
            moon(canvas)


def main():
    for dojo in ("VantorZel", "SorelDo"):
        canvas = Canvas(200)
        with canvas.at(100, 100):
            crest(canvas, dojo)
        canvas.save("emblems", f"{dojo}_icon_medium", 192)
        canvas.save("emblems", f"{dojo}_icon_large", 512)
        if dojo == "VantorZel":
            canvas.save("emblems", "WindowIcon", 128)

    logo = Canvas(1000, 520)
    with logo.at(500, 270, lean=10):
        logo.fill("M-470 60L450 -40L430 40L-440 130Z", EMBER)
        logo.fill("M-400 150L470 60L455 105L-385 185Z", LAGOON)
        for words, x, y, size, paint in (("VANTOR", 0, 10, 218, (IVORY, "#d9d3b4")), ("ZEL", 110, 205, 240, (light(GOLD), GOLD, EMBER))):
            logo.text(words, x + 4, y + 14, size, INK, 34)
            logo.text(words, x, y, size, logo.linear(*paint), 28)
    with logo.at(262, 400, 1.08):
        crest(logo, "VantorZel")
    logo.fill(star(872, 92, 70, 11, 4), "#ffffff")
    logo.save("emblems", "Logo", 1200)
