/*
 * Keeps the tree in which parents own their children, and takes nodes out of it again. Destruction
 * works from the top down, while the memory is handed to the engine to be freed later. Positions
 * and activity are worked out by walking up the parents.
 */
#include "engine/world/Node.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Tween.h"
#include "engine/world/World.h"

namespace lk {

Node& Node::adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

void Node::destroy() {
    // A second call, perhaps from the node's own handler, does nothing.
    if (std::exchange(_isDying, true))
        return;
    // The handler runs first, while parent, children and references are still in place.
    guarded([this] { onDestroy(); });
    destroyChildren();
    expire();
    if (!_parent)
        return;
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership moves to the engine before the empty slot is erased, so this object survives its
    // own removal.
    engine().freeLater(std::move(*place));
    siblings.erase(place);
}

void Node::destroyAfter(float seconds) {
    tween(this).wait(seconds).then([this] { destroy(); });
}

void Node::destroyChildren() {
    // A handler may destroy siblings, so the list can shrink by more than one.
    for (std::size_t i = _children.size(); i > 0; i = std::min(i - 1, _children.size()))
        _children[i - 1]->destroy();
}

bool Node::isActiveInWorld() const {
    return _isActive && (!_parent || _parent->isActiveInWorld());
}

Transform Node::toWorld() const {
    return _parent ? _parent->toWorld() * toParent() : toParent();
}

void Node::setWorldPosition(Vec2 worldPoint) {
    setPosition(_parent ? _parent->worldToLocal(worldPoint) : worldPoint);
}

void Node::enableUpdate() {
    // The listener stays while the node is inactive; calls are merely skipped.
    engine().onUpdate.addListener(this, [this] {
        if (isActiveInWorld())
            update();
    });
}

void Node::enableContacts() {
    engine().world().watchContacts(*this);
}

} // namespace lk
