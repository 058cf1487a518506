/*
 * Deals the board, keeps the map from gem ids to sprites and switches the input. prepareGame()
 * comes before startGame(), as it fills the model and gives each gem its sprite. Drawing a chain
 * and playing an explosion back both find sprites through the map, so a gem taken out of it can no
 * longer be touched or moved, though its node lives on until its burst ends.
 */
#include "minigames/connect3/C3GameLayer.h"

#include "minigames/connect3/C3Defines.h"
#include "minigames/connect3/C3Gem.h"
#include "minigames/connect3/C3MatrixModel.h"
#include "minigames/connect3/C3Panels.h"
#include "minigames/connect3/Connect3NotifyConsts.h"
#include "minigames/connect3/UIC3ItemOnGem.h"
#include "minigames/frame/MinigameController.h"

namespace lk {
namespace {

constexpr float kShareOfWidth = 0.98F;
/// In cells. Leaving it cancels the chain, so it forgives a finger that overshoots the outer gems.
constexpr Vec2 kTouchArea{7, 7.8F};

} // namespace

C3GameLayer::C3GameLayer() : gemsContainer(add()), lineContainer(add()) {
    add<SpriteNode>(C3Defines::sprite("board"), C3Defines::kBoardOrder);
    collider = Collider::box(kTouchArea);
    Connect3NotifyConsts::ITEM_SPAWNED.addListener(this, &C3GameLayer::onItemSpawned);
    Connect3NotifyConsts::ITEM_PICKED.addListener(this, &C3GameLayer::onItemPicked);
    enableUpdate();
}

void C3GameLayer::prepareGame(int targetItemId, int desiredCount) {
    C3MatrixModel& model = C3MatrixModel::getInstance();
    model.setGameTarget(targetItemId, desiredCount);
    model.refreshGemMatrix();
    for (const GemPtr& gem : model.allGems())
        putGemSpriteAndAddChild(gem);
}

void C3GameLayer::startGame() {
    // After stopGame() this leaves the input off, because nothing sets _canGameContinue back to
    // true.
    _isUserInteractionEnabled = _canGameContinue;
}

void C3GameLayer::stopGame() {
    _canGameContinue = false;
    // If the input was already off there is no chain to cancel: submitting one clears it.
    if (std::exchange(_isUserInteractionEnabled, false))
        cancelConnectedGemsAndClear();
}

C3Gem* C3GameLayer::getGemSpriteByGemVO(const C3GemVO& gemVO) const {
    // The search goes by id, not by cell, so it works while the model's cells are already ahead of
    // the picture.
    const auto found = gemSpriteDict.find(gemVO.id);
    return found == gemSpriteDict.end() ? nullptr : found->second.get();
}

void C3GameLayer::update() {
    // A cell is one unit wide, so the board's width divided by the columns is the scale; the
    // factor leaves 1% free on either side.
    setScale(MinigameView::boardWidth() / C3MatrixModel::gemMatrixColnum * kShareOfWidth);
}

void C3GameLayer::onDestroy() {
    disposeItemMarker();
}

C3Gem& C3GameLayer::putGemSpriteAndAddChild(const GemPtr& gemVO) {
    auto& gem = gemsContainer.add<C3Gem>(*this);
    gem.setPosition(C3Defines::getGemPos(*gemVO));
    // This has to come before the sprite enters the map, whose key is the id of the sprite's gem.
    gem.initWithGemVO(gemVO);
    addGemSpriteDict(gem);
    return gem;
}

void C3GameLayer::addGemSpriteDict(C3Gem& gemSprite) {
    gemSpriteDict[gemSprite.gemVO()->id] = &gemSprite;
}

void C3GameLayer::removeGemSpriteDict(const C3Gem& gemSprite) {
    gemSpriteDict.erase(gemSprite.gemVO()->id);
}

void C3GameLayer::onItemSpawned(C3Gem& gem) {
    _uiItemOnGem = &UIC3ItemOnGem::CreateInstance();
    _uiItemOnGem->init(gem);
}

void C3GameLayer::onItemPicked() {
    disposeItemMarker();
    if (MinigameController::running->settle(true))
        UIC3WinPanel::create();
}

void C3GameLayer::disposeItemMarker() {
    // There may be no marker: this runs on picking and again when the layer is destroyed, even if
    // no item ever appeared.
    if (_uiItemOnGem)
        _uiItemOnGem->dispose();
}

} // namespace lk
