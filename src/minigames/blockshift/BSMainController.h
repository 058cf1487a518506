#pragma once

#include "minigames/blockshift/BSBlockGameModel.h"
#include "minigames/frame/MinigameController.h"

namespace lk {

class BSBlockView;
class BSGridCellView;

/// The scene of the block puzzle: the grid, and a tray whose freed slot takes the next block until all
/// are placed. It is lost only by quitting.
class BSMainController : public MinigameController {
public:
    static constexpr int NUM_PERPAGE = 5;
    static constexpr float PLAYER_BLOCK_MARGIN = 1.6F;

    static inline Ref<BSMainController> instance;

    BSMainController();

    /// Whether the block may be dropped on that cell; previews the lines that this would clear.
    bool dragBlockMoved(const BSBlockVO& vo, int x, int y);
    /// Places the block and refills its slot. False, and nothing changes, where it does not fit.
    bool commitDropBlocks(const BSBlockView& block, int x, int y);

    const BSBlockGameModel& model() const { return _model; }
    BSGridCellView& getCell(int x, int y) const;
    /// In both, one unit is a cell. The first has its origin on the cell (0, 0), the second on slot 0.
    const Node& gridCellLayer() const { return _gridCellLayer; }
    const Node& blockLayer() const { return _blockLayer; }

private:
    void setUp() override;
    void update() override;
    void onGameWin() override;
    void onGameOver() override;

    void prepareGame();
    /// Fills the tray with the first blocks.
    void refreshPlayerBlocks();
    /// Puts the next block into the slot, if one is left.
    void refreshDeltaPlayerBlocks(int viewSlotI);
    void addPlayerBlock(const BSBlockVO& block, int indexOfList, int viewSlotI);
    /// Every cell shows what the model holds.
    void clearPreview();
    void cancelDrag();
    void onRowFull(int y);
    void onColFull(int x);
    void playLineEffect(Vec2 middle, float degrees);
    /// Returns how long it takes for the last cell to start.
    float playStageClearAnim();

    BSBlockGameModel _model;
    Node& _table; ///< all but the backdrop, scaled to the screen
    Node& _gridCellLayer;
    Node& _blockLayer;
    std::vector<Ref<BSGridCellView>> _cells; ///< in the model's order
    /// The block of the model's list that went into the tray last.
    int _maxIndexOfPlayerBlocksShowed = 0;
};

} // namespace lk
