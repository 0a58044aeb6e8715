"""The eight punches and the eight kicks."""

import numpy as np

import reactions
from clip import Clip
from poses import GUARD_UP, arms, go_home, guard, hop, left, legs, lunge, right
from reactions import HIT_STOP
from rig import At, On, floor, mirrored
from segment import Flash, Segment, Shot

SHOUT = dict(face="Angry")
PUNCH_COLOUR, KICK_COLOUR, DUST = "#ffb020", "#ff6a3d", "#e9dcc8"
FIST, ELBOW, KNEE, FOOT = (
    ("hand", (0, -0.09, 0)),
    ("forearm", (0, 0, 0)),
    ("shin", (0, 0, 0.04)),
    ("foot", (0, -0.04, 0.04)),
)

# The receiver's body as balls: joint, offset, radius.
BODY = [
    (On("head", 0, 0.11, 0.01), 0.16),
    (On("chest", 0, 0.08, 0), 0.17),
    (On("spine"), 0.15),
    (On("shinL"), 0.1),
    (On("thighL", 0, -0.22, 0), 0.11),
    (On("footL", 0, 0.1, 0), 0.08),
]


def strike(name, c, keys, weapon, side, reaction, weight, extra=(), shot=None):
    """A move whose `weapon` meets the other body at time `c`; it is an error if it does not."""
    performer = Clip((0,), *keys)
    joint, offset = weapon
    point = performer.at(c).point(On(joint + side, *offset))
    victim = reaction.at(c)
    gap = min(np.linalg.norm(point - mirrored(victim.point(ball))) - radius for ball, radius in BODY)
    assert gap < 0.03, f"{name} misses by {gap:.2f} m"

    kick = weapon in (KNEE, FOOT)
    flashes = [
        Flash("Impact", c, tuple(point + (0, 0, 0.05)), 0.42 + 0.3 * weight, KICK_COLOUR if kick else PUNCH_COLOUR),
        *extra,
    ]
    hit = "Hit.Heavy" if weight > 0.7 else "Hit.Kick" if kick else "Hit.Punch"
    sounds = [
        (c - 0.16, None, "Whoosh.Heavy" if kick else "Whoosh"),
        (c - 0.12, "Player1", "Cry.Shout" if weight > 0.5 else "Cry.Effort"),
        (c, None, hit),
        (c + 0.1, "Player2", "Cry.Hurt"),
    ]
    segment = Segment(
        name, performer, reaction, c, flashes, sounds, [(c, 0.025 + 0.06 * weight)], shot or Shot(), c + HIT_STOP * 0.7
    )
    add_fall(segment)
    return segment


def add_fall(segment):
    """Dust, a thud and a shake where the receiver first lands on the floor, if that happens."""
    for time, pose in zip(segment.receiver.times, segment.receiver.poses):
        if pose["hips"][1] < 0.2:
            x, _, z = mirrored(pose["hips"])
            segment.flashes.append(Flash("Dust", time, (x, 0.03, z + 0.15), 1.1, DUST, 0.55))
            segment.sounds.append((time, None, "Hit.Fall"))
            segment.shakes.append((time, 0.06))
            return


def blow(c, *pose):
    """The contact pose, held through the hit-stop."""
    return [(c, SHOUT, *pose), (c + HIT_STOP,)]


def coil(time=0.17):
    return (time, guard(0, 0.75, hips=(0, 0.75, -0.07), bend=(16, 0), face="Grit"))


