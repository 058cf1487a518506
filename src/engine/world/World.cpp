/*
 * Walks the node tree for hit tests, contacts and drawing, each time multiplying the parent's
 * transform by the node's own on the way down. Scenes are made by registered factories and become
 * children of the root, either at once or from a queue that is emptied later. Pointer input goes
 * through one router per pointer, aimed at the frontmost collider under it. Contact watches
 * remember what was touched at the last check, so that only new contacts are reported.
 */
#include "engine/world/World.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/graphics/DrawList.h"

#include <climits>

namespace lk {
namespace {

/// Calls `visit` with each active node whose collider is on, parents first, and its map to the world.
template <class Visitor>
void visitColliders(Node& node, const Transform& parentToWorld, const Visitor& visit) {
    // An inactive node takes its whole subtree out of the walk, however active its children are.
    if (!node.isActive())
        return;
    const Transform toWorld = parentToWorld * node.toParent();
    if (node.collider.isEnabled && !node.collider.corners.empty())
        visit(node, toWorld);
    for (const auto& child : node.children())
        visitColliders(*child, toWorld, visit);
}

std::vector<Vec2> worldCorners(const Node& node, const Transform& toWorld) {
    std::vector<Vec2> corners = node.collider.corners;
    for (Vec2& corner : corners)
        corner = toWorld * corner;
    return corners;
}

} // namespace

void World::registerScene(std::string name, SceneFactory factory) {
    _factories[std::move(name)] = std::move(factory);
}

void World::loadScene(const std::string& name) {
    const auto factory = _factories.find(name);
    if (factory == _factories.end())
        throw FatalError("There is no scene named " + name);
    // The cast holds because a SceneFactory can only return a Scene. The name is set before
    // start(), so the scene can already be found by name from there.
    auto& scene = static_cast<Scene&>(_root.adopt(factory->second()));
    scene.name = name;
    guarded([&] { scene.start(); });
    onSceneLoaded.dispatch(name);
}

void World::loadSceneAsync(std::string name) {
    _requestedScenes.push_back(std::move(name));
}

void World::unloadScene(std::string_view name) {
    if (Scene* scene = findScene(name))
        scene->destroy();
}

// Looks only at the root's direct children. The first one with the name decides, and gives null if
// it is no Scene.
Scene* World::findScene(std::string_view name) const {
    for (const auto& child : _root.children())
        if (child->name == name)
            return dynamic_cast<Scene*>(child.get());
    return nullptr;
}

Node* World::nodeAt(Vec2 screenPoint) {
    const Vec2 point = _camera.screenToWorld(screenPoint);
    Node* front = nullptr;
    visitColliders(_root, {}, [&](Node& node, const Transform& toWorld) {
        // The point is taken into the node's own space, so the corners can be used as they are. On
        // equal orders the later node wins, as it is also drawn later and so on top.
        if (polygonContains(node.collider.corners, toWorld.inverse() * point) &&
            (!front || frontOrderOf(node) >= frontOrderOf(*front)))
            front = &node;
    });
    return front;
}

void World::handleInput(const std::function<bool(Vec2)>& isCovered) {
    for (int i = 0; i < Input::kMaxPointers; ++i) {
        const Pointer& pointer = engine().input().pointers()[i];
        if (!pointer.wasPressed && !pointer.wasReleased && !pointer.hasMoved)
            continue;
        const PointerEvent event{i, pointer.position, _camera.screenToWorld(pointer.position)};
        // A covered pointer is still routed, with null as its target, so its router hears of the
        // release too.
        _routers[i].route(pointer, event, isCovered(pointer.position) ? nullptr : nodeAt(pointer.position));
    }
}

void World::loadRequestedScenes() {
    // The queue is emptied before the first load, so a scene requested from within start() waits
    // for the next call and cannot disturb this loop.
    for (const std::string& name : std::exchange(_requestedScenes, {}))
        loadScene(name);
}

void World::watchContacts(Node& node) {
    _watches.push_back({&node});
}

void World::reportContacts() {
    std::erase_if(_watches, [](const ContactWatch& watch) { return !watch.node; });
    // By position and through copies: a handler may add a watch.
    for (std::size_t i = 0; i < _watches.size(); ++i) {
        const Ref<Node> node = _watches[i].node;
        // A skipped watch keeps its old list, so nodes still touching when it comes back are not
        // reported again.
        if (!node || !node->isActiveInWorld() || !node->collider.isEnabled)
            continue;
        const auto touching = nodesTouching(*node);
        // The new list is stored before any handler runs. With A touched before and A and B now,
        // only B is reported.
        const auto before = std::exchange(_watches[i].touching, touching);
        // Both ends are checked again for each contact, since an earlier handler may have
        // destroyed either.
        for (const Ref<Node>& other : touching)
            if (node && other && std::find(before.begin(), before.end(), other) == before.end())
                guarded([&] { node->onContact(*other); });
    }
}

std::vector<Ref<Node>> World::nodesTouching(const Node& node) {
    const std::vector<Vec2> shape = worldCorners(node, node.toWorld());
    std::vector<Ref<Node>> touching;
    visitColliders(_root, {}, [&](Node& other, const Transform& toWorld) {
        if (&other != &node && polygonsOverlap(shape, worldCorners(other, toWorld)))
            touching.emplace_back(&other);
    });
    return touching;
}

void World::draw(DrawList& list) {
    _sprites.begin(list.clip());
    queueSprites(_root, _camera.toScreen(), 1);
    _sprites.drawInto(list);
}

void World::queueSprites(const Node& node, const Transform& parentToScreen, float parentAlpha) {
    if (!node.isActive())
        return;
    const Transform toScreen = parentToScreen * node.toParent();
    // Alpha multiplies down the tree: a child at 0.5 under a parent at 0.5 is drawn at 0.25.
    const float alpha = parentAlpha * node.alpha();
    node.draw(_sprites, toScreen, alpha);
    for (const auto& child : node.children())
        queueSprites(*child, toScreen, alpha);
}

int World::frontOrderOf(const Node& node) {
    // The highest order in the subtree counts, so a collider without a sprite ranks by what its
    // children draw. With none at all it stays INT_MIN and loses to any drawn node.
    int order = node.drawingOrder().value_or(INT_MIN);
    for (const auto& child : node.children())
        order = std::max(order, frontOrderOf(*child));
    return order;
}

} // namespace lk
