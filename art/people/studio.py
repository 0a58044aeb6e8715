"""Draws figures, sets and effects off screen with the game's own shaders."""

import moderngl
import numpy as np
from PIL import Image

from paths import ROOT
from mesh import rgb, turn, unit
from rig import DISTANCE
from skeleton import FACES, REST, place

# What the game's scene graph declares for a shader.
PRELUDE = """#version 330
#define MAIN main
#define POSITION gl_Position
uniform mat4 MODEL_MATRIX, VIEW_MATRIX, VIEWPROJECTION_MATRIX;
"""
VERTEX_PRELUDE = "#define VARYING out\nin vec3 VERTEX, NORMAL; in vec4 COLOR; in vec2 UV0, UV1;\n"
FRAGMENT_PRELUDE = "#define VARYING in\nout vec4 FRAGCOLOR;\n"
FIGURE_UNIFORMS = (
    "uniform sampler2D bones, beltMask; uniform float inkWidth, face, beltMasked; uniform vec3 beltColor, rimColor;\n"
)
PAINTED_UNIFORMS = "uniform vec4 tint;\n"
EFFECT_UNIFORMS = "uniform float progress, style, size, angle; uniform vec3 glow;\n"
FLASH_STYLES = (
    "Impact",
    "Dust",
    "Flames",
    "Sparkles",
    "Crosses",
    "Arrows",
    "Shield",
    "Swirl",
    "Rings",
    "Slash",
    "Sweep",
    "SweepDown",
    "Star",
)


def placement(rotation=np.eye(3), position=(0, 0, 0)):
    matrix = np.eye(4)
    matrix[:3, :3], matrix[:3, 3] = rotation, position
    return matrix


# Where the two fighters stand on a stage: facing each other along x, with the camera towards +z.
FIRST_MARK = placement(turn(yaw=90), (-DISTANCE / 2, 0, 0))
SECOND_MARK = np.diag([-1, 1, 1, 1]) @ FIRST_MARK


def joint_positions(figure, posed):
    return place(figure.rest, posed.root * (1, figure.rest[0, 1] / REST[0, 1], 1), posed.rotations)


