#pragma once

#include "model/Models.h"
#include "support/foundation/FoundationDriver.h"
#include "support/model/PreparedSaves.h"

namespace lk {

/// The models on the real sheets, maps and save, with no view. It stands in for the scene where the
/// rules need one: it lays the room out on the map and turns the days.
class ModelDriver : public FoundationDriver {
public:
    /// Stops short of opening the save, so that a test can first change the sheets.
    explicit ModelDriver(HeadlessPlatform::Settings settings = {});

    /// Loads the save, or a new game, and opens for business.
    void start(const SavePreparation& prepare = {});
    /// Ends the run as a kill would, losing what was written since the last frame. start() begins the next.
    void kill();
    /// Finishes the frame, and starts again on what it saved.
    void restart();

    void nextDay();
    /// Enlarges the restaurant, without the wait for the builders.
    void upgrade();

private:
    void createModels();

    std::optional<Models> _models;
};

} // namespace lk
