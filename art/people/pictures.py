"""Renders the portraits, the story expressions, the card pictures and the stages' thumbnails."""

import json
from dataclasses import replace

import numpy as np
from PIL import Image, ImageFilter

from paths import CONTENT
from cast import CAST, STUDENTS
from clip import RATE, Clip
from figure import figure
from gestures import gestures
from interludes import HANDS_ON_HIPS
from mesh import mix, rgb, smoothstep
from poses import arms, guard, left, right, standing
from skeleton import INDEX
from stages import STAGES, layers
from strikes import kicks, punches
from studio import FIRST_MARK, SECOND_MARK, Studio, joint_positions, placement
from throws import grapples

DETAIL = 2
RIM = {"Vantor": "#ffb066", "Sorel": "#bfe9ff"}
# A student's large portrait and story picture leave the belt to the game, which lays the belt's own picture over them
# in the colour of the student's level: beneath that layer the belt is a middle grey, so that the layer's soft edge
# suits a white belt as well as a black one. The small pictures, which end above the belt, and the pre-order picture
# show the belt of the first level, in which every player first meets a student; the senseis keep the black belt that
# the figures are drawn with.
FIRST_BELT = json.loads((CONTENT / "data" / "BeltColors.json").read_text())["beltColorsPerLevel"][0]
UNDER_BELT = "#8c8a96"

AT_EASE = {**standing(0, apart=0.15), "hips": (0.02, 0.91, 0), "bend": (-3, 2), "head": (2, -8, -3)}
ON_HIP = left(*(HANDS_ON_HIPS[channel] for channel in ("handL", "elbowL", "fistL")))
FOLDED = {
    **left((-0.23, -0.17, 0.15), (0.7, -1, 0.3), (1, 0, -45)),
    **right((-0.24, -0.12, 0.2), (0.7, -1, 0.4), (0.3, 0, -35)),
}
SALUTE = {
    **left((-0.12, -0.13, 0.27), (1, -0.7, 0), (0, 0, 60)),
    **right((-0.06, -0.11, 0.27), (1, -0.7, 0), (1, 70, 0)),
}
FIST_UP = {**ON_HIP, **right((0.05, -0.06, 0.24), (0.4, -1, 0), (1, -30, 0))}
WAVE = {**ON_HIP, **right((0.17, 0.02, 0.22), (0.2, -1, 0.2), (0, 85, 15))}
READY = guard(0, 0.85, body=(0, 18, 0), head=(4, -24, 0), handL=(0, -0.08, 0.28), handR=(0, -0.13, 0.24))
OPEN_GUARD = {**READY, **left((0.0, -0.06, 0.3), fist=(0, 60, 50)), **right((-0.03, -0.27, 0.2), fist=(0, -60, 10))}
DANCE = {
    **left((0.03, 0.42, 0.04), (1, 0, 0), (0.1, 160, 55)),
    **right((-0.04, -0.16, 0.24), fist=(0.1, 60, 55)),
    "bend": (-4, 9),
    "head": (4, -10, 6),
}

# Each student's pose and face in the large portrait.
SIGNATURES = {
    "Tobiah": (FIST_UP, "Happy"),
    "Marisol": (READY, "Focused"),
    "Dagny": (FOLDED, "Neutral"),
    "Rook": (WAVE, "Focused"),
    "Zuri": (HANDS_ON_HIPS, "Happy"),
    "Brannoch": (FIST_UP, "Grit"),
    "Ilse": (OPEN_GUARD, "Neutral"),
    "Naveen": (SALUTE, "Neutral"),
    "Wren": (WAVE, "Happy"),
    "Oksana": (FOLDED, "Focused"),
    "Teo": (HANDS_ON_HIPS, "Neutral"),
    "Suyin": (DANCE, "Neutral"),
    "Kestrel": (FOLDED, "Focused"),
    "Orwin": (SALUTE, "Neutral"),
}
GLAD = {
    "Kestrel": HANDS_ON_HIPS,
    "Tobiah": FIST_UP,
    "Marisol": HANDS_ON_HIPS,
    "Zuri": HANDS_ON_HIPS,
    "Brannoch": FIST_UP,
    "Orwin": SALUTE,
    "Naveen": SALUTE,
    "Suyin": DANCE,
}
MOODS = {
    "Angry": {**FIST_UP, "bend": (9, 0), "head": (8, -8, 0)},
    "Surprised": {**arms((0.07, -0.1, 0.2), (0.4, -1, 0), (0, 80, 35)), "bend": (-9, 0), "head": (2, -8, -5)},
}

