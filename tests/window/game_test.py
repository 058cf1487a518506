"""The game itself in a real window: playing, installing, and everything that must stop it cleanly."""

import os
import resource
import sqlite3
import time
from contextlib import closing

from desktop import BUILD, DesktopTest, output_of, wait_for

GAME = BUILD / "lantern-kitchen"
CONSENT_YES = (430, 587)


class GameTest(DesktopTest):
    def setUp(self):
        super().setUp()
        self.save = self.data / "diner.bytes"

    def query(self, sql):
        """Reads the save as another client would; nothing while there is none."""
        try:
            with closing(sqlite3.connect(self.save.as_uri() + "?mode=ro", uri=True)) as save:
                return save.execute(sql).fetchall()
        except sqlite3.OperationalError:
            return []

    def start_new_game(self, program=GAME):
        game = self.start(program)
        wait_for(lambda: game.window() and self.query("SELECT * FROM DinerVO"), "a new game in the save")
        return game


class Playing(GameTest):
    def test_a_new_game_shows_takes_taps_and_is_paused_by_sigterm(self):
        game = self.start_new_game()
        wait_for(lambda: int(game.inspect("%k")) > 1000, "as many colours as the art has")
        preferences = self.data / "preferences.json"
        has_consent = lambda: preferences.exists() and '"adConsent": 1' in preferences.read_text()
        wait_for(lambda: game.tap(*CONSENT_YES) or has_consent(), "a tap to answer the consent question")
        self.assertEqual(game.stop(), 0)
        self.assertNotIn("error", game.errors())
        self.assertTrue((self.data / "reminders.json").exists(), "pausing schedules the reminders")

    def test_it_runs_from_where_it_is_installed(self):
        prefix = self.install()
        lines = (prefix / "share/applications/lantern-kitchen.desktop").read_text().splitlines()
        entry = dict(line.split("=", 1) for line in lines if "=" in line)
        self.assertTrue((prefix / "bin" / entry["Exec"]).exists(), entry["Exec"])
        self.assertTrue(list(prefix.glob(f"share/icons/hicolor/*/apps/{entry['Icon']}.png")), entry["Icon"])
        fonts = [*prefix.glob("lib/*/assets/fonts/*.otf"), *prefix.glob("lib/*/assets/fonts/*.ttf")]
        self.assertTrue(fonts)
        for font in fonts:
            licence = prefix / "share/doc/lantern-kitchen" / (font.name.split("-")[0] + "-licence.txt")
            self.assertIn("License:", licence.read_text() if licence.exists() else "", font.name)
        game = self.start_new_game(prefix / "bin/lantern-kitchen")
        self.assertEqual(game.stop(), 0)
        wait_for(lambda: "no notification service" in game.errors(), "the installed companion to speak")

    def test_damaged_preferences_fall_back_to_the_defaults(self):
        self.data.mkdir()
        (self.data / "preferences.json").write_text("{musicOn")
        self.assertEqual(self.start_new_game().stop(), 0)


class BadInput(GameTest):
    def message_boxes(self):
        windows = output_of("xprop", "-root", "_NET_CLIENT_LIST").partition("#")[2].replace(",", " ").split()
        return [window for window in windows if "DIALOG" in output_of("xprop", "-id", window, "_NET_WM_WINDOW_TYPE")]

    def assert_refusal(self, game, words, has_display=True):
        wait_for(lambda: game.errors().endswith("\n"), "the message")
        if has_display:
            wait_for(self.message_boxes, "the message box")
            game.stop()
            wait_for(lambda: not self.message_boxes(), "the message box to go")
        self.assertEqual(game.process.wait(30), 1)
        self.assertEqual(game.errors().count("\n"), 1, game.errors())
        self.assertIn(str(words), game.errors())

    def assert_refused(self, words, *command, has_display=True, **variables):
        before = self.save.read_bytes()
        self.assert_refusal(self.start(*command or [GAME], **variables), words, has_display)
        self.assertEqual(self.save.read_bytes(), before)

    def test_no_display(self):
        self.start_new_game().stop()
        for variables in ({"DISPLAY": None}, {"DISPLAY": ":9999"}, {"DISPLAY": None, "SDL_VIDEODRIVER": "offscreen"}):
            with self.subTest(variables):
                self.assert_refused("display", has_display=False, **variables)

    def test_already_running_and_the_box_closes_by_itself(self):
        first = self.start_new_game()
        second = self.start(GAME)
        wait_for(self.message_boxes, "the message box")
        self.assert_refusal(second, "already", has_display=False)
        self.assertEqual(first.stop(), 0)

    def test_a_data_folder_that_cannot_be_written(self):
        self.start_new_game().stop()
        self.assert_refused(self.save, XDG_DATA_HOME=self.save)
        self.data.chmod(0o555)
        without_privilege = ["setpriv", "--bounding-set=-dac_override"] if os.geteuid() == 0 else []
        self.assert_refused(self.data, *without_privilege, GAME)

    def test_a_missing_or_damaged_asset(self):
        self.start_new_game().stop()
        home = self.install() / "lib/lantern-kitchen"
        for name in (
            "icon.png",
            "audio/coin.ogg",
            "config/en.bin",
            "Atlas/people.atlas",
            "LevelMap/town07.json",
            "UI/fguiPacks/corepack_fui.bytes",
            "fonts/LXGWWenKai-Bold.ttf",
        ):
            asset = home / "assets" / name
            whole = asset.read_bytes()
            with self.subTest(name):
                asset.unlink()
                self.assert_refused(asset, home / "lantern-kitchen")
                asset.write_bytes(whole[: len(whole) // 2])
                self.assert_refused(asset, home / "lantern-kitchen")
            asset.write_bytes(whole)

    def test_a_damaged_save(self):
        self.start_new_game().stop()
        whole = self.save.read_bytes()
        for damaged in (b"not a database" * 100, whole[: len(whole) // 2]):
            self.save.write_bytes(damaged)
            self.assert_refused(self.save)

    def test_a_commit_that_fails_stops_the_game(self):
        game = self.start_new_game()
        # Room for the message, but not for one page of the save.
        resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (1000, 1000))
        time.sleep(1.5)  # pausing stamps the save, in whole seconds
        game.minimise()
        self.assert_refusal(game, self.save)
        self.assertEqual(self.query("PRAGMA integrity_check"), [("ok",)])
