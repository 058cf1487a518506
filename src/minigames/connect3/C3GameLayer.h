#pragma once

#include "engine/world/Node.h"
#include "minigames/connect3/SXConnectEffectHelper.h"
#include "minigames/connect3/SXExplodeVO.h"

#include <map>

namespace lk {

class C3Gem;
class UIC3ItemOnGem;

/// The match-3's board on screen. The player draws a chain on it with one finger; the rules settle that
/// at once, and the layer then plays the outcome back step by step, with its input off.
class C3GameLayer : public Node {
public:
    C3GameLayer();

    /// Deals a new board, which takes no input until startGame().
    void prepareGame(int targetItemId, int desiredCount);
    void startGame();
    /// Turns the input off for good. An explosion still plays to its end.
    void stopGame();

    bool isUserInteractionEnabled() const { return _isUserInteractionEnabled; }
    int getNumSelectedGems() const { return static_cast<int>(_curSelectedGems.size()); }
    /// Null once the gem has begun to explode.
    C3Gem* getGemSpriteByGemVO(const C3GemVO& gemVO) const;

private:
    void update() override;
    void onDestroy() override;
    C3Gem& putGemSpriteAndAddChild(const GemPtr& gemVO);
    void addGemSpriteDict(C3Gem& gemSprite);
    void removeGemSpriteDict(const C3Gem& gemSprite);
    void onItemSpawned(C3Gem& gem);
    void onItemPicked();
    void disposeItemMarker();

    // Drawing a chain: C3GameLayerChain.cpp
    void onPointerDown(const PointerEvent& event) override;
    void onPointerMove(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    bool shouldAct(const PointerEvent& event) const;
    C3Gem* checkGemTouch(Vec2 worldPoint) const;
    void checkConnectGemWhenTouch(Vec2 worldPoint);
    void continueChain(C3Gem& gem);
    void appendToChain(C3Gem& gem);
    void connectLine(const C3Gem& gem1, const C3Gem& gem2);
    void popLine();
    void clearAllLines();
    void highLightGemsWithColor(int color);
    void clearAllHighLightGems();
    void submitConnectedGemsAndClear();
    void cancelConnectedGemsAndClear();
    void clearChain();

    // Playing an explosion back: C3GameLayerTimeline.cpp
    void runAsyncExplode(SXExplodeVO explodeResult, const GemList& explodeGems);
    void after(float seconds, void (C3GameLayer::*step)());
    void explodeGemSprite(const C3GemVO& gemVO, float delay);
    void executeGemEffects();
    void executeGemEffect(const SXEffectVO& effect);
    void launchFireworks(const GemList& affectedGems);
    void createMissile4Decoration(Vec2 fromPos, Vec2 toPos);
    void addUpgradedGemSpriteAnimated();
    void dropAndRefill();
    /// The fallen slide to their cells and knock the gems they land on.
    void updateGemSpritePositionAnimated(const GemList& dropGems);
    /// Every gem slides to its cell.
    void updateGemSpritePositionAnimated();
    void addGemSpriteAnimated(const GemPtr& gemVO);
    void updateGemSpritePosBounceByDrop(int hitGemX, int hitGemY, float power);
    void validateCoincidentNoMoves();

    Node& gemsContainer;
    Node& lineContainer;
    SXConnectEffectHelper _connectEffects{*this};
    std::map<std::uint32_t, Ref<C3Gem>> gemSpriteDict; ///< by the gem's id
    Ref<UIC3ItemOnGem> _uiItemOnGem;

    std::vector<Ref<C3Gem>> _curSelectedGems; ///< in the order drawn
    bool _isUserInteractionEnabled = false;
    bool _isBeganTouch = false;
    bool _canGameContinue = true;

    SXExplodeVO _explosion;
    Vec2 _explodePos{0, 0};
};

} // namespace lk
