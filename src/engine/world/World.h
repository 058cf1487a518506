#pragma once

#include "engine/core/Signal.h"
#include "engine/world/Camera.h"
#include "engine/world/Node.h"
#include "engine/world/PointerRouter.h"
#include "engine/world/SpriteQueue.h"

#include <functional>
#include <map>

namespace lk {

/// The root node of a scene: a named part of the world that is loaded on top of the rest.
class Scene : public Node {
public:
    /// Called once the scene is in the world.
    virtual void start() {}
};

/// The tree of nodes, the camera that sees it and the scenes loaded into it.
class World {
public:
    using SceneFactory = std::function<std::unique_ptr<Scene>()>;

    Node& root() { return _root; }
    Camera& camera() { return _camera; }

    void registerScene(std::string name, SceneFactory factory);
    /// Adds the scene to the world at once.
    void loadScene(const std::string& name);
    /// Adds it in the next frame.
    void loadSceneAsync(std::string name);
    /// Does nothing for a scene that is not loaded.
    void unloadScene(std::string_view name);
    Scene* findScene(std::string_view name) const;

    /// The sprites of sorting orders below `order` lie under everything and seldom change: they form
    /// the draw list's ground layer. None do until this is called.
    void setGroundLayerBelow(std::optional<int> order) { _sprites.setGroundLayerBelow(order); }

    /// The node that a press at this screen point would reach, were no widget above it.
    Node* nodeAt(Vec2 screenPoint);

    Signal<const std::string&> onSceneLoaded;

private:
    friend class Engine;
    friend class Node;

    struct ContactWatch {
        Ref<Node> node;
        std::vector<Ref<Node>> touching;
    };

    void handleInput(const std::function<bool(Vec2)>& isCovered);
    void loadRequestedScenes();
    void watchContacts(Node& node);
    void reportContacts();
    std::vector<Ref<Node>> nodesTouching(const Node& node);
    void draw(DrawList& list);
    void queueSprites(const Node& node, const Transform& parentToScreen, float parentAlpha);
    static int frontOrderOf(const Node& node);

    Node _root;
    Camera _camera;
    SpriteQueue _sprites;
    std::array<PointerRouter, Input::kMaxPointers> _routers;
    std::map<std::string, SceneFactory> _factories;
    std::vector<std::string> _requestedScenes;
    std::vector<ContactWatch> _watches;
};

} // namespace lk
