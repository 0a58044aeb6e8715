"""Vertex-coloured meshes: shapes to build them from, baked light, and the game's .mesh file.

Units are metres and y is up. Colours are sRGB, given as "#rrggbb" or as floats from 0 to 1.
"""

import struct
import zlib
from pathlib import Path

import numpy as np

CONTENT = Path(__file__).resolve().parents[2] / "content"

# One vertex as src/engine/meshes/MeshData.h reads it.
VERTEX = np.dtype(
    [
        ("position", "<f4", 3),
        ("normal", "i1", 3),
        ("ink", "u1"),
        ("colour", "u1", 4),
        ("bones", "u1", 2),
        ("blend", "u1"),
        ("finish", "u1"),
    ]
)


def rgb(colour):
    if isinstance(colour, str):
        return np.array([int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)])
    return np.asarray(colour, float)


def mix(first, second, amount):
    return rgb(first) * (1 - amount) + rgb(second) * amount


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def smoothstep(low, high, x):
    t = np.clip((np.asarray(x, float) - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def turn(pitch=0.0, yaw=0.0, roll=0.0):
    """The matrix that turns by degrees about z (roll), then x (pitch), then y (yaw)."""
    (sp, sy, sr), (cp, cy, cr) = np.sin(np.radians([pitch, yaw, roll])), np.cos(np.radians([pitch, yaw, roll]))
    return (
        np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
        @ np.array([[1, 0, 0], [0, cp, -sp], [0, sp, cp]])
        @ np.array([[cr, -sr, 0], [sr, cr, 0], [0, 0, 1]])
    )


class Mesh:
    """Counter-clockwise triangles. `a + b` joins meshes; the placing methods return changed copies.

    Figures also use, per vertex: two `bones`, the second one's share `blend`, the outline's weight `ink`
    and the surface's `finish`.
    """

    FIELDS = ("points", "normals", "colours", "alpha", "bones", "blend", "ink", "finish")

    def __init__(self, points=(), faces=(), colour="#ffffff", normals=None):
        self.points = np.array(points, float).reshape(-1, 3)
        self.faces = np.array(faces, int).reshape(-1, 3)
        count = len(self.points)
        self.normals = self._smooth_normals() if normals is None else np.array(normals, float).reshape(-1, 3)
        self.colours = np.broadcast_to(rgb(colour), (count, 3)).copy()
        self.alpha = np.ones(count)
        self.bones = np.zeros((count, 2), int)
        self.blend = np.zeros(count)
        self.ink = np.ones(count)
        self.finish = np.zeros(count, int)

    def _face_normals(self):
        a, b, c = (self.points[self.faces[:, i]] for i in range(3))
        return np.cross(b - a, c - a)

    def _smooth_normals(self):
        """Vertices in one place share a normal, so seams and colour borders do not show in the shading."""
        if not len(self.points):
            return np.zeros((0, 3))
        _, place = np.unique(np.round(self.points, 5) + 0.0, axis=0, return_inverse=True)
        sums = np.zeros((place.max() + 1, 3))
        np.add.at(sums, place[self.faces], self._face_normals()[:, None])
        return unit(sums[place])

    def _picked(self, vertices, faces):
        result = Mesh()
        for field in self.FIELDS:
            setattr(result, field, getattr(self, field)[vertices])
        result.faces = faces
        return result

    def copy(self):
        return self._picked(np.arange(len(self.points)), self.faces.copy())

    def __add__(self, other):
        return join([self, other])

    def moved(self, x=0, y=0, z=0):
        result = self.copy()
        result.points += (x, y, z)
        return result

    def turned(self, x=0, y=0, z=0):
        """Turns about the origin by degrees: about z first, then x, then y."""
        rotation = turn(x, y, z)
        result = self.copy()
        result.points, result.normals = self.points @ rotation.T, self.normals @ rotation.T
        return result

    def scaled(self, x, y=None, z=None):
        """Scales about the origin; a negative factor mirrors."""
        factors = np.array((x, x, x) if y is None else (x, y, z), float)
        result = self.flipped() if factors.prod() < 0 else self.copy()
        result.points, result.normals = self.points * factors, unit(self.normals / factors)
        return result

    def flipped(self):
        result = self.copy()
        result.faces, result.normals = self.faces[:, ::-1], -self.normals
        return result

    def faceted(self):
        result = self._picked(self.faces.ravel(), np.arange(self.faces.size).reshape(-1, 3))
        result.normals = np.repeat(unit(self._face_normals()), 3, axis=0)
        return result

    def where(self, keep):
        """The triangles for which `keep` (one flag each) is true."""
        used, faces = np.unique(self.faces[keep], return_inverse=True)
        return self._picked(used, faces.reshape(-1, 3))

    def having(self, **fields):
        """A copy with the named per-vertex fields set, such as `having(alpha=0.5)`."""
        result = self.copy()
        for field, value in fields.items():
            getattr(result, field)[:] = rgb(value) if field == "colours" else value
        return result

    def packed(self):
        vertices = np.zeros(len(self.points), VERTEX)
        vertices["position"] = np.round(self.points * 4096) / 4096  # Trailing zero bits compress well.
        vertices["normal"] = np.round(self.normals * 127)
        vertices["colour"] = np.round(np.clip(np.c_[self.colours, self.alpha], 0, 1) * 255)
        vertices["ink"] = np.round(np.clip(self.ink, 0, 1) * 255)
        vertices["bones"], vertices["finish"] = self.bones, self.finish
        vertices["blend"] = np.round(self.blend * 255)
        return vertices

    def save(self, name, joints=()):
        """Writes content/meshes/NAME.mesh. `joints` lists (parent index or -1, rest position) of a figure."""
        body = struct.pack("<3I", len(self.points), self.faces.size, len(joints))
        body += self.packed().tobytes() + self.faces.astype("<u4").tobytes()
        body += b"".join(struct.pack("<i3f", parent, *position) for parent, position in joints)
        write_packed(CONTENT / "meshes" / f"{name}.mesh", b"VZM1", body)


def write_packed(path, tag, body):
    """Writes a four-letter tag, the body's length (big-endian) and the deflated body."""
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(tag + struct.pack(">I", len(body)) + zlib.compress(body, 9))


def join(meshes):
    meshes = [Mesh(), *meshes]
    result = Mesh()
    for field in Mesh.FIELDS:
        setattr(result, field, np.concatenate([getattr(mesh, field) for mesh in meshes]))
    starts = np.cumsum([0] + [len(mesh.points) for mesh in meshes])
    result.faces = np.concatenate([mesh.faces + start for mesh, start in zip(meshes, starts)])
    return result


def sheet(grid, colour, closed=False):
    """A smooth surface through a grid of points, facing the side from which columns run right and rows up."""
    grid = np.asarray(grid, float)
    rows, columns = grid.shape[:2]
    index = np.arange(rows * columns).reshape(rows, columns)
    if closed:
        index = np.c_[index, index[:, 0]]
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    colour = rgb(colour)
    if colour.ndim > 1:
        colour = np.broadcast_to(colour, grid.shape).reshape(-1, 3)
    return Mesh(grid, np.stack([a, b, c, a, c, d], -1), colour)


def panel(corner, across, up, colour, cell=None):
    """A parallelogram, cut into squares about `cell` wide so that baked light can vary over it."""
    corner, across, up = (np.asarray(v, float) for v in (corner, across, up))
    u, v = (np.linspace(0, 1, 1 + max(1, round(np.linalg.norm(side) / cell) if cell else 1)) for side in (across, up))
    return sheet(corner + u[None, :, None] * across + v[:, None, None] * up, colour)


def box(width, height, depth, colour, cell=None):
    """A box standing on the origin."""
    x, y, z = np.diag([width, height, depth]).astype(float)
    o = -(x + z) / 2
    sides = [(o + z, x, y), (o + x, -x, y), (o + x + z, -z, y), (o, z, y), (o + y + z, x, -z), (o, x, z)]
    return join(panel(*side, colour, cell) for side in sides)


def lathe(profile, colour, sides=12):
    """Spins (radius, height) pairs, listed from the bottom up, about the y axis."""
    angles = np.arange(sides) * 2 * np.pi / sides
    return sheet([np.c_[r * np.sin(angles), np.full(sides, y), r * np.cos(angles)] for r, y in profile], colour, True)


def cylinder(radius, height, colour, sides=12, top=None):
    """A capped cylinder standing on the origin; a smaller `top` radius makes it a cone."""
    top = radius if top is None else top
    steps = [(0, 0), (radius, 0), (top, height), (0, height)]
    return join(lathe(steps[i : i + 2], colour, sides) for i in range(3 if top else 2))


def ball(radius, colour, sides=12):
    angles = np.linspace(0, np.pi, sides // 2 + 2)
    return lathe(zip(radius * np.sin(angles), -radius * np.cos(angles)), colour, sides)


def tube(path, radius, colour, sides=6):
    """An open tube along a list of points; `radius` is one number or one for each point."""
    path = np.asarray(path, float)
    along = unit(np.gradient(path, axis=0))
    side = unit(np.cross(along, np.eye(3)[np.abs(along).max(axis=0).argmin()]))
    angles = (np.arange(sides) * 2 * np.pi / sides)[None, :, None]
    ring = side[:, None] * np.cos(angles) + np.cross(along, side)[:, None] * np.sin(angles)
    return sheet(path[:, None] + ring * np.reshape(radius, (-1, 1, 1)), colour, True)


def prism(outline, depth, colour):
    """Extrudes (x, y) points along z. They run counter-clockwise and are all in sight of their mean."""
    outline = np.asarray(outline, float)
    count = len(outline)
    back, front = (np.c_[outline, np.full(count, z)] for z in (-depth / 2, depth / 2))
    fan = [(count, i, (i + 1) % count) for i in range(count)]
    caps = [Mesh([*ring, ring.mean(axis=0)], fan, colour) for ring in (front, back)]
    return join([caps[0], caps[1].flipped(), sheet([back, front], colour, True).faceted()])


def bake_light(mesh, sky="#9aa0b8", ground="#5c5058", sun=None, lamps=()):
    """Multiplies the colours by the light that reaches each vertex.

    `sun` is (direction towards it, colour); each lamp is (position, colour, strength, reach in metres).
    """
    upward = mesh.normals[:, 1:2] * 0.5 + 0.5
    light = rgb(sky) * upward + rgb(ground) * (1 - upward)
    if sun:
        light += np.clip(mesh.normals @ unit(sun[0]), 0, 1)[:, None] * rgb(sun[1])
    for position, colour, strength, reach in lamps:
        towards = np.asarray(position) - mesh.points
        facing = np.clip((unit(towards) * mesh.normals).sum(axis=1) * 0.75 + 0.25, 0, 1)
        falloff = 1 / (1 + (towards**2).sum(axis=1) / reach**2) ** 2
        light += (strength * facing * falloff)[:, None] * rgb(colour)
    return mesh.having(colours=mesh.colours * light)
