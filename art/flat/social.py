"""The social stand-in's account pictures, and the flags of the countries that a server can give its players."""
from canvas import EMBER, ENERGY, GEM, GOLD, INK, IRON, IVORY, LAGOON, STEEL, WOOD, Canvas, box, dark, disc, light, polygon

# Equal stripes: "|" from left to right, "-" from top to bottom.
FLAGS = {
    "AT": "- #ED2939 #FFFFFF #ED2939", "BE": "| #000000 #FDDA24 #EF3340", "DE": "- #000000 #DD0000 #FFCE00",
    "EE": "- #0072CE #000000 #FFFFFF", "FR": "| #002395 #FFFFFF #ED2939", "HU": "- #CE2939 #FFFFFF #477050",
    "ID": "- #FF0000 #FFFFFF", "IE": "| #169B62 #FFFFFF #FF883E", "IT": "| #009246 #FFFFFF #CE2B37",
    "NG": "| #008751 #FFFFFF #008751", "NL": "- #AE1C28 #FFFFFF #21468B", "PL": "- #FFFFFF #DC143C",
    "UA": "- #0057B7 #FFD700",
}


def flag(design):
    direction, *colours = design.split()
    canvas = Canvas(90, 60)
    for index, colour in enumerate(colours):
        share = index / len(colours)
        canvas.fill(box(90 * share, 0, 90, 60) if direction == "|" else box(0, 60 * share, 90, 60), colour)
    return canvas


def sky(colour):
    canvas = Canvas(200)
    canvas.fill(box(0, 0, 200, 200), canvas.linear(light(colour, 0.25), dark(colour, 0.35)))
    return canvas


def harbour_cat(colour, fur):
    """What a visitor to the harbour would have for a picture."""
    canvas = sky(colour)
    canvas.glow(100, 90, 110, IVORY, 0.5)
    canvas.solid(disc(100, 205, 66, 62), dark(fur, 0.15))
    for mirror in (False, True):
        with canvas.at(100, 0, mirror=mirror):
            canvas.solid(polygon([(14, 62), (56, 26), (58, 88)]), fur)
            canvas.fill(polygon([(28, 62), (50, 42), (51, 74)]), "#F2A7A0")
    canvas.solid(disc(100, 104, 64, 54), fur)
    canvas.solid("M48 146Q100 176 152 146L148 164Q100 192 52 164Z", colour)
    for mirror in (False, True):
        with canvas.at(100, 0, mirror=mirror):
            canvas.solid(disc(26, 98, 12, 13), GOLD, 3)
            canvas.fill(disc(26, 98, 4, 10), INK)
            canvas.fill(disc(22, 93, 3), IVORY)
            canvas.line("M0 122Q6 136 18 128M36 120L74 114M36 128L72 134", dark(fur, 0.7), 2.5)
    canvas.fill(polygon([(92, 114), (108, 114), (100, 123)]), "#D9706B")
    return canvas


def nobody():
    canvas = sky(IRON)
    canvas.fill(disc(100, 78, 36), STEEL)
    canvas.fill(disc(100, 200, 72, 76), STEEL)
    return canvas


def main():
    for number, look in enumerate([(LAGOON, "#E8964A"), (EMBER, STEEL), (GEM, IVORY), (ENERGY, WOOD)]):
        harbour_cat(*look).save("social", f"SocialPicture.{number}", 256)
    nobody().save("social", "SocialPicture.None", 256)
    for code, design in FLAGS.items():
        flag(design).save("flags", code, 90, lossless=True)
