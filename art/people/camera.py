"""Camera clips that keep both fighters in the picture, between the health bars and the cards."""

import numpy as np

from clip import RATE
from mesh import smoothstep
from rig import DISTANCE
from skeleton import INDEX, REST, place

FIELD_OF_VIEW = 30
HOME_HEIGHT, HOME_TOP, HOME_EYE = 3.2, 1.72, 1.25  # Metres: what the picture spans, the heads' top, the eye.
HEADROOM = 0.2  # The share of the picture above the highest point.
CARD_LINE = 0.72  # The cards cover the picture from this share of its height down.
NARROWEST = 1.4  # Width over height that the action must fit.


def extent(frames, index, side):
    """(left, right, top) of a fighter on the stage."""
    frame = frames[min(index, len(frames) - 1)]
    joints = place(REST, frame.root, frame.rotations)
    crown = joints[INDEX["head"]] + frame.rotations[INDEX["head"]] @ (0, 0.33, 0)
    points = np.r_[joints, [crown]]
    xs = (points[:, 2] - DISTANCE / 2) * side
    return xs.min(), xs.max(), points[:, 1].max()


def smoothed(values, cuts, spread=5):
    """Evens values out over time, but not across a cut."""
    frames = np.arange(len(values))
    take = np.searchsorted(cuts, frames, "right")
    weights = np.exp(-0.5 * ((frames[:, None] - frames) / spread) ** 2) * (take[:, None] == take)
    return weights @ values / weights.sum(axis=1, keepdims=True)


def camera_frames(shot, contact, performer, receiver, cuts):
    """One row a frame: the eye, the point looked at, and the vertical angle of view in radians."""
    count = max(len(performer), len(receiver))
    time = np.arange(count) / RATE
    boxes = np.array([[extent(performer, i, 1), extent(receiver, i, -1)] for i in range(count)])
    left, right, top = smoothed(
        np.c_[boxes[..., 0].min(axis=1), boxes[..., 1].max(axis=1), boxes[..., 2].max(axis=1)], cuts
    ).T

    end = time[-1]
    leaving = 1 if shot.stays else smoothstep(end, end - 0.7, time)
    away = smoothstep(0, max(contact, 0.8 if shot.stays else 0.55), time) * leaving
    following = smoothstep(0, 0.4, time) * (1 if shot.stays else smoothstep(end, end - 0.4, time)) * (shot.push > 0)
    swing = shot.swing * away * (0.7 + 0.6 * time / end)
    for cut in cuts:
        swing[cut:] *= -1.2  # A cut must change the angle enough to read as a new shot.

    top = HOME_TOP + (np.maximum(top, 1.55) - HOME_TOP) * following
    height = np.maximum(
        (HOME_HEIGHT + (top - HOME_TOP) * 0.9) * (1 - 0.3 * shot.push * away),
        (right - left + 0.6) / NARROWEST * following,
    )
    target = np.c_[(left + right) / 2 * following - shot.focus * away, top - (0.5 - HEADROOM) * height, np.zeros(count)]

    # Whoever is down on the floor must not vanish behind the cards.
    lowest_hips = np.array(
        [min(frames[min(i, len(frames) - 1)].root[1] for frames in (performer, receiver)) for i in range(count)]
    )
    grounded = np.clip(2 * smoothed((lowest_hips < 0.5)[:, None], cuts, 7)[:, 0], 0, 1) * following * (not shot.stays)
    height += np.maximum(top / (CARD_LINE - 0.7 * HEADROOM) - height, 0) * grounded
    target[:, 1] += np.minimum((CARD_LINE - 0.5) * height - target[:, 1], 0) * grounded

    distance = height / 2 / np.tan(np.radians(FIELD_OF_VIEW) / 2)
    eye = np.c_[
        target[:, 0] + distance * np.sin(np.radians(swing)),
        HOME_EYE - shot.drop * away * 0.6,
        distance * np.cos(np.radians(swing)),
    ]
    return np.c_[eye, target, np.full(count, np.radians(FIELD_OF_VIEW))]