# Who shows each card, where it is not simply the next student's turn.
PERFORMERS = dict(
    Hook="Tobiah",
    Uppercut="Marisol",
    HipThrow="Ilse",
    HammerFist="Brannoch",
    Suplex="Dagny",
    FlyingKick="Wren",
    Jab="Rook",
    WheelThrow="Teo",
    Roundhouse="Zuri",
    AxeKick="Suyin",
    ShoulderThrow="Oksana",
    PalmStrike="Naveen",
    Cross="Marisol",
    SideKick="Tobiah",
    berzerker="Brannoch",
    regenerate="Suyin",
    health="Ilse",
    joker="Wren",
    duplicateDmg="Oksana",
    block="Dagny",
    demoralize="Rook",
    negate="Kestrel",
    counter="Orwin",
    energy="Tobiah",
    addDmg="Marisol",
)


def still(*changes):
    return Clip((0, *changes), (1,)).frames()[0]


def save(picture, folder, key, quality=86):
    path = CONTENT / "pictures" / folder / f"{key}.webp"
    path.parent.mkdir(parents=True, exist_ok=True)
    picture.save(path, quality=quality)


def is_student(person):
    return any(person.name == student.name for student in STUDENTS)


def sitting(person, pose, size, depth, face):
    """The figure from the top of its hair to `depth` metres below its chin, turned a little to the right: the posed
    figure, the camera and how to draw it."""
    made, posed = figure(person, DETAIL), still(AT_EASE, pose, dict(face=face))
    head = joint_positions(made, posed)[INDEX["head"]]
    hair_top = made.mesh.points[:, 1].max() - made.rest[INDEX["head"], 1]
    above, below = max(hair_top, 0.36) + 0.02 + 0.07 * depth, depth * person.stature * max(
        1, person.bulk ** (0.4 if depth > 0.5 else 1)
    )
    middle, span = head + (0, (above - below) / 2, 0.02), above + below
    eye = middle + (-1.6, 0.1, 4.2)
    camera = (size, eye, middle, np.degrees(2 * np.arctan(span / 2 / 4.5)))
    return made, posed, camera, dict(rim=RIM[person.dojo], ink=0.0026 + span * 0.0012)


def portrait(studio, person, pose, size, depth, face):
    made, posed, camera, look = sitting(person, pose, size, depth, face)
    studio.begin(*camera)
    studio.figure(made, posed, **({"belt": FIRST_BELT} if is_student(person) else {}), **look)
    return studio.finish()


def belted_portrait(studio, person, pose, size, depth, face):
    """A student's portrait with the grey belt, and the belt's layer: the belt alone, drawn white, so that the game's
    tint gives it the colour of any level. The belt is what changes between a white and a black one, which leaves out
    the outline and whatever lies in front of it."""
    made, posed, camera, look = sitting(person, pose, size, depth, face)
    drawn = {}
    for belt in ("#ffffff", "#000000", UNDER_BELT):
        studio.begin(*camera)
        studio.figure(made, posed, belt=belt, **look)
        drawn[belt] = studio.snapshot()
    white = np.asarray(drawn["#ffffff"])
    alone = np.abs(white.astype(int) - np.asarray(drawn["#000000"]))[..., :3].max(axis=2) > 3
    layer = Image.frombytes("RGBa", drawn["#ffffff"].size, np.where(alone[..., None], white, 0).astype("u1").tobytes())
    return studio.shrink(drawn[UNDER_BELT]), studio.shrink(layer)


