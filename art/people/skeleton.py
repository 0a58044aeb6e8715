"""The one skeleton that every figure and clip shares.

At rest a figure is 1.75 m tall and faces +z, with its left hand at +x and its limbs hanging straight down.
"""

import numpy as np

UPPER_ARM, FOREARM, THIGH, SHIN = 0.27, 0.24, 0.40, 0.40
ANKLE_HEIGHT = 0.08
SIDES = (("L", 1), ("R", -1))

# The faces that a figure's mesh holds; a clip picks one by index. Figures blink by themselves with the first.
FACES = ("Focused", "Blink", "Angry", "Hurt", "Happy", "Surprised", "Out", "Neutral", "Grit")


def joints(shoulder=0.185, hip=0.088, hair=(0, 1.69, -0.13)):
    """Name -> (parent, rest position). Builds differ only in width, so any clip fits any figure."""
    table = {
        "hips": (None, (0, 0.93, 0)),
        "spine": ("hips", (0, 1.04, 0)),
        "chest": ("spine", (0, 1.19, 0)),
        "neck": ("chest", (0, 1.40, -0.012)),
        "head": ("neck", (0, 1.49, -0.005)),
        "hair": ("head", hair),
        "belt": ("hips", (0, 0.99, 0.12)),
    }
    for side, sign in SIDES:
        x, leg = sign * shoulder, sign * hip
        limbs = {
            "collar": ("chest", (sign * 0.04, 1.345, -0.01)),
            "arm": ("collar", (x, 1.335, -0.01)),
            "elbow": ("arm", (x, 1.065, -0.01)),  # Turns half as far as the forearm, to keep the joint round.
            "forearm": ("arm", (x, 1.065, -0.01)),
            "hand": ("forearm", (x, 0.825, -0.01)),
            "fingers": ("hand", (x, 0.735, -0.01)),
            "tips": ("fingers", (x, 0.692, -0.01)),
            "thumb": ("hand", (x - sign * 0.012, 0.79, 0.02)),
            "thigh": ("hips", (leg, 0.88, 0)),
            "knee": ("thigh", (leg, 0.48, 0)),
            "shin": ("thigh", (leg, 0.48, 0)),
            "foot": ("shin", (leg, ANKLE_HEIGHT, 0)),
            "toes": ("foot", (leg, 0.02, 0.125)),
        }
        for name, (parent, position) in limbs.items():
            table[name + side] = (parent + side if parent in limbs else parent, position)
    return {name: (parent, np.array(position, float)) for name, (parent, position) in table.items()}


STANDARD = joints()
INDEX = {name: index for index, name in enumerate(STANDARD)}
PARENTS = [INDEX.get(parent, -1) for parent, _ in STANDARD.values()]
REST = np.array([position for _, position in STANDARD.values()])


def place(rest, root, rotations):
    """The joints' positions for a hips position and each joint's rotation in the figure's space."""
    positions = np.zeros_like(rest)
    for joint, parent in enumerate(PARENTS):
        positions[joint] = root if parent < 0 else positions[parent] + rotations[parent] @ (rest[joint] - rest[parent])
    return positions
