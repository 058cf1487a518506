#!/usr/bin/env python3
"""Builds every sound of content/audio into OUT_DIR/NAME.ogg.

    tunes/NAME.abc   a looping tune
    effects.abc      effects played on instruments, named by their titles
    noises.py        synthesised effects

Results are kept under $LANTERN_ASSET_CACHE, named by a digest of all that goes into them.
$LANTERN_SOUNDFONT overrides the place of the TimGM6mb soundfont.
"""

import argparse
import hashlib
import json
import os
import re
import runpy
import struct
import subprocess
import sys
import tempfile
import zlib
from array import array
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from fractions import Fraction
from functools import partial
from pathlib import Path
from typing import Callable

SOURCES = Path(__file__).resolve().parent.parent / "content" / "audio"
SOUNDFONT = Path(os.environ.get("LANTERN_SOUNDFONT", "/usr/share/sounds/sf2/TimGM6mb.sf2"))

RATE = 44100
# In dB below full scale: the mean of a tune, the loudest twentieth of a second of an effect, any peak.
TUNE_LOUDNESS = -25
EFFECT_LOUDNESS = -14
CEILING = -3
RING_OUT_BEATS = 8
REVERB = {"room-size": 0.55, "damp": 0.4, "width": 0.8, "level": 0.6}


class AudioError(Exception):
    pass


@dataclass
class Sound:
    name: str
    source: str
    make: Callable
    """Given a scratch directory, returns the finished WAV file in it."""


def run(*command):
    """Runs a program and returns all that it printed."""
    try:
        result = subprocess.run(
            list(map(str, command)), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace"
        )
    except FileNotFoundError:
        raise AudioError(f"{command[0]} is not installed") from None
    if result.returncode:
        raise AudioError(f"{command[0]} failed:\n{result.stdout}")
    return result.stdout


def variable_length(number):
    """A number as MIDI writes it: seven bits to a byte, the top bit set on all but the last."""
    encoded = [number & 0x7F]
    while number := number >> 7:
        encoded.insert(0, number & 0x7F | 0x80)
    return bytes(encoded)


def with_silent_track(midi, beats):
    """The synthesiser stops with the last event, so a late one lets the instruments ring out."""
    tracks, ticks_per_beat = struct.unpack(">HH", midi[10:14])
    unused_controller, end_of_track = b"\xbf\x03\x00", b"\x00\xff\x2f\x00"
    events = variable_length(round(beats * ticks_per_beat)) + unused_controller + end_of_track
    header = midi[:8] + struct.pack(">HHH", 1, tracks + 1, ticks_per_beat)
    return header + midi[14:] + b"MTrk" + struct.pack(">I", len(events)) + events


def perform(abc, beats, scratch):
    """Plays a piece of at most `beats` crotchets. A bar of the wrong length is an error."""
    score, midi, wav = scratch / "score.abc", scratch / "score.mid", scratch / "played.wav"
    score.write_text(abc, encoding="utf-8")
    report = run("abc2midi", score, "-o", midi)
    if re.search("Error|Warning", report):
        raise AudioError(report)
    midi.write_bytes(with_silent_track(midi.read_bytes(), beats + RING_OUT_BEATS))
    reverb = [word for key, value in REVERB.items() for word in ("-o", f"synth.reverb.{key}={value}")]
    run("fluidsynth", "-niq", "-C0", *reverb, "-r", RATE, "-O", "float", "-F", wav, SOUNDFONT, midi)
    return wav


def levelled(wav, measure, loudness):
    """Brings sox's statistic `measure` to `loudness`, or as near as the ceiling allows."""
    # The meter ignores its first quarter of a second, which is the whole of a short effect.
    report = run("sox", wav, "-n", "pad", 0.3, 0.3, "stats", "-w", 0.05)
    level, peak = (float(re.search(rf"{label} dB\s+(\S+)", report)[1]) for label in (measure, "Pk lev"))
    if peak < -80:
        raise AudioError("it is silent")
    result = wav.with_name("levelled.wav")
    run("sox", "-D", wav, "-b", 16, result, "gain", min(loudness - level, CEILING - peak))
    return result


def field(abc, letter):
    if not (found := re.search(rf"^{letter}:(.*)", abc, re.M)):
        raise AudioError(f"the field {letter}: is missing")
    return found[1].strip()


def whole_notes(abc):
    """A tune's length. Its header lists the order of its parts, whose repeats are written out."""
    _, _, *parts = re.split(r"^P:", abc, flags=re.M)
    bars = {}
    for part in parts:
        counts = {voice.count("|") for voice in re.split(r"^V:", part, flags=re.M)[1:]}
        if len(counts) != 1:
            raise AudioError(f"the voices of part {part[0]} differ in length")
        bars[part[0]] = counts.pop()
    return sum(bars[label] for label in field(abc, "P")) * Fraction(field(abc, "M"))


LETTERS = "CDEFGAB"
MAJOR = (0, 2, 4, 5, 7, 9, 11)
# The degrees of the major scale that make its pentatonic: no fourth, no seventh.
PENTATONIC_DEGREES = (0, 1, 2, 4, 5)
NOTE = re.compile(r"([\^_=]*)([A-Ga-g])")


