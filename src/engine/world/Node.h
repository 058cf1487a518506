#pragma once

#include "engine/core/Spatial.h"
#include "engine/world/Collider.h"

#include <memory>
#include <optional>
#include <vector>

namespace lk {

class SpriteQueue;

struct PointerEvent {
    int pointer = 0;
    Vec2 screenPosition{0, 0};
    Vec2 worldPosition{0, 0};
};

/// One object of the world, owned by its parent. Game objects derive from it: the constructor is the
/// object's template and adds its parts, and the virtual handlers are its behaviour.
class Node : public Spatial {
public:
    /// The child has its parent only once its constructor has returned.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Node& adopt(std::unique_ptr<Node> child);

    /// Takes effect at once, for the children too; the memory stays valid until the frame ends.
    void destroy();
    void destroyAfter(float seconds);
    void destroyChildren();

    Node* parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& children() const { return _children; }

    /// An inactive node and all below it are not drawn, updated or touched. Their tweens run on.
    void setActive(bool isActive) { _isActive = isActive; }
    bool isActive() const { return _isActive; }
    bool isActiveInWorld() const;

    Transform toParent() const { return Transform::from(position(), scale(), rotation()); }
    Transform toWorld() const;
    Vec2 localToWorld(Vec2 localPoint) const { return toWorld() * localPoint; }
    Vec2 worldToLocal(Vec2 worldPoint) const { return toWorld().inverse() * worldPoint; }
    Vec2 worldPosition() const { return toWorld().origin; }
    void setWorldPosition(Vec2 worldPoint);

    Collider collider;
    /// Names the node for tests and debugging.
    std::string name;

protected:
    /// Has update() called every frame while the node is active.
    void enableUpdate();
    /// Has onContact() called whenever the collider begins to overlap another node's.
    void enableContacts();

    virtual void update() {}
    /// Runs while references to the node still hold. Not called when the whole game is torn down.
    virtual void onDestroy() {}
    virtual void onContact(Node& /*other*/) {}

    // Of the colliders under a pointer, the one drawn in front hears of it; a widget above hides all.
    // The node that was pressed hears the release and the drag wherever they happen. A click is a
    // release over the pressed node that was no drag.
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerMove(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

    /// Queues what this node itself shows.
    virtual void draw(SpriteQueue& /*queue*/, const Transform& /*toScreen*/, float /*alpha*/) const {}
    virtual std::optional<int> drawingOrder() const { return std::nullopt; }

private:
    friend class World;
    friend class PointerRouter;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    bool _isActive = true;
    bool _isDying = false;
};

} // namespace lk
