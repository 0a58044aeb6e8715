"""What fighters do between the moves: wait, square up, trade blocked blows, win and lose."""

import reactions
from clip import GUARD, Clip
from poses import (
    GUARD_UP,
    LIMP_HANDS,
    OPEN_HANDS,
    arms,
    bounce,
    go_home,
    guard,
    hop,
    kneeling,
    left,
    lunge,
    lying,
    right,
    standing,
)
from rig import At, floor
from segment import Flash, Segment, Shot
from strikes import SHOUT, add_fall, on_left_foot

STILL = Shot(0, 0, 0)
HANDS_ON_HIPS = arms((0.02, -0.31, 0.04), (1, 0, -0.4), (1, 0, -30))


def idles():
    """The fight sometimes waits for an idle to end, so they are short."""
    springy = Clip(*bounce(0, 1.2, 2), loop=0)
    rocking = Clip(
        (0,),
        (0.3, dict(hips=(0, 0.8, 0.05), handL=(-0.02, 0, 0.35))),
        (0.6, dict(hips=(0, 0.835, 0.02), twist=(-38, -26))),
        (0.9, dict(hips=(0, 0.805, -0.04), handL=(-0.02, -0.06, 0.29), twist=(-38, -36))),
        (1.2, GUARD),
        loop=0,
    )
    flowing = Clip(
        (0, dict(fistL=(0.1, 40, 35))),
        (0.6, dict(hips=(0, 0.785, -0.02), bend=(12, 0), handL=(0, 0.02, 0.38), handR=(-0.06, -0.1, 0.25))),
        (1.2, GUARD, dict(fistL=(0.1, 40, 35))),
        loop=0,
    )
    for name, first, second in (
        ("Springy", springy, rocking),
        ("Rocking", rocking, flowing),
        ("Flowing", flowing, springy),
    ):
        yield Segment(f"Idle.{name}", first, second, shot=STILL)


def to_build_ups():
    skip = Clip(
        (0,),
        (0.12, guard(0, 0.77)),
        (0.28, hop(0, hips=(0, 0.94, 0)), arms((0.08, -0.3, 0.15))),
        (0.45, guard(0, 0.77)),
        (0.6, GUARD),
    )
    loosen = Clip(
        (0,),
        (0.2, dict(head=(0, -12, 20), hips=(0, 0.86, 0)), arms((0.06, -0.2, 0.2))),
        (0.4, dict(head=(0, -12, -18))),
        (0.6, GUARD),
    )
    beckon = Clip(
        (0,),
        (0.18, left((0, 0, 0.46), fist=(0, -85, 0))),
        (0.3, dict(fistL=(0.7, -85, -30))),
        (0.42, dict(fistL=(0.1, -85, 0))),
        (0.6, GUARD),
    )
    yield Segment("Ready.Skip", skip, loosen, shot=STILL)
    yield Segment("Ready.Beckon", beckon, skip, shot=STILL)


