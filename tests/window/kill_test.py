"""The game killed without warning, again and again: the save must always open, balance, and play on.

LANTERN_KILLS sets how many times (40 by default), LANTERN_SEED the moments chosen."""

import os
import random
import signal
import sqlite3
import subprocess
import time
from contextlib import closing

from game_test import GAME, GameTest

DAY_MINUTES = 780
OFFLINE_REPORT_DAYS = 3
# The tutorial holds the clock; a row with this mark counts as every step finished.
FINISH_TUTORIAL = ("INSERT OR REPLACE INTO NewbeGuideVO (id, data) VALUES (1, 1)",)


class Kills(GameTest):
    def query(self, sql):
        """Reads the save as the next run would. A kill can leave the write-ahead log without its index,
        which only a connection that may write can rebuild; none is made while there is no save."""
        try:
            with closing(sqlite3.connect(self.save.as_uri() + "?mode=rw", uri=True)) as save:
                return save.execute(sql).fetchall()
        except sqlite3.OperationalError:
            return []

    def edit(self, *statements):
        with closing(sqlite3.connect(self.save)) as save, save:
            for sql, *values in statements:
                save.execute(sql, values)

    def assert_sound(self, moment):
        if not self.save.exists():
            return
        self.assertEqual(self.query("PRAGMA integrity_check"), [("ok",)], moment)
        self.assertEqual(len(self.query("SELECT * FROM DbSaveInfo")), 1, moment)
        diners = self.query("SELECT cash FROM DinerVO")
        if not diners:
            # Killed before the first commit of a new game, which is one transaction.
            self.assertEqual(self.query("SELECT count(*) FROM DayVO"), [(0,)], moment)
            return
        self.assertEqual(len(diners), 1, moment)
        books = self.query("SELECT id, chunlirun, zijin FROM StatsVO ORDER BY id")
        for (day, _, before), (next_day, profit, after) in zip(books, books[1:]):
            if next_day == day + 1:
                self.assertEqual(after - profit, before, f"{moment}: the books of days {day} and {next_day}")
        if books:
            self.assertEqual(books[-1][2], diners[0][0], f"{moment}: the cash against the last day's books")
        for (count,) in self.query("SELECT ownCount FROM OwnItemVO"):
            self.assertGreaterEqual(count, 0, moment)

    def prepare(self, moment, rng):
        """With the game closed; gives the seconds from launch within which to kill it."""
        if moment == "a new game":
            self.save.unlink(missing_ok=True)
            return 2.5
        if moment == "start-up":
            return 0.6
        if moment == "a day start":
            self.edit(FINISH_TUTORIAL, ("UPDATE DayVO SET minute = ?", DAY_MINUTES - rng.randint(1, 4)))
            return 5
        if moment == "an offline report":
            self.edit(
                FINISH_TUTORIAL,
                ("UPDATE DayVO SET realTimestamp = realTimestamp - ?", rng.randint(3600, OFFLINE_REPORT_DAYS * 86400)),
            )
            return 3
        return 4

    def test_killed_at_random_moments_the_save_opens_balances_and_plays_on(self):
        kills = int(os.environ.get("LANTERN_KILLS", 40))
        seed = int(os.environ.get("LANTERN_SEED", 1))
        rng = random.Random(seed)
        moments = ["a new game", "start-up", "a day start", "an offline report", "play"]
        self.start_new_game().stop()
        for kill in range(kills):
            moment = moments[kill] if kill < len(moments) else rng.choice(moments)
            if not self.query("SELECT * FROM DayVO"):
                moment = "a new game"
            with self.subTest(kill=kill, moment=moment, seed=seed):
                within = self.prepare(moment, rng)
                game = self.start(GAME)
                try:
                    game.process.wait(rng.uniform(0, within))
                    self.fail(f"it ended by itself: {game.errors()}")
                except subprocess.TimeoutExpired:
                    pass
                game.process.send_signal(signal.SIGKILL)
                game.process.wait()
                self.assertNotIn("error", game.errors().lower(), moment)
                self.assert_sound(moment)

        if not self.query("SELECT * FROM DayVO"):
            self.start_new_game().stop()
        self.edit(FINISH_TUTORIAL)
        clock_before = self.query("SELECT day, minute FROM DayVO")
        game = self.start_new_game()
        time.sleep(3)  # six game minutes, saved when the game is paused
        self.assertEqual(game.stop(), 0)
        self.assertNotIn("error", game.errors().lower())
        self.assertGreater(self.query("SELECT day, minute FROM DayVO"), clock_before)
        self.assert_sound("at the end")
