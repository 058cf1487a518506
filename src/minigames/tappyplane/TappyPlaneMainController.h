#pragma once

#include "minigames/frame/MinigameController.h"

namespace lk {

class TPBackground;
class TPGround;
class TPPlane;

/// The scene of the flying game: collect the row's number of stars without touching a rock, while
/// everything gets faster. It waits for the first touch. The scene is scaled to the screen's width, so
/// every screen sees equally far ahead.
class TappyPlaneMainController : public MinigameController {
public:
    static constexpr float DIFFICULTY_INCREASE_INTERVAL = 1.5F;
    static constexpr float DIFFICULTY_INCREASE_STEP = 0.1F;
    static constexpr float PUFF_INTERVAL = 0.3F;

    static inline Ref<TappyPlaneMainController> instance;

    TappyPlaneMainController();

    /// Started, and neither paused nor over.
    bool isFlying() const { return _isGameStarted && !_isPaused && !isGameEnd(); }
    bool isGameEnd() const { return isSettled(); }
    const TPPlane& plane() const { return *_plane; }
    const TPGround& ground() const { return *_ground; }

private:
    void setUp() override;
    void update() override;
    void onGameWin() override;
    void onGameOver() override;

    void fitScreen();
    void startOnFirstTouch();
    void onTick(float dt);
    void checkLaunchPuff(float dt);
    void onPause(bool isPaused) { _isPaused = isPaused; }
    void onAddScore();
    static void gameEnd();

    Ref<TPBackground> _background;
    Ref<TPGround> _ground;
    Ref<TPPlane> _plane;
    int _starsRequired = 0;
    int _starsEarned = 0;
    float _lastDifficultyIncreaseTime = 0;
    /// What the speed factor has gained over 1.
    float _lastDifficultyIncreaseValue = 0;
    float _lastPuffTime = 0;
    bool _isGameStarted = false;
    bool _isPaused = false;
};

} // namespace lk
