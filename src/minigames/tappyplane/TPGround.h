#pragma once

#include "engine/world/Node.h"

#include <deque>

namespace lk {

/// The rock floor and roof of the gorge, and the spires that grow from them in turn. It scrolls left
/// and jumps back after each period, taking the rocks with it, so that no coordinate ever grows large.
class TPGround : public Node {
public:
    /// The period of the scrolling.
    static constexpr float DESIGN_WIDTH = 8;
    static constexpr float MOVE_SPEED = 1;
    static constexpr float ROCK_INTERVAL_MIN = 2;
    static constexpr float ROCK_INTERVAL_MAX = 4;
    static constexpr float ROCK_ROOT_Y_MIN = 2.4F;
    static constexpr float ROCK_ROOT_Y_MAX = 3;

    /// Lays the tiles and the rocks of the first two periods.
    void init();
    void moveStep(float dt);
    void playWinAnim();

    /// The live rocks, from left to right.
    const std::deque<Ref<Node>>& rocks() const { return _rockPool; }

private:
    void addTile(float x, bool isRoof);
    // These three take scroll distances, which count from the start of the flight.
    void addRocks(float fromX, float rangeW);
    void addRock(float x, bool isDown);
    void removeRocks(float fromX, float rangeW);

    /// The scroll distance that the local origin stands for.
    float _sceneX = 0;
    /// Where the next rock goes.
    float _lastRockX = 0;
    int nextI = 0;
    std::vector<Ref<Node>> _groundPool;
    std::deque<Ref<Node>> _rockPool;
};

} // namespace lk
