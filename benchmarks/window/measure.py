"""Plays the release game in a real window and prints what it costs: run by scripts/bench-window."""

import argparse
import hashlib
import os
import re
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SAMPLES = 24  # along each side, for telling two pictures apart


def output_of(*command):
    return subprocess.run(list(map(str, command)), capture_output=True, text=True).stdout


class Game:
    """The game on a data folder of its own, with its output kept."""

    def __init__(self, build, home, log, shaders):
        passed = ("PATH", "DISPLAY", "XAUTHORITY", "LP_NUM_THREADS")
        environment = {name: os.environ[name] for name in passed if name in os.environ}
        environment |= {
            "HOME": str(home),
            "XDG_DATA_HOME": str(home / "data"),
            # The renderer keeps the shaders that it compiles here, and finds them on the next launch.
            "XDG_CACHE_HOME": str(shaders),
            "LANG": "C.UTF-8",
            "SDL_AUDIODRIVER": "dummy",
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent",
            "LIBGL_ALWAYS_SOFTWARE": "1",
            # The renderer counts the frames presented, and writes the rate each second.
            "GALLIUM_HUD": os.environ.get("BENCH_HUD", "fps"),
            "GALLIUM_HUD_VISIBLE": "false",
            "GALLIUM_HUD_PERIOD": "1",
            "GALLIUM_HUD_DUMP_DIR": str(home),
            # The game counts them too, as it may present a frame without swapping the buffers.
            "LANTERN_FRAME_RATES": str(home / "frame-rates"),
        }
        self.rates, self.swap_rates = home / "frame-rates", home / "fps"
        self.log = log
        self.started = time.monotonic()
        with log.open("w") as output:
            self.process = subprocess.Popen(
                [build / "lantern-kitchen"], env=environment, cwd="/", stdout=output, stderr=subprocess.STDOUT
            )
        self.window = None

    def find_window(self):
        if self.process.poll() is not None:
            sys.exit(f"the game ended: {self.log.read_text()}")
        found = output_of("xdotool", "search", "--onlyvisible", "--pid", self.process.pid).split()
        self.window = found[0] if found else None
        return self.window

    def samples(self):
        """Colours at a grid of points of the window's picture; None before there is one."""
        raw = subprocess.run(["xwd", "-silent", "-id", self.window], capture_output=True).stdout
        if len(raw) < 100:
            return None
        fields = struct.unpack(">25I", raw[:100])
        header, width, height, bits, line, colours = fields[0], fields[4], fields[5], fields[11], fields[12], fields[19]
        pixels = raw[header + 12 * colours :]
        step = bits // 8
        points = [
            (x * width // SAMPLES, y * height // SAMPLES) for y in range(1, SAMPLES) for x in range(1, SAMPLES)
        ]
        return [pixels[y * line + x * step : y * line + x * step + 3] for x, y in points]

    def processor_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")")[-1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def resident_mib(self):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(re.search(r"VmRSS:\s+(\d+) kB", status).group(1)) / 1024

    def frame_rates(self):
        """The game's own count, or the renderer's count of swaps from a game that keeps none."""
        rates = self.rates if self.rates.exists() else self.swap_rates
        return [float(rate) for rate in rates.read_text().split()] if rates.exists() else []

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(30)
        finally:
            self.process.kill()


def wait_for(condition, what, seconds=60):
    deadline = time.monotonic() + seconds
    while not (value := condition()):
        if time.monotonic() > deadline:
            sys.exit(f"still waiting for {what}")
        time.sleep(0.005)
    return value


def is_plain(samples):
    return samples is None or len(set(samples)) <= 2


def launch_seconds(game):
    """From starting the process to the first picture that is neither blank nor the loading art."""
    wait_for(game.find_window, "the window")
    loading = wait_for(lambda: (samples := game.samples()) and not is_plain(samples) and samples, "the loading art")

    def is_restaurant():
        samples = game.samples()
        if is_plain(samples):
            return False
        changed = sum(a != b for a, b in zip(samples, loading))
        return changed > len(samples) // 3

    wait_for(is_restaurant, "the restaurant")
    return time.monotonic() - game.started


class Case:
    def __init__(self, name, build, scratch, prepare):
        self.name, self.build, self.scratch = name, build, scratch
        self.template = scratch / f"{name}-template"
        (self.template / "data" / "lantern-kitchen").mkdir(parents=True)
        # Empty for the first launch, as on a player's first; kept for the later ones.
        self.shaders = scratch / f"{name}-shaders"
        self.shaders.mkdir()
        if prepare:
            prepare(self.template / "data" / "lantern-kitchen")

    def start(self, run):
        home = self.scratch / f"{self.name}-{run}"
        shutil.copytree(self.template, home)
        return Game(self.build, home, self.scratch / f"{self.name}-{run}.log", self.shaders)


def measure(case, arguments):
    launches = []
    for run in range(arguments.launches):
        game = case.start(f"launch{run}")
        try:
            launches.append(launch_seconds(game))
        finally:
            game.stop()

    game = case.start("run")
    try:
        launch_seconds(game)
        time.sleep(arguments.settle if case.name == "new-game" else arguments.fill)
        rates_before = len(game.frame_rates())
        cpu_before, wall_before = game.processor_seconds(), time.monotonic()
        time.sleep(arguments.seconds)
        cores = (game.processor_seconds() - cpu_before) / (time.monotonic() - wall_before)
        resident = game.resident_mib()
        rates = game.frame_rates()[rates_before:]
    finally:
        game.stop()
    # A second in which nothing was presented prints no rate.
    fps = sum(rates) / arguments.seconds
    return cores, fps, resident, launches


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=Path)
    parser.add_argument("--seconds", type=float, default=10, help="of measuring")
    parser.add_argument("--launches", type=int, default=6, help="the first of them cold")
    parser.add_argument("--settle", type=float, default=5, help="seconds for the new game's question to open")
    parser.add_argument("--fill", type=float, default=40, help="seconds for the busy room to fill up")
    parser.add_argument("--case", choices=["new-game", "level-25"], action="append")
    arguments = parser.parse_args()
    build = arguments.build.resolve()

    def level25(folder):
        subprocess.run([build / "prepared-save", folder, "25"], check=True)

    with tempfile.TemporaryDirectory(prefix="bench-window") as scratch:
        scratch = Path(scratch)
        cases = {"new-game": None, "level-25": level25}
        # The first launch finds no compiled shaders; the median is of the later ones.
        heading = f"{'case':<10} {'cores':>6} {'fps':>6} {'resident MiB':>13} {'cold s':>7} {'launch s':>9}  launches"
        print(heading, flush=True)
        for name in arguments.case or cases:
            cores, fps, resident, launches = measure(Case(name, build, scratch, cases[name]), arguments)
            each = " ".join(f"{seconds:.2f}" for seconds in launches)
            warm = statistics.median(launches[1:] or launches)
            print(
                f"{name:<10} {cores:6.2f} {fps:6.1f} {resident:13.0f} {launches[0]:7.2f} {warm:9.2f}  {each}",
                flush=True,
            )


if __name__ == "__main__":
    main()
