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


def main():
    for person in CAST.values():
        for dressed in (person, person.in_second_skin()):
            made = figure(dressed)
            made.mesh.save(f"fighters/Fighter_{dressed.key}", list(zip(skeleton.PARENTS, made.rest)))
