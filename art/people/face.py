"""The head, and the faces that are laid on it as flat colour."""

from dataclasses import dataclass

import numpy as np

from shapes import FIRST_FACE, GLOSS, SKIN, Trunk, both, egg, patch, spot, steps, strand
from mesh import join, mix, rgb, smoothstep, tube, unit
from skeleton import FACES

EYE_X, EYE_Y, MOUTH_Y = 0.05, 1.588, 1.508
LASH = "#231622"


@dataclass(frozen=True)
class Expression:
    lid: float = 1.0  # How far the eyes are open; 0 shuts them.
    frown: float = 0.0  # Lowers the inner ends of brows and lids; negative raises them.
    brow: float = 0.0
    shut: float = -1.0  # The bow of a shut eye: down, or up.
    iris: float = 1.0
    smile: float = 0.0
    gape: float = 0.0
    width: float = 1.0
    teeth: float = 0.3


EXPRESSIONS = {
    "Focused": Expression(lid=0.9, frown=0.6, smile=0.15, width=0.85),
    "Blink": Expression(lid=0, frown=0.4, smile=0.15, width=0.85),
    "Angry": Expression(lid=0.85, frown=1.3, brow=-0.002, iris=0.8, smile=-0.5, gape=1.0, width=1.1),
    "Hurt": Expression(lid=0, frown=-0.9, shut=0, smile=-0.8, gape=0.85, width=1.1),
    "Happy": Expression(lid=0.95, frown=-0.1, brow=0.005, smile=1.0, gape=0.75, width=1.25, teeth=0.38),
    "Surprised": Expression(lid=1.25, frown=-0.45, brow=0.011, iris=0.68, gape=0.9, width=0.55, teeth=0),
    "Out": Expression(lid=0, frown=-0.7, smile=-0.5, gape=0.3, width=0.6, teeth=0),
    "Neutral": Expression(frown=0.15, brow=0.002, smile=0.6),
    "Grit": Expression(lid=0.72, frown=1.1, smile=-0.3, gape=0.45, width=1.15, teeth=1),
}


def head_form(person):
    j = person.jaw * (0.9 if person.woman else 1.04)
    return Trunk(
        [
            (1.452, 0.004, 0.07, 0.06),
            (1.458, 0.028 * j**2, 0.094, 0.025),
            (1.478, 0.059 * j**1.4, 0.106, -0.02),
            (1.51, 0.088 * j**0.8, 0.113, -0.062),
            (1.55, 0.104 * j**0.35, 0.116, -0.098),
            (1.59, 0.109, 0.113, -0.118),
            (1.635, 0.112, 0.116, -0.127),
            (1.68, 0.104, 0.105, -0.119),
            (1.715, 0.082, 0.079, -0.096),
            (1.74, 0.046, 0.04, -0.058),
            (1.75, 0.002, -0.005, -0.01),
        ],
        2.25,
    )


def line(form, xs, ys, weight, colour, lift=0.004):
    return patch(form, xs, ys - weight / 2, ys + weight / 2, colour, lift)


