"""The window, sound and reminders, seen through window-probe."""

import re
import signal
import time
from array import array
from pathlib import Path

from desktop import BUILD, DesktopTest, output_of, wait_for

PROBE = BUILD / "window-probe"
GREEN = "00FF00"
RED, BLUE = "[1-9A-F].0000", "0000[1-9A-F]."
# The window's own OpenGL, which shows only what changed, and SDL's drawing on the processor, which keeps
# the picture in a texture and shows all of it each time.
RENDERERS = {"opengl": {}, "software": {"SDL_RENDER_DRIVER": "software"}}


class Window(DesktopTest):
    def test_opens_in_portrait_draws_and_takes_input(self):
        probe = self.start(PROBE)
        probe.says("seconds .*")
        width, height = probe.size()
        self.assertTrue(width < height < 1024)
        self.assertEqual(probe.pixel(5, 5), GREEN)
        self.assertRegex(probe.pixel(width // 2, height // 2), "[89A-F].0000")

        probe.click(100, 200)
        probe.says("tap 100 200")
        probe.click(100, 200, button=5)
        probe.says("wheel -1")
        probe.press("Escape")
        probe.says("back")

    def test_a_wide_window_gets_side_bars_for_mouse_and_fingers_alike(self):
        for name, renderer in RENDERERS.items():
            with self.subTest(name):
                probe = self.start(PROBE, XDG_DATA_HOME=self.scratch / name, **renderer)
                probe.says("screen .*")
                output_of("xdotool", "windowsize", probe.window(), 800, 600)
                probe.says("screen 450 600")
                probe.click(275, 50)
                probe.says("tap 100 50")
                self.assertEqual([probe.pixel(x, 5) == GREEN for x in (174, 175, 624, 625)], [False, True, True, False])
                self.assertRegex(probe.pixel(400, 300), RED)

                probe.press("Escape")  # which the probe answers with two fingers
                probe.says("tap -15 120\\nheld 1")
                probe.says("tap 305 360\\nheld 0")

                output_of("xdotool", "windowsize", probe.window(), 500, 600)  # a stage of the same size
                wait_for(lambda: probe.size() == (500, 600), "the new size")
                time.sleep(0.5)
                self.assertEqual([probe.pixel(x, 5) == GREEN for x in (24, 25, 474, 475)], [False, True, True, False])
                self.assertRegex(probe.pixel(250, 300), RED)
                probe.stop()

    def test_runs_no_faster_than_sixty_frames_a_second(self):
        probe = self.start(PROBE)
        first, third = (float(probe.says("seconds (.*)", times)) for times in (1, 3))
        self.assertGreater(third - first, 1.9)

    def test_the_language_comes_from_the_locale(self):
        for variables, language in [
            ({"LANG": "zh_TW.UTF-8"}, "zh"),
            ({"LANG": "de_DE.UTF-8", "LC_ALL": "ja_JP.UTF-8"}, "ja"),
            ({"LANG": "en_GB.UTF-8", "LANGUAGE": "ja:en"}, "ja"),
            ({"LANG": None}, "en"),
        ]:
            probe = self.start(PROBE, **variables)
            self.assertEqual(probe.says("language (.*)"), language)
            probe.stop()

    def test_every_way_out_pauses_first(self):
        for how in (signal.SIGTERM, signal.SIGINT, "alt+F4"):
            with self.subTest(how):
                probe = self.start(PROBE)
                probe.says("screen .*")
                probe.press(how) if isinstance(how, str) else probe.process.send_signal(how)
                self.assertEqual(probe.process.wait(30), 0)
                self.assertEqual(probe.output().count("paused"), 1)

    def test_an_uncovered_or_restored_window_shows_its_picture_again(self):
        probe = self.start(PROBE)
        probe.says("screen .*")
        width, height = probe.size()
        cover = self.start(PROBE, XDG_DATA_HOME=self.scratch / "other")  # opens just on top
        cover.says("screen .*")
        cover.stop()
        time.sleep(0.5)
        self.assertEqual(probe.pixel(5, 5), GREEN, "uncovered")
        self.assertRegex(probe.pixel(width // 2, height // 2), "[89A-F].0000")

        probe.minimise()
        probe.says("paused")
        probe.restore()
        probe.says("resumed")
        time.sleep(0.5)
        self.assertEqual(probe.pixel(5, 5), GREEN, "restored")

    def test_what_changed_under_a_cover_shows_once_uncovered(self):
        for name, renderer in RENDERERS.items():
            with self.subTest(name):
                probe = self.start(PROBE, XDG_DATA_HOME=self.scratch / name, **renderer)
                probe.says("screen .*")
                width, height = probe.size()
                upper, lower = (width // 2 - 17, height // 2 - 60), (width // 2 + 23, height // 2 + 10)
                self.assertEqual([re.match(RED, probe.pixel(*point)) is not None for point in (upper, lower)], [True] * 2)
                cover = self.start(PROBE, XDG_DATA_HOME=self.scratch / f"{name}-cover")
                cover.says("screen .*")
                left, top = probe.position()
                cover.move(left, top + height // 2)  # over the lower half of the picture, once its frame
                cover.move(left, 2 * (top + height // 2) - cover.position()[1])  # is allowed for
                self.assertEqual(cover.position()[1], top + height // 2)

                probe.click(5, 5, button=5)  # turns the picture blue
                probe.says("wheel -1")
                time.sleep(0.5)
                self.assertRegex(probe.pixel(*upper), BLUE)
                cover.stop()
                time.sleep(0.5)
                self.assertRegex(probe.pixel(*lower), BLUE, "uncovered")
                self.assertEqual(probe.pixel(5, height - 5), GREEN)
                probe.stop()

    def test_a_picture_first_drawn_long_after_the_launch_is_drawn(self):
        probe = self.start(PROBE)
        probe.says("screen .*")
        width, height = probe.size()
        middle = (width // 2, height // 2)
        # The renderer lets go of what wrote the launch's pictures once none has come for five seconds,
        # at its next frame, which the wheel brings.
        probe.says("seconds .*", 7)
        probe.click(5, 5, button=5)
        probe.says("wheel -1")
        wait_for(lambda: re.match(BLUE, probe.pixel(*middle)), "the blue picture")
        probe.click(5, 5, button=4)  # a narrow wall, from an atlas of its own
        probe.says("wheel 1")
        beside, within = (middle[0] + width // 15, middle[1]), (middle[0], middle[1] - height // 10)
        wait_for(lambda: probe.pixel(*beside) == GREEN, "the picture's frame")
        self.assertRegex(probe.pixel(*within), BLUE)

    def test_minimised_it_is_paused_and_uses_no_processor(self):
        probe = self.start(PROBE)
        probe.says("screen .*")
        self.start(PROBE, XDG_DATA_HOME=self.scratch / "other").press("a")
        probe.click(5, 5)
        probe.says("seconds .*", probe.output().count("seconds") + 1)
        self.assertNotIn("paused", probe.output(), "losing the keyboard is no pause")

        probe.minimise()
        probe.says("paused")
        time.sleep(1)
        before = probe.processor_seconds()
        time.sleep(2)
        self.assertLess(probe.processor_seconds() - before, 0.015)

        probe.restore()
        probe.says("resumed")
        probe.minimise()
        probe.says("paused", times=2)
        self.assertEqual(probe.stop(), 0)


class Sound(DesktopTest):
    def test_the_tune_plays_and_comes_back_after_a_pause(self):
        recording = self.scratch / "sound.raw"
        probe = self.start(PROBE, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=recording)

        def is_heard():
            samples = recording.read_bytes() if recording.exists() else b""
            return max(array("h", samples[: len(samples) // 2 * 2]), default=0) > 1000

        wait_for(is_heard, "the tune")
        probe.minimise()
        probe.says("paused")
        recording.unlink()
        probe.restore()
        wait_for(is_heard, "the tune again")

    def test_with_no_device_it_plays_silently(self):
        probe = self.start(PROBE, SDL_AUDIODRIVER="alsa", AUDIODEV="none such")
        probe.says("screen .*")
        probe.click(5, 5)
        probe.says("tap 5 5")
        self.assertEqual((probe.stop(), probe.errors()), (0, ""))


class Reminders(DesktopTest):
    def start_service(self):
        bus = self.start("dbus-daemon", "--session", "--print-address")
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = address = bus.says("unix:.*")
        service = self.start("stdbuf", "-oL", "dunst", "-print")
        names = ["dbus-send", f"--bus={address}", "--print-reply", "--dest=org.freedesktop.DBus", "/"]
        wait_for(lambda: "Notifications" in output_of(*names, "org.freedesktop.DBus.ListNames"), "the service")
        return service

    def companions(self):
        """How many wait on this test's data folder."""
        return output_of("find", *Path("/proc").glob("[0-9]*/fd/0"), "-printf", "%l\n").count(str(self.data))

    def test_they_arrive_in_order_after_the_game_has_closed(self):
        service = self.start_service()
        probe = self.start(PROBE, 3, 2)
        probe.says("screen .*")
        closed_at = time.time()
        self.assertEqual((probe.stop(), probe.errors()), (0, ""))

        self.assertEqual([service.says(r"\s*summary: '(.*)'", times) for times in (1, 2)], ["灯笼 2", "灯笼 3"])
        self.assertGreater(time.time() - closed_at, 2)
        self.assertIn("body: '-salt &amp; &lt;pepper&gt;'", service.output())
        wait_for(lambda: self.companions() == 0, "the companion to end")

    def test_coming_back_or_a_later_run_cancels_them(self):
        service = self.start_service()
        probe = self.start(PROBE, 3600)
        probe.says("screen .*")
        probe.minimise()
        wait_for(lambda: self.companions() == 1, "a companion")
        probe.restore()
        wait_for(lambda: self.companions() == 0, "the companion to end")

        probe.stop()
        wait_for(lambda: self.companions() == 1, "another companion")
        self.start(PROBE)
        wait_for(lambda: self.companions() == 0, "that companion to end")
        self.assertNotIn("summary", service.output())

    def test_with_no_service_there_is_one_log_line(self):
        probe = self.start(PROBE, 3600)
        probe.says("screen .*")
        probe.minimise()
        wait_for(probe.errors, "the log line")
        probe.restore()
        probe.says("resumed")
        self.assertEqual(probe.stop(), 0)
        wait_for(lambda: self.companions() == 0, "the companions to end")
        self.assertRegex(probe.errors(), r"\Awarning: .*no notification service\n\Z")
