"""The interface's white glyphs and the card effects' icons. Each is (filled shape, stroked line) on a 24-unit grid."""
import math

from canvas import *

HEART = "M12 21C5 15.5 2 12.5 2 8.5A5.2 5.2 0 0 1 12 6.4A5.2 5.2 0 0 1 22 8.5C22 12.5 19 15.5 12 21Z"
BOLT = "M14.5 1.5L4 13.8H10.5L9 22.5L20 9.5H13.2Z"
SHIELD = "M12 1.8L21 5V11.5C21 16.5 17.5 20.3 12 22.4C6.5 20.3 3 16.5 3 11.5V5Z"
FLAME = "M12.5 1C14 6 20 8.5 20 15A8 7.8 0 0 1 4 15C4 12 5.5 10 7 8.5C7.3 10.5 8 11.3 9 11.7C8.5 7 10 3.5 12.5 1Z"
DROP = "M12 1.5C15 6.5 19.5 10.5 19.5 15A7.5 7.5 0 0 1 4.5 15C4.5 10.5 9 6.5 12 1.5Z"
FIST = (box(2.5, 5, 4.1, 8, 2) + box(7.4, 3.6, 4.1, 7.6, 2) + box(12.3, 3.6, 4.1, 7.6, 2) + box(17.2, 4.8, 4.1, 6.4, 2)
        + "M2.6 14C5 14.6 7.3 13.8 7.6 12.6C8 15 9.5 16.8 12 16.8H16V16H12A2 2 0 0 1 12 12.1H21.3V15.5L17.5 19.5V22H6.5V19.5L2.6 16Z")
FOOT = ("M1.5 5.2L8.6 1.6L10.6 6.4L3.9 9.6Z M4.5 10.8L11.1 7.6L12 9.6L5.4 12.8Z"
        "M5.9 14L12.6 10.8Q14.5 12 19.5 10.8Q23.2 10 23.5 12.6Q23.6 14.4 21 15.6L16.5 17.4Q14.5 18 13.2 19.6L10.5 21.6Q6.8 23.2 5.9 19.4Z")
CROWN = "M2 6.5L7.5 11L12 3.5L16.5 11L22 6.5L20 17H4Z" + box(4, 18.3, 16, 2.6)
PERSON = disc(12, 7, 4.7) + "M3 21.5C3 11 21 11 21 21.5Z"
CUP = "M6 2.5H18V9A6 6 0 0 1 13.5 14.8V18H17V21.5H7V18H10.5V14.8A6 6 0 0 1 6 9Z"
EYE = "M1 12C6 3 18 3 23 12C18 21 6 21 1 12Z" + disc(12, 12, 4.8) + disc(12, 12, 2.4)
TURN = "M19.5 14A7.8 7.8 0 1 1 17.5 6.5"
GEAR = polygon((12 + r * math.cos((tooth + part) * math.pi / 4), 12 + r * math.sin((tooth + part) * math.pi / 4))
               for tooth in range(8) for part, r in ((-0.32, 7.8), (-0.2, 10.6), (0.2, 10.6), (0.32, 7.8)))