def large(studio, person, pose, depth, face, folder, key):
    """Saves a large picture: a student's with its belt's layer beside it, as `key`.Belt, and a sensei's as drawn."""
    if not is_student(person):
        return save(portrait(studio, person, pose, (768, 1024), depth, face), folder, key)
    picture, belt = belted_portrait(studio, person, pose, (768, 1024), depth, face)
    save(picture, folder, key)
    save(belt, folder, f"{key}.Belt")


def portraits(studio):
    for person in CAST.values():
        pose, face = SIGNATURES[person.name]
        save(
            portrait(studio, person, {}, (384, 384), 0.19, face if face != "Grit" else "Focused"),
            "people",
            f"staff_image_medium_{person.name}",
        )
        for dressed in (person, person.in_second_skin()):
            large(studio, dressed, pose, 0.95, face, "people", f"staff_image_large_{dressed.key}")
    tobiah = CAST["Tobiah"].in_second_skin()
    # The avatar earned for Tobiah wears his second outfit, so that it is not the one every player starts with.
    save(portrait(studio, tobiah, {}, (384, 384), 0.19, "Happy"), "people", f"staff_image_medium_{tobiah.key}")
    for person in CAST.values():
        expressions(studio, person)
    save(
        portrait(studio, CAST["Marisol"].in_second_skin(), FIST_UP, (768, 1024), 0.95, "Happy"),
        "people",
        "PreOrderCharacter",
    )
    stranger = portrait(studio, CAST["Kestrel"], READY, (768, 1024), 0.95, "Focused")
    save(tinted(stranger, "#23253c", 1), "people", "staff_image_large_comingsoon")


def expressions(studio, person):
    """The story's pictures of one person: each mood large, beside the dialogue, and small, in the tutorial's box."""
    at_rest = (
        FOLDED
        if person.dojo == "Vantor" and person.name != "Tobiah"
        else SALUTE
        if person.name == "Orwin"
        else ON_HIP
    )
    glad = {**GLAD.get(person.name, WAVE), "head": (-4, -8, 6)}
    for mood, pose in {"Neutral": at_rest, "Happy": glad, **MOODS}.items():
        large(studio, person, pose, 0.76, mood, "story", f"{person.name}Narrative{mood}")
        head_only = {channel: pose[channel] for channel in ("head", "bend") if channel in pose}
        save(portrait(studio, person, head_only, (384, 384), 0.19, mood), "story", f"{person.name}Helper{mood}")


def tinted(picture, colour, amount):
    result = Image.blend(picture, Image.new("RGBA", picture.size, colour), amount)
    result.putalpha(picture.getchannel("A"))
    return result


def burst(size, centre, inner, outer):
    """Rays and a pool of light about a point."""
    y, x = np.mgrid[:size, :size]
    dx, dy = (x - centre[0]) / size, (y - centre[1]) / size
    radius = np.hypot(dx, dy)
    rays = smoothstep(-0.15, 0.15, np.sin(np.arctan2(dy, dx) * 13))
    amount = np.clip(smoothstep(0, 0.85, radius) + (rays - 0.5) * 0.2 * smoothstep(0.03, 0.3, radius), 0, 1)[..., None]
    return Image.fromarray(((rgb(inner) * (1 - amount) + rgb(outer) * amount) * 255).astype("u1")).convert("RGBA")


