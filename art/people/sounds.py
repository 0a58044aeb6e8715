"""Synthesises the fight's cries, blows and wild-card sounds. Needs sox."""

import subprocess

import numpy as np

from paths import CONTENT

RATE = 44100
random = np.random.default_rng(7)

# Pitch in hertz, and the size of the throat as a factor on the formants.
VOICES = {"Woman": (255, 1.17), "Man": (150, 1.0), "Kid": (330, 1.3), "AdultMan": (105, 0.92)}
AH, UH, OO, EH, EE = (800, 1250, 2700), (620, 1150, 2500), (380, 850, 2400), (580, 1800, 2600), (320, 2200, 2900)

# Seconds, the pitch's course as factors, the vowels passed through, and how breathy it is.
CRIES = {
    "Effort": (0.17, (1.25, 1.3, 0.95), (UH, UH), 0.7),
    "Shout": (0.36, (1.2, 1.65, 1.55, 1.1), (EE, AH, AH, AH), 0.35),
    "Hurt": (0.24, (1.45, 1.1, 0.8), (UH, UH, OO), 0.6),
    "Out": (0.75, (1.35, 1.2, 0.9, 0.65), (AH, UH, OO), 0.55),
    "Cheer": (0.55, (1.15, 1.6, 1.75, 1.35), (EE, EH, AH, AH), 0.25),
}


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def course(values, t):
    return np.interp(t, np.linspace(0, t[-1], len(values)), values)


def tone(pitch):
    return np.sin(2 * np.pi * np.cumsum(pitch) / RATE)


def noise(t, low, high):
    hertz = np.fft.rfftfreq(len(t), 1 / RATE) + 1
    band = np.fft.irfft(
        np.fft.rfft(random.normal(size=len(t))) / (1 + (low / hertz) ** 4) / (1 + (hertz / high) ** 4), len(t)
    )
    return band / band.std()


def cry(voice, seconds, pitches, vowels, breath):
    """A rough voice: harmonics weighted by moving formants, after a puff of breath."""
    base, throat = voice
    t = clock(seconds)
    pitch = base * course(pitches, t) * (1 + 0.02 * noise(t, 5, 70))
    formants = [throat * course(track, t) for track in zip(*vowels)]
    voiced = sum(
        tone(pitch * n)
        / n**0.6
        * sum(
            gain / (1 + ((pitch * n - centre) / width) ** 2)
            for centre, gain, width in zip(formants, (1, 0.6, 0.25), (110, 140, 200))
        )
        for n in range(1, int(5000 / base))
    )
    voiced *= (1 + 0.25 * noise(t, 30, 110)) * np.clip((t - 0.02) / 0.03, 0, 1) / voiced.std()
    air = sum(
        gain * noise(t, centre.mean() * 0.85, centre.mean() * 1.15) for centre, gain in zip(formants, (0.7, 0.6, 0.4))
    )
    return np.tanh(0.5 * (voiced + breath * air)) * course((1, 1, 0.7, 0), t) * np.clip(t / 0.015, 0, 1)


def hit(seconds, thump, crack, body):
    t = clock(seconds)
    low = tone(thump * (0.45 + np.exp(-t / 0.035))) * np.exp(-t / (seconds * 0.26))
    return np.tanh(
        1.6 * low
        + crack * noise(t, 1200, 6000) * np.exp(-t / 0.014)
        + body * noise(t, 150, 1100) * np.exp(-t / (seconds * 0.14))
    )


def whoosh(seconds, low, high):
    t = clock(seconds)
    swell = t / seconds
    return (noise(t, low * 0.6, low * 1.5) * (1 - swell) + noise(t, high * 0.6, high * 1.5) * swell) * np.sin(
        np.pi * swell**1.5
    ) ** 2


def chime(notes, gap, ring, partials=(1, 2, 3)):
    t = clock(gap * len(notes) + ring * 4)
    since = [np.maximum(t - i * gap, 0) for i in range(len(notes))]
    return sum(
        np.sin(2 * np.pi * note * partial * age) * np.exp(-age * (1 + k) / ring) / (1 + k)
        for note, age in zip(notes, since)
        for k, partial in enumerate(partials)
    )


def glide(seconds, pitches, wobble):
    t = clock(seconds)
    pitch = course(pitches, t) * (1 + wobble * np.sin(2 * np.pi * 9 * t))
    chord = sum(tone(pitch * ratio) / ratio for ratio in (1, 1.008, 1.5, 2, 3, 4.02))
    return (chord + 0.25 * noise(t, 500, 4000)) * course((0, 0.6, 1, 0.9, 0), t)


# Each gives its samples and its peak level.
NOISES = {
    "Whoosh": lambda: (whoosh(0.18, 700, 2200), 0.3),
    "Whoosh.Heavy": lambda: (whoosh(0.26, 300, 1300), 0.38),
    "Grab": lambda: (hit(0.14, 150, 0.25, 1.2), 0.35),
    "Hit.Block": lambda: (hit(0.12, 260, 0.7, 0.6), 0.4),
    "Hit.Punch": lambda: (hit(0.22, 150, 1.2, 0.9), 0.6),
    "Hit.Kick": lambda: (hit(0.3, 120, 1.0, 1.2), 0.62),
    "Hit.Heavy": lambda: (hit(0.5, 90, 1.6, 1.5), 0.68),
    "Hit.Fall": lambda: (hit(0.45, 70, 0.2, 1.0), 0.5),
    "Wild.Mend": lambda: (chime((523, 659, 784, 1047), 0.1, 0.22), 0.4),
    "Wild.Trick": lambda: (chime((1175, 880, 1397, 1760), 0.06, 0.1), 0.35),
    "Wild.Guard": lambda: (chime((330, 494), 0.03, 0.22, (1, 2.76, 5.4, 8.9)), 0.42),
    "Wild.Charge": lambda: (glide(0.85, (90, 130, 220, 330), 0.01), 0.45),
    "Wild.Hex": lambda: (glide(0.85, (370, 260, 170, 120), 0.05), 0.4),
    "Wild.Slash": lambda: (whoosh(0.3, 1800, 6000), 0.42),
}


def sound_tables():
    """Which sound each table plays for each kind of voice."""
    tables = {name: [dict(Type="None", Clip=f"Fight.{name}")] for name in NOISES}
    tables.update(
        {f"Cry.{name}": [dict(Type=voice, Clip=f"Fight.Cry.{name}.{voice}") for voice in VOICES] for name in CRIES}
    )
    return {name: dict(Effects=effects) for name, effects in tables.items()}


def save(name, samples, peak):
    samples = samples / np.abs(samples).max() * peak * np.clip(np.arange(len(samples))[::-1] / 600, 0, 1)
    path = CONTENT / "sounds" / "fight" / f"Fight.{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(
        ["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-", "-C", "3", path],
        input=samples.astype("<f4").tobytes(),
        check=True,
    )


def main():
    for name, make in NOISES.items():
        save(name, *make())
    for name, description in CRIES.items():
        for gender, voice in VOICES.items():
            save(f"Cry.{name}.{gender}", cry(voice, *description), 0.34)
