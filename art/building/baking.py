"""Bakes lamps, shadows and the darkness of corners into a set's vertex colours."""
import dataclasses

import numpy as np

from sets import rgb


@dataclasses.dataclass
class Baked:
    positions: np.ndarray
    colours: np.ndarray  # sRGB, 0 to 1
    triangles: np.ndarray

    def moved(self, x=0, y=0, z=0):
        return Baked(self.positions + (x, y, z), self.colours, self.triangles)


def _first_hit(origins, directions, blockers):
    """How many lengths of each direction lie before the first blocker. A blocker does not shade its own inside."""
    nearest = np.full(len(origins), np.inf, np.float32)
    inverse = (1 / np.where(np.abs(directions) < 1e-6, 1e-6, directions)).astype(np.float32).T
    origins = origins.astype(np.float32).T
    for low, high in blockers:
        a = (low.astype(np.float32)[:, None] - origins) * inverse
        b = (high.astype(np.float32)[:, None] - origins) * inverse
        enter, leave = np.minimum(a, b).max(0), np.maximum(a, b).min(0)
        nearest = np.where((enter > 0) & (enter < leave), np.minimum(nearest, enter), nearest)
    return nearest


def _openness(origins, normals, blockers, reach=0.9, rays=16):
    turn = np.arange(rays) * 2.39996
    height = 1 - (np.arange(rays) + 0.5) * 2 / rays
    spread = np.stack([np.sqrt(1 - height ** 2) * np.cos(turn), height, np.sqrt(1 - height ** 2) * np.sin(turn)], 1)
    total = np.zeros(len(origins))
    for offset in spread:
        directions = normals * 1.05 + offset
        directions /= np.linalg.norm(directions, axis=1, keepdims=True) + 1e-9
        total += np.minimum(_first_hit(origins, directions, blockers) / reach, 1)
    return total / rays


def _lamp_light(origins, normals, blockers, lamp):
    position, colour, reach = lamp
    total = np.zeros(len(origins))
    for offset in ((0.15, 0, 0.1), (-0.15, 0.05, 0.1), (0, -0.1, -0.05)):
        towards = position + offset - origins
        distance = np.linalg.norm(towards, axis=1) + 1e-6
        facing = np.clip((normals * towards).sum(1) / distance * 0.8 + 0.2, 0, 1)
        clear = _first_hit(origins, towards, blockers) > 1 - 0.3 / distance
        total += facing * clear / (1 + (distance / reach) ** 2) ** 1.5
    return total[:, None] / 3 * colour


def bake(built, sky, ground, sun=None, sun_direction=(-0.35, 0.5, 0.8)):
    """`sky` and `ground` light the faces that look up and down; `sun` casts no shadow."""
    positions, normals, colours = np.array(built.positions), np.array(built.normals), np.array(built.colours)
    origins = positions + normals * 0.03
    upward = normals[:, 1:2] * 0.5 + 0.5
    light = rgb(sky) * upward + rgb(ground) * (1 - upward)
    if sun is not None:
        light = light + np.clip(normals @ sun_direction, 0, 1)[:, None] * rgb(sun)
    light = light * (0.25 + 0.75 * _openness(origins, normals, built.blockers))[:, None]
    for lamp in built.lamps:
        light += _lamp_light(origins, normals, built.blockers, lamp)
    lit = colours * light
    lit = np.where(lit > 0.7, 0.7 + 0.3 * np.tanh((lit - 0.7) / 0.3), lit)
    shaded = np.clip(np.where(np.array(built.glows)[:, None], colours, lit), 0, 1) ** (1 / 2.2)
    return _welded(positions, shaded, np.array(built.triangles))


def _welded(positions, colours, triangles):
    keys = np.concatenate([np.round(positions * 2000), np.round(colours * 255)], 1)
    _, kept, index = np.unique(keys, axis=0, return_index=True, return_inverse=True)
    triangles = index.reshape(-1)[triangles]
    distinct = (triangles != np.roll(triangles, 1, axis=1)).all(1)
    return Baked(positions[kept], colours[kept], triangles[distinct])
