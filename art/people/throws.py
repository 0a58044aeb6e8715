"""The eight grapples. A throw that ends on the wrong side of the floor is reset under a camera cut."""

import reactions
from clip import GUARD, Clip
from poses import LIMP_HANDS, SQUARE, arms, go_home, guard, hop, kneeling, left, legs, lunge, lying, right
from reactions import HURT
from rig import DISTANCE, At, On, floor
from segment import Flash, Segment, Shot
from strikes import FIST, FOOT, SHOUT, add_fall, blow, coil, strike

THROW_COLOUR = "#4fd8ff"
GRIP = (0.8, 40, 0)
CUT = dict(cut=True)
LAPELS = {**left(On("chest", 0.1, 0.12, 0.17), fist=GRIP), **right(On("chest", -0.1, 0.12, 0.17), fist=GRIP)}
WAIST = {
    **left(On("spine", 0.19, 0.04, 0), (1, -0.2, 0), GRIP),
    **right(On("spine", -0.19, 0.04, 0), (1, -0.2, 0), GRIP),
}


def reset_thrower(time):
    return [
        (time, guard(0.15, 0.78, face="Grit"), CUT),
        (time + 0.25, hop(0.06)),
        (time + 0.42, guard(0, 0.8)),
        (time + 0.7, GUARD),
    ]


def reset_thrown(time):
    return [
        (time, kneeling(-0.12), CUT),
        (time + 0.15, dict(bend=(26, 0), head=(0, -15, 0))),
        (time + 0.47, guard(0, 0.79)),
        (time + 0.7, GUARD),
    ]


def seized(time):
    return [
        (0,),
        (time * 0.5, guard(0, 0.8)),
        (time, guard(0.03, face="Surprised", twist=(-20, -10)), arms((0.2, -0.18, 0.2)), LIMP_HANDS),
    ]


def wheeling(z, height, pitch, x=0.0):
    """Head over heels, forwards."""
    return {
        **SQUARE,
        "hips": (x, height, z),
        "body": (pitch, 0, 0),
        "bend": (18, 0),
        "head": (10, -25, 0),
        "face": "Surprised",
        **legs((0.1, -0.7, -0.25), (0.12, -0.68, 0.15)),
        **arms((0.3, 0.0, 0.3)),
    }


def slammed(time, z, x=0.0):
    flat = lying(z, 270, x)
    return [
        (time, flat, legs((0.12, -0.5, 0.5), (0.1, -0.65, 0.35))),
        (time + 0.13, dict(hips=(x, 0.25, z + 0.04), bend=(16, 0))),
        (time + 0.3, flat),
    ]


def throw(name, grab, c, performer, receiver, poster, weight, extra=(), shot=None):
    performer, receiver = Clip((0,), *performer), Clip(*receiver)
    landing = receiver.at(c).point(On("chest"))
    flashes = [
        Flash("Impact", c, (landing[0], landing[1] + 0.1, DISTANCE - landing[2]), 0.45 + 0.35 * weight, THROW_COLOUR),
        *extra,
    ]
    sounds = [
        (grab, None, "Grab"),
        (poster - 0.15, "Player1", "Cry.Shout"),
        (poster, None, "Whoosh.Heavy"),
        (c, None, "Hit.Heavy"),
        (c + 0.08, "Player2", "Cry.Hurt"),
    ]
    segment = Segment(name, performer, receiver, c, flashes, sounds, [], shot or Shot(-16, 0.4, 0.5), poster)
    add_fall(segment)
    segment.shakes = [(c, 0.04 + 0.07 * weight)]
    return segment


