/*
 * Turns the path of a finger into a chain of neighbouring gems of one colour. Pressing and moving
 * start, extend or shorten the chain; lifting submits it, and leaving the touch area cancels it.
 * _curSelectedGems holds the gems in drawing order and lineContainer one line for each link
 * between them, so the two must change together. Submitting switches the input off, and the
 * playback in C3GameLayerTimeline.cpp switches it on again.
 */
#include "minigames/connect3/C3GameLayer.h"

#include "engine/core/Engine.h"
#include "engine/gui/Root.h"
#include "foundation/math/TXMath.h"
#include "foundation/services/SfxService.h"
#include "minigames/connect3/C3Defines.h"
#include "minigames/connect3/C3Gem.h"
#include "minigames/connect3/C3MatrixModel.h"
#include "minigames/connect3/Connect3NotifyConsts.h"

namespace lk {
namespace {
/// In world units.
constexpr float kTouchRadius = 0.5F;
} // namespace

void C3GameLayer::onPointerDown(const PointerEvent& event) {
    if (!shouldAct(event))
        return;
    checkConnectGemWhenTouch(event.worldPosition);
    _isBeganTouch = true;
}

void C3GameLayer::onPointerMove(const PointerEvent& event) {
    if (_isBeganTouch && shouldAct(event))
        checkConnectGemWhenTouch(event.worldPosition);
}

void C3GameLayer::onPointerUp(const PointerEvent& event) {
    // Reset even while the input is off, so that a later move without a new press draws nothing.
    _isBeganTouch = false;
    if (shouldAct(event))
        submitConnectedGemsAndClear();
}

void C3GameLayer::onPointerExit(const PointerEvent& event) {
    _isBeganTouch = false;
    if (shouldAct(event))
        cancelConnectedGemsAndClear();
}

bool C3GameLayer::shouldAct(const PointerEvent& event) const {
    return _isUserInteractionEnabled && !engine().ui().covers(event.screenPosition);
}

C3Gem* C3GameLayer::checkGemTouch(Vec2 worldPoint) const {
    // On a narrow screen the radius reaches well into the next cell, so the nearest gem must win.
    C3Gem* nearest = nullptr;
    // Starting from the radius means that a gem counts only when it is closer than that; otherwise
    // the result is null.
    float nearestDistance = kTouchRadius;
    for (const auto& [id, gem] : gemSpriteDict) {
        const float distance = TXMath::distanceOf2Point(gem->worldPosition(), worldPoint);
        if (distance < nearestDistance) {
            nearest = gem.get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

void C3GameLayer::checkConnectGemWhenTouch(Vec2 worldPoint) {
    C3Gem* gem = checkGemTouch(worldPoint);
    if (!gem || !C3MatrixModel::canConnect(*gem->gemVO()))
        return;
    if (_curSelectedGems.empty()) {
        highLightGemsWithColor(gem->gemVO()->color);
        appendToChain(*gem);
    } else {
        continueChain(*gem);
    }
    // Sent for each touch of a connectable gem, even if the chain stayed as it was.
    Connect3NotifyConsts::SHOW_TOUCHING_NUM.dispatch(getNumSelectedGems());
}

void C3GameLayer::continueChain(C3Gem& gem) {
    C3Gem& last = *_curSelectedGems.back();
    // The neighbour test also guards the look at the last gem but one below. With a single gem in
    // the chain there is none, so isNeighbour() must be false for a gem and itself.
    if (gem.gemVO()->color != last.gemVO()->color || !gem.gemVO()->isNeighbour(*last.gemVO()))
        return;
    if (!gem.isSelected()) {
        connectLine(last, gem);
        appendToChain(gem);
    } else if (_curSelectedGems.end()[-2] == &gem) {
        // Moving back undoes the last step: after A, B, C, touching B removes C and its line.
        // Touching A instead changes nothing, as it is not the last but one.
        popLine();
        last.setIsSelected(false);
        _curSelectedGems.pop_back();
    }
}

void C3GameLayer::appendToChain(C3Gem& gem) {
    // The size is read before the gem joins, so the first gem plays the first note and the sixth
    // starts the scale again.
    SfxService::playSfx(C3Defines::sfxGemTouchArr[_curSelectedGems.size() % C3Defines::sfxGemTouchArr.size()]);
    _curSelectedGems.emplace_back(&gem);
    gem.setIsSelected(true);
}

void C3GameLayer::connectLine(const C3Gem& gem1, const C3Gem& gem2) {
    const Vec2 from = C3Defines::getGemPos(*gem1.gemVO());
    const Vec2 to = C3Defines::getGemPos(*gem2.gemVO());
    // The picture stands upright and is one cell long.
    auto& line = lineContainer.add<SpriteNode>(C3Defines::sprite("link"), C3Defines::kLineOrder);
    line.name = "line";
    line.setPosition(TXMath::getMiddlePoint(from, to));
    line.setRotation(TXMath::getAngleOf2Point(from, to) + 90);
    // Only the length is stretched: 1 between gems side by side, about 1.41 between diagonal ones.
    line.setScale({1, length(to - from)});
}

void C3GameLayer::popLine() {
    lineContainer.children().back()->destroy();
}

void C3GameLayer::highLightGemsWithColor(int color) {
    for (const auto& [id, gem] : gemSpriteDict)
        gem->setIsHighLight(gem->gemVO()->color == color);
}

void C3GameLayer::submitConnectedGemsAndClear() {
    if (getNumSelectedGems() < C3MatrixModel::kShortestChain) {
        cancelConnectedGemsAndClear();
        return;
    }
    // Stays off until validateCoincidentNoMoves() finds a move, so no second chain can overwrite
    // the explosion being played.
    _isUserInteractionEnabled = false;
    // The gems are copied because clearChain() empties the selection. It does not deselect them,
    // so they keep their enlarged size until they burst, unlike those of a cancelled chain.
    GemList chain;
    for (const Ref<C3Gem>& gem : _curSelectedGems)
        chain.push_back(gem->gemVO());
    clearChain();
    runAsyncExplode(C3MatrixModel::getInstance().explodeGems(chain), chain);
    Connect3NotifyConsts::SHOW_GOOD_ANIM.dispatch(static_cast<int>(chain.size()));
}

void C3GameLayer::cancelConnectedGemsAndClear() {
    // Must precede clearChain(), which forgets which gems were selected.
    for (const Ref<C3Gem>& gem : _curSelectedGems)
        gem->setIsSelected(false);
    clearChain();
}

void C3GameLayer::clearAllLines() {
    lineContainer.destroyChildren();
}

// Lit is the normal state and the others are dimmed during a chain, so clearing means lighting
// every gem.
void C3GameLayer::clearAllHighLightGems() {
    for (const auto& [id, gem] : gemSpriteDict)
        gem->setIsHighLight(true);
}

void C3GameLayer::clearChain() {
    clearAllLines();
    clearAllHighLightGems();
    _curSelectedGems.clear();
    Connect3NotifyConsts::SHOW_TOUCHING_NUM.dispatch(0);
}

} // namespace lk
