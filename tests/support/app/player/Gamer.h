#pragma once

#include "support/app/player/Reader.h"

namespace lk {

/// Plays whichever mini-game has been launched, at a person's pace, and returns to the restaurant.
class Gamer {
public:
    Gamer(Hands& hands, Reader& reader) : _hands(hands), _reader(reader) {}

    /// False when none has been launched.
    bool playMinigame();

private:
    void play(std::string_view scenename);
    void linkGems();
    void placeBlocks();

    Hands& _hands;
    Reader& _reader;
};

} // namespace lk
