"""The effects that no instrument plays: pops, knocks, sizzles and whistles, as lists of samples."""

import math
import random

RATE = 44100


def times(seconds):
    return (i / RATE for i in range(int(seconds * RATE)))


def tone(seconds, pitch):
    """A sine whose frequency at time t is `pitch(t)`."""
    samples, phase = [], 0
    for t in times(seconds):
        samples.append(math.sin(phase))
        phase += math.tau * pitch(t) / RATE
    return samples


def glide(start, end, seconds):
    return lambda t: start * (end / start) ** min(t / seconds, 1)


def hiss(seconds, centre, damping=1.0):
    """Noise in a band around `centre(t)`, which must stay below 6 kHz; less damping narrows it."""
    chance = random.Random(seconds)
    samples, low, band = [], 0, 0
    for t in times(seconds):
        step = 2 * math.sin(math.pi * centre(t) / RATE)
        low += step * band
        band += step * (chance.uniform(-1, 1) - low - damping * band)
        samples.append(band)
    return samples


def fading(samples, decay, attack=0.002):
    """Rises for `attack` seconds, then falls to a third every `decay` seconds, ending in silence."""
    count = len(samples)
    return [
        sample * min(i / RATE / attack, 1) * math.exp(-i / RATE / decay) * min(5 * (count - i) / count, 1)
        for i, sample in enumerate(samples)
    ]


def blend(*layers):
    """Adds layers given as (start in seconds, level, samples)."""
    total = [0] * max(int(start * RATE) + len(samples) for start, _, samples in layers)
    for start, level, samples in layers:
        for i, sample in enumerate(samples, int(start * RATE)):
            total[i] += level * sample
    return total


def struck(pitch, overtones, decay):
    """Something hit once. The ratios of its overtones tell wood from metal; high ones die first."""
    return blend(
        *((0, 1 / ratio, fading(tone(decay * 5, lambda t: pitch * ratio), decay / ratio**0.5)) for ratio in overtones)
    )


def knock(pitch):
    return struck(pitch, (1, 2.57, 4.2), 0.028)


def pop(start, end, seconds):
    return fading(tone(seconds, glide(start, end, seconds * 0.6)), seconds / 3)


def thump(seconds):
    return blend((0, 1, pop(190, 60, seconds)), (0, 1.6, fading(hiss(seconds, glide(1400, 200, seconds)), seconds / 4)))


def crackle(seconds, count):
    chance = random.Random(count)
    starts = (chance.random() ** 1.5 * seconds for _ in range(count))
    spits = (
        (start, 1 - start / seconds, fading(hiss(chance.uniform(0.01, 0.02), lambda t: 3600), 0.004, 0.0003))
        for start in starts
    )
    return blend(*spits)


def sizzle(seconds, scrapes):
    """Oil in a hot wok, with the ladle's taps at the times `scrapes`."""
    oil = fading(hiss(seconds, glide(5200, 3800, seconds)), seconds * 0.6, 0.06)
    taps = ((start, 0.16, struck(820 + 300 * start, (1, 1.83, 2.9, 4.1), 0.05)) for start in scrapes)
    return blend((0, 0.3, oil), (0, 0.8, crackle(seconds, int(60 * seconds))), *taps)


def coins():
    clinks = ((0, 1, 1976), (0.07, 0.8, 2349), (0.12, 0.5, 2217), (0.19, 0.9, 2637))
    return blend(*((start, level, struck(pitch, (1, 1.59, 2.31), 0.075)) for start, level, pitch in clinks))


def boing():
    rise = glide(260, 720, 0.16)
    return fading(tone(0.26, lambda t: rise(t) * (1 + 0.07 * math.sin(math.tau * 32 * t))), 0.14, 0.01)


def bonk():
    return blend((0, 1, knock(430)), (0, 0.7, thump(0.14)), (0.05, 0.35, pop(1500, 800, 0.18)))


def crash():
    fall = glide(900, 180, 0.7)
    whistle = fading(tone(0.75, lambda t: fall(t) * (1 + 0.04 * math.sin(math.tau * 11 * t))), 0.6, 0.03)
    return blend((0, 1, thump(0.35)), (0, 0.7, crackle(0.25, 16)), (0.12, 0.4, whistle))


def beam():
    whoosh = fading(hiss(0.55, glide(600, 5000, 0.4), 0.35), 0.3, 0.08)
    chimes = ((0.06 * i, 0.25, struck(pitch, (1, 2), 0.08)) for i, pitch in enumerate((1047, 1319, 1568, 1760, 2093)))
    return blend((0, 1, whoosh), *chimes)


def firework():
    """The bang comes as the missiles land, 0.4 s after they leave."""
    whistle = fading(tone(0.4, glide(900, 2300, 0.4)), 0.6, 0.08)
    return blend((0, 0.22, whistle), (0.4, 1, thump(0.45)), (0.48, 0.8, crackle(0.6, 36)))


NOISES = {
    # name: (dB off the common loudness, what makes the samples)
    "touch": (-6, lambda: pop(520, 760, 0.06)),
    "btn": (-4, lambda: blend((0, 1, knock(784)), (0.035, 0.6, pop(700, 1175, 0.08)))),
    "cooking": (-6, lambda: sizzle(1.5, (0.02, 0.5, 0.72))),
    "cooking-t": (
        -6,
        lambda: blend(
            (0, 1, sizzle(0.5, (0.01, 0.13))), (0, 0.9, fading(hiss(0.3, glide(300, 1500, 0.3)), 0.12, 0.04))
        ),
    ),
    "coin": (-3, coins),
    "mole_showup": (-4, boing),
    "hit": (0, bonk),
    "timer": (-4, lambda: knock(1047)),
    "timer2": (-1, lambda: blend((0, 1, knock(1568)), (0.12, 1, knock(1568)))),
    "tp_die": (0, crash),
    "gem_connected": (-5, lambda: blend((0, 1, pop(420, 1300, 0.09)), (0.02, 0.25, struck(2093, (1, 2), 0.03)))),
    "gem_effect": (-1, beam),
    "gem_yunshi": (0, firework),
}
