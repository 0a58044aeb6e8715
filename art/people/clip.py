"""Key-framed clips: smooth curves through key poses, and the game's .clip file."""

import struct

import numpy as np

from paths import CONTENT
from curves import about, gentle_slope, hermite, quaternion
from mesh import unit, write_packed
from rig import At, floor, solve
from skeleton import ANKLE_HEIGHT, FACES, INDEX, PARENTS, REST, place

RATE = 30
TARGETS = ("handL", "handR", "footL", "footR")

# The fighting stance, which also names every channel of a pose. Hands and feet take a target: an offset from
# the shoulder or hip, a fixed place (`At`), or a place on the other fighter (`On`).
GUARD = dict(
    hips=(0, 0.83, 0),
    body=(0, 0, 0),  # The whole body's pitch, yaw and roll.
    twist=(-38, -32),
    bend=(9, 0),
    head=(5, -22, 0),  # Yaw of hips and chest; the chest's lean and tilt.
    handL=(-0.02, -0.03, 0.31),
    handR=(-0.05, -0.06, 0.26),
    elbowL=(0.35, -1, -0.1),
    elbowR=(0.45, -1, -0.2),
    fistL=(1, 25, 0),
    fistR=(1, 15, 0),  # Grip, roll towards palm down, and the wrist cocked back.
    footL=floor(0.13, 0.27),
    footR=floor(-0.15, -0.27, 0.02),
    kneeL=(0.0, 0.1, 1),
    kneeR=(0.9, 0.1, 0.65),
    pointL=(35,),
    pointR=(35,),
    face="Focused",
)


def through(times, values, time):
    """A curve through the keys that never overshoots them, so equal keys hold still."""
    i = int(np.clip(np.searchsorted(times, time, "right") - 1, 0, len(times) - 2))
    span = times[i + 1] - times[i]
    t = np.clip((time - times[i]) / span, 0, 1)

    def slope(k):
        if k in (0, len(times) - 1):
            return 0
        before, after = ((values(j + 1) - values(j)) / (times[j + 1] - times[j]) for j in (k - 1, k))
        return gentle_slope(before, after)

    return hermite(values(i), values(i + 1), slope(i) * span, slope(i + 1) * span, t)


class Clip:
    """Keys are (time, changes...): each starts from the key before it, the first from the fighting stance.

    A key with `cut` jumps there, for use under a camera cut. `loop` is the time that the end leads back to.
    """

    def __init__(self, *keys, loop=None):
        self.loop = loop
        self.times, self.poses, self.cuts = [], [], []
        pose = GUARD
        for time, *changes in keys:
            previous = pose
            for change in changes:
                pose = {**pose, **change}
            if pose.get("cut"):
                pose = {name: value for name, value in pose.items() if name != "cut"}
                self.cuts.append(round(time * RATE))
                self.times.append(time - 0.01)
                self.poses.append(previous)
                time -= 0.005
            self.times.append(time)
            self.poses.append(pose)
        self.length = self.times[-1]

    def _step_height(self, channel, time):
        """A foot that changes its place on the floor is lifted on the way."""
        i = int(np.clip(np.searchsorted(self.times, time, "right") - 1, 0, len(self.times) - 2))
        start, end = self.poses[i][channel], self.poses[i + 1][channel]
        if not all(isinstance(p, At) and p.y < ANKLE_HEIGHT + 0.1 for p in (start, end)):
            return 0
        t = np.clip((time - self.times[i]) / (self.times[i + 1] - self.times[i]), 0, 1)
        return min(0.07, 0.25 * np.hypot(end.x - start.x, end.z - start.z)) * np.sin(np.pi * t)

    def at(self, time, other=None):
        """The solved pose; `other` is the other fighter's clip, for targets on that body."""
        pose = {
            name: through(self.times, lambda k: np.array(self.poses[k][name], float), time)
            for name in GUARD
            if name not in TARGETS and name != "face"
        }
        pose["face"] = self.poses[max(0, np.searchsorted(self.times, time + 0.07, "right") - 1)]["face"]

        def aim(channel, resolve):
            point = through(self.times, lambda k: resolve(self.poses[k][channel]), time)
            return point + (0, self._step_height(channel, time) if channel.startswith("foot") else 0, 0)

        return solve(pose, aim, other and other.at(time))

    def frames(self, other=None):
        frames = [self.at(i / RATE, other) for i in range(round(self.length * RATE) + 1)]
        for joint, droop in (("hair", 0.75), ("belt", 0.8)):
            swing(frames, INDEX[joint], droop, self.cuts, self.loop)
        return frames


def swing(frames, joint, droop, cuts, loop):
    """Lets a hanging joint trail behind its pivot like a damped pendulum."""
    length = 0.25
    tip = velocity = None
    hanging = [unit(frame.rotations[joint] @ (0, -1, 0) * (1 - droop) + (0, -droop, 0)) for frame in frames]
    pivots = [place(REST, frame.root, frame.rotations)[joint] for frame in frames]
    repeat = [] if loop is None else range(round(loop * RATE) + 1, len(frames))
    directions = {}
    for i in [*range(len(frames)), *repeat]:
        goal = pivots[i] + hanging[i] * length
        if tip is None or i in cuts:
            tip, velocity = goal, np.zeros(3)
        velocity = velocity * 0.72 + (goal - tip) * 0.3
        tip = tip + velocity
        directions[i] = unit(unit(tip - pivots[i]) + hanging[i] * 0.6)
    if loop is not None:
        directions[round(loop * RATE)] = directions[len(frames) - 1]
    for i, frame in enumerate(frames):
        down = frame.rotations[joint] @ (0, -1, 0)
        angle = min(np.arccos(np.clip(down @ directions[i], -1, 1)), 1.1)
        frame.rotations[joint] = about(unit(np.cross(down, directions[i])), angle) @ frame.rotations[joint]


def save_frames(name, frames, clip):
    """A figure's channels are the hips' position, then each joint's rotation from its parent's."""

    def channels(frame):
        turns = [
            frame.rotations[joint] if parent < 0 else frame.rotations[parent].T @ frame.rotations[joint]
            for joint, parent in enumerate(PARENTS)
        ]
        return np.concatenate([frame.root, *map(quaternion, turns)])

    values = np.array([channels(frame) for frame in frames])
    write_clip(name, values, [FACES.index(frame.face) for frame in frames], clip.cuts, clip.loop)


def write_clip(name, values, faces, cuts, loop):
    """Writes content/clips/NAME.clip as src/engine/clips/Clip.h reads it: one row of channels a frame."""
    count, channels = values.shape
    assert np.abs(values).max() < 16, f"{name} leaves the range of the file's numbers"
    body = struct.pack("<2I2f", count, channels, RATE, -1 if loop is None else loop)
    body += bytes(byte for i in range(count) for byte in (faces[i], i in cuts))
    body += np.round(values * 2048).astype("<i2").tobytes()
    write_packed(CONTENT / "clips" / f"{name}.clip", b"VZC1", body)
