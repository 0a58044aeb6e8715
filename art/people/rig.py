"""Turns a described pose into joint rotations.

Directions and offsets are (outward, up, forward) in the body's own frame, so one description fits either side.
"""

from dataclasses import dataclass

import numpy as np

import paths  # noqa: F401
from mesh import smoothstep, turn, unit
from skeleton import ANKLE_HEIGHT, FOREARM, INDEX, REST, SHIN, SIDES, THIGH, UPPER_ARM, place

# The fighters' marks are this far apart; the second fighter is the first one's mirror image.
DISTANCE = 1.6


def halfway(first, second, share=0.5):
    u, _, v = np.linalg.svd(first * (1 - share) + second * share)
    return u @ np.diag([1, 1, np.linalg.det(u @ v)]) @ v


def mirrored(point):
    """A point of one fighter's space in the other's."""
    return np.array([point[0], point[1], DISTANCE - point[2]])


@dataclass(frozen=True)
class At:
    """A fixed place in the fighter's space."""

    x: float
    y: float
    z: float


@dataclass(frozen=True)
class On:
    """A place on the other fighter: a joint and an offset that turns with it."""

    joint: str
    x: float = 0.0
    y: float = 0.0
    z: float = 0.0


def floor(x, z, heel=0.0):
    return At(x, ANKLE_HEIGHT + heel, z)


@dataclass
class Posed:
    root: np.ndarray
    rotations: np.ndarray
    face: str

    def point(self, target):
        joint = INDEX[target.joint]
        return place(REST, self.root, self.rotations)[joint] + self.rotations[joint] @ (target.x, target.y, target.z)


def reach(start, target, pole, upper, lower, bends):
    """Solves a two-part limb whose middle joint points at `pole`; `bends` is 1 for a knee, -1 for an elbow."""
    distance = np.linalg.norm(target - start)
    along = unit(target - start)
    span = np.clip(distance, 0.09, (upper + lower) * 0.997)
    out = unit(pole - along * (pole @ along))
    first = (span**2 + upper**2 - lower**2) / (2 * span)
    middle = along * first + out * np.sqrt(max(upper**2 - first**2, 0))
    hinge = np.cross(out, along) * bends
    frames = [np.c_[hinge, -d, np.cross(hinge, -d)] for d in (unit(middle), unit(along * span - middle))]
    return *frames, start + along * span


def solve(pose, aim, other=None):
    """`pose` holds the numbers; `aim(channel, resolve)` gives a limb's goal, where `resolve` locates a target."""
    rotations = np.tile(np.eye(3), (len(REST), 1, 1))
    body = turn(*pose["body"])
    hips_yaw, chest_yaw = pose["twist"]
    lean, tilt = pose["bend"]

    def put(name, rotation):
        rotations[INDEX[name]] = rotation

    def upper(share):
        return body @ turn(lean * share, 0, tilt * share) @ turn(yaw=hips_yaw + (chest_yaw - hips_yaw) * share)

    chest, head = upper(1), body @ turn(*pose["head"])
    for name, rotation in (
        ("hips", upper(0)),
        ("belt", upper(0)),
        ("spine", upper(0.55)),
        ("chest", chest),
        ("neck", halfway(chest, head)),
        ("head", head),
        ("hair", head),
        ("collarL", chest),
        ("collarR", chest),
    ):
        put(name, rotation)
    root = np.array(pose["hips"], float)
    positions = place(REST, root, rotations)

    for side, sign in SIDES:
        flip = np.array([sign, 1, 1])

        def goal(channel, origin):
            def resolve(target):
                if isinstance(target, At):
                    return np.array([target.x, target.y, target.z])
                if isinstance(target, On):
                    return mirrored(other.point(target))
                return origin + body @ (flip * target)

            return aim(channel + side, resolve)

        shoulder = positions[INDEX["arm" + side]]
        hand = goal("hand", shoulder)
        pull = np.clip(chest.T @ (hand - shoulder) / (UPPER_ARM + FOREARM), -1, 1)
        collar = chest @ turn(0, -sign * 16 * pull[2], sign * 18 * max(pull[1], 0))
        shoulder = positions[INDEX["collar" + side]] + collar @ (
            REST[INDEX["arm" + side]] - REST[INDEX["collar" + side]]
        )
        arm, forearm, _ = reach(shoulder, hand, body @ (flip * pose["elbow" + side]), UPPER_ARM, FOREARM, -1)
        grip, roll, cock = pose["fist" + side]
        palm = forearm @ turn(yaw=-sign * roll) @ turn(roll=sign * cock)
        fingers = palm @ turn(roll=-sign * (6 + 92 * grip))
        for name, rotation in (
            ("collar", collar),
            ("arm", arm),
            ("elbow", halfway(arm, forearm)),
            ("forearm", forearm),
            ("hand", palm),
            ("fingers", fingers),
            ("tips", fingers @ turn(roll=-sign * (8 + 108 * grip))),
            ("thumb", palm @ turn(yaw=-sign * 62 * grip) @ turn(pitch=8 * grip)),
        ):
            put(name + side, rotation)

        hip = positions[INDEX["thigh" + side]]
        knee = body @ (flip * pose["knee" + side])
        thigh, shin, ankle = reach(hip, goal("foot", hip), knee, THIGH, SHIN, 1)
        # A foot near the floor stands on it, raising its heel as the ankle rises; otherwise it follows the shin.
        heel = np.degrees(np.arcsin(np.clip((ankle[1] - ANKLE_HEIGHT) / 0.125, 0, 0.85)))
        heading = turn(yaw=np.degrees(np.arctan2(knee[0], knee[2])))
        free = max(smoothstep(0.17, 0.3, ankle[1]), smoothstep(0.45, 0.15, shin[1, 1]))
        foot = halfway(heading @ turn(heel), shin @ turn(pose["point" + side][0]), free)
        for name, rotation in (
            ("thigh", thigh),
            ("knee", halfway(thigh, shin)),
            ("shin", shin),
            ("foot", foot),
            ("toes", foot @ turn(-heel * (1 - free))),
        ):
            put(name + side, rotation)
    return Posed(root, rotations, pose["face"])
