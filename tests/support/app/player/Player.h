#pragma once

#include "support/app/player/Decorator.h"
#include "support/app/player/FloorWork.h"
#include "support/app/player/Gamer.h"

namespace lk {

/// Somebody playing the game. They may look at its state, but act through the pointer alone, at a
/// person's pace, and never watch a video. They keep nothing of a running game, so it may restart.
struct Player {
    explicit Player(EngineDriver& game) : hands(game) {}
    Player(const Player&) = delete;

    /// Does as the guide says until the tutorial's step (GUIDE_...) is finished.
    void followGuideThrough(int step);
    void finishTutorial();
    /// Minds the restaurant, collecting hearts, until the condition holds.
    void passTimeUntil(const std::function<bool()>& condition, std::string_view awaited, double seconds);
    /// Waits for a visitor, accepts and plays the mission, and hears the visitor out.
    void playMission();

    /// The cheapest row of the furniture sheet of a kind (STATICITEM_TYPE_...).
    static int plainest(int type);
    /// The cheapest dish that can be developed; 0 when all have been.
    static int cheapestLesson();

    Hands hands;
    Reader reader{hands};
    FloorWork floor{hands};
    Errands errands{hands, reader};
    Decorator decorator{hands, errands};
    Gamer gamer{hands, reader};

private:
    void doGuidesTask(int step);
};

} // namespace lk