def build_ups():
    jab = {**left((-0.02, 0.12, 0.49), fist=(1, 90, 0)), "twist": (-46, -58), "face": "Grit"}
    cross = {**right((-0.08, 0.12, 0.49), fist=(1, 90, 0)), "twist": (0, 28), "bend": (16, 0), "face": "Angry"}
    cover = {**arms((-0.1, 0.14, 0.24), (0.4, -1, 0.5)), "bend": (0, 0), "face": "Grit"}
    duck = dict(hips=(0, 0.58, 0.22), bend=(42, 0), head=(0, -25, 0), face="Surprised")

    def segment(name, first, second, blocks, whooshes, shot):
        flashes = [Flash("Impact", time, place, 0.24, "#cfe8ff", 0.2) for time, place in blocks]
        sounds = [(time, None, "Hit.Block") for time, _ in blocks] + [(time, None, "Whoosh") for time in whooshes]
        return Segment(
            f"Exchange.{name}",
            Clip((0,), *first),
            Clip((0,), *second),
            -1,
            flashes,
            sounds,
            [(time, 0.012) for time, _ in blocks],
            shot,
        )

    yield segment(
        "Fists",
        [
            (0.17, hop(0.15)),
            (0.33, guard(0.3)),
            (0.43, jab),
            (0.57, guard(0.3)),
            (0.7, lunge(0.34), cross),
            (0.77,),
            (0.95, guard(0.25)),
            (1.08, duck),
            (1.2,),
            *go_home(1.4, 0.25),
        ],
        [
            (0.17, hop(0.08)),
            (0.33, guard(0.16)),
            (0.43, cover),
            (0.57, dict(bend=(6, 0))),
            (0.7,),
            (0.8, dict(hips=(0, 0.8, 0.08), bend=(-10, 0))),
            (0.98, guard(0.3, twist=(-50, -65))),
            (1.1, lunge(0.42), cross),
            (1.2,),
            *go_home(1.4, 0.3),
        ],
        [(0.43, (0, 1.42, 1.08)), (0.7, (0, 1.42, 1.1))],
        [0.33, 0.6, 1.0],
        Shot(-12, 0.7),
    )
    high_kick = dict(
        footR=(-0.05, 0.32, 0.7),
        kneeR=(-0.7, 0.7, 0.2),
        twist=(60, 20),
        body=(-18, 0, -8),
        bend=(-10, -8),
        head=(22, 0, 8),
        kneeL=(1, 0.1, 0.1),
        pointR=(60,),
        face="Angry",
        **right((0.22, -0.3, -0.28)),
    )
    check = dict(footL=(0, -0.36, 0.16), kneeL=(0, 0.6, 1), hips=(0, 0.88, 0.05), face="Grit")
    yield segment(
        "Feet",
        [
            (0.2, hop(0.2)),
            (0.37, on_left_foot(0.42), dict(footR=(0.25, -0.35, -0.1))),
            (0.5, high_kick),
            (0.58,),
            (0.8, guard(0.25)),
            (1.0, check, dict(hips=(0, 0.88, 0.1))),
            (1.18,),
            *go_home(1.4, 0.2),
        ],
        [
            (0.2, guard(0, 0.8)),
            (0.42, guard(), cover),
            (0.5,),
            (0.6, dict(hips=(0, 0.78, -0.07))),
            (0.8, hop(0.2)),
            (0.95, on_left_foot(0.4, 0.84), dict(footR=(0.25, -0.55, -0.2))),
            (1.07, high_kick, dict(footR=(-0.05, -0.25, 0.72))),
            (1.16,),
            *go_home(1.4, 0.25),
        ],
        [(0.5, (0, 1.36, 1.2)), (1.07, (0, 0.78, 0.5))],
        [0.38, 0.95],
        Shot(12, 0.5),
    )

    def clinch(push):
        locked = {**left(At(0.16, 1.3, 0.74), fist=(0.6, 60, 40)), **right(At(-0.16, 1.3, 0.74), fist=(0.6, 60, 40))}

        def pressing(shift):
            return {
                "hips": (0, 0.74, 0.22 + shift),
                **{name: At(hand.x, hand.y, hand.z + shift) for name, hand in locked.items() if isinstance(hand, At)},
            }

        return [
            (0.2, guard(0, 0.75, bend=(20, 0))),
            (0.45, lunge(0.22, 0.76), locked, dict(twist=(-20, -5), bend=(24, 0), head=(0, -15, 0), face="Grit")),
            (0.8, pressing(0.08 * push)),
            (1.15, pressing(-0.08 * push), SHOUT),
            (1.28, pressing(0)),
            (1.5, hop(-0.05), OPEN_HANDS),
            (1.7, guard(0, 0.78)),
            (2.0, GUARD),
        ]

    yield segment(
        "Clinch", clinch(1), clinch(-1), [(0.45, (0, 1.36, 0.8)), (1.3, (0, 1.36, 0.8))], [0.3], Shot(-8, 0.85)
    )