def card(studio, segment, person, kind):
    """The move at its height. The background is neutral, since a card's colour means its class."""
    size, time = 512, segment.poster
    index = round(time * RATE)
    entangled = kind == "Grapple" and segment.id not in ("Shove", "FootSweep")
    performer = segment.performer.frames(segment.receiver)[index]
    receiver = segment.receiver.frames()[index if entangled else index + 1]  # A little later, it is already reeling.
    made = figure(person, DETAIL)
    partner = figure(
        replace(
            CAST["Naveen"],
            skin="#b9b4c8",
            hair="#77738f",
            jacket="#9591ad",
            trim="#c5c1d6",
            trousers="#85819e",
            shirt="#85819e",
            wraps="#c5c1d6",
            eyes="#55516c",
            marks=(),
            stature=1,
            bulk=1,
            hem=0.79,
        ),
        DETAIL,
    )

    # Seen from whichever side the performer's chest is turned to.
    flip = (
        np.diag([1, 1, -1, 1])
        if kind != "Wild" and not entangled and performer.rotations[INDEX["chest"]][0, 2] > 0.15
        else np.eye(4)
    )
    first, second = flip @ FIRST_MARK, placement(position=(0 if entangled else 0.08, 0, 0)) @ flip @ SECOND_MARK

    def outline(body, posed, mark):
        joints = joint_positions(body, posed)
        crown = joints[INDEX["head"]] + posed.rotations[INDEX["head"]] @ (0, 0.36, 0)
        return np.r_[joints, [crown]] @ mark[:3, :3].T + mark[:3, 3]

    points, others = outline(made, performer, first), outline(partner, receiver, second)
    focus = points[INDEX["chest"]]
    if kind in ("Punch", "Wild"):
        points = points[points[:, 1] > points[INDEX["hips"], 1] - 0.12]
    if kind != "Wild":
        focus = (
            first[:3, :3] @ segment.flashes[0].position + first[:3, 3]
            if time < segment.contact + 0.3 and time > segment.contact
            else others[INDEX["chest"]]
        )
        points = np.r_[points, others if entangled else [focus + (0.22, 0.1, 0)]]
    low, high = points.min(axis=0), points.max(axis=0)
    middle, span = (low + high) / 2, max(high[0] - low[0] + 0.25, (high[1] - low[1]) * 1.16 + 0.1, 1.3)
    studio.begin(
        (size, size),
        middle + (1.5 if kind == "Wild" else 1.1, -0.15, 4),
        middle,
        np.degrees(2 * np.arctan(span / 2 / 4.15)),
        roll=-4,
    )

    colour = segment.flashes[0].colour
    centre = studio.project(focus)
    picture = (
        burst(size, centre, mix(colour, "#4a3a78", 0.4), "#1d1838")
        if kind == "Wild"
        else burst(size, centre, "#fff6dc", "#7c739c")
    )
    if kind == "Wild":
        flashes = [
            flash if flash.position[2] < 1 else replace(flash, position=(0, middle[1], 0.3), size=flash.size * 1.1)
            for flash in segment.flashes
        ]
    else:
        flashes = [
            replace(flash, time=time - flash.duration * 0.2, size=flash.size * 0.75)
            for flash in segment.flashes[:2]
            if abs(flash.time - time) < 0.25 and flash.style != "Dust"
        ]
    ink = 0.005 * span

    def layer(*drawings):
        studio.clear()
        for draw in drawings:
            draw()
        return studio.finish()

    def draw_partner():
        studio.figure(partner, receiver, second, belt="#77738f", rim="#000000", ink=ink * 0.8)

    def draw_performer():
        studio.figure(made, performer, first, rim=colour, ink=ink)

    if kind != "Wild" and not entangled:
        picture.alpha_composite(tinted(layer(draw_partner), "#9d96b8", 0.35))
    picture.alpha_composite(layer(lambda: studio.flashes(flashes, time, first)))
    bodies = layer(draw_performer, *[draw_partner] * entangled)
    picture.alpha_composite(
        tinted(bodies, colour if kind == "Wild" else "#ffffff", 1).filter(ImageFilter.GaussianBlur(7))
    )
    picture.alpha_composite(bodies)
    return picture.convert("RGB")


def cards(studio):
    turn = 0
    for kind, segments in (("Punch", punches()), ("Kick", kicks()), ("Grapple", grapples()), ("Wild", gestures())):
        for segment in segments:
            turn += segment.id not in PERFORMERS
            person = CAST[PERFORMERS.get(segment.id, STUDENTS[turn * 5 % len(STUDENTS)].name)]
            save(card(studio, segment, person, kind), "cards", f"Card.{segment.id}")


def thumbnails(studio):
    for name in STAGES:
        studio.begin((768, 432), (0.6, 1.5, 5.2), (0, 1.15, -1), 33)
        for ending, mesh in layers(name).items():
            studio.painted(mesh, glowing=ending == ".Glow")
        save(studio.finish().convert("RGB"), "stages", f"FightStage.{name}.Thumbnail")


def main():
    studio = Studio()
    for job in (portraits, cards, thumbnails):
        job(studio)
