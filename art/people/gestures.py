"""The wild cards: a gesture on the spot, so that two can be played at once, and its flashes."""

import reactions
from clip import GUARD, Clip
from poses import arms, bounce, guard, left, lunge, right, standing
from rig import DISTANCE, floor
from segment import Flash, Segment, Shot

EFFECT_TIME, LENGTH = 0.7, 1.5
SELF, OTHER = (0, 0.95, 0), (0, 1.1, DISTANCE)
PALM, BLADE, PRAY = (0, 80, 70), (0, 0, 0), (0, 0, 70)

TALL = standing(-50)
WIDE = {**standing(-50, apart=0.32, height=0.74), "kneeL": (0.8, 0.1, 1), "kneeR": (0.8, 0.1, 1), "face": "Grit"}
GATHER = {**WIDE, "bend": (28, 0), "head": (25, 0, 0), **arms((-0.2, -0.08, 0.2), (0.6, -1, 0.4), (1, 0, 0))}
SPREAD = {**TALL, **arms((0.42, -0.1, 0.15), fist=(0, -60, 0)), "face": "Blink"}
DRAW_BACK = guard(0, 0.8, hips=(0, 0.8, -0.1), twist=(-45, -60), bend=(0, 0), **right((0.1, -0.1, -0.05)))


def face(name):
    return dict(face=name)


def gesture(name, colour, sound, before, pose, flashes, hostile=False):
    held = {key: value for part in (GUARD, *pose) for key, value in part.items()}
    x, y, z = held["hips"]
    performer = Clip((0,), (0.27, GUARD, before), (0.55, held), (1.12, dict(hips=(x, y - 0.025, z))), (LENGTH, GUARD))
    receiver = reactions.flinch(EFFECT_TIME) if hostile else Clip(*bounce(0, LENGTH, 2))
    flashes = [Flash(style, 0.4, place, size, colour, 0.95, *angle) for style, place, size, *angle in flashes]
    sounds = [(0.35, None, f"Wild.{sound}")] + [(0.45, "Player1", "Cry.Shout")] * (held["face"] == "Angry")
    shakes = [(0.55, 0.03)] if held["face"] == "Angry" else []
    return Segment(
        name,
        performer,
        receiver,
        EFFECT_TIME,
        flashes,
        sounds,
        shakes,
        Shot(8, 0.5, 0.3, 0.1 if hostile else 0.3),
        0.82,
    )


