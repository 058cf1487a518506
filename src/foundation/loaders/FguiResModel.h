#pragma once

#include "engine/core/Signal.h"

#include <functional>

namespace lk {

/// Loads the six UI packages with their pictures, then sets the toolkit up for the game.
class FguiResModel : public Object {
public:
    /// onCorepacksLoaded follows. Just before it `bindPackages` is called, to bind the packages' classes.
    FguiResModel& loadUIPacks(std::function<void()> bindPackages);

    /// After a mini-game: the renderer lets go of the mini-games' packages until one is drawn again.
    void releaseMinigamePictures();

    Signal<> onCorepacksLoaded;

private:
    void loadFrom(std::size_t nextI);
    void advance(std::size_t loadedI);
    void prepareUI();

    std::function<void()> _bindPackages;
};

} // namespace lk
