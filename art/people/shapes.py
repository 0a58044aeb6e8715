"""Organic shapes for figures, and their binding to the skeleton."""

import numpy as np

import paths  # noqa: F401
from curves import curve
from mesh import ball, sheet, unit
from skeleton import INDEX

# Surface finishes, as src/engine/meshes/figure.frag knows them. Face n has the finish FIRST_FACE + n.
CLOTH, SKIN, GLOSS, FLAT, BELT = range(5)
FIRST_FACE = 16


class Detail:
    """How finely shapes are cut: 1 for the game, more for pictures."""

    level = 1


def steps(count):
    return max(3, round(count * Detail.level))


def refine(values):
    """Adds values between the given ones at higher detail."""
    count = (len(values) - 1) * round(Detail.level) + 1
    return np.interp(np.linspace(0, len(values) - 1, count), np.arange(len(values)), values)


class Trunk:
    """An upright form given by sections (y, half width, front z, back z), smooth between them."""

    def __init__(self, sections, squareness=2.0):
        sections = np.array(sorted(sections), float)
        self.heights = sections[:, 0]
        self._section = curve(self.heights, sections[:, 1:])
        self._power = squareness

    def section(self, y):
        return np.moveaxis(self._section(np.clip(y, self.heights[0], self.heights[-1])), -1, 0)

    def around(self, angle, y, lift=0.0):
        """The surface at an angle in radians from the front towards +x."""
        angle, y = np.broadcast_arrays(angle, y)
        width, front, back = self.section(y)
        s, c = np.sin(angle), np.cos(angle)
        reach = (np.abs(s) ** self._power + np.abs(c) ** self._power) ** (-1 / self._power)
        depth = (front - back) / 2 + lift
        return np.stack([(width + lift) * s * reach, y, (front + back) / 2 + depth * c * reach], -1)

    def front(self, x, y, lift=0.0):
        """The surface as seen from straight ahead."""
        x, y = np.broadcast_arrays(x, y)
        width, front, back = self.section(y)
        bulge = (1 - np.clip(np.abs(x) / (width + lift), 0, 1) ** self._power) ** (1 / self._power)
        return np.stack([x, y, (front + back) / 2 + ((front - back) / 2 + lift) * bulge], -1)

    def mesh(self, colour, sides):
        angles = np.arange(steps(sides)) * 2 * np.pi / steps(sides)
        return sheet(self.around(angles[None], refine(self.heights)[:, None]), colour, True)


def limb(sections, colour, sides=10):
    """An upright round form from sections (y, radius) or (y, radius, forward shift)."""
    rows = [(y, r, r + sum(shift), sum(shift) - r) for y, r, *shift in sections]
    return Trunk(rows).mesh(colour, sides)


def egg(radii, colour, sides=8):
    return ball(1, colour, steps(sides)).scaled(*np.broadcast_to(radii, 3))


def strand(path, widths, colour, flat=1.0, outward=(0, 0, 1), sides=6, rows=6):
    """A smooth tapering form along a few points, flattened along `outward` (one direction, or one a point)."""
    path = np.asarray(path, float)
    knots, t = np.linspace(0, 1, len(path)), np.linspace(0, 1, steps(rows))
    middle = curve(knots, path, overshoot=True)
    along = unit(middle(t + 0.01) - middle(t - 0.01))
    out = curve(knots, np.broadcast_to(outward, path.shape))(t)
    across = unit(np.cross(along, out))
    out = np.cross(across, along)
    radius = curve(np.linspace(0, 1, len(widths)), widths)(t)[:, None, None]
    angles = (np.arange(steps(sides)) * 2 * np.pi / steps(sides))[None, :, None]
    ring = out[:, None] * np.cos(angles) * flat + across[:, None] * np.sin(angles)
    return sheet(middle(t)[:, None] + ring * radius, colour, True)


def capsule(start, end, radius, colour, tip=None, sides=5):
    start, end = np.asarray(start, float), np.asarray(end, float)
    along = unit(end - start)
    first = unit(np.cross(along, np.eye(3)[np.abs(along).argmin()]))
    angles = (np.arange(steps(sides)) * 2 * np.pi / steps(sides))[:, None]
    ring = first * np.cos(angles) + np.cross(along, first) * np.sin(angles)
    arc = np.linspace(0, np.pi / 2, 2 * round(Detail.level))
    rows = [start + radius * (ring * np.sin(a) - along * np.cos(a)) for a in arc]
    rows += [end + (tip or radius) * (ring * np.cos(a) + along * np.sin(a)) for a in arc]
    return sheet(rows, colour, True)


def patch(surface, xs, low, high, colour, lift, rows=2):
    """A flat colour laid on a Trunk's front, between a lower and an upper edge given over rising `xs`."""
    xs, low, high = np.broadcast_arrays(xs, low, high)
    high = np.maximum(low, high)
    ys = low + (high - low) * np.linspace(0, 1, rows)[:, None]
    return sheet(surface.front(xs[None], ys, lift), colour).having(ink=0)


def spot(surface, x, y, width, height, colour, lift):
    angles = np.linspace(np.pi, 0, steps(5))
    rise = height * np.sin(angles)
    return patch(surface, x + width * np.cos(angles), y - rise, y + rise, colour, lift)


def both(mesh):
    """A mesh and its mirror image."""
    return mesh + mesh.scaled(-1, 1, 1)


def bound(mesh, bone):
    return mesh.having(bones=INDEX[bone])


def bound_along(mesh, stations, values=None):
    """Blends between bones by height (or by `values`); `stations` lists (height, bone) upwards."""
    heights = [height for height, _ in stations]
    bones = np.array([INDEX[bone] for _, bone in stations])
    position = np.interp(mesh.points[:, 1] if values is None else values, heights, np.arange(len(heights)))
    lower = np.minimum(position.astype(int), len(heights) - 2)
    return mesh.having(bones=np.c_[bones[lower], bones[lower + 1]], blend=position - lower)


def with_right_side(left):
    """Adds the mirror image of a left limb, bound to the right limb's bones."""
    swap = np.array([INDEX[name[:-1] + "R"] if name.endswith("L") else index for name, index in INDEX.items()])
    right = left.scaled(-1, 1, 1)
    return left + right.having(bones=swap[right.bones])


def shaded(mesh, amount, tint=(0.72, 0.62, 0.72)):
    """Paints shade on, by an amount for each vertex."""
    amount = np.reshape(amount, (-1, 1))
    return mesh.having(colours=mesh.colours * (1 - amount + amount * np.array(tint)))
