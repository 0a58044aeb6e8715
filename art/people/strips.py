"""Draws strips of frames of fight segments, to judge the motion: strips.py OUTPUT.png ID..."""

import sys

import numpy as np
from PIL import Image

from cast import CAST
from clip import RATE
from figure import figure
from interludes import build_ups, draws, endings
from motion import acted_out, fight_moves
from studio import FIRST_MARK, SECOND_MARK, Studio

SIZE, COLUMNS = (280, 220), 7


def main(output, *names):
    segments = {segment.id: segment for segment in (*fight_moves(), *build_ups(), *endings(), *draws())}
    studio = Studio()
    sheet = Image.new("RGB", (SIZE[0] * COLUMNS, SIZE[1] * len(names)), "#6b7a99")
    for row, name in enumerate(names):
        segment = segments[name]
        performer, receiver, camera = acted_out(segment)
        contact = segment.contact if segment.contact > 0 else 0.7
        for column, offset in enumerate((-0.4, -0.27, -0.13, 0.03, 0.25, 0.5, 0.9)):
            time = contact + offset * (1.8 if offset < 0 and contact > 1 else 1)
            index = min(round(time * RATE), len(camera) - 1)
            studio.begin(SIZE, camera[index, :3], camera[index, 3:6], np.degrees(camera[index, 6]))
            for person, frames, mark in (("Tobiah", performer, FIRST_MARK), ("Ilse", receiver, SECOND_MARK)):
                studio.figure(figure(CAST[person]), frames[min(index, len(frames) - 1)], mark)
            studio.flashes(segment.flashes, time)
            picture = studio.finish()
            sheet.paste(picture, (column * SIZE[0], row * SIZE[1]), picture)
    sheet.save(output)


if __name__ == "__main__":
    main(*sys.argv[1:])
