"""What two fighters do together in one animation segment, with its flashes, sounds and camera."""

from dataclasses import dataclass, field

from clip import Clip


@dataclass
class Flash:
    style: str
    time: float
    position: tuple  # In the performer's space.
    size: float
    colour: str
    duration: float = 0.3
    angle: float = 0.0  # Degrees, anticlockwise as the camera sees a performer on the left.


@dataclass
class Shot:
    """How the camera leaves its home: it swings round by `swing` degrees and pushes in by `push` (0 to 1)."""

    swing: float = -14
    push: float = 0.8
    drop: float = 0.3
    focus: float = 0.0  # Leans the picture towards the performer.
    stays: bool = False


@dataclass
class Segment:
    id: str
    performer: Clip
    receiver: Clip
    contact: float = -1
    flashes: list = field(default_factory=list)
    sounds: list = field(default_factory=list)  # (time, whose voice or None, sound table)
    shakes: list = field(default_factory=list)  # (time, metres)
    shot: Shot = field(default_factory=Shot)
    poster: float = 0.0  # The moment that the card's picture shows.
