"""Writes every clip, and the segments and effects that the fight plays them in."""

import json

from camera import camera_frames
from clip import save_frames, write_clip
from gestures import gestures
from interludes import build_ups, dojo_clips, draws, endings, idles, to_build_ups
from paths import CONTENT
from sounds import sound_tables
from strikes import kicks, punches
from throws import grapples


def fight_moves():
    return [*punches(), *kicks(), *grapples(), *gestures()]


def acted_out(segment):
    """The frames of the performer, the receiver and the camera."""
    performer, receiver = segment.performer.frames(segment.receiver), segment.receiver.frames()
    return (
        performer,
        receiver,
        camera_frames(segment.shot, segment.contact, performer, receiver, segment.performer.cuts),
    )


def save(segment):
    """Writes the segment's clips and returns its record."""
    performer, receiver, camera = acted_out(segment)
    names = [f"{segment.id}.{role}" for role in ("Performer", "Receiver", "Camera")]
    save_frames(f"fight/{names[0]}", performer, segment.performer)
    save_frames(f"fight/{names[1]}", receiver, segment.receiver)
    write_clip(f"fight/{names[2]}", camera, [0] * len(camera), segment.performer.cuts, None)
    return dict(
        id=segment.id,
        player1Clip=[dict(animationClip=names[0], staffBodyType="Medium")],
        player2Clip=[dict(animationClip=names[1], staffBodyType="Medium")],
        cameraClipsPlayer1=[names[2]],
        cameraShakes=[
            dict(time=round(time, 3), duration=0.3, strength=[round(metres, 3)] * 2 + [0], vibrato=30)
            for time, metres in segment.shakes
        ],
        sfxEvents=[
            dict(time=round(time, 3), RequestingPlayer=voice or "None", audioFX=table)
            for time, voice, table in sorted(segment.sounds, key=lambda sound: sound[0])
        ],
        vfxPrefab=segment.id if segment.flashes else "",
        applyEffectTime=segment.contact,
    )


def flash_record(flash):
    return dict(
        style=flash.style,
        time=round(flash.time, 3),
        duration=flash.duration,
        color=flash.colour,
        angle=flash.angle,
        position=[round(float(value), 3) for value in flash.position],
        size=round(flash.size, 3),
    )


def write_document(name, document):
    """One line for each entry of each of the document's lists and tables."""

    def entries(value):
        if isinstance(value, list):
            return "[\n" + ",\n".join(f"    {json.dumps(item)}" for item in value) + "\n  ]"
        return "{\n" + ",\n".join(f'    "{key}": {json.dumps(item)}' for key, item in value.items()) + "\n  }"

    path = CONTENT / "data" / f"{name}.json"
    path.parent.mkdir(exist_ok=True)
    path.write_text("{\n" + ",\n".join(f'  "{key}": {entries(value)}' for key, value in document.items()) + "\n}\n")


def main():
    lists = dict(
        IdleList=list(idles()),
        ToBuildUpsList=list(to_build_ups()),
        BuildUpsList=list(build_ups()),
        FightMovesList=fight_moves(),
        EndGameList=list(endings()),
        DrawList=list(draws()),
    )
    write_document(
        "AnimationsConfiguration", {name: [save(segment) for segment in segments] for name, segments in lists.items()}
    )
    flashes = {
        segment.id: [flash_record(flash) for flash in segment.flashes]
        for segments in lists.values()
        for segment in segments
        if segment.flashes
    }
    write_document("FightEffects", dict(Flashes=flashes, Sounds=sound_tables()))
    for name, clip in dojo_clips():
        save_frames(f"dojo/Dojo.{name}", clip.frames(), clip)
