"""Draws the country flags of the player lists, by two-letter code, simplified for their small size."""

import math
from pathlib import Path

from PIL import Image, ImageDraw

OUTPUT = Path(__file__).resolve().parents[2] / "content/pictures/flags"
WIDTH, HEIGHT = 96, 64
OVERSAMPLING = 6
W, H = WIDTH * OVERSAMPLING, HEIGHT * OVERSAMPLING

RED, WHITE, BLACK = "#D52B1E", "#FFFFFF", "#141414"
NAVY, BLUE, SKY = "#12306B", "#1558B0", "#74ACDF"
GREEN, YELLOW, ORANGE = "#118A4A", "#FCCF16", "#FF8A33"


def rows(*colours):
    def paint(pen):
        for index, colour in enumerate(colours):
            pen.rectangle((0, H * index / len(colours), W, H), colour)
    return paint


def columns(*colours):
    def paint(pen):
        for index, colour in enumerate(colours):
            pen.rectangle((W * index / len(colours), 0, W, H), colour)
    return paint


def box(colour, left, top, right, bottom):
    return lambda pen: pen.rectangle((left * W, top * H, right * W, bottom * H), colour)


def shape(colour, *points):
    return lambda pen: pen.polygon([(x * W, y * H) for x, y in points], colour)


def disc(colour, radius, x=0.5, y=0.5):
    return lambda pen: pen.ellipse((x * W - radius * H, y * H - radius * H, x * W + radius * H, y * H + radius * H), colour)


def star(colour, radius, x=0.5, y=0.5):
    reach = [radius * (0.382 if corner % 2 else 1) for corner in range(10)]
    return shape(colour, *[(x + r * H / W * math.sin(n * math.pi / 5), y - r * math.cos(n * math.pi / 5))
                           for n, r in enumerate(reach)])


def cross(colour, thickness, x=0.37):
    def paint(pen):
        pen.line((x * W, 0, x * W, H), colour, int(thickness * H))
        pen.line((0, H / 2, W, H / 2), colour, int(thickness * H))
    return paint


def saltire(colour, thickness):
    def paint(pen):
        pen.line((0, 0, W, H), colour, int(thickness * H))
        pen.line((0, H, W, 0), colour, int(thickness * H))
    return paint


FLAGS = {
    "AR": [rows(SKY, WHITE, SKY), disc(YELLOW, 0.12)],
    "AT": [rows(RED, WHITE, RED)],
    "BE": [columns(BLACK, YELLOW, RED)],
    "BG": [rows(WHITE, GREEN, RED)],
    "BR": [rows(GREEN), shape(YELLOW, (0.08, 0.5), (0.5, 0.1), (0.92, 0.5), (0.5, 0.9)), disc(NAVY, 0.24)],
    "CH": [rows(RED), box(WHITE, 0.435, 0.19, 0.565, 0.81), box(WHITE, 0.29, 0.4, 0.71, 0.6)],
    "CL": [rows(WHITE, RED), box(NAVY, 0, 0, 0.333, 0.5), star(WHITE, 0.14, 0.167, 0.26)],
    "CN": [rows(RED), star(YELLOW, 0.15, 0.167, 0.25),
           *[star(YELLOW, 0.05, x, y) for x, y in [(0.33, 0.1), (0.4, 0.2), (0.4, 0.35), (0.33, 0.45)]]],
    "CO": [rows(YELLOW, YELLOW, NAVY, RED)],
    "CZ": [rows(WHITE, RED), shape(NAVY, (0, 0), (0.5, 0.5), (0, 1))],
    "DE": [rows(BLACK, RED, YELLOW)],
    "DK": [rows(RED), cross(WHITE, 0.15)],
    "EE": [rows(BLUE, BLACK, WHITE)],
    "ES": [rows(RED, YELLOW, YELLOW, RED)],
    "FI": [rows(WHITE), cross(NAVY, 0.27)],
    "FR": [columns(NAVY, WHITE, RED)],
    "GB": [rows(NAVY), saltire(WHITE, 0.2), saltire(RED, 0.07), cross(WHITE, 0.33, 0.5), cross(RED, 0.2, 0.5)],
    "HU": [rows(RED, WHITE, GREEN)],
    "ID": [rows(RED, WHITE)],
    "IE": [columns(GREEN, WHITE, ORANGE)],
    "IN": [rows(ORANGE, WHITE, GREEN), disc(NAVY, 0.14), disc(WHITE, 0.11), disc(NAVY, 0.04)],
    "IS": [rows(BLUE), cross(WHITE, 0.23), cross(RED, 0.11)],
    "IT": [columns(GREEN, WHITE, RED)],
    "JP": [rows(WHITE), disc(RED, 0.3)],
    "LT": [rows(YELLOW, GREEN, RED)],
    "NG": [columns(GREEN, WHITE, GREEN)],
    "NL": [rows(RED, WHITE, NAVY)],
    "NO": [rows(RED), cross(WHITE, 0.25), cross(NAVY, 0.125)],
    "PE": [columns(RED, WHITE, RED)],
    "PL": [rows(WHITE, RED)],
    "PT": [columns(GREEN, GREEN, RED, RED, RED), disc(YELLOW, 0.24, 0.4), disc(RED, 0.15, 0.4), disc(WHITE, 0.09, 0.4)],
    "RO": [columns(NAVY, YELLOW, RED)],
    "SE": [rows(BLUE), cross(YELLOW, 0.2)],
    "TH": [rows(RED, WHITE, NAVY, NAVY, WHITE, RED)],
    "TR": [rows(RED), disc(WHITE, 0.25, 0.35), disc(RED, 0.2, 0.39), star(WHITE, 0.125, 0.56)],
    "UA": [rows(BLUE, YELLOW)],
    "US": [rows(*[RED, WHITE] * 6, RED), box(NAVY, 0, 0, 0.42, 7 / 13),
           *[disc(WHITE, 0.022, 0.05 + 0.08 * x, 0.08 + 0.125 * y) for x in range(5) for y in range(4)]],
    "VN": [rows(RED), star(YELLOW, 0.3)],
}


def main():
    OUTPUT.mkdir(exist_ok=True)
    for code, layers in FLAGS.items():
        picture = Image.new("RGB", (W, H))
        for paint in layers:
            paint(ImageDraw.Draw(picture))
        picture.resize((WIDTH, HEIGHT), Image.BOX).save(OUTPUT / f"{code}.webp", lossless=True)
