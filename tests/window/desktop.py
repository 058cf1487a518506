"""A real desktop for a test: programs with a data folder of their own, and a player's hands."""

import os
import re
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ["LANTERN_BUILD"])
DESIGN_WIDTH, DESIGN_HEIGHT = 640, 960


def output_of(*command):
    return subprocess.run(list(map(str, command)), capture_output=True, text=True).stdout


def wait_for(condition, what, seconds=60):
    """The first true value of `condition`."""
    deadline = time.monotonic() + seconds
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"still waiting for {what}")
        time.sleep(0.05)
    return value


class Program:
    """A running process, its output so far, and its window."""

    def __init__(self, command, environment, scratch):
        logs = Path(tempfile.mkdtemp(dir=scratch))
        self._output, self._errors = logs / "output", logs / "errors"
        with self._output.open("w") as output, self._errors.open("w") as errors:
            self.process = subprocess.Popen(
                list(map(str, command)), env=environment, cwd="/", stdout=output, stderr=errors
            )

    def output(self):
        return self._output.read_text()

    def errors(self):
        return self._errors.read_text()

    def says(self, pattern, times=1):
        """Waits until that many lines have matched, and gives the last of them."""
        matches = lambda: re.findall(f"^{pattern}$", self.output(), re.MULTILINE)[times - 1 :]
        return wait_for(matches, f"the line '{pattern}'")[0]

    def stop(self, how=signal.SIGTERM):
        self.process.send_signal(how)
        try:
            return self.process.wait(30)
        finally:
            self.process.kill()

    def window(self):
        def find():
            assert self.process.poll() is None, f"it has ended: {self.errors()}"
            return output_of("xdotool", "search", "--onlyvisible", "--pid", self.process.pid).split()

        self._window = wait_for(find, "the window")[0]
        return self._window

    def size(self):
        return tuple(map(int, re.search(r"(\d+)x(\d+)", output_of("xdotool", "getwindowgeometry", self.window())).groups()))

    def position(self):
        return tuple(map(int, re.search(r"Position: (\d+),(\d+)", output_of("xdotool", "getwindowgeometry", self.window())).groups()))

    def move(self, x, y):
        output_of("xdotool", "windowmove", "--sync", self.window(), x, y)

    def click(self, x, y, button=1):
        """At a pixel of the window."""
        output_of("xdotool", "mousemove", "--window", self.window(), x, y, "click", button)

    def tap(self, x, y):
        """At a point of the 640 x 960 design, which is the shape that the window opens in."""
        width, height = self.size()
        self.click(x * width // DESIGN_WIDTH, y * height // DESIGN_HEIGHT)

    def press(self, key):
        output_of("xdotool", "windowactivate", "--sync", self.window(), "key", key)

    def minimise(self):
        output_of("xdotool", "windowminimize", self.window())

    def restore(self):
        output_of("xdotool", "windowactivate", self._window)

    def inspect(self, question):
        """Asks ImageMagick about the window's picture."""
        return output_of("import", "-silent", "-window", self.window(), "-depth", 8, "-format", question, "info:")

    def pixel(self, x, y):
        return self.inspect(f"%[hex:p{{{x},{y}}}]")[:6]

    def processor_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")")[-1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class DesktopTest(unittest.TestCase):
    """Has a window manager, but no sound and no notification service."""

    def setUp(self):
        # The space, the quote and the Chinese are there to trip up code that is careless with paths.
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="lantern's 灯笼?")))
        self.data = self.scratch / "lantern-kitchen"
        self.environment = {name: os.environ[name] for name in ("PATH", "DISPLAY", "XAUTHORITY")} | {
            "HOME": str(self.scratch),
            "XDG_DATA_HOME": str(self.scratch),
            "LANG": "C.UTF-8",
            "SDL_AUDIODRIVER": "dummy",
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent",
        }
        self.start("openbox", "--startup", "echo ready").says("ready")

    def start(self, *command, **variables):
        """A variable set to None is left out."""
        environment = {name: str(value) for name, value in (self.environment | variables).items() if value is not None}
        program = Program(command, environment, self.scratch)
        self.addCleanup(program.stop)
        return program

    def install(self):
        """A copy of the game that a test may damage; gives its prefix."""
        prefix = self.scratch / "prefix"
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, capture_output=True)
        return prefix