GLYPHS = {
    "back": ("", "M20 12H5M11.5 5L4.5 12L11.5 19"),
    "close": ("", "M5.5 5.5L18.5 18.5M18.5 5.5L5.5 18.5"),
    "check": ("", "M4 12.5L9.5 18L20 6.5"),
    "plus": ("", "M12 4V20M4 12H20"),
    "minus": ("", "M4 12H20"),
    "up": ("", "M4.5 15.5L12 8L19.5 15.5"),
    "down": ("", "M4.5 8.5L12 16L19.5 8.5"),
    "left": ("", "M15.5 4.5L8 12L15.5 19.5"),
    "right": ("", "M8.5 4.5L16 12L8.5 19.5"),
    "menu": ("", "M3.5 5.5H20.5M3.5 12H20.5M3.5 18.5H20.5"),
    "settings": (GEAR + disc(12, 12, 3.6), ""),
    "home": ("M12 2L23 12H20V21.5H14.5V14.5H9.5V21.5H4V12H1Z", ""),
    "fight": (FIST, ""),
    "cards": ("M1.2 6.2L7.5 4.3V20.3L5.8 20.8Z" + box(9, 2.5, 13, 19, 2) + star(15.5, 12, 4.8, 2, 4), ""),
    "deck": ("M12 2L22.5 7.7L12 13.4L1.5 7.7Z", "M3 12.5L12 17.3L21 12.5M3 17.2L12 22L21 17.2"),
    "students": (disc(12, 6, 4.3) + "M3 22V17Q3 12.5 8 11.8L12 16.5L16 11.8Q21 12.5 21 17V22H16V20.3H8V22Z", ""),
    "missions": (box(3.5, 2, 17, 20, 2.2) + box(7, 6, 2.6, 2.4) + box(11, 6, 6, 2.4) + box(7, 10.8, 2.6, 2.4)
                 + box(11, 10.8, 6, 2.4) + box(7, 15.6, 2.6, 2.4) + box(11, 15.6, 6, 2.4), ""),
    "store": ("M4 2.5H20L22.5 9A2.62 2.62 0 0 1 17.25 9A2.62 2.62 0 0 1 12 9A2.62 2.62 0 0 1 6.75 9A2.62 2.62 0 0 1 1.5 9Z"
              "M3.5 13H20.5V21.5H17V15.5H13V21.5H3.5Z", ""),
    "friends": (disc(8.5, 7.5, 4) + "M.8 20.5C.8 11 16.2 11 16.2 20.5Z" + disc(17.5, 8.5, 3.1)
                + "M15.3 13.7C20 12.3 23.3 15 23.3 20.5H17.8Q17.8 16 15.3 13.7Z", ""),
    "profile": (PERSON, ""),
    "calendar": (box(2.5, 4, 19, 17.5, 2.2) + box(5, 10, 14, 9) + box(12.5, 13, 4.2, 4), "M7.5 2.5V4M16.5 2.5V4"),
    "trophy": (CUP, "M5.5 5H3Q3 10.5 7 11M18.5 5H21Q21 10.5 17 11"),
    "ranking": (box(1.5, 13, 6.3, 8.5) + box(8.85, 9.5, 6.3, 12) + box(16.2, 15.5, 6.3, 6) + star(12, 4.8, 4, 1.8), ""),
    "lock": (box(4, 10, 16, 12, 2.2) + box(10.7, 13.3, 2.6, 5.4, 1.3), "M7.8 9V7.5A4.2 4.2 0 0 1 16.2 7.5V9"),
    "clock": ("", disc(12, 12, 9.2) + "M12 7V12.3L15.3 14.3"),
    "info": (disc(12, 12, 10.5) + disc(12, 7, 1.7) + box(10.5, 10.2, 3, 8, 1), ""),
    "edit": ("M2.5 21.5L3.7 15.5L14 5.2L18.8 10L8.5 20.3Z M15.2 4L17.7 1.5L22.5 6.3L20 8.8Z", ""),
    "trash": ("M5 8.5H19L17.8 22H6.2Z" + box(9, 11, 1.8, 8) + box(13.2, 11, 1.8, 8) + "M3.5 4.2H8.5L9.5 2H14.5L15.5 4.2H20.5V7H3.5Z", ""),
    "search": ("", disc(10, 10, 6.6) + "M15.2 15.2L21 21"),
    "mail": ("M2 4.5H22L12 12.3Z M1.5 6.7L12 14.9L22.5 6.7V19.5H1.5Z", ""),
    "play": ("M6 3L21 12L6 21Z", ""),
    "pause": (box(5, 3.5, 5, 17, 1) + box(14, 3.5, 5, 17, 1), ""),
    "video": (box(1.5, 4, 21, 16, 3.2) + "M9.5 8L16.3 12L9.5 16Z", ""),
    "star": (star(12, 12.8, 11.3, 5.2), ""),
    "heart": (HEART, ""),
    "bolt": (BOLT, ""),
    "swap": ("", "M4 7.5H20M16 3.5L20 7.5L16 11.5M20 16.5H4M8 12.5L4 16.5L8 20.5"),
    "hammer": ("M7.5 5.5L12 1L23 12L18.5 16.5Z M10 9.8L14 13.8L4.5 22.5L1.5 19.5Z", ""),
    "brush": ("M21 1.5L22.5 3L13.5 15.5L9.3 12Z M8.2 13.3L12.3 16.8C12 21.5 6 23 1.5 21C5 19.5 3.5 14.5 8.2 13.3Z", ""),
    "rush": ("M2 4.5L12 12L2 19.5Z M12.5 4.5L22.5 12L12.5 19.5Z", ""),
    "music": (disc(6, 18, 3.6) + disc(17.5, 16, 3.6), "M8.3 17.5V5.5L19.8 3.5V15.5"),
    "sound": ("M2 8.5H6.5L12.5 3.5V20.5L6.5 15.5H2Z", "M16 9Q18 12 16 15M19 5.5Q24 12 19 18.5"),
    "eye": (EYE, ""),
    "filter": ("M2 3H22L14.5 12.5V22L9.5 18.5V12.5Z", ""),
    "gift": (box(2, 7.5, 8.8, 4.5) + box(13.2, 7.5, 8.8, 4.5) + box(3.5, 13.3, 7.3, 8.7) + box(13.2, 13.3, 7.3, 8.7)
             + "M12 6.5C3 7.5 7 -3 12 6.5C17 -3 21 7.5 12 6.5Z", ""),
    "key": ("", disc(7.5, 16.5, 4.4) + "M11 13L20.5 3.5M17 7L20.5 10.5"),
    "link": ("", "M9.5 14.5L14.5 9.5M11 6.5L13 4.5A4.6 4.6 0 0 1 19.5 11L17.5 13M13 17.5L11 19.5A4.6 4.6 0 0 1 4.5 13L6.5 11"),
    "warning": ("M12 1.8L23.3 21.3H.7Z" + box(10.7, 8.5, 2.6, 7, 1) + disc(12, 18, 1.5), ""),
    "offline": (disc(12, 19, 2.2), "M2.5 9Q12 1.5 21.5 9M6.5 14Q12 9.5 17.5 14M4 3L20 20"),
    "crown": (CROWN, ""),
    "shield": (SHIELD, ""),
    "dojo": ("M12 1.5Q15 5.5 20 6L18.5 8H5.5L4 6Q9 5.5 12 1.5Z M7 9.2H17Q19.5 12 23.3 12L21.5 14.3H2.5L.7 12Q4.5 12 7 9.2Z"
             "M4.5 15.5H19.5V22H14.3V17.5H9.7V22H4.5Z", ""),
    "copy": (box(8, 8, 14, 14, 2.2), "M4.5 15.5H3.5V3.5H15.5V4.5"),
    "exit": ("", "M10 3.5H4V20.5H10M10 12H21M16.5 7.5L21 12L16.5 16.5"),
    "refresh": ("M21.5 2.5V10.5H13.5Z", TURN),
}