def punches():
    straight = (1, 90, 0)
    rear_turn = dict(twist=(5, 35), head=(5, -8, 0), kneeR=(0.2, -0.2, 1))
    yield strike(
        "Jab",
        0.5,
        [
            coil(),
            (0.37, hop(0.42, handL=(0, -0.02, 0.22))),
            *blow(
                0.5,
                lunge(0.58),
                left(At(0.02, 1.37, 1.28), fist=straight),
                dict(twist=(-48, -62), bend=(16, 0), head=(4, -18, 0)),
            ),
            *go_home(0.93, 0.5),
        ],
        FIST,
        "L",
        reactions.snapped(0.5),
        0.1,
    )
    yield strike(
        "Cross",
        0.6,
        [
            coil(),
            (0.33, hop(0.3)),
            (0.48, lunge(0.5), dict(twist=(-50, -65), bend=(4, 0)), right((0.08, -0.02, 0.05)), left((0, 0, 0.42))),
            *blow(
                0.6,
                lunge(0.62),
                rear_turn,
                dict(bend=(22, -6)),
                right(At(-0.02, 1.38, 1.29), fist=straight),
                left((0, -0.06, 0.14)),
            ),
            (0.87, dict(hips=(0, 0.76, 0.68), bend=(28, -6))),
            *go_home(1.13, 0.58),
        ],
        FIST,
        "R",
        reactions.snapped(0.6),
        0.35,
    )
    yield strike(
        "Backfist",
        0.6,
        [
            coil(),
            (0.33, hop(0.35)),
            (0.48, lunge(0.52), dict(twist=(-60, -95), head=(5, -35, 0)), left((-0.3, 0.1, 0.02), (0, -0.1, 1))),
            *blow(
                0.6,
                lunge(0.66),
                dict(twist=(-55, -60), bend=(10, 0), head=(0, -18, 0)),
                left(At(-0.09, 1.41, 1.31), (1, -0.3, 0), (1, 0, 10)),
                right((0.2, -0.25, -0.2)),
            ),
            (0.85, left((0.4, 0.1, 0.28), (1, -0.3, -0.6)), dict(twist=(-40, -25))),
            *go_home(1.13, 0.55),
        ],
        FIST,
        "L",
        reactions.spun(0.6, 1),
        0.3,
    )
    palm = (0, 90, 75)
    yield strike(
        "PalmStrike",
        0.63,
        [
            coil(),
            (0.33, hop(0.3)),
            (
                0.5,
                lunge(0.48, 0.72),
                dict(twist=(-50, -70), bend=(2, 0)),
                right((0.06, -0.26, -0.08), (0.3, 0, -1), palm),
                left((0, 0, 0.46), fist=palm),
            ),
            *blow(
                0.63,
                lunge(0.7, 0.7),
                rear_turn,
                dict(bend=(14, 0)),
                right(At(-0.03, 1.12, 1.37), fist=palm),
                left((0.06, -0.28, -0.06), (0.3, 0, -1)),
            ),
            (1.0, dict(hips=(0, 0.68, 0.73))),
            *go_home(1.27, 0.6),
        ],
        FIST,
        "R",
        reactions.winded(0.63, 0.7),
        0.5,
        [Flash("Rings", 0.63, (0, 1.2, 1.45), 0.75, "#ffe9b0", 0.4)],
    )
    yield strike(
        "Hook",
        0.63,
        [
            coil(),
            (0.33, hop(0.42)),
            (
                0.5,
                lunge(0.66, 0.74),
                dict(twist=(-50, -72), bend=(16, 10)),
                right((0.34, -0.04, -0.02), (0.6, 0, -1), straight),
            ),
            *blow(
                0.63,
                lunge(0.78, 0.82),
                rear_turn,
                dict(bend=(14, -8)),
                right(At(-0.17, 1.39, 1.38), (1, 0.15, -0.2), straight),
            ),
            (0.87, dict(twist=(20, 70), bend=(24, -12)), right((-0.26, 0.02, 0.22), (0.4, 0.2, 1), straight)),
            *go_home(1.2, 0.68),
        ],
        FIST,
        "R",
        reactions.spun(0.63, 1),
        0.6,
        shot=Shot(16),
    )
    yield strike(
        "ElbowSmash",
        0.63,
        [
            coil(),
            (0.36, hop(0.55)),
            (0.5, lunge(0.78), dict(twist=(-50, -70), bend=(2, 6)), right((0.02, 0.04, 0.14), (1, 0, -0.6), straight)),
            *blow(
                0.63,
                lunge(0.95, 0.85),
                dict(twist=(15, 55), bend=(14, -6), head=(8, 0, 0), kneeR=(0.2, -0.2, 1)),
                right((-0.13, 0.04, 0.0), (-0.1, 0.35, 1), straight),
                left((0, -0.15, 0.15)),
            ),
            (0.87, dict(twist=(25, 80), bend=(24, -10))),
            *go_home(1.2, 0.75),
        ],
        ELBOW,
        "R",
        reactions.spun(0.63, 1),
        0.7,
        shot=Shot(20),
    )
    yield strike(
        "Uppercut",
        0.67,
        [
            coil(),
            (0.33, hop(0.45)),
            (
                0.53,
                lunge(0.78, 0.58),
                dict(twist=(-45, -62), bend=(32, 12), head=(-5, -12, 0)),
                right((0.08, -0.36, -0.02), (0.3, 0, -1), (1, -60, 0)),
            ),
            *blow(
                0.67,
                lunge(0.92, 0.8),
                dict(twist=(0, 22), bend=(4, -8), kneeR=(0.2, -0.2, 1)),
                right(At(-0.03, 1.28, 1.38), (0.2, -1, 0.3), (1, -70, 0)),
            ),
            (
                0.95,
                dict(hips=(0, 1.2, 1.0), twist=(15, 50), bend=(-10, -12), head=(-28, 0, 0)),
                right((-0.04, 0.5, 0.1), (0.3, 0, 1), (1, -70, 0)),
                left((0.1, -0.3, -0.1)),
                legs((0, -0.42, 0.15), (0, -0.76, -0.15)),
            ),
            (1.27, guard(0.85, 0.68, bend=(22, 0))),
            *go_home(1.55, 0.85),
        ],
        FIST,
        "R",
        reactions.launched(0.67),
        0.9,
        [Flash("Sweep", 0.66, (0, 1.35, 0.75), 0.75, PUNCH_COLOUR, 0.4, 40)],
        Shot(-20, 0.7, 0.6),
    )
    yield strike(
        "HammerFist",
        0.8,
        [
            (0.23, guard(0.1, 0.64, bend=(30, 0), face="Grit"), arms((0.05, -0.35, -0.1), (0.3, 0, -1))),
            (
                0.45,
                dict(hips=(0, 1.32, 0.45), twist=(-15, -10), bend=(-10, 0)),
                arms((-0.1, 0.42, 0.08), (1, 0, 0.6)),
                legs((0.02, -0.45, 0.1), (0.04, -0.55, -0.35)),
            ),
            (
                0.65,
                dict(hips=(0, 1.4, 0.7), bend=(-24, 0), head=(10, -10, 0)),
                arms((-0.12, 0.34, -0.2), (1, 0.5, 0.6)),
            ),
            *blow(
                0.8,
                dict(hips=(0, 1.0, 0.84), bend=(22, 0), twist=(-10, -5)),
                left(At(0.06, 1.58, 1.36), (1, -0.6, 0), (1, 0, 0)),
                right(At(-0.06, 1.58, 1.36), (1, -0.6, 0), (1, 0, 0)),
                legs((0.02, -0.6, 0.2), (0.04, -0.6, -0.35)),
            ),
            (1.03, lunge(0.8, 0.6), dict(bend=(48, 0)), arms((-0.12, -0.38, 0.28))),
            (1.25, dict(bend=(42, 0))),
            *go_home(1.6, 0.7),
        ],
        FIST,
        "R",
        reactions.crumpled(0.8),
        1.0,
        [
            Flash("SweepDown", 0.77, (0, 1.6, 0.8), 0.8, PUNCH_COLOUR, 0.4, -10),
            Flash("Dust", 1.03, (0, 0.03, 1.4), 1.0, DUST, 0.5),
        ],
        Shot(-18, 0.6, 0.6),
    )