def gestures():
    yield gesture(
        "health",
        "#54e07a",
        "Mend",
        SPREAD,
        [TALL, arms((-0.14, -0.14, 0.2), (1, -0.6, 0), PRAY), face("Blink")],
        [("Crosses", SELF, 1.1)],
    )
    yield gesture(
        "energy",
        "#ffd93b",
        "Charge",
        GATHER,
        [WIDE, arms((0.2, 0.44, 0.05), (1, 0, 0), (0, 0, 20)), dict(head=(-22, 0, 0), bend=(-10, 0)), face("Happy")],
        [("Sparkles", SELF, 1.2), ("Star", (0, 2.0, 0), 0.4)],
    )
    yield gesture(
        "addDmg",
        "#ff7a2e",
        "Charge",
        GATHER,
        [
            WIDE,
            right((0.24, 0.24, 0.05), (1, -0.6, 0), (1, -70, 0)),
            left((0.02, -0.3, 0.05), (1, 0, -0.5)),
            dict(head=(0, -25, 0)),
            face("Grit"),
        ],
        [("Arrows", SELF, 1.1)],
    )
    yield gesture(
        "duplicateDmg",
        "#ff4d3d",
        "Charge",
        GATHER,
        [WIDE, arms((0.26, 0.22, 0.05), (1, -0.6, 0), (1, -70, 0)), dict(bend=(-6, 0)), face("Angry")],
        [("Flames", SELF, 1.25), ("Arrows", SELF, 1.1)],
    )
    yield gesture(
        "resolveFirst",
        "#6fe3ff",
        "Trick",
        DRAW_BACK,
        [
            lunge(0.05, 0.62),
            dict(bend=(48, 0), head=(-5, -30, 0), twist=(-25, -20)),
            left((0, -0.1, 0.3), fist=BLADE),
            right((0.1, 0.05, -0.48), (0, 1, -0.3), BLADE),
            face("Grit"),
        ],
        [("Arrows", (0, 0.8, 0), 1.1, -90)],
    )
    yield gesture(
        "block",
        "#5ab0ff",
        "Guard",
        DRAW_BACK,
        [lunge(0, 0.72), arms((-0.2, 0.14, 0.27), (0.7, -1, 0.6)), dict(twist=(-30, -18), bend=(14, 0)), face("Grit")],
        [("Shield", (0, 1.1, 0.6), 0.85)],
    )
    yield gesture(
        "counter",
        "#ffb84d",
        "Guard",
        GATHER,
        [
            guard(0, 0.7, hips=(0, 0.7, -0.12), bend=(-6, 0)),
            left((0, 0.02, 0.46), fist=PALM),
            right((0.08, 0.36, 0.05), (1, 0, -0.3), (0, 120, 30)),
        ],
        [("Swirl", (0, 1.2, 0.35), 0.8)],
    )
    yield gesture(
        "negate",
        "#c58bff",
        "Hex",
        DRAW_BACK,
        [
            guard(0, 0.86, twist=(-45, -60), bend=(-2, 0)),
            left((0, 0.1, 0.5), fist=PALM),
            right((0.05, -0.3, -0.05), (1, 0, -0.6)),
            face("Angry"),
        ],
        [("Rings", (0, 1.42, 0.75), 0.7)],
        True,
    )
    yield gesture(
        "costDown",
        "#7ee8c7",
        "Mend",
        SPREAD,
        [WIDE, arms((-0.04, -0.36, 0.24), (1, -0.2, -0.3), PALM), face("Blink")],
        [("Arrows", SELF, 1.1, 180)],
    )
    yield gesture(
        "joker",
        "#ff8fe0",
        "Trick",
        GATHER,
        [
            TALL,
            dict(footL=(0.1, -0.42, 0.05), kneeL=(0.8, 0.3, 1), footR=floor(0, 0), bend=(0, 12), head=(0, 0, 14)),
            left((0.38, 0.3, 0.05), fist=BLADE),
            right((0.46, -0.1, 0.1), fist=BLADE),
            face("Happy"),
        ],
        [("Sparkles", SELF, 1.2), ("Swirl", SELF, 1.1)],
    )
    yield gesture(
        "zeroCost",
        "#b6f05a",
        "Trick",
        TALL,
        [TALL, arms((0.28, -0.06, 0.18), (0.2, -1, -0.2), (0, -80, 40)), dict(head=(0, 0, -12)), face("Happy")],
        [("Rings", (0, 1.1, 0), 1.1), ("Sparkles", SELF, 1.0)],
    )
    yield gesture(
        "wound",
        "#ff3b5c",
        "Slash",
        {**DRAW_BACK, **right((0.15, 0.42, -0.1), (1, 0, 0), (0.4, 60, 30))},
        [
            lunge(0.12, 0.72),
            dict(twist=(-10, 10), bend=(24, 0), head=(0, -25, 0)),
            right((-0.08, -0.16, 0.46), fist=(0.4, 70, 40)),
            left((0.25, 0.1, -0.3), fist=(0.4, 0, 30)),
            face("Angry"),
        ],
        [("Slash", (0, 1.2, 1.25), 0.75, -35)],
        True,
    )
    yield gesture(
        "berzerker",
        "#ff2e2e",
        "Charge",
        GATHER,
        [
            WIDE,
            arms((0.34, -0.2, 0.1), (0.6, -0.3, -1), (0.5, -70, 0)),
            dict(bend=(-16, 0), head=(-26, 0, 0)),
            face("Angry"),
        ],
        [("Flames", (0, 1.05, 0), 1.45), ("Rings", (0, 1.4, 0), 1.2)],
    )
    yield gesture(
        "exhaustion",
        "#9a8cff",
        "Hex",
        {**WIDE, **arms((0.1, 0.4, 0.2), fist=PALM)},
        [
            lunge(0.05, 0.7),
            dict(twist=(-35, -25), bend=(22, 0)),
            arms((0.04, -0.12, 0.46), (1, -0.3, 0), (0.25, 90, 25)),
            face("Grit"),
        ],
        [("Arrows", OTHER, 1.0, 180)],
        True,
    )
    yield gesture(
        "debilitatingBlow",
        "#d16bff",
        "Slash",
        DRAW_BACK,
        [
            lunge(0.15, 0.66),
            dict(twist=(-60, -75), bend=(10, 0), head=(0, -35, 0)),
            left((0, 0, 0.51), fist=(0, 90, 0)),
            right((0.1, 0.15, -0.35), (0.4, -1, 0), BLADE),
            face("Angry"),
        ],
        [("Star", (0, 1.12, 1.0), 0.4), ("Rings", OTHER, 0.7)],
        True,
    )
    yield gesture(
        "feint",
        "#8fd0ff",
        "Trick",
        {**lunge(0.2), **left((0, 0.04, 0.48))},
        [
            guard(0, 0.74, hips=(0, 0.74, -0.14), bend=(-34, 10), head=(5, -40, 0)),
            left((0.1, -0.1, 0.42), fist=BLADE),
            right((0.3, -0.15, -0.1), fist=BLADE),
            face("Happy"),
        ],
        [("Swirl", (0, 1.2, 0.3), 0.75), ("Dust", (0, 0.03, 0), 0.8)],
        True,
    )
    yield gesture(
        "demoralize",
        "#7d7dff",
        "Hex",
        TALL,
        [
            standing(-25, apart=0.2),
            left((0, 0.02, 0.48), fist=(0.45, -85, -30)),
            right((0.02, -0.31, 0.04), (1, 0, -0.4)),
            dict(bend=(-8, 0), head=(-14, -10, 8)),
            face("Happy"),
        ],
        [("Swirl", (0, 1.6, 1.6), 0.55), ("Arrows", OTHER, 0.9, 180)],
        True,
    )
    yield gesture(
        "opportunist",
        "#ffd166",
        "Trick",
        TALL,
        [
            guard(0, 0.56, bend=(30, 0), head=(-8, -38, 0)),
            left((0.05, -0.46, 0.15), (0.5, 0, -1), PALM),
            right((0.22, 0.1, -0.1), (1, 0, -0.6), (0.45, 60, 30)),
        ],
        [("Star", (-0.08, 1.2, 0.36), 0.3), ("Rings", OTHER, 0.6)],
    )
    yield gesture(
        "sacrifice",
        "#ff5470",
        "Hex",
        SPREAD,
        [
            WIDE,
            right((-0.17, -0.06, 0.17), (1, -0.6, 0.3)),
            left((0.3, -0.36, 0), fist=BLADE),
            dict(bend=(12, 0), head=(16, 0, 0)),
            face("Hurt"),
        ],
        [("Rings", (0, 1.1, 0), 0.9), ("Flames", SELF, 1.15)],
    )
    yield gesture(
        "regenerate",
        "#3fe0b0",
        "Mend",
        SPREAD,
        [
            TALL,
            dict(footL=(-0.04, -0.36, 0.06), kneeL=(1, 0, 0.5), footR=floor(0, 0)),
            arms((-0.12, 0.46, 0.06), (1, 0, 0), (0, 0, 30)),
            face("Blink"),
        ],
        [("Swirl", (0, 1.1, 0), 1.15), ("Crosses", SELF, 0.95)],
    )
    yield gesture(
        "repeat",
        "#66d9ff",
        "Trick",
        {**WIDE, **left((0.3, -0.35, 0.1), fist=PALM), **right((0.3, 0.35, 0.1), fist=PALM)},
        [
            WIDE,
            left((-0.1, 0.14, 0.3), (1, 0, 0), (0.1, 90, 20)),
            right((-0.1, -0.3, 0.28), fist=(0.1, -90, 20)),
            face("Focused"),
        ],
        [("Swirl", (-0.25, 1.08, 0.22), 0.5), ("Rings", SELF, 1.1)],
    )