def grapples():
    palms = (0, 90, 70)
    shove = strike(
        "Shove",
        0.6,
        [
            coil(),
            (0.35, hop(0.45)),
            (0.48, lunge(0.62, 0.72), dict(twist=(-15, -5)), arms((0.04, -0.08, 0.16), fist=palms)),
            *blow(
                0.6,
                lunge(0.78, 0.76),
                dict(bend=(24, 0), head=(0, -10, 0), kneeR=(0.2, -0.2, 1)),
                left(At(0.08, 1.15, 1.34), fist=palms),
                right(At(-0.15, 1.15, 1.42), fist=palms),
            ),
            (0.87, dict(hips=(0, 0.74, 0.88)), arms((0, 0.04, 0.5))),
            *go_home(1.25, 0.7),
        ],
        FIST,
        "R",
        reactions.staggered(0.6),
        0.2,
    )
    low = {**left((0.1, -0.46, 0.05), (0.5, 0, -1), (0, 0, 60)), **right((0.36, 0.05, -0.2)), "kneeL": (0.7, 0.4, 1)}
    sweep = strike(
        "FootSweep",
        0.63,
        [
            coil(),
            (0.33, hop(0.35)),
            (
                0.5,
                low,
                dict(
                    hips=(0.05, 0.42, 0.52),
                    footL=floor(0.12, 0.58, 0.05),
                    footR=At(-0.65, 0.1, 0.6),
                    twist=(0, -20),
                    bend=(25, -10),
                    kneeR=(0, 1, 0.3),
                ),
            ),
            *blow(
                0.63,
                dict(hips=(0.05, 0.34, 0.58), footR=At(0.12, 0.2, 1.3), twist=(50, 10), bend=(8, -22), head=(5, -5, 0)),
            ),
            (0.87, dict(footR=At(0.45, 0.1, 1.1), twist=(75, 45))),
            (1.15, guard(0.45, 0.6, bend=(28, 0))),
            *go_home(1.45, 0.45),
        ],
        FOOT,
        "R",
        reactions.swept(0.63),
        0.3,
        [Flash("Dust", 0.55, (0, 0.03, 1.0), 0.7, "#e9dcc8", 0.45)],
        Shot(-12, 0.2, 0.6),
    )
    for segment in (shove, sweep):
        segment.flashes[0].colour = THROW_COLOUR
        yield segment

    wrist = {**left(On("handL", 0, 0.06, 0.04), fist=GRIP), **right(On("handL", 0, -0.07, -0.05), fist=GRIP)}
    lock = throw(
        "WristLock",
        0.45,
        0.93,
        [
            coil(),
            (0.3, hop(0.25)),
            (0.45, guard(0.45, twist=(-25, -10)), wrist),
            (0.7, dict(hips=(0, 0.88, 0.46), bend=(-4, 0), face="Grit")),
            (0.93, SHOUT, dict(hips=(0, 0.72, 0.45), bend=(22, 12), twist=(-40, -35), head=(22, -15, 0))),
            (1.3, dict(bend=(26, 14))),
            *go_home(1.6, 0.4),
        ],
        [
            (0,),
            (0.25, guard(0, 0.8)),
            (0.45, guard(face="Surprised"), left(At(0.02, 1.2, 0.62), fist=(0.2, 30, 0))),
            (
                0.7,
                HURT,
                dict(hips=(0, 0.9, 0.08), bend=(4, 16), head=(-10, -30, 0)),
                left(At(0, 1.42, 0.62), (0.3, 1, 0), (0.1, 140, -50)),
            ),
            (
                0.93,
                kneeling(0.0),
                HURT,
                dict(twist=(-50, -75), bend=(20, 18), head=(-12, -55, 0)),
                left(At(0, 1.08, 0.66), (0.3, 1, 0), (0.1, 170, -70)),
                right((0.3, -0.3, -0.1), fist=(0, 0, 0)),
            ),
            (1.3, dict(bend=(26, 22))),
            (1.55, kneeling(0.0)),
            (1.9, guard(0, 0.79)),
            (2.2, GUARD),
        ],
        1.05,
        0.1,
        shot=Shot(-14, 0.7),
    )
    lock.flashes[0] = Flash("Impact", 0.93, (0, 1.1, 0.94), 0.4, THROW_COLOUR)
    yield lock

    yield throw(
        "Tackle",
        0.6,
        1.07,
        [
            (0.25, guard(-0.1, 0.62, bend=(45, 0), head=(0, -10, 0), face="Grit"), arms((0.2, -0.2, 0.2))),
            (
                0.45,
                dict(
                    hips=(0, 0.76, 0.45),
                    twist=(-10, -5),
                    bend=(25, 0),
                    body=(30, 0, 0),
                    head=(-20, -20, 0),
                    kneeR=(0.2, 0, 1),
                ),
                legs(floor(0.13, 0.2, 0.08), (0, -0.5, 0.25)),
            ),
            (
                0.6,
                SHOUT,
                WAIST,
                dict(hips=(-0.1, 0.78, 1.0), body=(45, 0, 0), head=(-25, -35, 0)),
                legs((0, -0.62, -0.2), floor(-0.14, 0.95)),
            ),
            (0.83, dict(hips=(-0.1, 0.85, 1.45), body=(55, 0, 0)), legs((0, -0.68, -0.2), (0.04, -0.72, 0.1))),
            (1.07, dict(hips=(-0.12, 0.45, 1.85), body=(62, 0, 0)), legs(At(0.1, 0.13, 1.3), At(-0.3, 0.13, 1.25))),
            (1.5, kneeling(1.7, -0.2), dict(head=(25, -10, 0))),
            *reset_thrower(1.6),
        ],
        [
            *seized(0.56),
            (0.66, HURT, dict(hips=(0, 0.92, -0.08), bend=(35, 0))),
            (0.83, reactions.airborne(-0.4, 0.95, -35), dict(bend=(35, 0), head=(10, -30, 0))),
            (1.07, lying(-0.65), legs((0.2, -0.55, 0.35), (0.25, -0.6, 0.3))),
            (1.2, dict(hips=(0, 0.2, -0.72))),
            (1.4, lying(-0.78)),
            *reset_thrown(1.6),
        ],
        0.76,
        0.5,
    )

    back_in = {**SQUARE, "body": (0, -165, 0), "hips": (0.04, 0.72, 1.12), **legs(floor(-0.14, 1.1), floor(0.22, 1.15))}
    turning = {
        **SQUARE,
        "body": (0, -80, 0),
        "hips": (0.02, 0.8, 1.02),
        **legs(floor(0.05, 1.2), floor(0.05, 0.85, 0.05)),
    }
    yield throw(
        "HipThrow",
        0.47,
        1.23,
        [
            coil(),
            (0.33, hop(0.55)),
            (0.47, guard(0.92, twist=(-20, -10), face="Grit"), LAPELS),
            (0.6, turning),
            (0.73, back_in, dict(bend=(22, 0))),
            (0.97, SHOUT, dict(hips=(0.04, 0.84, 1.16), body=(35, -165, 0), bend=(35, 0), head=(0, 35, 0))),
            (1.23, dict(hips=(0.04, 0.66, 1.1), body=(25, -165, 0), bend=(38, 0))),
            (1.6, dict(body=(10, -165, 0), hips=(0.04, 0.74, 1.1)), arms((0.1, -0.25, 0.25))),
            *reset_thrower(1.73),
        ],
        [
            *seized(0.47),
            (0.73, dict(hips=(-0.05, 0.94, 0.2), body=(22, 0, 0)), legs(floor(0.1, 0.1, 0.08), floor(-0.12, 0, 0.08))),
            (0.92, wheeling(0.42, 1.2, 105, -0.14)),
            (1.07, wheeling(0.85, 1.15, 190, -0.2)),
            *slammed(1.23, 1.5, -0.2),
            *reset_thrown(1.73),
        ],
        0.97,
        0.6,
        [Flash("Sweep", 1.05, (0, 0.8, 0.9), 1.2, THROW_COLOUR, 0.4, 175)],
    )

    sleeve = {**left(On("forearmR", 0, 0.05, 0), fist=GRIP), **right(On("handR", 0, 0.05, 0), fist=GRIP)}
    hauled = dict(elbowR=(0.3, 0, -1))
    yield throw(
        "ShoulderThrow",
        0.47,
        1.33,
        [
            coil(),
            (0.33, hop(0.55)),
            (0.47, guard(0.88, twist=(-20, -10), face="Grit"), sleeve),
            (0.6, turning),
            (0.77, back_in, dict(hips=(0.04, 0.6, 1.12), bend=(15, 0))),
            (1.05, SHOUT, dict(hips=(0.04, 0.86, 1.14), body=(15, -165, 0), bend=(25, 0), head=(-15, 40, 0))),
            (1.33, dict(hips=(0.04, 0.55, 1.12), body=(28, -165, 0), bend=(35, 0))),
            (1.7, dict(body=(12, -165, 0), hips=(0.04, 0.66, 1.1))),
            *reset_thrower(1.83),
        ],
        [
            *seized(0.47),
            (
                0.77,
                hauled,
                dict(hips=(-0.05, 0.95, 0.2), body=(25, 0, 0), handR=At(-0.14, 1.05, 0.85)),
                legs(floor(0.1, 0.1, 0.08), floor(-0.12, 0, 0.08)),
            ),
            (0.97, wheeling(0.4, 1.55, 110, -0.12), hauled, dict(handR=At(-0.14, 1.0, 0.95))),
            (1.13, wheeling(0.95, 1.75, 185, -0.15), hauled, dict(handR=At(-0.14, 0.9, 1.0))),
            *[(*key, hauled, dict(handR=At(-0.14, 0.58, 1.08))) for key in slammed(1.33, 1.68, -0.15)],
            *reset_thrown(1.83),
        ],
        1.06,
        0.75,
        [Flash("Sweep", 1.13, (0, 1.0, 0.7), 1.35, THROW_COLOUR, 0.4, 175)],
        Shot(16, 0.3, 0.6),
    )

    planted = legs(floor(0.2, 1.15), floor(-0.2, 1.15))
    yield throw(
        "Suplex",
        0.5,
        1.37,
        [
            coil(),
            (0.35, hop(0.6)),
            (0.5, SQUARE, WAIST, planted, dict(hips=(0, 0.74, 1.15), bend=(18, 0), head=(0, -45, 0), face="Grit")),
            (0.73, dict(hips=(0, 0.6, 1.12), bend=(24, 0))),
            (0.97, SHOUT, dict(hips=(0, 0.9, 1.14), body=(-18, 0, 0), bend=(-18, 0), head=(-40, -40, 0))),
            (1.17, dict(hips=(0, 0.8, 0.98), body=(-58, 0, 0), bend=(-32, 0), head=(-50, -30, 0))),
            (1.37, dict(hips=(0, 0.64, 0.82), body=(-88, 0, 0), bend=(-38, 0), head=(-55, -20, 0))),
            (1.55,),
            (1.8, dict(hips=(0, 0.58, 0.84)), arms((0.2, 0.3, -0.2))),
            *reset_thrower(1.9),
        ],
        [
            *seized(0.5),
            (0.73, dict(hips=(0, 0.86, 0.1), bend=(15, 0))),
            (0.97, wheeling(0.38, 1.45, 25, 0.05)),
            (1.17, wheeling(0.9, 1.3, 105, 0.05)),
            (1.37, wheeling(1.5, 0.68, 185, 0.05), HURT, dict(bend=(30, 0), head=(65, -20, 0))),
            (1.5, legs((0.2, -0.5, 0.4), (0.2, -0.6, 0.3))),
            (1.75, lying(2.0, 270)),
            *reset_thrown(1.9),
        ],
        1.14,
        1.0,
        [Flash("Sweep", 1.17, (0, 0.75, 0.9), 1.25, THROW_COLOUR, 0.4, 185)],
    )

    boot = dict(footR=On("spine", 0, -0.03, 0.2), kneeR=(0.2, 1, 0.6), pointR=(0,))
    yield throw(
        "WheelThrow",
        0.47,
        1.47,
        [
            coil(),
            (0.33, hop(0.5)),
            (0.47, guard(0.85, twist=(-15, -5), face="Grit"), LAPELS),
            (0.72, SQUARE, boot, dict(hips=(0, 0.45, 0.78), body=(-30, 0, 0), bend=(25, 0), footL=floor(0.13, 1.12))),
            (
                0.92,
                SHOUT,
                dict(hips=(0, 0.17, 0.72), body=(-85, 0, 0), bend=(20, 0), head=(15, -25, 0), kneeR=(0.2, 1, 0)),
            ),
            (
                1.1,
                dict(
                    hips=(0, 0.32, 0.62), body=(-118, 0, 0), bend=(32, 0), head=(45, -25, 0), footL=(0.05, -0.45, 0.15)
                ),
            ),
            (1.3, dict(footR=(0, -0.45, 0.62)), arms((0.15, 0.3, 0.3))),
            (1.75, lying(0.72), dict(face="Grit")),
            *reset_thrower(1.93),
        ],
        [
            *seized(0.47),
            (
                0.72,
                dict(hips=(0, 0.92, 0.2), body=(30, 0, 0), bend=(25, 0)),
                legs(floor(0.1, 0.1, 0.08), floor(-0.12, 0, 0.08)),
            ),
            (0.92, wheeling(0.72, 1.05, 95)),
            (1.1, wheeling(1.2, 1.4, 160)),
            (1.28, wheeling(1.85, 1.1, 225)),
            *slammed(1.47, 2.45),
            *reset_thrown(1.93),
        ],
        1.03,
        1.0,
        [Flash("Sweep", 1.2, (0, 0.5, 0.3), 1.35, THROW_COLOUR, 0.4, 175)],
        Shot(-18, 0.3, 0.5),
    )
