#pragma once

#include "support/app/GameDriver.h"

#include <random>

namespace lk {

/// Somebody who does anything at all to a running game, at any speed: taps, double taps, drags and
/// pinches anywhere, the back key, leaving and coming back, setting the clock forward or back, closing
/// the game or killing it. After each event it checks what must always hold, and after each day the
/// books; a broken rule throws Broken. The same seed gives the same run.
class Monkey {
public:
    struct Broken : std::runtime_error {
        using runtime_error::runtime_error;
    };

    struct Tally {
        long events = 0;
        int days = 0;
        int restarts = 0;
        int minigames = 0;
    };

    Monkey(GameDriver& game, std::uint64_t seed) : _game(game), _random(seed) {}

    void play(long events);
    /// Lets a calm player take over, who must see the next day begin.
    void handOver();

    const Tally& tally() const { return _tally; }

    /// Cash that went up or down outside the books, negative counts, more guests served or run away than
    /// came, windows miscounted: empty if none.
    static std::string checkBooks();
    static std::string checkCounts();
    static std::string checkWindows();

private:
    void act();
    void check();
    Vec2 anywhere();
    /// Somewhere that reacts to a tap: a button on show or a thing in the world, if there is one.
    Vec2 somewhereLively();
    double chance() { return std::uniform_real_distribution(0.0, 1.0)(_random); }
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }

    GameDriver& _game;
    std::mt19937_64 _random;
    Tally _tally;
    int _today = -1;
};

} // namespace lk