def on_left_foot(z, height=0.88):
    return dict(hips=(0.04, height, z), footL=floor(0.06, z + 0.02))


def kicks():
    round_turn = dict(twist=(65, 25), kneeL=(1, 0.1, 0.1), head=(5, -5, 0), pointR=(60,))
    balance = {**left((-0.04, 0.04, 0.2)), **right((0.22, -0.3, -0.28), (0.6, 0, -1))}
    yield strike(
        "LowKick",
        0.57,
        [
            coil(),
            (0.33, hop(0.35)),
            (0.45, on_left_foot(0.55, 0.82), dict(footR=(0.3, -0.55, -0.3), twist=(-15, -45))),
            *blow(
                0.57,
                on_left_foot(0.66, 0.8),
                round_turn,
                balance,
                dict(footR=At(0.05, 0.48, 1.22), kneeR=(-0.6, 0.6, 0.6), bend=(-10, -10), head=(22, -5, 0)),
            ),
            (0.83, dict(footR=(0.05, -0.55, 0.05), twist=(20, 0))),
            *go_home(1.05, 0.45),
        ],
        FOOT,
        "R",
        reactions.buckled(0.57),
        0.2,
        shot=Shot(-12, 0.25, 0.6),
    )
    chamber = dict(footR=(0, -0.3, 0.18), kneeR=(0, 1, 0.7), twist=(0, -15))
    yield strike(
        "FrontKick",
        0.6,
        [
            coil(),
            (0.32, hop(0.3)),
            (0.48, on_left_foot(0.48), chamber),
            *blow(
                0.6,
                dict(
                    hips=(0.04, 0.88, 0.64),
                    footR=At(-0.03, 1.03, 1.38),
                    bend=(-22, 0),
                    twist=(15, -10),
                    pointR=(-5,),
                    head=(8, -10, 0),
                ),
                balance,
            ),
            (0.87, on_left_foot(0.48), chamber, GUARD_UP, dict(bend=(0, 0))),
            *go_home(1.1, 0.35),
        ],
        FOOT,
        "R",
        reactions.winded(0.6),
        0.35,
        shot=Shot(-14, 0.55),
    )
    yield strike(
        "KneeStrike",
        0.63,
        [
            coil(),
            (0.35, hop(0.55)),
            (0.5, lunge(0.8, 0.76), arms((0.02, 0.15, 0.45), fist=(0.3, 60, 0)), dict(twist=(-20, -10))),
            *blow(
                0.63,
                dict(
                    hips=(0, 1.05, 1.04),
                    footR=(0, -0.3, 0.1),
                    kneeR=(0, 0.5, 1),
                    footL=(0, -0.76, -0.2),
                    bend=(-14, 0),
                    twist=(15, 0),
                    head=(15, -8, 0),
                    pointR=(60,),
                ),
                arms((0.06, -0.08, 0.4)),
            ),
            (0.88, dict(hips=(0, 1.08, 1.02)), arms((0.15, -0.35, -0.1))),
            (1.08, guard(0.8, 0.74)),
            *go_home(1.25, 0.8),
        ],
        KNEE,
        "R",
        reactions.winded(0.63, 0.4),
        0.5,
        shot=Shot(-18, 0.65),
    )
    side_on = dict(twist=(-88, -75), kneeR=(1, 0.1, -0.3), kneeL=(-1, 0.35, 0.3), head=(0, -25, 0), pointL=(-8,))
    yield strike(
        "SideKick",
        0.63,
        [
            coil(),
            (0.33, hop(0.3)),
            (
                0.5,
                side_on,
                dict(hips=(0, 0.89, 0.5), footR=floor(-0.05, 0.46), footL=(-0.1, -0.18, 0.22), bend=(-14, 0)),
            ),
            *blow(
                0.63,
                dict(hips=(0, 0.9, 0.6), footL=At(0, 1.2, 1.37), body=(-22, 0, 0), bend=(-22, 0), head=(22, -30, 0)),
                left((0.02, -0.18, 0.44)),
                right((-0.14, -0.05, 0.16)),
            ),
            (0.9, dict(hips=(0, 0.9, 0.62))),
            (1.08, dict(hips=(0, 0.88, 0.5), footL=(-0.1, -0.25, 0.2), body=(0, 0, 0))),
            *go_home(1.33, 0.6),
        ],
        FOOT,
        "L",
        reactions.blown_away(0.63),
        0.65,
        shot=Shot(-12, 0.55),
    )
    yield strike(
        "Roundhouse",
        0.67,
        [
            coil(),
            (0.35, hop(0.45)),
            (
                0.53,
                on_left_foot(0.74),
                dict(footR=(0.35, -0.2, -0.1), kneeR=(0.4, 0.6, 1), twist=(15, -25), bend=(-5, -14)),
            ),
            *blow(
                0.67,
                on_left_foot(0.76, 0.94),
                round_turn,
                balance,
                dict(
                    footL=floor(0.06, 0.76, 0.05),
                    footR=At(-0.12, 1.38, 1.38),
                    kneeR=(-0.7, 0.7, 0.2),
                    body=(-20, 0, -12),
                    bend=(-14, -10),
                    head=(25, 0, 12),
                ),
            ),
            (0.93, dict(footR=(-0.3, -0.1, 0.4), twist=(85, 55))),
            (1.12, dict(footR=(0.05, -0.55, 0), twist=(10, 0), body=(0, 0, 0), bend=(0, 0))),
            *go_home(1.33, 0.62),
        ],
        FOOT,
        "R",
        reactions.spun(0.67, 1),
        0.7,
        [Flash("Sweep", 0.63, (0, 0.95, 0.75), 0.95, KICK_COLOUR, 0.35, 38)],
        Shot(16, 0.55),
    )
    yield strike(
        "AxeKick",
        0.8,
        [
            coil(),
            (0.35, hop(0.5)),
            (0.5, on_left_foot(0.78), dict(footR=(0.1, -0.1, 0.7), kneeR=(0, 1, 0), twist=(0, -15))),
            (
                0.67,
                dict(
                    hips=(0.04, 1.12, 0.9),
                    footL=(0, -0.78, -0.05),
                    footR=(0.1, 0.76, 0.2),
                    kneeR=(0, 0.3, -1),
                    bend=(-14, -8),
                    pointR=(0,),
                ),
                arms((0.38, -0.12, 0)),
            ),
            *blow(
                0.8,
                dict(
                    hips=(0.04, 1.14, 0.85),
                    footR=At(-0.04, 1.56, 1.42),
                    kneeR=(0, 1, -0.5),
                    bend=(-22, 0),
                    head=(5, -10, 0),
                ),
            ),
            (
                1.05,
                dict(
                    hips=(0, 0.7, 0.78),
                    footL=floor(0.1, 0.5, 0.04),
                    footR=floor(-0.12, 1.2),
                    kneeR=(0.1, 0.6, 1),
                    bend=(30, 0),
                ),
            ),
            (1.25, dict(bend=(24, 0))),
            *go_home(1.55, 0.6),
        ],
        FOOT,
        "R",
        reactions.crumpled(0.8),
        0.8,
        [
            Flash("SweepDown", 0.78, (0, 1.15, 0.8), 0.95, KICK_COLOUR, 0.4, 5),
            Flash("Dust", 1.03, (0, 0.03, 1.3), 1.0, DUST, 0.5),
        ],
        Shot(-16, 0.45, 0.6),
    )
    spun_round = dict(body=(0, -360, 0))
    yield strike(
        "SpinningKick",
        0.77,
        [
            (0.2, guard(0.1, 0.72, twist=(-15, 15), face="Grit")),
            (
                0.4,
                dict(hips=(0, 1.02, 0.36), body=(0, -80, 0), twist=(-20, -45), head=(0, -60, 0)),
                legs((0, -0.7, 0), (0, -0.6, -0.1)),
            ),
            (
                0.6,
                dict(hips=(0, 1.25, 0.58), body=(12, -185, 0), kneeR=(0.6, 0, 1)),
                legs((0, -0.5, 0), (0.15, -0.35, -0.15)),
            ),
            *blow(
                0.77,
                dict(
                    hips=(0, 1.22, 0.68),
                    body=(0, -255, -32),
                    twist=(0, 0),
                    bend=(8, -8),
                    head=(0, -70, 15),
                    footR=At(0.03, 1.42, 1.38),
                    kneeR=(0, 0, 1),
                    pointR=(0,),
                ),
                right((0.36, -0.2, 0.05)),
                left((0.1, -0.05, 0.2)),
            ),
            (1.03, dict(hips=(0, 1.05, 0.7), body=(0, -335, -8), footR=(0.3, -0.55, -0.1), head=(0, -25, 0))),
            (1.2, guard(0.66, 0.68, bend=(22, 0)), spun_round),
            *[(time, pose, spun_round) for time, pose in go_home(1.5, 0.66)],
        ],
        FOOT,
        "R",
        reactions.blown_away(0.77),
        0.9,
        [Flash("Swirl", 0.35, (0, 1.25, 0.55), 0.95, KICK_COLOUR, 0.45)],
        Shot(18, 0.5, 0.5),
    )
    yield strike(
        "FlyingKick",
        0.8,
        [
            (0.2, hop(-0.25)),
            (0.4, guard(-0.4, 0.62, bend=(34, 0), face="Grit"), arms((0.08, -0.3, -0.25), (0.3, 0, -1))),
            (
                0.62,
                side_on,
                GUARD_UP,
                dict(hips=(0, 1.42, 0.1), bend=(5, 0), kneeR=(0.7, 0, 0.7)),
                legs((-0.05, -0.25, 0.25), (0, -0.4, -0.05)),
            ),
            *blow(
                0.8,
                dict(
                    hips=(0, 1.36, 0.56),
                    body=(-25, 0, 0),
                    bend=(-5, 0),
                    footL=At(0, 1.33, 1.37),
                    footR=(-0.05, -0.22, 0.2),
                    head=(20, -25, 0),
                ),
                left((0.06, -0.12, 0.46)),
                right((0.0, 0.12, -0.26), (0.6, -1, 0)),
            ),
            (1.03, dict(hips=(0, 1.15, 0.8), footL=(0, -0.5, 0.35), body=(-8, 0, 0))),
            (1.2, guard(0.85, 0.62, bend=(28, 0))),
            *go_home(1.6, 0.85),
        ],
        FOOT,
        "L",
        reactions.blown_away(0.8),
        1.0,
        [Flash("Dust", 0.45, (0, 0.03, -0.45), 0.8, DUST, 0.5)],
        Shot(-22, 0.5, 0.7),
    )
