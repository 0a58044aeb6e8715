#!/usr/bin/python3
"""Writes the meshes of both dojos' buildings and rooms, and their thumbnails, into content/."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "meshes"))

import rooms
import shells
from mesh import CONTENT, Mesh
from photograph import photograph

PICTURES = CONTENT / "pictures" / "building"
GROUND_FLOOR = ("CardGenerator", "StaffTrainer", "CardGenerator", "AdsRoom")


def save_mesh(key, baked):
    Mesh(baked.positions, baked.triangles, baked.colours).save(f"building/{key}")


def save_thumbnail(key, meshes, eye, field_of_view, size):
    photograph(meshes, eye, field_of_view, size).save(PICTURES / f"{key}.Thumbnail.webp", quality=88)


def two_storeys(dojo, pieces, looks):
    upstairs = [look for key, look in looks.items() if f".{dojo}." in key]
    downstairs = [looks[f"{kind}.{dojo}"] for kind in GROUND_FLOOR]
    meshes = [pieces[name] for name in ("Environment", "Base", "BaseLaterals")]
    meshes += [pieces[name].moved(y=2 * shells.STOREY) for name in ("Ceiling", "Logo")]
    for floor, row in enumerate((downstairs, upstairs)):
        meshes.append(pieces["Separations"].moved(y=floor * shells.STOREY))
        meshes += [look.moved(-7.5 + 5 * slot, floor * shells.STOREY) for slot, look in enumerate(row)]
    return meshes


def main():
    PICTURES.mkdir(parents=True, exist_ok=True)
    looks = {key: rooms.build(key) for key in rooms.LOOKS}
    for key, look in looks.items():
        save_mesh(key, look)
        save_thumbnail(key, [look], (0, 1.6, 7), 23.5, (720, 480))
    for dojo, makers in shells.PIECES.items():
        pieces = {name: shells.build(dojo, name) for name in makers}
        for name, piece in pieces.items():
            save_mesh(f"Shell.{name}.{dojo}", piece)
        save_thumbnail(f"Dojo.{dojo}", two_storeys(dojo, pieces, looks), (0, 5.2, 28), 34, (1280, 800))


if __name__ == "__main__":
    main()
