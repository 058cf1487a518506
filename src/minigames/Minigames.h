#pragma once

/// All that the rest of the game needs to know of the mini-games.
namespace lk::Minigames {

/// Makes each game's scene known to the world, under the name that the mini-game sheet gives it.
void registerScenes();
/// Binds the classes of the games' interface packages, once those are loaded.
void bindPackages();

} // namespace lk::Minigames
