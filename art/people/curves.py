"""Curves through values, and turns."""

import numpy as np


def curve(knots, values, overshoot=False):
    """A smooth function through `values` (one row a knot). Unless it may overshoot, equal neighbours stay level."""
    knots, values = np.asarray(knots, float), np.asarray(values, float)
    shape = (-1,) + (1,) * (values.ndim - 1)
    rises = np.diff(values, axis=0) / np.diff(knots).reshape(shape)
    before, after = np.r_[rises[:1], rises], np.r_[rises, rises[-1:]]
    slopes = (before + after) / 2 if overshoot else gentle_slope(before, after)

    def evaluate(x):
        i = np.clip(np.searchsorted(knots, x, "right") - 1, 0, len(knots) - 2)
        grow = (...,) + (None,) * (values.ndim - 1)
        span = np.asarray(knots[i + 1] - knots[i])[grow]
        return hermite(
            values[i], values[i + 1], slopes[i] * span, slopes[i + 1] * span, np.asarray(x - knots[i])[grow] / span
        )

    return evaluate


def gentle_slope(before, after):
    same_way = before * after > 0
    return np.where(same_way, 2 * before * after / np.where(same_way, before + after, 1), 0)


def hermite(start, end, start_slope, end_slope, t):
    return start + (end - start) * t * t * (3 - 2 * t) + t * (1 - t) * (start_slope * (1 - t) - end_slope * t)


def about(axis, radians):
    x, y, z = axis
    cross = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    return np.eye(3) + np.sin(radians) * cross + (1 - np.cos(radians)) * cross @ cross


def quaternion(m):
    """(x, y, z, w) of a rotation matrix."""
    skew = np.array([m[2, 1] - m[1, 2], m[0, 2] - m[2, 0], m[1, 0] - m[0, 1]])
    products = np.block([[m + m.T + np.eye(3) * (1 - np.trace(m)), skew[:, None]], [skew, 1 + np.trace(m)]])
    row = products[products.diagonal().argmax()]
    return row / np.linalg.norm(row)