def eye(person, form, look):
    """The left eye and brow, without the glint."""
    t = np.linspace(-1, 1, steps(7))
    half = 0.0265 * person.eye**0.3 * (1.04 if person.woman else 0.97)
    xs = EYE_X + t * half
    axis = EYE_Y + t * half * (person.slant + 0.06)
    arc = np.clip(1 - t * t, 0, 1)
    lash = (0.0042 + 0.0022 * t if person.woman else 0.003 + 0.0008 * t) + 0.002 * arc
    parts = []
    if look.lid == 0:
        squeezed = 0.008 * t * (look.shut == 0)
        parts.append(line(form, xs, axis + squeezed + look.shut * 0.007 * arc, lash, LASH))
        if look.shut == 0:
            parts.append(line(form, xs, axis - 0.009 - 0.002 * t + 0.002 * arc, 0.004 * arc + 0.001, LASH))
    else:
        height = 0.019 * person.eye * look.lid
        top = axis + height * arc**0.55 * (1 + 0.3 * look.frown * t)
        bottom = axis - 0.0135 * person.eye * look.lid**0.5 * arc**0.65
        white = np.array([rgb("#ffffff"), rgb("#d9d9ea")])[:, None]
        parts.append(patch(form, xs, bottom, top, white, 0.002))
        iris = 0.0148 * look.iris * person.eye**0.45
        shades = np.array([mix(person.eyes, "#fff2c0", 0.3), mix(person.eyes, LASH, 0.55)])[:, None]
        for radius, colour, lift in (
            (iris, mix(person.eyes, LASH, 0.8), 0.0026),
            (iris * 0.85, shades, 0.0031),
            (iris * 0.45, LASH, 0.0036),
        ):
            angles = np.linspace(np.pi, 0, steps(6))
            across, rise = EYE_X - 0.002 + radius * np.cos(angles), radius * 1.2 * np.sin(angles)
            limits = np.interp(across, xs, bottom), np.interp(across, xs, top)
            parts.append(
                patch(
                    form,
                    across,
                    np.clip(EYE_Y + 0.002 - rise, *limits),
                    np.clip(EYE_Y + 0.002 + rise, *limits),
                    colour,
                    lift,
                )
            )
        flick = 0.008 if person.woman else 0.003
        parts.append(
            patch(
                form,
                np.r_[xs, xs[-1] + flick],
                np.r_[top - 0.0008, top[-1] + flick * 0.9],
                np.r_[top + lash, top[-1] + flick * 0.9],
                LASH,
                0.0042,
            )
        )
        parts.append(
            patch(form, xs, bottom - 0.0016 * (t + 1) / 2, bottom + 0.0004, mix(person.skin, LASH, 0.65), 0.004)
        )
    weight = (
        0.0075 * person.brow * (0.8 if person.woman else 1) * np.interp(t, [-1, -0.6, 0.4, 1], [0.8, 1.1, 0.95, 0.25])
    )
    ys = (
        EYE_Y
        + 0.021
        + 0.015 * person.eye
        + look.brow
        + 0.004 * arc
        + look.frown * 0.009 * (t - 0.55)
        + t * person.slant * 0.015
    )
    colour = person.hair if person.name == "Orwin" else mix(person.hair, LASH, 0.45)
    parts.append(line(form, EYE_X + 0.002 + t * 0.03, ys, weight, colour, 0.005))
    return join(parts)


def mouth(person, form, look):
    t = np.sin(np.linspace(-np.pi / 2, np.pi / 2, steps(7)))
    arc = np.clip(1 - t * t, 0, 1)
    xs = t * 0.026 * look.width
    middle = MOUTH_Y + look.smile * 0.008 * (0.6 - arc)
    dark = mix(person.skin, "#3a0f1c", 0.8)
    lip = "#c9405a" if "lips" in person.marks else mix(person.skin, "#c23a4a", 0.42 if person.woman else 0.14)
    lift = 0.016 if person.name in ("Brannoch", "Orwin") else 0.003  # Over the beard.
    if look.gape == 0:
        middle = middle + 0.002 * t
        return join(
            [
                patch(
                    form,
                    xs * 0.7,
                    middle - 0.0075 * arc**0.7,
                    middle + 0.003 * arc * person.woman,
                    lip,
                    lift - 0.0005,
                ),
                line(form, xs, middle, 0.0014 + 0.0018 * arc, dark, lift + 0.0005),
            ]
        )
    top = middle + look.gape * 0.01 * arc**0.4 * (1 - 0.5 * look.smile)
    bottom = middle - look.gape * 0.019 * arc**0.45
    parts = [patch(form, xs * 1.07, bottom - 0.0016, top + 0.0016, dark, lift)]
    if look.teeth < 1:
        parts.append(
            patch(form, xs * 0.75, bottom + 0.001, bottom + (top - bottom) * 0.4 * arc, "#e2687a", lift + 0.0006)
        )
    if look.teeth:
        parts.append(patch(form, xs * 0.95, top - (top - bottom) * look.teeth, top, "#ffffff", lift + 0.0012))
    return join(parts)


def face(person, form, name):
    look = EXPRESSIONS[name]
    parts = [both(eye(person, form, look)), mouth(person, form, look)]
    if look.lid:
        size = 0.0042 * look.iris * person.eye**0.5
        parts += [
            spot(form, x + 0.005, EYE_Y + 0.007 * person.eye * look.lid, size, size, "#ffffff", 0.0046)
            for x in (EYE_X - 0.002, 0.002 - EYE_X)
        ]
    return join(parts).having(finish=FIRST_FACE + FACES.index(name))


