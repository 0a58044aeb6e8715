"""What a blow does to the one who takes it. Each reaction begins at the contact time `c`."""

from clip import GUARD, Clip
from poses import LIMP_HANDS, SQUARE, arms, get_up, go_home, guard, kneeling, left, legs, lying, right, stance
from rig import At, floor

HIT_STOP = 0.1  # Both fighters hang on the moment of contact for this long.
HURT = dict(face="Hurt")
FLUNG = {**arms((0.3, -0.1, 0.3)), **LIMP_HANDS}
CLUTCH = {**arms((-0.1, -0.3, 0.14), (1, -0.3, 0)), **LIMP_HANDS}


def waiting(c):
    """The guard drifts open just as the blow arrives."""
    return [
        (0,),
        (c * 0.45, guard(0, 0.81)),
        (c - 0.1, guard(face="Surprised"), arms((0.14, -0.18, 0.2))),
        (c, dict(hips=(0, 0.79, 0.06))),
    ]


def snapped(c):
    return Clip(
        *waiting(c),
        (c + 0.04, HURT, dict(head=(-20, -20, 0), bend=(3, 0))),
        (c + HIT_STOP, dict(head=(-25, -22, 0))),
        (c + 0.23, FLUNG, dict(hips=(0, 0.84, -0.17), bend=(-22, 0), head=(-45, -25, 0), footR=floor(-0.15, -0.55))),
        (c + 0.5, guard(-0.3, 0.78, bend=(20, 0), head=(22, 10, 0)), HURT),
        *go_home(c + 0.67, -0.3)
    )


def spun(c, way=1):
    """A blow from the side wrenches the head round; `way` is 1 towards the victim's left."""
    return Clip(
        *waiting(c),
        (c + 0.04, HURT, dict(head=(-8, 22 * way - 12, -10 * way))),
        (c + HIT_STOP, dict(bend=(3, -5 * way))),
        (
            c + 0.27,
            FLUNG,
            dict(
                hips=(0.1 * way, 0.82, -0.2),
                twist=(-38 + 25 * way, -32 + 55 * way),
                bend=(-16, -24 * way),
                head=(-20, 70 * way - 12, -25 * way),
                footR=floor(-0.15 + 0.15 * way, -0.58),
            ),
        ),
        (
            c + 0.55,
            stance(-0.45, 0.72, 0.12 * way),
            dict(bend=(32, -10 * way), head=(30, 25 * way, 0), twist=(-38, -25)),
            left((0.15, -0.4, 0.1)),
            right((-0.1, 0.06, 0.2), fist=(0.2, 0, 0)),
        ),
        *go_home(c + 0.87, -0.4)
    )


def winded(c, slide=0.5):
    return Clip(
        *waiting(c),
        (c + 0.04, HURT, dict(hips=(0, 0.81, 0), bend=(24, 0), head=(8, -20, 0))),
        (c + HIT_STOP, arms((0.15, -0.15, 0.4)), dict(bend=(30, 0))),
        (
            c + 0.25,
            dict(hips=(0, 0.88, -slide * 0.8), bend=(58, 0), head=(38, -20, 0), twist=(-20, -15)),
            legs(floor(0.13, 0.35 - slide * 0.7, 0.08), floor(-0.15, -slide * 0.7, 0.08)),
        ),
        (c + 0.42, stance(-slide, 0.7), CLUTCH),
        (c + 0.68, dict(bend=(46, 4), head=(20, -30, 0))),
        *go_home(c + 0.9, -slide)
    )


def buckled(c):
    return Clip(
        *waiting(c),
        (c + 0.04, HURT, dict(kneeL=(-0.7, 0, 1), hips=(0, 0.77, 0.04))),
        (c + HIT_STOP, dict(bend=(12, -8))),
        (
            c + 0.27,
            FLUNG,
            dict(hips=(-0.05, 0.84, -0.2), footL=(-0.1, -0.42, 0.05), bend=(20, -18), head=(-12, -25, 0)),
        ),
        (
            c + 0.45,
            left((-0.02, -0.42, 0.2)),
            dict(hips=(-0.08, 0.9, -0.32), footR=floor(-0.15, -0.38, 0.06), bend=(34, -8)),
        ),
        (c + 0.6, dict(hips=(-0.08, 0.8, -0.38), footR=floor(-0.15, -0.42))),
        *go_home(c + 0.8, -0.3)
    )


