#pragma once

#include "support/engine/EngineDriver.h"

#include <memory>

namespace lk {

class GameMainController;

/// The whole game on a headless machine, entered and ready to play, with the consent question answered.
///
///     GameDriver game([] { GameFacade::mDiner->addCashWithStats(500); });
///     game.leaveFor(3600);
///     game.restart();
class GameDriver : public EngineDriver {
public:
    /// Works on the registry's models, which have read the save; there is no scene and no UI.
    /// The preparations of support/model/PreparedSaves.h serve as well.
    using SaveEdit = std::function<void()>;

    explicit GameDriver(HeadlessPlatform::Settings settings = {}, const SaveEdit& prepareSave = {});
    explicit GameDriver(const SaveEdit& prepareSave) : GameDriver({}, prepareSave) {}
    /// Asks for a machine that has never run the game, so that the consent question is still to come.
    struct FirstRun {};
    GameDriver(HeadlessPlatform::Settings settings, FirstRun);
    ~GameDriver() override;

    /// Closes the game as the player would, and starts it again that much later.
    void restart(double secondsClosed = 0);
    /// The same for a process that dies without warning: only what whole frames wrote survives.
    void killAndRestart();
    /// Minimises the game, returns that much later, and runs until the loading art has gone.
    void leaveFor(double seconds);

    // The pieces of the above.
    void quit();
    void kill();
    /// With the game closed. Makes a new game first if there is none.
    void editSave(const SaveEdit& edit);
    /// Starts the game without running a frame.
    void launch();
    /// Launches and runs until the game is entered. A FatalError passes through.
    void start();

    bool isLoadingArtUp() const;
    std::string savePath();

private:
    std::unique_ptr<GameMainController> _game;
};

} // namespace lk