def marks(person, form):
    crease = mix(person.skin, "#6b2a2a", 0.4)
    t = np.linspace(0, 1, 5)
    taper = np.sin(t * np.pi)
    parts = []
    if "freckles" in person.marks:
        parts += [
            both(spot(form, x, y, 0.0019, 0.0019, crease, 0.002))
            for x, y in ((0.04, 1.556), (0.053, 1.549), (0.064, 1.558), (0.074, 1.549))
        ]
    if "mole" in person.marks:
        parts.append(spot(form, -0.045, 1.53, 0.0026, 0.0026, LASH, 0.002))
    if "plaster" in person.marks:
        parts.append(line(form, -0.082 + t * 0.036, 1.552 - t * 0.012, 0.014, "#fff0d6", 0.002))
        parts.append(line(form, -0.07 + t * 0.012, 1.548 - t * 0.004, 0.009, "#e5c9a2", 0.003))
    if "scar" in person.marks:
        parts.append(
            line(form, -0.07 + t * 0.016, 1.535 + t * 0.125, 0.04 * taper, mix(person.skin, "#a8384a", 0.55), 0.0015)
        )
    if "lines" in person.marks:
        parts.append(both(line(form, 0.036 + t * 0.036, 1.569 - 0.004 * taper, 0.002 * taper, crease, 0.002)))
        parts.append(both(line(form, 0.026 + t * 0.016, 1.54 - t**1.5 * 0.03, 0.005 * taper, crease, 0.002)))
    parts = [join(parts).having(finish=SKIN)]
    ring = np.linspace(0, 2 * np.pi, steps(12) + 1)
    if "glasses" in person.marks:
        rim = np.c_[0.051 + 0.036 * np.cos(ring), EYE_Y + 0.031 * np.sin(ring), 0.124 - 0.011 * np.cos(ring)]
        frame = tube(rim, 0.003, person.accent, 4) + tube(
            [(0, 1.6, 0.133), (0.016, 1.596, 0.134)], 0.003, person.accent, 4
        )
        frame += tube([(0.087, 1.594, 0.113), (0.114, 1.598, 0.06), (0.118, 1.6, -0.005)], 0.003, person.accent, 4)
        parts.append(both(frame).having(finish=GLOSS, ink=0.3))
    if "hoops" in person.marks:
        hoop = np.c_[0.116 + 0.012 * np.cos(ring), 1.522 + 0.024 * np.sin(ring), 0.02 * np.cos(ring)]
        parts.append(both(tube(hoop, 0.004, "#ffc93c", 4)).having(finish=GLOSS, ink=0.4))
    if "studs" in person.marks:
        parts.append(
            both(egg((0.008, 0.013, 0.008), person.accent, 6).moved(0.116, 1.538, 0)).having(finish=GLOSS, ink=0.4)
        )
    return join(parts)


def head(person):
    form = head_form(person)
    skull = form.mesh(person.skin, 18)
    x, y, z = skull.points.T
    blush = np.exp(-(((np.abs(x) - 0.068) / 0.03) ** 2) - ((y - 1.548) / 0.022) ** 2) * (z > 0)
    skull.colours += (rgb("#f0605a") - skull.colours) * blush[:, None] * (0.3 if person.woman else 0.16)
    if "stubble" in person.marks:
        skull.colours += (rgb("#6a5a58") - skull.colours) * (0.42 * smoothstep(1.55, 1.515, y))[:, None]
    # Flatter normals keep the edge of the shade off the middle of the face.
    skull.normals = unit(skull.normals + (smoothstep(0, 0.08, z) * smoothstep(1.45, 1.48, y))[:, None] * (0, 0.3, 0.55))

    n = person.nose
    nose = strand(
        [(0, 1.592, 0.104), (0, 1.562, 0.111 + 0.004 * n), (0, 1.546, 0.112 + 0.008 * n), (0, 1.537, 0.112)],
        [0.004, 0.0075 * n, 0.0125 * n, 0.003],
        mix(person.skin, "#f0605a", 0.1),
        1.0,
        (0, 0.3, 1),
        rows=7,
    )
    nose.ink[:] = 0.55 * smoothstep(1.585, 1.555, nose.points[:, 1])
    under_nose = spot(form, 0, 1.536, 0.011 * n, 0.004, mix(person.skin, "#7a2a2a", 0.35), 0.002)
    ear = egg((0.01, 0.029, 0.019), person.skin) + egg((0.005, 0.018, 0.01), mix(person.skin, "#a8403c", 0.4), 6).moved(
        0.007
    ).having(ink=0)
    flesh = join([skull, nose, under_nose, both(ear.turned(y=-28, z=-8).moved(0.113, 1.575, -0.006))]).having(
        finish=SKIN
    )
    return join([flesh, marks(person, form), *(face(person, form, name) for name in FACES)])