def crumpled(c):
    return Clip(
        *waiting(c),
        (c + 0.04, HURT, dict(hips=(0, 0.75, 0.04), head=(25, -12, 0))),
        (c + HIT_STOP, dict(bend=(18, 0))),
        (c + 0.25, kneeling(-0.25), HURT, dict(bend=(68, 0), head=(70, -10, 0)), arms((0.2, -0.45, 0.1), (1, 0, -0.5))),
        (c + 0.45, dict(bend=(54, 0), head=(50, -30, 0))),
        (c + 0.75, kneeling(-0.25)),
        *go_home(c + 1.0, -0.22)
    )


def airborne(z, height, pitch):
    return {
        **SQUARE,
        **HURT,
        **FLUNG,
        "hips": (0, height, z),
        "body": (pitch, 0, 0),
        "bend": (-14, 0),
        "head": (-25, -20, 0),
        **legs((0.06, -0.62, 0.26), (0.08, -0.68, -0.1)),
    }


def landing(time, z):
    """Hits the floor on the back at `time`, bounces, and gets up."""
    return [
        (time, lying(z + 0.12), legs((0.1, -0.55, 0.42), (0.08, -0.68, 0.25))),
        (
            time + 0.12,
            dict(hips=(0, 0.24, z + 0.04), bend=(16, 0), head=(30, -20, 0)),
            arms((0.36, -0.1, 0.2), (0.3, -1, -0.1)),
        ),
        (time + 0.25, lying(z)),
        *get_up(time + 0.37, z),
    ]


def launched(c):
    return Clip(
        *waiting(c),
        (c + 0.04, HURT, dict(head=(-28, -12, 0), hips=(0, 0.88, 0))),
        (c + HIT_STOP, dict(bend=(-4, 0))),
        (c + 0.25, airborne(-0.2, 1.3, -28)),
        (c + 0.42, airborne(-0.45, 1.25, -68)),
        *landing(c + 0.67, -0.85)
    )


def blown_away(c):
    folded = dict(bend=(32, 0), head=(35, -15, 0), **arms((0.12, 0, 0.45)))
    return Clip(
        *waiting(c),
        (c + 0.04, HURT, dict(hips=(0, 0.82, 0), bend=(18, 0))),
        (c + HIT_STOP, dict(head=(22, -12, 0))),
        (c + 0.23, airborne(-0.55, 0.95, -35), folded),
        (c + 0.35, airborne(-0.85, 0.68, -70), folded),
        *landing(c + 0.5, -1.15)
    )


def staggered(c):
    return Clip(
        *waiting(c),
        (c + 0.04, HURT, dict(hips=(0, 0.81, 0.02), bend=(0, 0))),
        (c + HIT_STOP, dict(head=(20, -12, 0))),
        (
            c + 0.27,
            FLUNG,
            dict(hips=(0, 0.86, -0.5), body=(-22, 0, 0), footL=(0.05, -0.62, 0.35), footR=floor(-0.15, -0.5)),
            left((0.25, 0.35, 0.1)),
            dict(face="Surprised"),
        ),
        (
            c + 0.47,
            dict(hips=(0, 0.84, -0.8), body=(-16, 0, 0), footL=floor(0.13, -0.95), footR=(0.05, -0.7, 0.25)),
            left((0.35, -0.25, -0.2)),
            right((0.25, 0.35, 0.1)),
        ),
        (c + 0.7, guard(-0.85, 0.72, bend=(28, 0), face="Grit")),
        *go_home(c + 0.87, -0.85)
    )


def swept(c):
    return Clip(
        *waiting(c),
        (c + 0.04, HURT, dict(footL=At(0.05, 0.14, 0.3))),
        (c + HIT_STOP, dict(bend=(0, 0))),
        (c + 0.27, airborne(-0.1, 0.95, -70), legs((0.06, -0.6, 0.45), (0.08, -0.7, 0.2))),
        *landing(c + 0.5, -0.45)
    )


def flinch(c):
    """For a wild card that is aimed at the other fighter."""
    return Clip(
        (0,),
        (c * 0.5, guard(0, 0.8)),
        (c - 0.05, GUARD, dict(face="Surprised")),
        (c + 0.15, dict(hips=(0, 0.76, -0.12), bend=(-8, 0), head=(12, -40, 0), face="Grit"), arms((-0.08, 0.1, 0.24))),
        (c + 0.45, dict(hips=(0, 0.75, -0.1), bend=(16, 0))),
        (c + 0.8, GUARD),
    )
