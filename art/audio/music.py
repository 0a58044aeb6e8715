"""The six loops. A melody is written in eighth notes: a degree of the scale, '-' to hold it, '.' to rest."""
from dataclasses import dataclass

from instruments import *

MINOR, MAJOR = (0, 3, 5, 7, 10), (0, 2, 4, 7, 9)  # Both pentatonic.
DRUMS = {
    "big": (drum, 0.9, 0), "small": (lambda: drum(110, 0.25), 0.5, 0.3), "snare": (snare, 0.42, -0.1),
    "shaker": (shaker, 0.25, 0.5), "anvil": (anvil, 0.16, -0.5), "wood": (wood, 0.22, -0.4),
}


@dataclass
class Piece:
    tempo: int
    key: int
    scale: tuple
    roots: tuple  # Semitones above the key, one for each of the eight bars.
    verse: str
    chorus: str
    lead: object
    bass: str  # Sixteenth notes, as are the drums: 'x' is a stroke and 'o' a soft one.
    drums: dict
    room: float = 0.25

    def note(self, degree):
        return self.key + 12 * (degree // 5) + self.scale[degree % 5]


def lay_melody(track, piece, start, text, instrument, octave, gain):
    eighth, steps = 30 / piece.tempo, text.replace("|", "").split()
    assert len(steps) == 64, text
    for index, step in enumerate(steps):
        if step not in "-.":
            held = next((n for n, later in enumerate(steps[index + 1:], 1) if later != "-"), len(steps) - index)
            track.add(start + index * eighth, instrument(piece.note(int(step)) + 12 * octave, held * eighth * 0.94), gain, 0.1)


def lay_bar(track, piece, start, root, busy, last):
    sixteenth, tonic = 15 / piece.tempo, piece.key + root
    track.chord(start, pad, (tonic - 12, tonic - 5, tonic), 16 * sixteenth, 0.2)
    for step in range(16):
        at = start + step * sixteenth
        if piece.bass[step] != ".":
            rest = len(piece.bass[step + 1:]) - len(piece.bass[step + 1:].lstrip(".")) + 1
            track.add(at, bass(tonic - (24 if piece.bass[step] == "x" else 12), rest * sixteenth * 0.85), 0.42)
        if step % 2 == 0:
            track.add(at, pluck(tonic + (-12, -5, 0, 7, 12, 7, 0, -5)[step // 2], 0.2), 0.24 if busy else 0.17, -0.45)
        for name, pattern in piece.drums.items():
            sound, gain, pan = DRUMS[name]
            if pattern[step] != "." and (busy or name not in ("snare", "anvil")):
                track.add(at, sound(), gain * (1 if pattern[step] == "x" else 0.5), pan)
        if last and step >= 12:
            track.add(at, drum(150 - 18 * (step - 12), 0.25), 0.45, (step - 13.5) / 4)


def render(piece):
    """Verse, chorus, the verse on strings, and the chorus doubled."""
    bar = 240 / piece.tempo
    track = Track(32 * bar, loop=True)
    for index in range(32):
        lay_bar(track, piece, index * bar, piece.roots[index % 8], busy=index // 8 % 2 == 1, last=index % 8 == 7)
    lay_melody(track, piece, 0, piece.verse, piece.lead, 0, 0.42)
    lay_melody(track, piece, 8 * bar, piece.chorus, piece.lead, 0, 0.48)
    lay_melody(track, piece, 16 * bar, piece.verse, pluck, 1, 0.6)
    lay_melody(track, piece, 24 * bar, piece.chorus, piece.lead, 0, 0.48)
    lay_melody(track, piece, 24 * bar, piece.chorus, pluck, 1, 0.3)
    track.add(8 * bar, cymbal(), 0.3).add(24 * bar, cymbal(), 0.3)
    return track.room(1.8, piece.room)


PIECES = {
    "SplashScreen": Piece(
        96, 62, MINOR, (0, 0, -4, -2, 0, 3, -2, 0),
        "0 - - 1 3 - - - | 4 - 3 - 2 - 1 - | 1 - - 2 1 - 0 - | -1 - - - - - . . | 0 - - 1 3 - - - | 4 - 5 - 6 - 5 - | 4 - 3 - 2 - 4 - | 5 - - - - - . .",
        "5 - - 4 5 - 6 - | 5 - 4 - 3 - - - | 6 - - 5 4 - 3 - | 4 - - - 2 - - - | 3 - 5 - 6 - 7 - | 8 - - 7 6 - - - | 7 - 6 - 4 - 2 - | 5 - - - - - . .",
        horn, "x.....x.x.......", {"big": "x.....o.x.......", "small": "....x.......x.o.", "shaker": "..o...x...o...x.", "anvil": "............x..."}, 0.35),
    "VantorZelAmbient": Piece(
        104, 57, MINOR, (0, 0, 3, -2, 0, 0, 5, -2),
        "5 - . 5 6 - 5 . | 4 - 3 - - - . . | 3 - . 3 4 - 6 . | 4 - - - - - . . | 5 - . 5 6 - 7 . | 8 - 7 - 6 - 5 - | 7 - - 6 5 - 4 - | 4 - - - . . . .",
        "8 - - 8 7 - 6 - | 5 - - - . . 5 6 | 8 - - 9 8 - 6 - | 7 - - - . . . . | 10 - - 9 8 - 7 - | 8 - 6 - 5 - - - | 5 - 6 - 7 - 6 - | 4 - - - - - . .",
        horn, "x..x..o.x.x...o.", {"big": "x..o..x.x.......", "small": "..o.x..o..o.x.oo", "snare": "....x.......x...", "shaker": "o.x.o.x.o.x.o.x.", "anvil": "......x.......x."}, 0.18),
    "SorelDoAmbient": Piece(
        84, 67, MAJOR, (0, -3, -7, -5, 0, -3, -5, 0),
        "2 - 3 - 4 - - 3 | 2 - 0 - -1 - - - | 0 - 1 2 4 - 2 - | 1 - - - - - . . | 2 - 3 - 5 - - 4 | 4 - 2 - 3 - 2 - | 1 - 2 1 -1 - -2 - | 0 - - - - - . .",
        "5 - - 6 7 - 6 - | 5 - 4 - - - . . | 4 - 5 4 2 - 4 - | 3 - - - - - . . | 5 - - 6 7 - 8 - | 7 - 5 - 4 - - - | 3 - 4 3 1 - 2 1 | 0 - - - - - . .",
        flute, "x.........o.....", {"small": "x.......o.o.....", "wood": "....x.......x..o", "shaker": "..o...o...o...o."}, 0.45),
    "FightingMusic": Piece(
        138, 64, MINOR, (0, 0, -4, -2, 0, 0, -4, -5),
        "0 . 0 1 2 - 1 0 | . . -1 0 - - . . | 0 . 0 1 3 - 2 1 | 2 - - - . . . . | 0 . 0 1 2 - 3 4 | 5 - 4 3 - - . . | 3 - 2 1 0 - 1 - | -2 - - - . . . .",
        "5 - - 4 - - 3 - | 4 - 5 - . . 3 4 | 5 - - 6 - - 5 - | 4 - - - 2 - 4 - | 5 - - 4 - - 3 - | 6 - 7 - 8 - - - | 6 - 5 - 3 - 1 - | 3 - - - - - . .",
        horn, "x.xox.x.x.xox.o.", {"big": "x..x..x.x..x..o.", "small": "..o.x.oo..o.x.oo", "snare": "....x.......x...", "shaker": "xoxoxoxoxoxoxoxo", "anvil": "..............x."}, 0.15),
    "QTEVantorMusic": Piece(
        128, 60, MINOR, (0, 0, 5, 3, 0, 0, -2, -2),
        "0 . 3 . 2 3 . 1 | 0 . . . -1 0 . . | 2 . 5 . 4 5 . 2 | 3 - - - . . . . | 0 . 3 . 2 3 . 4 | 5 . . . 4 3 . . | 2 . 4 . 2 . 1 . | -1 - - - . . . .",
        "5 5 . 5 6 . 5 . | 3 - - - . . 3 4 | 5 5 . 5 7 . 5 . | 6 - - - . . . . | 8 . 7 . 6 . 5 . | 6 . 5 . 3 - - - | 4 . 4 . 2 . 4 . | 4 - - - . . . .",
        horn, "x.o.x.o.x.o.x.oo", {"big": "x...x...x...x...", "snare": "....x.......x..o", "shaker": "..x...x...x...x.", "anvil": "x.....x.....x..."}, 0.15),
    "QTESorelMusic": Piece(
        120, 65, MAJOR, (0, 0, -3, -5, 0, 0, -7, -5),
        "0 2 3 . 4 3 2 . | 3 - - . 2 1 0 . | -1 0 2 . 4 2 0 . | 1 - - - . . . . | 0 2 3 . 5 4 3 . | 4 - - . 3 2 3 . | 4 5 4 . 1 2 1 . | -2 - - - . . . .",
        "5 - 7 - 6 5 4 . | 5 - 3 - . . 2 3 | 4 - 5 - 4 3 2 . | 3 - - - . . . . | 5 - 7 - 8 7 6 . | 7 - 5 - . . 4 5 | 6 - 4 - 5 - 4 - | 3 - - - . . . .",
        flute, "x.....o.x...o...", {"small": "x..o..x.x..o..o.", "wood": "..x..x....x..x.x", "shaker": "o.xoo.xoo.xoo.xo", "big": "o.......o......."}, 0.3),
}


def main():
    for name, piece in PIECES.items():
        render(piece).save("music", name, peak=0.8, loudness=0.1)
