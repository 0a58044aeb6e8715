"""A small SVG canvas that renders into content/pictures, and the palette of the flat pictures."""
import io
import math
import subprocess
from pathlib import Path

from PIL import Image

PICTURES = Path(__file__).resolve().parents[2] / "content/pictures"

INK, IRON, IVORY = "#12131F", "#2B2D42", "#F4F1DE"
EMBER, LAGOON, GOLD, GEM, ENERGY = "#E4572E", "#17A398", "#FFC145", "#C77DFF", "#5CC8FF"
STEEL, WOOD, RED, GREEN = "#9AA3BD", "#9A5B32", "#E63950", "#5FD068"


def mix(first, second, share):
    a, b = ([int(colour[i:i + 2], 16) for i in (1, 3, 5)] for colour in (first, second))
    return "#" + "".join(f"{round(x + (y - x) * share):02x}" for x, y in zip(a, b))


def light(colour, share=0.35):
    return mix(colour, "#fffbe8", share)


def dark(colour, share=0.35):
    return mix(colour, "#170f2e", share)


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def star(x, y, outer, inner, points=5, turn=0):
    angles = (math.pi * i / points + turn for i in range(2 * points))
    return polygon((x + (inner if i % 2 else outer) * math.sin(a), y - (inner if i % 2 else outer) * math.cos(a))
                   for i, a in enumerate(angles))


def disc(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def box(x, y, w, h, r=0):
    if not r:
        return f"M{x} {y}h{w}v{h}h{-w}Z"
    arc = f"a{r} {r} 0 0 1"
    return (f"M{x + r} {y}h{w - 2 * r}{arc} {r} {r}v{h - 2 * r}{arc} {-r} {r}h{2 * r - w}{arc} {-r} {-r}"
            f"v{2 * r - h}{arc} {r} {-r}Z")


class Canvas:
    """Shapes are SVG path data. `with canvas.at(...)` and `with canvas.clip(...)` nest."""

    def __init__(self, width, height=None):
        self.width, self.height = width, height or width
        self.parts, self.definitions = [], []

    def _define(self, template):
        name = f"d{len(self.definitions)}"
        self.definitions.append(template.replace("@", f'id="{name}"'))
        return f"url(#{name})"

    @staticmethod
    def _stops(colours):
        """Colours spread evenly; one may be (colour, opacity)."""
        pairs = [c if isinstance(c, tuple) else (c, 1) for c in colours]
        return "".join(f'<stop offset="{i / (len(pairs) - 1)}" stop-color="{c}" stop-opacity="{o}"/>'
                       for i, (c, o) in enumerate(pairs))

    def linear(self, *colours, dx=0, dy=1):
        return self._define(f'<linearGradient @ x2="{dx}" y2="{dy}">{self._stops(colours)}</linearGradient>')

    def radial(self, *colours):
        return self._define(f"<radialGradient @>{self._stops(colours)}</radialGradient>")

    def fill(self, path, paint, opacity=1, holes=False):
        rule = "evenodd" if holes else "nonzero"
        self.parts.append(f'<path d="{path}" fill="{paint}" opacity="{opacity}" fill-rule="{rule}"/>')

    def line(self, path, paint, width, opacity=1):
        self.parts.append(f'<path d="{path}" fill="none" stroke="{paint}" stroke-width="{width}" opacity="{opacity}" '
                          'stroke-linecap="round" stroke-linejoin="round"/>')

    def solid(self, path, colour, edge=4):
        """The house style for an object: lit from above, with a dark edge."""
        self.line(path, dark(colour, 0.78), edge)
        self.fill(path, self.linear(light(colour, 0.3), colour, dark(colour, 0.25), dx=0.3))

    def glow(self, x, y, radius, colour, opacity=1, squash=1):
        self.fill(disc(x, y, radius, radius * squash), self.radial(colour, (colour, 0.35), (colour, 0.08), (colour, 0)), opacity)

    def text(self, words, x, y, size, paint, edge=0, edge_paint=INK):
        attributes = f'x="{x}" y="{y}" font-family="League Spartan" font-weight="900" font-size="{size}" text-anchor="middle"'
        if edge:
            self.parts.append(f'<text {attributes} stroke="{edge_paint}" stroke-width="{edge}" stroke-linejoin="round">{words}</text>')
        self.parts.append(f'<text {attributes} fill="{paint}">{words}</text>')

    def _group(self, attributes):
        self.parts.append(f"<g {attributes}>")
        return self

    def at(self, x, y, scale=1, turn=0, opacity=1, mirror=False, lean=0):
        return self._group(f'transform="translate({x} {y}) rotate({turn}) skewX({-lean}) '
                           f'scale({-scale if mirror else scale} {scale})" opacity="{opacity}"')

    def clip(self, path):
        return self._group('clip-path="%s"' % self._define(f'<clipPath @><path d="{path}"/></clipPath>'))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.parts.append("</g>")

    def save(self, folder, key, width, lossless=False):
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {self.width} {self.height}">'
               f'<defs>{"".join(self.definitions)}</defs>{"".join(self.parts)}</svg>')
        png = subprocess.run(["rsvg-convert", "-w", str(width)], input=svg.encode(), capture_output=True, check=True).stdout
        image = Image.open(io.BytesIO(png))
        (PICTURES / folder).mkdir(parents=True, exist_ok=True)
        image.save(PICTURES / folder / f"{key}.webp", quality=92, lossless=lossless)
