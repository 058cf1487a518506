#pragma once

#include "engine/world/SpriteNode.h"
#include "minigames/connect3/C3GemVO.h"

namespace lk {

class C3GameLayer;
class Tween;

/// A gem on screen, with its special mark and its animations. Its record already holds the cell that
/// the rules gave it; the sprite only goes there when told.
class C3Gem : public Node {
public:
    explicit C3Gem(const C3GameLayer& layer);

    /// Announces ITEM_SPAWNED for the gem that carries the item.
    void initWithGemVO(GemPtr vo);
    const GemPtr& gemVO() const { return _gemVO; }
    void validateSprites();

    bool isSelected() const { return _isSelected; }
    void setIsSelected(bool isSelected);
    /// False dims the gem.
    void setIsHighLight(bool isHighLight);

    void upgradeAppear();
    /// A fallen or reshuffled gem slides to its cell.
    void slideToCell();
    /// A gem of the refill drops in from above.
    void dropIn();
    /// Gives way under a gem that is about to land on it.
    void knock(float power);
    /// Announces ITEM_PICKED at once for the gem that carries the item.
    void explodeAndRemoveSelfWithDelay(float delay);

private:
    void update() override;
    void bounceOnce(float delay);
    /// Ends the move or the scaling that runs under this id, and starts the next.
    Tween& restart(int tweenId);
    void burst();

    const C3GameLayer& _layer;
    SpriteNode& baseSpr;
    SpriteNode& typeSpr;
    GemPtr _gemVO;
    const int _moveTweenId;
    const int _scaleTweenId;
    float _shakeClock = 0;
    bool _isSelected = false;
    bool _isDelayRemovePhrase = false;
};

} // namespace lk
