"""Draws baked meshes into a picture, as the game's camera would see them."""
import math

import numpy as np
from PIL import Image

OVERSAMPLING = 2


def photograph(meshes, eye, field_of_view, size, background=(0.08, 0.08, 0.11)):
    """The camera stands at `eye` and looks along -z; `field_of_view` is vertical, in degrees."""
    width, height = (side * OVERSAMPLING for side in size)
    focal = height / 2 / math.tan(math.radians(field_of_view / 2))
    picture = np.tile(np.array(background, np.float32), (height, width, 1))
    nearness = np.zeros((height, width), np.float32)
    for mesh in meshes:
        seen = mesh.positions - eye
        inverse = 1 / np.maximum(-seen[:, 2], 1e-3)
        screen = np.stack([width / 2 + seen[:, 0] * focal * inverse, height / 2 - seen[:, 1] * focal * inverse], 1)
        for corners in mesh.triangles[(inverse[mesh.triangles] < 2).all(1)]:
            _fill(picture, nearness, screen[corners], inverse[corners], mesh.colours[corners])
    return Image.fromarray((np.clip(picture, 0, 1) * 255).astype(np.uint8)).resize(size, Image.LANCZOS)


def _fill(picture, nearness, points, inverse, colours):
    (ax, ay), (bx, by), (cx, cy) = points
    area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay)
    left, right = max(int(min(ax, bx, cx)), 0), min(int(max(ax, bx, cx)) + 1, picture.shape[1])
    top, bottom = max(int(min(ay, by, cy)), 0), min(int(max(ay, by, cy)) + 1, picture.shape[0])
    if area > -1e-6 or left >= right or top >= bottom:
        return
    y, x = np.ogrid[top + 0.5:bottom, left + 0.5:right]
    second = ((x - ax) * (cy - ay) - (cx - ax) * (y - ay)) / area
    third = ((bx - ax) * (y - ay) - (x - ax) * (by - ay)) / area
    weights = np.stack([1 - second - third, second, third], -1)
    near = weights @ inverse
    covered = (weights >= -1e-6).all(-1) & (near > nearness[top:bottom, left:right])
    nearness[top:bottom, left:right][covered] = near[covered]
    picture[top:bottom, left:right][covered] = (weights[covered] * inverse / near[covered, None]) @ colours
