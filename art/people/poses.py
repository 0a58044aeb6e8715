"""Pieces of poses that many clips share. Each is a set of changes for a key."""

from clip import GUARD
from mesh import turn
from rig import At, floor

OPEN_HANDS = dict(fistL=(0.05, 20, 0), fistR=(0.05, 20, 0))
LIMP_HANDS = dict(fistL=(0.35, 0, 0), fistR=(0.35, 0, 0))
SQUARE = dict(twist=(0, 0), head=(0, 0, 0), kneeL=(0.3, 0.1, 1), kneeR=(0.3, 0.1, 1))
GUARD_UP = {name: GUARD[name] for name in ("handL", "handR", "elbowL", "elbowR", "fistL", "fistR")}


def arms(hand, elbow=(0.6, -1, -0.5), fist=None):
    """Both arms alike."""
    return dict(handL=hand, handR=hand, elbowL=elbow, elbowR=elbow, **(dict(fistL=fist, fistR=fist) if fist else {}))


def left(hand, elbow=(0.5, -1, -0.2), fist=(1, 20, 0)):
    return dict(handL=hand, elbowL=elbow, fistL=fist)


def right(hand, elbow=(0.5, -1, -0.2), fist=(1, 20, 0)):
    return dict(handR=hand, elbowR=elbow, fistR=fist)


def legs(left_foot, right_foot):
    return dict(footL=left_foot, footR=right_foot)


def stance(z=0.0, height=0.83, x=0.0):
    return dict(hips=(x, height, z), footL=floor(x + 0.13, z + 0.27), footR=floor(x - 0.15, z - 0.27, 0.02))


def guard(z=0.0, height=0.83, **changes):
    return {**GUARD, **stance(z, height), **changes}


def lunge(z, height=0.79):
    return dict(hips=(0, height, z), footL=floor(0.13, z + 0.34), footR=floor(-0.14, z - 0.42, 0.07))


def hop(z, **changes):
    """Guard up, skimming the floor between two places."""
    return {**guard(z, 0.89), "footL": floor(0.13, z + 0.24, 0.08), "footR": floor(-0.15, z - 0.22, 0.09), **changes}


def standing(yaw=0, z=0.0, apart=0.13, height=0.92):
    """Upright and at ease, turned by `yaw`."""
    feet = [turn(yaw=yaw) @ (side * apart, 0, -0.02) for side in (1, -1)]
    return {
        **GUARD,
        **SQUARE,
        **arms((0.07, -0.48, 0.04), (0.3, 0, -1), (0.4, 0, 0)),
        "bend": (0, 0),
        "body": (0, yaw, 0),
        "hips": (0, height, z),
        **legs(*(floor(x, z + dz) for x, _, dz in feet)),
        "face": "Neutral",
    }


def lying(z, pitch=-90, x=0.0):
    """On the back, the head towards -z."""
    return {
        **SQUARE,
        **LIMP_HANDS,
        "hips": (x, 0.14, z),
        "body": (pitch, 0, 0),
        "bend": (3, 0),
        "head": (14, -35, 0),
        **arms((0.42, -0.14, -0.04), (0.3, -1, -0.1)),
        **legs((0.1, -0.62, -0.04), (0.08, -0.77, -0.05)),
        "face": "Hurt",
    }


def kneeling(z, x=0.0):
    """Down on the right knee, a hand on the other one."""
    return {
        **GUARD,
        "hips": (x, 0.48, z),
        "twist": (-15, -15),
        "bend": (34, 0),
        "head": (30, -15, 0),
        **legs(floor(x + 0.14, z + 0.36), At(x - 0.12, 0.13, z - 0.4)),
        "kneeR": (0.1, -0.6, 1),
        "kneeL": (0.1, 0.6, 1),
        **left(At(x + 0.12, 0.56, z + 0.33), (1, 0, -0.4), (0.5, 70, 0)),
        **right((0.03, -0.48, 0.08), (0.4, 0, -1)),
        "face": "Grit",
    }


def go_home(time, z):
    """Keys that bring a fighter from guard at `z` back to the mark."""
    return [(time, guard(z)), (time + 0.2, hop(z * 0.45)), (time + 0.37, guard(0, 0.79)), (time + 0.6, GUARD)]


def get_up(time, z):
    """Keys from lying at `z` to guard on the mark, 1.1 s later."""
    return [
        (time, lying(z)),
        (
            time + 0.23,
            dict(hips=(0, 0.17, z), body=(-35, 0, 0), bend=(35, 0), head=(35, -10, 0), face="Grit"),
            legs(floor(0.14, z + 0.5), floor(-0.14, z + 0.35)),
            arms((0.12, -0.3, -0.3), (0.5, 0, -1)),
        ),
        (time + 0.47, kneeling(z + 0.25)),
        (time + 0.7, hop(z * 0.4, hips=(0, 0.8, z * 0.4), bend=(22, 0), face="Grit")),
        (time + 0.87, guard(0, 0.79)),
        (time + 1.1, GUARD),
    ]


def bounce(start, end, beats):
    """Keys that keep a waiting fighter on the toes."""
    step = (end - start) / beats / 2
    low = guard(0, 0.8, bend=(12, 0), handL=(-0.02, -0.015, 0.32), handR=(-0.05, -0.04, 0.27))
    return [(start + i * step, low if i % 2 else GUARD) for i in range(beats * 2 + 1)]
