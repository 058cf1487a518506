#pragma once

namespace lk {

/// The player as a person, apart from the restaurant. It holds nothing yet; it has its registry slot
/// so that what the player owns in person has a home when it comes.
class PlayerModel {
public:
    /// The one instance, made on first use. Having no state, it may outlive a run of the game.
    static PlayerModel& getInstance() {
        static PlayerModel instance;
        return instance;
    }
};

} // namespace lk