def check_pentatonic(abc):
    """Refuses a tune with a note off the pentatonic scale of its major key."""
    key = field(abc, "K")
    if not (found := re.fullmatch(r"([A-G])([#b]?)", key)):
        raise AudioError(f"the key {key} is not a major key")
    first = LETTERS.index(found[1])
    tonic = MAJOR[first] + {"#": 1, "b": -1, "": 0}[found[2]]
    # Each letter sounds as the degree of the key that it names, unless an accidental says otherwise.
    in_key = {LETTERS[(first + degree) % 7]: (tonic + MAJOR[degree]) % 12 for degree in range(7)}
    scale = {(tonic + MAJOR[degree]) % 12 for degree in PENTATONIC_DEGREES}
    for line in abc.splitlines():
        if line.startswith("%") or re.match(r"[A-Za-z]:", line):
            continue
        for accidental, letter in NOTE.findall(re.sub(r'"[^"]*"|![^!]*!', "", line)):
            pitch = in_key[letter.upper()]
            if accidental:
                pitch = MAJOR[LETTERS.index(letter.upper())] + accidental.count("^") - accidental.count("_")
            if pitch % 12 not in scale:
                raise AudioError(f"{accidental}{letter} is not in the pentatonic scale of {key}")


def make_tune(abc, scratch):
    """What rings on past the last bar is laid over the first, so that the loop has no seam."""
    check_pentatonic(abc)
    beat, per_minute = map(Fraction, field(abc, "Q").split("="))
    length = whole_notes(abc)
    samples = f"{round(length / beat / per_minute * 60 * RATE)}s"
    played, tail, loop = perform(abc, length * 4, scratch), scratch / "tail.wav", scratch / "loop.wav"
    run("sox", played, tail, "trim", samples)
    run("sox", "-m", played, tail, loop, "trim", 0, samples)
    return levelled(loop, "RMS lev", TUNE_LOUDNESS)


def make_effect(abc, scratch):
    gain = re.search(r"^%gain (\S+)", abc, re.M)
    trimmed = scratch / "trimmed.wav"
    cut_silence = ("silence", 1, "1s", "-50d", "reverse", "silence", 1, "1s", "-42d", "fade", 0.08, "reverse")
    run("sox", perform(abc, 8, scratch), trimmed, "remix", "-", "norm", CEILING, *cut_silence)
    return levelled(trimmed, "RMS Pk", EFFECT_LOUDNESS + (float(gain[1]) if gain else 0))


def make_noise(synthesise, rate, gain, scratch):
    samples = synthesise()
    scale = 0.5 / max(map(abs, samples))
    raw, wav = scratch / "noise.f32", scratch / "noise.wav"
    raw.write_bytes(array("f", (sample * scale for sample in samples)).tobytes())
    run("sox", "-r", rate, "-c", 1, raw, wav, "lowpass", 9000, "rate", RATE)
    return levelled(wav, "RMS Pk", EFFECT_LOUDNESS + gain)


def sounds():
    """The tunes come first, as they take longest."""
    for path in sorted(SOURCES.glob("tunes/*.abc")):
        abc = path.read_text(encoding="utf-8")
        yield Sound(path.stem, abc, partial(make_tune, abc))
    for abc in re.split(r"^(?=X:)", (SOURCES / "effects.abc").read_text(encoding="utf-8"), flags=re.M)[1:]:
        yield Sound(field(abc, "T"), abc, partial(make_effect, abc))
    path = SOURCES / "noises.py"
    module, source = runpy.run_path(str(path)), path.read_text(encoding="utf-8")
    for name, (gain, synthesise) in module["NOISES"].items():
        yield Sound(name, source, partial(make_noise, synthesise, module["RATE"], gain))


def build(sound, out_dir, cache, tools_digest):
    cached = cache / (hashlib.sha256(tools_digest + f"{sound.name}\n{sound.source}".encode()).hexdigest() + ".ogg")
    if not cached.exists():
        # Made beside the cache and renamed into it, since several builds may share one.
        with tempfile.TemporaryDirectory(dir=cache) as scratch:
            encoded = Path(scratch) / "sound.ogg"
            try:
                run("oggenc", "--quiet", "--quality", 4, "--serial", 1, "-o", encoded, sound.make(Path(scratch)))
            except AudioError as error:
                raise AudioError(f"{sound.name}: {error}") from None
            encoded.replace(cached)
    target, data = out_dir / f"{sound.name}.ogg", cached.read_bytes()
    if not target.exists() or target.read_bytes() != data:
        target.write_bytes(data)
    return target


def build_all(out_dir, cache):
    if not SOUNDFONT.is_file():
        raise AudioError(f"no soundfont at {SOUNDFONT}: install timgm6mb-soundfont")
    out_dir.mkdir(parents=True, exist_ok=True)
    cache.mkdir(parents=True, exist_ok=True)
    tools_digest = hashlib.sha256(Path(__file__).read_bytes() + SOUNDFONT.read_bytes()).digest()
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        built = set(pool.map(lambda sound: build(sound, out_dir, cache, tools_digest), sounds()))
    for stale in set(out_dir.glob("*.ogg")) - built:
        stale.unlink()
    index = {file.stem: zlib.crc32(file.read_bytes()) for file in sorted(built)}
    (out_dir / "index.json").write_text(json.dumps(index, ensure_ascii=False, indent=1), encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("out_dir", type=Path, metavar="OUT_DIR")
    out_dir = parser.parse_args().out_dir
    with tempfile.TemporaryDirectory() as throwaway:
        try:
            build_all(out_dir, Path(os.environ.get("LANTERN_ASSET_CACHE") or throwaway) / "audio")
        except AudioError as error:
            sys.exit(f"make_audio: {error}")


if __name__ == "__main__":
    main()