class Studio:
    def __init__(self):
        self._gl = moderngl.create_standalone_context(backend="egl")
        self._figure = self._program("figure.vert", "figure.frag", FIGURE_UNIFORMS)
        self._outline = self._program("figure.vert", "outline.frag", FIGURE_UNIFORMS)
        self._painted = self._program("painted.vert", "painted.frag", PAINTED_UNIFORMS)
        self._effect = self._program("effect.vert", "effect.frag", EFFECT_UNIFORMS)
        self._gl.gc_mode = "auto"

    def _program(self, vertex, fragment, uniforms):
        vertex, fragment = (next((ROOT / "src").rglob(name)).read_text() for name in (vertex, fragment))
        return self._gl.program(
            vertex_shader=PRELUDE + VERTEX_PRELUDE + uniforms + vertex,
            fragment_shader=PRELUDE + FRAGMENT_PRELUDE + uniforms + fragment,
        )

    def begin(self, size, eye, target, fov, roll=0, oversample=2):
        """Starts a transparent picture; `fov` is the vertical angle in degrees."""
        self._size = size
        self._target = self._gl.simple_framebuffer((size[0] * oversample, size[1] * oversample))
        self._target.use()
        self.clear()
        back = unit(np.subtract(eye, target))
        right = unit(np.cross((0, 1, 0), back))
        self._view = np.linalg.inv(placement(np.c_[right, np.cross(back, right), back] @ turn(roll=roll), eye))
        focal, near, far = 1 / np.tan(np.radians(fov) / 2), 0.2, 200
        projection = np.array(
            [
                [focal * size[1] / size[0], 0, 0, 0],
                [0, focal, 0, 0],
                [0, 0, (far + near) / (near - far), 2 * far * near / (near - far)],
                [0, 0, -1, 0],
            ]
        )
        self._view_projection = projection @ self._view

    def clear(self):
        self._target.clear(0, 0, 0, 0)

    def project(self, point):
        x, y, _, w = self._view_projection @ (*point, 1)
        return (x / w + 1) / 2 * self._size[0], (1 - y / w) / 2 * self._size[1]

    def _draw(self, program, attributes, faces, model, **uniforms):
        matrices = dict(MODEL_MATRIX=model, VIEW_MATRIX=self._view, VIEWPROJECTION_MATRIX=self._view_projection)
        for name, value in {**uniforms, **{name: tuple(m.T.ravel()) for name, m in matrices.items()}}.items():
            if name in program:
                program[name].value = value
        buffers = [
            (self._gl.buffer(values.astype("f4").tobytes()), f"{values.shape[1]}f", name)
            for name, values in attributes.items()
            if name in program
        ]
        self._gl.vertex_array(program, buffers, self._gl.buffer(faces.astype("u4").tobytes())).render()

    def figure(self, figure, posed, model=np.eye(4), belt="#20202a", rim="#ffd9a8", ink=0.006):
        shifts = joint_positions(figure, posed) - np.einsum("jab,jb->ja", posed.rotations, figure.rest)
        rows = np.concatenate([posed.rotations, shifts[:, :, None]], 2).astype("f4")
        bones = self._gl.texture((3, len(rows)), 4, rows.tobytes(), dtype="f4")
        bones.use(0)
        mesh = figure.mesh
        attributes = dict(
            VERTEX=mesh.points,
            NORMAL=mesh.normals,
            COLOR=np.c_[mesh.colours, mesh.ink],
            UV0=mesh.bones,
            UV1=np.c_[mesh.blend, mesh.finish],
        )
        self._gl.enable_only(moderngl.DEPTH_TEST | moderngl.CULL_FACE)
        self._gl.front_face = "ccw" if np.linalg.det(model) > 0 else "cw"
        for program, cull, width in ((self._figure, "back", 0), (self._outline, "front", ink)):
            self._gl.cull_face = cull
            self._draw(
                program,
                attributes,
                mesh.faces,
                model,
                inkWidth=width,
                face=FACES.index(posed.face),
                beltColor=tuple(rgb(belt)),
                rimColor=tuple(rgb(rim)),
                beltMasked=0,
            )

    def painted(self, mesh, model=np.eye(4), glowing=False):
        self._gl.enable_only(moderngl.DEPTH_TEST | moderngl.BLEND | moderngl.CULL_FACE)
        self._gl.front_face, self._gl.cull_face = "ccw", "back"
        self._gl.blend_func = moderngl.ONE, moderngl.ONE if glowing else moderngl.ONE_MINUS_SRC_ALPHA
        self._target.depth_mask = not glowing
        self._target.use()
        self._draw(
            self._painted,
            dict(VERTEX=mesh.points, COLOR=np.c_[mesh.colours, mesh.alpha]),
            mesh.faces,
            model,
            tint=(1, 1, 1, 1),
        )
        self._target.depth_mask = True
        self._target.use()

    def flashes(self, flashes, time, mark=FIRST_MARK):
        """Those that show at `time`, for a performer on `mark`."""
        self._gl.enable_only(moderngl.BLEND)
        self._gl.blend_func = moderngl.ONE, moderngl.ONE_MINUS_SRC_ALPHA
        corners = dict(VERTEX=np.array([(-1, -1, 0), (1, -1, 0), (1, 1, 0), (-1, 1, 0)]))
        for flash in flashes:
            progress = (time - flash.time) / flash.duration
            if 0 <= progress <= 1:
                self._draw(
                    self._effect,
                    corners,
                    np.array([(0, 1, 2), (0, 2, 3)]),
                    mark @ placement(position=flash.position),
                    style=FLASH_STYLES.index(flash.style),
                    progress=progress,
                    size=flash.size,
                    glow=tuple(rgb(flash.colour)),
                    angle=np.radians(flash.angle),
                )

    def finish(self):
        return self.shrink(self.snapshot())

    def snapshot(self):
        """What is drawn so far, premultiplied and at the size that it is drawn: each pixel is either in or out."""
        picture = Image.frombytes("RGBa", self._target.size, self._target.read(components=4))
        return picture.transpose(Image.FLIP_TOP_BOTTOM)

    def shrink(self, snapshot):
        return snapshot.resize(self._size, Image.LANCZOS).convert("RGBA")
