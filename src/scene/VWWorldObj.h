#pragma once

#include "engine/world/SpriteNode.h"
#include "foundation/math/TXDirection.h"
#include "scene/Bounce.h"

namespace lk {

/// Anything that stands or walks on the restaurant's grid. It has a tile and a facing, keeps its
/// sprites sorted by depth, and takes taps only while it is interactive.
class VWWorldObj : public Node {
public:
    /// The parent of every world object, so that they can be hidden all at once.
    static inline Ref<Node> defaultWorldObjContainer;

    /// Whether an object is under the player's finger, so that the camera must hold still.
    static bool isDragging() { return dragged.get() != nullptr; }

    /// For someone in mid-step, the tile being stepped onto.
    Vec2i tilePos() const { return _tilePos; }
    virtual void setTilePos(Vec2i tile);

    TXDirection getDirection() const { return _direction; }
    TXDirection getInverseDirection() const;
    Vec2i getPosInFrontOfMe(int distance) const;
    Vec2i getPosBehindMe(int distance) const;

    /// Hides the sprites alone: the object stays where it is and keeps its collider.
    void setVisible(bool isVisible);
    bool isVisible() const { return _visible; }
    void setInteractive(bool isOn) { collider.isEnabled = isOn; }
    bool isInteractive() const { return collider.isEnabled; }

    void clickResponse() { _bounce.clickResponse(); }
    void spawnEffect() { _bounce.spawnEffect(); }

    /// The span of the collider's points, unscaled, at the object's place in the world: what the tutorial
    /// frames.
    Rect getGuideBBox() const;
    /// From back to front.
    const std::vector<SpriteNode*>& getSpriteRenders() const { return _spriteRenderers; }

protected:
    explicit VWWorldObj(float baseScale = 1);

    /// Adds a sprite in front of those added before.
    template <class Picture = SpriteNode>
    Picture& addSprite() {
        Picture& picture = add<Picture>();
        _spriteRenderers.push_back(&picture);
        return picture;
    }

    /// Puts the object on its tile, and sorts it.
    void calcPxPosAndSet();
    /// Sorts the sprites by where the object is on screen now.
    virtual void validateOrder();
    /// The depth of the object's position; nearer is greater.
    int depth() const;
    void setOrder(int order);

    /// The one being dragged, if any. It reads as none once that object is gone.
    static inline Ref<VWWorldObj> dragged;

    Vec2i _tilePos{0, 0};
    TXDirection _direction = TXDirection::undefined;

private:
    Bounce _bounce;
    std::vector<SpriteNode*> _spriteRenderers;
    bool _visible = true;
};

} // namespace lk