def breathing(time, pose, *deeper):
    """The keys of a 1.6 s loop on a held pose, starting at `time`."""
    x, y, z = pose["hips"]
    lean, tilt = pose["bend"]
    return [
        (time, pose),
        (time + 0.8, dict(hips=(x, max(y - 0.015, 0.14), z), bend=(lean + 4, tilt)), *deeper),
        (time + 1.6, pose),
    ]


def endings():
    dazed = {**guard(-0.1, 0.8), **arms((0.1, -0.46, 0.08), (0.3, 0, -1)), **LIMP_HANDS, "face": "Out"}
    out = {**lying(-0.6), "face": "Out"}
    toppled = Clip(
        (0, dazed),
        (0.35, dict(bend=(16, 12), head=(20, -20, 18))),
        (0.7, dict(bend=(-12, -10), head=(-25, -20, -15), hips=(0, 0.85, -0.18))),
        (0.95, dict(hips=(0, 0.6, -0.4), body=(-45, 0, 0)), reactions.FLUNG),
        (1.13, out, dict(footL=(0.1, -0.6, 0.4))),
        (1.25, dict(hips=(0, 0.22, -0.6))),
        *breathing(1.4, out),
        loop=1.4,
    )
    beaten = {**kneeling(-0.1), "bend": (48, 0), "head": (55, -20, 0), "face": "Out"}
    sunk = Clip(
        (0, dazed),
        (0.45, dict(bend=(-8, 6), head=(-20, -20, 0))),
        (0.85, beaten, dict(bend=(60, 0))),
        *breathing(1.4, beaten),
        loop=1.4,
    )

    proud = {**standing(-65, apart=0.2), "face": "Happy"}
    fist_high = {
        **proud,
        **HANDS_ON_HIPS,
        **right((0.1, 0.49, 0.06), (1, 0, 0), (1, 0, 0)),
        "bend": (-6, -6),
        "head": (-10, 0, 0),
    }
    leap = Clip(
        (0,),
        (0.4, proud, dict(hips=(0, 0.66, 0), bend=(25, 0)), GUARD_UP),
        (0.7, fist_high, dict(hips=(0, 1.3, 0), footL=(0.05, -0.45, 0), footR=(0.05, -0.72, -0.1))),
        (1.0, fist_high, dict(hips=(0, 0.76, 0))),
        *breathing(1.4, fist_high, dict(handR=(0.12, 0.4, 0.08))),
        loop=1.4,
    )
    salute = {
        **standing(-55, apart=0.09),
        **left((-0.14, -0.08, 0.27), (1, -0.5, 0), (0, 0, 60)),
        **right((-0.1, -0.08, 0.26), (1, -0.5, 0), (1, 70, 0)),
    }
    bow = Clip(
        (0,),
        (0.45, salute),
        (0.85, dict(bend=(34, 0), head=(40, 0, 0), face="Blink")),
        (1.0,),
        *breathing(1.4, {**salute, "face": "Happy"}),
        loop=1.4,
    )
    flex = {**proud, **arms((0.25, 0.22, 0.05), (1, -0.6, 0), (1, -70, 0)), "bend": (-5, 0)}
    strong = Clip(
        (0,),
        (0.45, proud, arms((-0.2, -0.1, 0.2), (0.6, -1, 0.4), (1, 0, 0)), dict(bend=(22, 0), face="Grit")),
        (0.75, flex, SHOUT),
        *breathing(1.4, flex, arms((0.2, 0.2, 0.05), (1, -0.6, 0))),
        loop=1.4,
    )
    for name, winner, loser in (("Leap", leap, toppled), ("Bow", bow, sunk), ("Flex", strong, toppled)):
        segment = Segment(
            f"Victory.{name}",
            winner,
            loser,
            -1,
            [Flash("Sparkles", 0.7, (0, 1.1, 0), 1.3, "#ffd93b", 1.6)],
            [(0.3, "Player2", "Cry.Out"), (0.65, "Player1", "Cry.Cheer")],
            shot=Shot(10, 0.45, 0.5, 0.15, True),
        )
        add_fall(segment)
        yield segment