THROW = ("M22.5 4.5V12H15Z M1.5 19.5V12H9Z", "M4.3 8.3A8.6 8.6 0 0 1 18.5 7M19.7 15.7A8.6 8.6 0 0 1 5.5 17")
MOVES = {"Punch": ((FIST, ""), "#F0623C"), "Kick": ((FOOT, ""), "#3FA7F5"), "Grapple": (THROW, "#58C46A")}

EFFECTS = {
    "health": ((HEART + "M10.7 8.5H13.3V11H15.8V13.6H13.3V16H10.7V13.6H8.2V11H10.7Z", ""), RED),
    "energy": ((BOLT, ""), "#2FA8E8"),
    "addDmg": (("M12 1.5L22 12H16V16H8V12H2Z" + box(8, 17.5, 8, 2) + box(8, 21, 8, 1.5), ""), EMBER),
    "duplicateDmg": ((star(12, 12, 11.8, 7, 8) + star(12, 12, 5, 2, 4), ""), "#D9822B"),
    "resolveFirst": (GLYPHS["rush"], "#D9A521"),
    "block": ((SHIELD, ""), "#5470C6"),
    "counter": (("M1.5 8L9.5 1.5V14.5Z", "M8 8H14.5A6.2 6.2 0 0 1 14.5 20.4H7"), "#3F8FC9"),
    "negate": (("", disc(12, 12, 9.2) + "M5.8 5.8L18.2 18.2"), "#7E57C2"),
    "costDown": (("", "M2.5 6.5Q7 2.5 12 6.5T21.5 6.5M2.5 12.3Q7 8.3 12 12.3T21.5 12.3M2.5 18Q7 14 12 18T21.5 18"), LAGOON),
    "joker": ((star(12, 12.8, 11.3, 5.2), ""), "#C553C9"),
    "zeroCost": (("", disc(12, 12, 6.2, 9)), "#2BB3A3"),
    "wound": ((DROP, ""), "#B3243E"),
    "berzerker": ((FLAME, ""), "#D93A1E"),
    "exhaustion": (("M5 2H19V6L14 12L19 18V22H5V18L10 12L5 6Z M8 4.5V5.3L12 10L16 5.3V4.5Z", ""), "#8A6F4D"),
    "debilitatingBlow": (("M12 22.5L22 12H16V8H8V12H2Z" + box(8, 4.5, 8, 2) + box(8, 1.5, 8, 1.5), ""), "#6B5CA5"),
    "feint": (("M15 1.5H22.5V9Z", "M3 21L13 17.5L7 11.5L18 6"), "#4C9A6A"),
    "demoralize": (("M4.5 3H19.5Q22 3 22 5.5V15Q22 17.5 19.5 17.5H11L5.5 22.5V17.5H4.5Q2 17.5 2 15V5.5Q2 3 4.5 3Z"
                    + box(10.7, 5.5, 2.6, 6, 1) + disc(12, 14, 1.5), ""), "#A2558F"),
    "opportunist": ((EYE, ""), "#6FA32E"),
    "sacrifice": ((HEART + "M12 6.4L9.5 11L13 13.5L11.3 20.4L12 21L15.5 12.8L12.3 10.4Z", ""), "#8C2F55"),
    "regenerate": (("", "M2 12.5H6.5L9.5 4.5L14 19.5L17 12.5H22"), "#3BB273"),
    "repeat": (GLYPHS["refresh"], "#4A7BD0"),
}


