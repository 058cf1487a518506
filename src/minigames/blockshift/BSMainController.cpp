/*
 * Runs the block puzzle between the model and the views. setUp prepares the model, then builds a
 * view for each cell and fills the tray. During a drag BSBlockView calls dragBlockMoved for the
 * preview, and at its end commitDropBlocks, which changes the model, repaints the grid and refills
 * the slot. Full lines come back through the rowFull and colFull signals as effects. Cell views
 * stand in the model's order, so one index serves both.
 */
#include "minigames/blockshift/BSMainController.h"

#include "foundation/GameFacade.h"
#include "foundation/time/TXTimer.h"
#include "minigames/blockshift/BSArt.h"
#include "minigames/blockshift/BSBlockView.h"
#include "minigames/blockshift/BSGridCellView.h"
#include "minigames/blockshift/BSLineEffect.h"
#include "minigames/blockshift/BSNotifyConsts.h"
#include "minigames/blockshift/UIBlockShiftMain.h"
#include "ui/UIViewController.h"

namespace lk {
namespace {

// In cells.
constexpr float kTableWidth = 9;
constexpr float kMiddleOfLine = (BSBlockGameModel::width - 1) / 2.0F;
constexpr Vec2 kGridMiddle{0, 1.3F};
constexpr Vec2 kTrayMiddle{0, -4.5F};

constexpr float kLongestClearSeconds = 1;
constexpr float kLongestClearStep = 0.04F;

} // namespace

BSMainController::BSMainController()
    : MinigameController({.gameWin = &BSNotifyConsts::GAME_WIN,
                          .gameOver = &BSNotifyConsts::GAME_OVER,
                          .background = kMeadowGreen,
                          .hideHud = &UIViewController::hideBlockShiftUI}),
      _table(add()), _gridCellLayer(_table.add()), _blockLayer(_table.add()) {
    add<MinigameBackdrop>(BSArt::kAtlas);
    _table.add<SpriteNode>(BSArt::sprite("rack"), BSArt::kFurnitureOrder).setPosition(kGridMiddle);
    _table.add<SpriteNode>(BSArt::sprite("bench"), BSArt::kFurnitureOrder).setPosition(kTrayMiddle);
    // Cell 0 lies 3.5 left of the grid's middle and cell 7 lies 3.5 right of it.
    _gridCellLayer.setPosition(kGridMiddle - kMiddleOfLine);
    // Centres the slots on the bench: with three of them, the first would lie one margin to the
    // left of the middle.
    _blockLayer.setPosition(kTrayMiddle - Vec2{PLAYER_BLOCK_MARGIN * (NUM_PERPAGE - 1) / 2, 0});
    enableUpdate();
}

// The old preview goes first, even when the new cell is refused. The result tells the block
// whether to snap to the cell or to float.
bool BSMainController::dragBlockMoved(const BSBlockVO& vo, int x, int y) {
    clearPreview();
    if (!_model.canPlayerDropBlock(vo, x, y))
        return false;
    for (const BSGridCellVO* cell : _model.predictClearLines(vo, x, y))
        getCell(cell->x, cell->y).tmpColorOverride(vo.color);
    return true;
}

bool BSMainController::commitDropBlocks(const BSBlockView& block, int x, int y) {
    // The block offers the last cell it asked about, whether or not that cell was allowed, so the
    // check is made again here.
    if (!_model.canPlayerDropBlock(block.vo(), x, y))
        return false;
    _model.playerDropBlock(block.vo(), x, y);
    _model.clearFullLines();
    // Has to follow both changes to the model, since it repaints each cell from the model's
    // colours. Earlier, it would miss the new tiles or leave cleared ones on screen.
    clearPreview();
    _model.playerBlockUsed();
    refreshDeltaPlayerBlocks(block.inViewSlotIndex());
    SfxService::playSfx(SfxService::SFX_BTN);
    if (_model.isPlayerBlocksAllCleared())
        finish(true);
    return true;
}

BSGridCellView& BSMainController::getCell(int x, int y) const {
    return *_cells.at(BSBlockGameModel::getCellIndex(x, y));
}

void BSMainController::setUp() {
    instance = this;
    GameFacade::vUI->showBlockShiftUI();
    prepareGame();
    BSNotifyConsts::rowFull.addListener(this, &BSMainController::onRowFull);
    BSNotifyConsts::colFull.addListener(this, &BSMainController::onColFull);
    // If the game is settled in the middle of a drag, the block goes back to its slot, and
    // canPickUp refuses any further one.
    onSettled.addListener(this, &BSMainController::cancelDrag);
}

void BSMainController::update() {
    // Set in each frame, so that nine cells keep filling the board's width when that changes.
    // Everything on the table can therefore be measured in cells.
    _table.setScale(MinigameView::boardWidth() / kTableWidth);
}

void BSMainController::onGameWin() {
    SfxService::playSfx(SfxService::SFX_WIN);
    // The animation starts at once, while the arguments are evaluated, and its result is the
    // delay. With this controller as owner, the task ends if the controller goes first.
    TXTimer::scheduleOnce(
        this, [this] { onMinigameEnd(true); }, playStageClearAnim());
}

void BSMainController::onGameOver() {
    SfxService::playSfx(SfxService::SFX_LOSE);
    onMinigameEnd(false);
}

void BSMainController::prepareGame() {
    // The model comes first, because the views made below hold references to its cells and blocks.
    _model.prepareGame();
    for (const BSGridCellVO& cell : _model.cells())
        _cells.emplace_back(&_gridCellLayer.add<BSGridCellView>(cell));
    refreshPlayerBlocks();
}

void BSMainController::refreshPlayerBlocks() {
    _maxIndexOfPlayerBlocksShowed = 0;
    const int count = std::min(NUM_PERPAGE, static_cast<int>(_model.playerBlocks().size()));
    for (int index = 0; index < count; ++index)
        addPlayerBlock(_model.playerBlocks()[index], index, index);
}

// The next block that has not been shown takes the slot just emptied: with blocks 0 to 2 on show,
// a drop from slot 1 brings block 3 there. After the last block the slot stays empty.
void BSMainController::refreshDeltaPlayerBlocks(int viewSlotI) {
    const int next = _maxIndexOfPlayerBlocksShowed + 1;
    if (next < static_cast<int>(_model.playerBlocks().size()))
        addPlayerBlock(_model.playerBlocks()[next], next, viewSlotI);
}

void BSMainController::addPlayerBlock(const BSBlockVO& block, int indexOfList, int viewSlotI) {
    const Vec2 slotPoint{PLAYER_BLOCK_MARGIN * static_cast<float>(viewSlotI), 0};
    _blockLayer.add<BSBlockView>(*this, block, viewSlotI, slotPoint).name = "block_" + std::to_string(indexOfList);
    _maxIndexOfPlayerBlocksShowed = indexOfList;
}

// Repaints all the cells, not just the highlighted ones; commitDropBlocks relies on this to show
// its changes.
void BSMainController::clearPreview() {
    for (const Ref<BSGridCellView>& cell : _cells)
        cell->tmpColorOverride(BSGridCellVO::COLOR_NONE);
}

void BSMainController::cancelDrag() {
    // Does nothing to a block whose drop has just settled the game, as onEndDrag has already
    // released it.
    if (BSBlockView::lastDragging)
        BSBlockView::lastDragging->returnToSlot();
    clearPreview();
}

void BSMainController::onRowFull(int y) {
    playLineEffect({kMiddleOfLine, y}, 0);
}

void BSMainController::onColFull(int x) {
    // The effect is drawn as a row, so a column needs the quarter turn.
    playLineEffect({x, kMiddleOfLine}, 90);
}

void BSMainController::playLineEffect(Vec2 middle, float degrees) {
    auto& effect = _gridCellLayer.add<BSLineEffect>();
    effect.setPosition(middle);
    effect.setRotation(degrees);
    SfxService::playSfx(SfxService::SFX_CORRECT);
}

float BSMainController::playStageClearAnim() {
    // Works on a copy, because `_cells` must keep its order and its full length for getCell.
    auto coloured = _cells;
    std::erase_if(coloured, [](const Ref<BSGridCellView>& cell) { return cell->vo().isEmpty(); });
    float delay = 0;
    for (const Ref<BSGridCellView>& cell : coloured) {
        cell->playStageClearAnim(delay);
        // Up to 25 cells follow each other at 0.04 seconds; more share one second. Ten cells give
        // 0.4 in all, fifty give 0.02 each and 1 in all. With no coloured cell the loop is skipped
        // and the delay is 0.
        delay += std::min(kLongestClearSeconds / static_cast<float>(coloured.size()), kLongestClearStep);
    }
    return delay;
}

} // namespace lk