def draws():
    def spent(start):
        panting = {
            **standing(-25, apart=0.22, height=0.8),
            "bend": (48, 0),
            "head": (5, -15, 0),
            "face": "Out",
            **arms((0.0, -0.42, -0.05), (1, 0, -0.4), (0.3, 60, 30)),
        }
        even = {**standing(-30, apart=0.17), **HANDS_ON_HIPS}
        return Clip(
            (0, panting),
            (start, dict(bend=(40, 0))),
            (start + 0.3, dict(bend=(50, 0))),
            (start + 0.6, dict(bend=(41, 0))),
            *breathing(1.4, even),
            loop=1.4,
        )

    yield Segment("Draw.Spent", spent(0.2), spent(0.35), shot=Shot(0, 0.45, 0.3, 0, True))


def dojo_clips():
    """Loops for figures outside the fight, by name."""
    at_ease = standing()
    yield "Stand", Clip(
        (0, at_ease),
        (1.5, dict(hips=(0.02, 0.91, 0), head=(2, 14, 0), bend=(2, 2))),
        (3, dict(hips=(-0.015, 0.915, 0), head=(0, -12, 0))),
        (4, at_ease),
        loop=0,
    )

    def stride(front, back, sign):
        return {
            **at_ease,
            "hips": (0, 0.885, 0),
            "twist": (-6 * sign, 7 * sign),
            "bend": (4, 0),
            "foot" + front: (0, -0.745, 0.27),
            "foot" + back: (0, -0.71, -0.3),
            "hand" + front: (0.06, -0.45, -0.15),
            "hand" + back: (0.03, -0.4, 0.22),
            "kneeL": (0.05, 0, 1),
            "kneeR": (0.05, 0, 1),
        }

    def passing(planted, lifted):
        return {
            **at_ease,
            "bend": (4, 0),
            "foot" + planted: (0, -0.79, 0),
            "foot" + lifted: (0, -0.67, -0.04),
            "kneeL": (0.05, 0, 1),
            "kneeR": (0.05, 0, 1),
        }

    yield "Walk", Clip(
        (0, stride("L", "R", 1)),
        (0.25, passing("L", "R")),
        (0.5, stride("R", "L", -1)),
        (0.75, passing("R", "L")),
        (1, stride("L", "R", 1)),
        loop=0,
    )
    horse = {**standing(apart=0.33, height=0.72), "kneeL": (0.8, 0.1, 1), "kneeR": (0.8, 0.1, 1), "face": "Focused"}
    out, back = ((-0.12, -0.02, 0.49), (0.5, -1, 0), (1, 90, 0)), ((0.04, -0.28, 0.0), (0.2, 0, -1), (1, -80, 0))
    one, two = {**horse, **left(*out), **right(*back), "twist": (0, -16)}, {
        **horse,
        **left(*back),
        **right(*out),
        "twist": (0, 16),
        "face": "Angry",
    }
    yield "Punches", Clip((0, one), (0.55,), (0.7, two), (1.25,), (1.4, one), loop=0)
    chamber = dict(hips=(0.06, 0.88, 0.18), footR=(0, -0.3, 0.18), kneeR=(0, 1, 0.7), twist=(0, -15))
    yield "Kicks", Clip(
        *bounce(0, 0.6, 1),
        (0.85, chamber),
        (1.0, SHOUT, dict(footR=(0, 0.35, 0.7), bend=(-18, 0), kneeR=(0, 1, 0))),
        (1.1,),
        (1.3, chamber, dict(bend=(0, 0))),
        (1.6, GUARD),
        (1.8,),
        loop=0,
    )
    palm = (0, 80, 60)
    calm = {**horse, **arms((-0.04, -0.32, 0.25), (1, -0.2, -0.3), palm)}
    yield "Kata", Clip(
        (0, calm),
        (
            1.1,
            dict(hips=(0.14, 0.7, 0), twist=(15, 50), head=(0, 60, 0)),
            left((0.42, 0.02, 0.26), fist=palm),
            right((-0.05, 0.3, 0.15), (1, 0, 0), palm),
        ),
        (2.2, dict(hips=(0, 0.82, 0), twist=(0, 0), head=(-10, 0, 0)), arms((0.15, 0.42, 0.15), (1, 0, 0), palm)),
        (
            3.3,
            dict(hips=(-0.14, 0.7, 0), twist=(-15, -50), head=(0, -60, 0)),
            right((0.42, 0.02, 0.26), fist=palm),
            left((-0.05, 0.3, 0.15), (1, 0, 0), palm),
        ),
        (4.4, calm),
        loop=0,
    )
    seated = {
        **at_ease,
        "hips": (0, 0.15, 0),
        "footL": At(-0.1, 0.1, 0.3),
        "footR": At(0.1, 0.1, 0.2),
        "kneeL": (1, 0.25, 0.5),
        "kneeR": (1, 0.25, 0.5),
        **arms((0.12, -0.31, 0.24), (0.5, -0.3, -1), (0.3, -70, 0)),
        "face": "Blink",
    }
    yield "Meditate", Clip((0, seated), (1.8, dict(bend=(-5, 0), head=(-6, 0, 0))), (3.6, seated), loop=0)
    tall = standing(apart=0.2)
    yield "Squats", Clip(
        (0, tall),
        (0.8, dict(hips=(0, 0.5, -0.14), bend=(28, 0), face="Grit"), arms((0, 0.02, 0.5), fist=(0, 90, 0))),
        (1.6, tall),
        loop=0,
    )
    crouch = {**kneeling(0), "face": "Neutral", "bend": (62, 0), "head": (50, 0, 0)}
    yield "Sweep", Clip(
        (0, crouch, right(At(-0.35, 0.2, 0.42), fist=(0, 90, 50))),
        (0.6, right(At(-0.02, 0.2, 0.55), fist=(0, 90, 50)), dict(twist=(-10, 10))),
        (1.2, crouch, right(At(-0.35, 0.2, 0.42), fist=(0, 90, 50))),
        loop=0,
    )
    glad = {**tall, "face": "Happy", "hips": (0, 0.82, 0), **arms((0.18, 0.15, 0.12), (1, -1, 0), (1, 0, 0))}
    yield "Cheer", Clip(
        (0, glad),
        (
            0.35,
            dict(hips=(0, 1.04, 0), footL=floor(0.2, 0, 0.13), footR=floor(-0.2, 0, 0.13)),
            arms((0.16, 0.47, 0.05), (1, 0, 0)),
        ),
        (0.7, glad),
        loop=0,
    )
    lounging = {
        **at_ease,
        "hips": (0, 0.15, 0),
        "body": (-25, 0, 0),
        "bend": (8, 0),
        "head": (15, 10, 0),
        "footL": floor(0.14, 0.45),
        "footR": At(-0.18, 0.09, 0.76),
        "kneeL": (0.2, 1, 0.5),
        "kneeR": (0.2, 1, 0.5),
        **left(At(0.28, 0.08, -0.34), (0.4, 0, -1), (0, 0, 60)),
        **right(At(-0.28, 0.08, -0.34), (0.4, 0, -1), (0, 0, 60)),
    }
    yield "Rest", Clip((0, lounging), (1.8, dict(bend=(2, 0), head=(0, -10, 0))), (3.6, lounging), loop=0)
