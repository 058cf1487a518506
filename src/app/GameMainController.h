#pragma once

#include "engine/core/Object.h"
#include "foundation/config/ChosenLanguage.h"

#include <functional>
#include <memory>

namespace lk {

/// One run of the game. Making it fills the registry and starts the loading chain, at whose end the
/// game is entered; destroying it takes all of that down again. It also sees the player off when the
/// game leaves the screen, and hides the return behind the loading art.
///
/// Nodes and widgets belong to the engine, so a second run needs a new engine too.
class GameMainController : public Object {
public:
    static constexpr const char* LOADING_SCENE_NAME = "Loading";

    GameMainController();
    ~GameMainController() override;

    ChosenLanguage chosenLanguage() const { return _chosenLanguage; }
    bool isGameEntered() const { return _isGameEntered; }

    /// Puts the loading art over everything for a moment and runs `callback` behind it. A request made
    /// while another is waiting is dropped.
    void showLoading(std::function<void()> callback);

private:
    struct Parts;

    void scheduleLoadingProcess();
    void runLoadingStep(std::size_t step);
    void finishLoadingAndEnterGame();
    void enterGame();

    void onPaused();
    void onFocusGained();
    void onLoadingSceneLoaded(const std::string& scene);
    void hideLoading();
    void runLoadingCallback();

    ChosenLanguage _chosenLanguage;
    std::unique_ptr<Parts> _parts;
    bool _isGameEntered = false;
    int requestedShowingLoading = 0;
    std::function<void()> onLoadingFinishedCallback;
};

} // namespace lk
