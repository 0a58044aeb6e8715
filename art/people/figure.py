"""Puts a person's body, head and hair together on the skeleton. Writes every fighter's mesh."""

from dataclasses import dataclass
from functools import cache

import numpy as np

import skeleton
from body import body, hip_width, shoulder_width
from cast import CAST
from face import head
from hair import hair
from mesh import Mesh
from shapes import Detail, bound

HEAD_SIZE = np.array([1.15, 1.07, 1.1])
FIRST_FACE = 16  # The finishes from this one on are the patches of a face.
CHIN = np.array([0, 1.47, 0])


@dataclass
class Figure:
    mesh: Mesh
    rest: np.ndarray
    stature: float


@cache
def figure(person, detail=1):
    Detail.level = detail
    locks, pivot = hair(person)
    size = HEAD_SIZE * person.head
    top = (bound(head(person), "head") + locks).moved(*-CHIN).scaled(*size).moved(*CHIN)
    swing = {} if pivot is None else {"hair": CHIN + (pivot - CHIN) * size}
    joints = skeleton.joints(shoulder_width(person), hip_width(person), **swing)
    rest = np.array([position for _, position in joints.values()])
    return Figure((body(person) + top).scaled(person.stature), rest * person.stature, person.stature)


def distant(mesh):
    """The figure with a fraction of its triangles, for when it is small on the screen: near neighbours of one colour,
    bone and side become one vertex."""
    cell = np.where(mesh.finish >= FIRST_FACE, 0.022, 0.075)[:, None]
    side = np.abs(mesh.normals[:, [0, 2]]).argmax(axis=1)
    side = side * 2 + (mesh.normals[np.arange(len(side)), side * 2] > 0)
    keys = np.c_[np.round(mesh.points / cell), np.round(mesh.colours * 5), mesh.bones[:, 0], mesh.finish,
                 np.where(mesh.finish >= FIRST_FACE, 0, side)]
    _, first, cluster = np.unique(keys, axis=0, return_index=True, return_inverse=True)
    # Points that coincide stay together, so that the seams between colours stay closed.
    _, spot = np.unique(np.round(mesh.points * 2000), axis=0, return_inverse=True)
    leader = np.zeros(spot.max() + 1, int)
    leader[spot] = first[cluster]
    moved_to = leader[spot]
    corners = spot[moved_to][mesh.faces]
    faces = mesh.faces[(corners != np.roll(corners, 1, axis=1)).all(axis=1)]
    _, kept, index = np.unique((cluster * len(spot) + moved_to)[faces], return_index=True, return_inverse=True)
    kept = faces.reshape(-1)[kept]
    result = Mesh(mesh.points[moved_to[kept]], index, normals=mesh.normals[kept])
    for field in set(Mesh.FIELDS) - {"points", "normals"}:
        setattr(result, field, getattr(mesh, field)[kept])
    return result


def main():
    for person in CAST.values():
        for dressed in (person, person.in_second_skin()):
            made = figure(dressed)
            joints = list(zip(skeleton.PARENTS, made.rest))
            made.mesh.save(f"fighters/Fighter_{dressed.key}", joints)
            distant(made.mesh).save(f"fighters/Fighter_{dressed.key}.Distant", joints)