def draw(canvas, glyph, x, y, size, colour="#ffffff", turn=0):
    """Draws a glyph with its middle at (x, y)."""
    shape, stroke = GLYPHS[glyph] if isinstance(glyph, str) else glyph
    with canvas.at(x, y, size / 24, turn), canvas.at(-12, -12):
        canvas.fill(shape, colour, holes=True)
        canvas.line(stroke, colour, 2.9)


def medallion(canvas, glyph, colour, x=50, y=50, radius=46):
    canvas.solid(disc(x, y, radius), colour, radius / 7)
    canvas.line(disc(x, y, radius * 0.9), light(colour, 0.6), radius / 20, 0.7)
    draw(canvas, glyph, x, y + radius * 0.06, radius * 1.22, dark(colour, 0.55))
    draw(canvas, glyph, x, y, radius * 1.22)


def main():
    for name, glyph in GLYPHS.items():
        canvas = Canvas(24)
        draw(canvas, glyph, 12, 12, 24)
        canvas.save("icons", f"Icon.{name}", 128, lossless=True)
    for name, (glyph, colour) in {**MOVES, **EFFECTS}.items():
        canvas = Canvas(100)
        medallion(canvas, glyph, colour)
        canvas.save("effects", f"{name}.icon", 192)
    for name, (glyph, colour) in MOVES.items():
        canvas = Canvas(100)
        canvas.solid(star(50, 50, 48, 40, 12), GOLD, 3)
        medallion(canvas, glyph, colour, radius=36)
        canvas.save("effects", f"{name}Combo", 192)
    for index, shape in enumerate((disc(12, 12, 10.5), "M12 1.5L23.5 21.5H.5Z", box(2.5, 2.5, 19, 19, 2), star(12, 12, 12, 5, 4))):
        canvas = Canvas(24)
        canvas.fill(shape, "#ffffff")
        canvas.save("icons", f"Class.{index}", 96, lossless=True)
