/*
 * Chooses and performs moves for the match-3 and the block puzzle. Both halves score candidate
 * moves on the running game's model, then turn the chosen cell into a screen point through the
 * layer's transform and the world camera. Choosing and moving are separate calls, and neither
 * trace nor hold lifts the pointer, so the caller decides when to release.
 */
#include "support/app/BoardPlayers.h"

#include "minigames/blockshift/BSBlockView.h"
#include "minigames/blockshift/BSMainController.h"
#include "minigames/connect3/C3Defines.h"
#include "minigames/connect3/C3GameLayer.h"
#include "minigames/connect3/C3MatrixModel.h"
#include "minigames/connect3/Connect3MainController.h"
#include "support/engine/EngineDriver.h"

namespace lk {
namespace {

// Bounds the depth of the recursive search in extendChain, whose cost grows quickly with length.
constexpr std::size_t kLongestChainSought = 9;

Vec2 toScreen(Vec2 worldPoint) {
    return engine().world().camera().worldToScreen(worldPoint);
}

// Length counts one a gem, a neighbour of the item ten, the item's own gem a thousand. Five gems
// with the item and two of its neighbours give 5 + 1000 + 20 = 1025. Chains too short to play are
// worth nothing.
int worthOf(const GemList& chain, const GemList& board) {
    if (std::ssize(chain) < C3MatrixModel::kShortestChain)
        return 0;
    const auto item = std::ranges::find_if(board, &C3GemVO::carriesItem);
    int worth = static_cast<int>(chain.size());
    for (const GemPtr& gem : chain)
        if (item != board.end())
            worth += gem == *item ? 1000 : gem->isNeighbour(**item) ? 10 : 0;
    return worth;
}

// Depth-first search that puts `chain` back as it was before returning. Only a strictly better
// chain replaces `best`, so the first of equals stays, and `best` stays empty when no chain is
// long enough.
void extendChain(GemList& chain, const GemList& board, GemList& best) {
    if (worthOf(chain, board) > worthOf(best, board))
        best = chain;
    if (chain.size() == kLongestChainSought)
        return;
    for (const GemPtr& gem : board) {
        const bool follows = chain.empty() || (gem->color == chain[0]->color && gem->isNeighbour(*chain.back()));
        if (follows && std::ranges::count(chain, gem) == 0) {
            chain.push_back(gem);
            extendChain(chain, board, best);
            chain.pop_back();
        }
    }
}

// Two points for a line cleared, one for each tile side that meets a filled cell or no cell at
// all. A single tile that clears one line with three such sides scores 2 + 3 = 5.
int worthOf(const BSBlockVO& block, Vec2i cell, const BSBlockGameModel& model) {
    int worth = 2 * static_cast<int>(model.predictClearLines(block, cell.x, cell.y).size());
    for (const Vec2i tile : block.tiles) {
        for (const Vec2i side : {Vec2i{1, 0}, Vec2i{-1, 0}, Vec2i{0, 1}, Vec2i{0, -1}}) {
            const BSGridCellVO* beside = model.getCell(cell.x + tile.x + side.x, cell.y + tile.y + side.y);
            worth += !beside || !beside->isEmpty() ? 1 : 0;
        }
    }
    return worth;
}

} // namespace

Vec2 Match3Player::screenPointOf(Vec2i cell) {
    return toScreen(Connect3MainController::current()->c3Layer().localToWorld(C3Defines::getGemPos(cell.x, cell.y)));
}

void Match3Player::trace(EngineDriver& driver, const Chain& chain) {
    // at() makes an empty chain throw here, before subspan(1) would need a first element.
    driver.press(screenPointOf(chain.at(0)));
    for (const Vec2i cell : std::span(chain).subspan(1))
        driver.moveTo(screenPointOf(cell));
}

Match3Player::Chain Match3Player::bestChain() {
    GemList chain;
    GemList best;
    extendChain(chain, C3MatrixModel::getInstance().allGems(), best);
    Chain cells;
    for (const GemPtr& gem : best)
        cells.emplace_back(gem->x, gem->y);
    return cells;
}

bool Match3Player::waitForTurn(EngineDriver& driver) {
    const Connect3MainController& game = *Connect3MainController::current();
    // Both a settled play and an open board end the wait, so the result is tested again. Running
    // out of time also gives false.
    return driver.runUntil([&] { return game.isSettled() || game.c3Layer().isUserInteractionEnabled(); }) &&
           !game.isSettled();
}

BSBlockView* BlockPlayer::blockIn(int slot) {
    for (const auto& child : BSMainController::instance()->blockLayer().children())
        if (auto& block = dynamic_cast<BSBlockView&>(*child); block.inViewSlotIndex() == slot)
            return &block;
    return nullptr;
}

Vec2 BlockPlayer::screenPointOf(int slot) {
    const Vec2 slotPoint{BSMainController::PLAYER_BLOCK_MARGIN * static_cast<float>(slot), 0};
    return toScreen(BSMainController::instance()->blockLayer().localToWorld(slotPoint));
}

Vec2 BlockPlayer::aimAt(const Move& move) {
    // The slot must hold a block, since blockIn's result is used unchecked.
    const Vec2 middle = Vec2(move.cell) + blockIn(move.slot)->centerPos();
    return toScreen(BSMainController::instance()->gridCellLayer().localToWorld(middle) - Vec2{0, 1});
}

void BlockPlayer::hold(EngineDriver& driver, const Move& move, int pointer) {
    const Vec2 start = screenPointOf(move.slot);
    driver.press(start, pointer);
    // Goes twice the drag threshold first, so that the press counts as a drag before the finger
    // heads for the cell.
    driver.moveTo(start - Vec2{0, 2 * PointerRouter::kDragThreshold}, pointer);
    driver.moveTo(aimAt(move), pointer);
}

std::optional<BlockPlayer::Move> BlockPlayer::bestMove() {
    const BSBlockGameModel& model = BSMainController::instance()->model();
    std::optional<Move> best;
    // Starts below zero so that a drop worth 0 is still taken when nothing better fits.
    int bestWorth = -1;
    for (int slot = 0; slot < BSMainController::NUM_PERPAGE; ++slot) {
        const BSBlockView* block = blockIn(slot);
        for (const BSGridCellVO& cell : model.cells()) {
            if (!block || !model.canPlayerDropBlock(block->vo(), cell.x, cell.y))
                continue;
            if (const int worth = worthOf(block->vo(), {cell.x, cell.y}, model); worth > bestWorth) {
                best = Move{slot, {cell.x, cell.y}};
                bestWorth = worth;
            }
        }
    }
    return best;
}

} // namespace lk
