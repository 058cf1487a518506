#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace lk {

class BSBlockView;
class EngineDriver;

/// A player's eyes and finger on the running match-3.
namespace Match3Player {

using Chain = std::vector<Vec2i>;

Vec2 screenPointOf(Vec2i cell);
/// Presses on the first cell and slides through the others, without lifting.
void trace(EngineDriver& driver, const Chain& chain);
/// A long chain on the board; one through the item's gem if there is one, and else one near that gem.
Chain bestChain();
/// Runs until the board takes input again; false when the play has its result instead.
bool waitForTurn(EngineDriver& driver);

} // namespace Match3Player

/// A player's eyes and finger on the running block puzzle.
namespace BlockPlayer {

struct Move {
    int slot = 0;
    Vec2i cell{0, 0};
};

/// Null for an empty slot.
BSBlockView* blockIn(int slot);
Vec2 screenPointOf(int slot);
/// Where the finger must be for the slot's block to hang over a cell.
Vec2 aimAt(const Move& move);
/// Picks the block up and holds it over the cell, without lifting.
void hold(EngineDriver& driver, const Move& move, int pointer = 0);
/// The drop that clears most and fits most snugly; none when nothing fits.
std::optional<Move> bestMove();

} // namespace BlockPlayer
} // namespace lk
