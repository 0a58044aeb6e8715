"""Synthesised instruments, and a track to lay them on. Every instrument returns mono samples."""
import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
SOUNDS = Path(__file__).resolve().parents[2] / "content/sounds"
chance = np.random.default_rng(7)


def hertz(note):
    """A MIDI note number."""
    return 440 * 2 ** ((note - 69) / 12)


def clock(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def shaped(samples, attack=0.002, release=0.02):
    """Fades both ends, so that nothing starts or stops with a click."""
    t = np.arange(len(samples)) / RATE
    return samples * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def band(samples, low, high):
    f = np.fft.rfftfreq(len(samples), 1 / RATE) + 1e-3
    return np.fft.irfft(np.fft.rfft(samples) / (1 + (low / f) ** 4) / (1 + (f / high) ** 4), len(samples))


def noise(seconds, low, high, decay=0):
    samples = band(chance.standard_normal(int(seconds * RATE)), low, high)
    return shaped(samples / samples.std() / 3 * np.exp(-decay * clock(seconds)))


def glide(start, end, seconds, speed, decay):
    t = clock(seconds)
    pitch = end + (start - end) * np.exp(-speed * t)
    return shaped(np.sin(2 * np.pi * np.cumsum(pitch) / RATE) * np.exp(-decay * t))


def partials(note, seconds, table):
    """`table` holds (ratio, level, decay) for each partial."""
    t = clock(seconds)
    return shaped(sum(level * np.sin(2 * np.pi * hertz(note) * ratio * t) * np.exp(-decay * t)
                      for ratio, level, decay in table if hertz(note) * ratio < 16000))


def pluck(note, seconds=1.0):
    table = [(n * (1 + 0.0002 * n * n), np.sin(n * 0.55) / n ** 1.1, 1.8 + 1.1 * n) for n in range(1, 14)]
    return partials(note, seconds + 0.9, table) * 0.7


def bell(note, seconds=0.9):
    return partials(note, seconds, [(1, 0.6, 4.5), (2, 0.25, 7), (3.01, 0.12, 11), (5.4, 0.05, 20)])


def anvil(note=84, seconds=0.7):
    return partials(note, seconds, [(1, 0.4, 7), (1.58, 0.3, 9), (2.41, 0.25, 13), (3.93, 0.2, 22), (5.7, 0.1, 35)])


def gong(note=43, seconds=2.6):
    ratios = (1, 1.51, 2.03, 2.47, 2.98, 3.62, 4.19, 5.11, 6.3, 7.9)
    return partials(note, seconds, [(r, 0.32 / r ** 0.7, 1.3 + 0.25 * r) for r in ratios]) + 0.1 * noise(seconds, 900, 5000, 3)


def wood(note=79, seconds=0.1):
    return partials(note, seconds, [(1, 0.7, 50), (2.7, 0.25, 95)])


def sustained(note, seconds, levels, attack, vibrato=0.0, detune=(1,)):
    t = clock(seconds + 0.08)
    phase = 2 * np.pi * np.cumsum(hertz(note) * (1 + vibrato * np.minimum(1, t * 2.5) * np.sin(2 * np.pi * 5.3 * t))) / RATE
    tone = sum(level * np.sin(n * phase * d + d * 40) for n, level in enumerate(levels, 1) for d in detune)
    return shaped(tone / len(detune), attack, min(0.1 + attack, seconds))


def flute(note, seconds=0.5):
    tone = sustained(note, seconds, (0.55, 0.14, 0.07, 0.02), 0.05, 0.007)
    return tone + 0.05 * shaped(noise(seconds + 0.08, hertz(note), 3 * hertz(note), 3), 0.03, 0.1)


def horn(note, seconds=0.5):
    return sustained(note, seconds, [0.55 * 0.82 ** n / (n + 1) ** 0.6 for n in range(10)], 0.025, 0.003, (0.998, 1.002))


def pad(note, seconds=2.0):
    return sustained(note, seconds + 0.4, (0.4, 0.16, 0.08, 0.03), 0.5, 0.002, (0.996, 1, 1.004))


def bass(note, seconds=0.3):
    return np.tanh(1.6 * partials(note, seconds + 0.03, [(1, 0.8, 1.5), (2, 0.4, 5), (3, 0.25, 9), (4, 0.15, 14)])) * 0.7


def drum(low=58, seconds=0.5):
    return glide(low * 2.6, low, seconds, 32, 4.5 / seconds) + 0.3 * noise(seconds, 150, 1500, 38)


def snare():
    return noise(0.22, 900, 7500, 19) + 0.45 * glide(260, 180, 0.22, 40, 26)


def shaker():
    return noise(0.07, 5500, 12000, 55) * 0.6


def cymbal(seconds=1.4):
    return noise(seconds, 4000, 12000, 4.5 / seconds) * 0.6


def whoosh(seconds=0.25, low=500, high=3000):
    return noise(seconds, low, high) * np.sin(np.pi * (clock(seconds) / seconds) ** 1.5) ** 2


def thump():
    return np.tanh(2.2 * (glide(210, 62, 0.3, 30, 14) + 0.8 * noise(0.3, 400, 4200, 42))) * 0.8


class Track:
    """Stereo samples. In a loop, what rings past the end sounds at the start, so the seam cannot be heard."""

    def __init__(self, seconds, loop=False):
        self.samples, self.loop = np.zeros((int(seconds * RATE), 2)), loop

    def add(self, at, sound, gain=1.0, pan=0.0):
        places = int(at * RATE) + np.arange(len(sound))
        kept = np.full(len(sound), True) if self.loop else places < len(self.samples)
        self.samples[places[kept] % len(self.samples)] += gain * np.outer(sound[kept], np.sqrt([0.5 - pan / 2, 0.5 + pan / 2]))
        return self

    def run(self, at, instrument, notes, step, gain=1.0):
        for index, note in enumerate(notes):
            self.add(at + index * step, instrument(note), gain)
        return self

    def chord(self, at, instrument, notes, seconds, gain=1.0):
        for note in notes:
            self.add(at, instrument(note, seconds), gain / len(notes) ** 0.5)
        return self

    def room(self, seconds, wet):
        length = len(self.samples) + (0 if self.loop else int(seconds * RATE))
        for channel in range(2):
            echo = noise(seconds, 220, 5000, 6 / seconds)
            spectrum = np.fft.rfft(self.samples[:, channel], length) * np.fft.rfft(echo / np.linalg.norm(echo), length)
            self.samples[:, channel] += wet * np.fft.irfft(spectrum, length)[:len(self.samples)]
        return self

    def save(self, folder, key, peak=0.7, loudness=None):
        """Music is set to one `loudness` (RMS) under a soft limit; an effect to its `peak`."""
        samples = self.samples - self.samples.mean(axis=0)
        if loudness:
            samples = peak * np.tanh(samples * loudness / samples.std() / peak)
        else:
            samples = shaped(samples.mean(axis=1), 0.001, 0.05)[:, None]
            samples *= peak / np.abs(samples).max()
        (SOUNDS / folder).mkdir(parents=True, exist_ok=True)
        subprocess.run(["oggenc", "-Q", "-r", "-C", str(samples.shape[1]), "-q", "3", "--serial", "1", "-o", SOUNDS / folder / f"{key}.ogg", "-"],
                       input=(samples * 32767).astype("<i2").tobytes(), check=True)
