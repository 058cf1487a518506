#pragma once

#include "engine/world/World.h"
#include "foundation/services/SfxService.h"

#include <set>
#include <string>

namespace lk {

class ModalPanel;
struct TXCsvMinigame;
class UIViewController;

/// The scene of one play of a mini-game, loaded on top of the hidden restaurant. It takes over the
/// camera and the music, and reports one result, behind the night fade, on nMinigameFinish.
///
/// A play ends in two steps. It is *settled* when the result is known: the first result stands, all
/// input stops and the game's own open windows close. It is *finished* by GAME_WIN or GAME_OVER, at once or from
/// the button of a result window.
class MinigameController : public Scene {
public:
    static constexpr Color kMeadowGreen = Color::rgb(0xC1C64D);

    /// The play in progress, if any.
    static inline Ref<MinigameController> running;

    ~MinigameController() override;

    void start() final;

    /// The row that launched the play.
    const TXCsvMinigame& minigame() const { return *_minigame; }

    /// False when the play already had a result. A result window opens only after this gave true.
    bool settle(bool win);
    bool isSettled() const { return _result.has_value(); }
    /// Dispatches the game's GAME_WIN or GAME_OVER.
    void announce(bool win);
    /// A window that the running play has opened, to be closed when the play is settled. The
    /// restaurant's own windows, such as a missing-item box, stay open.
    static void ownWindow(ModalPanel& window);

    /// Whatever runs on its own or takes touches stops here.
    Signal<> onSettled;

    /// An atlas that the play draws from, whose pictures the renderer may let go when it ends.
    void usesAtlas(const std::string& address) { _atlases.insert(address); }

protected:
    struct Setup {
        /// GAME_WIN and GAME_OVER of the game's signal table, if it has one.
        Signal<>* gameWin = nullptr;
        Signal<>* gameOver = nullptr;
        const char* music = SfxService::BGM_CONNECT3;
        std::optional<Color> background = std::nullopt;
        /// Empties the game's HUD slot of the panel manager, if the game has a HUD.
        void (UIViewController::*hideHud)() = nullptr;
    };

    explicit MinigameController(const Setup& setup) : _setup(setup) {}

    /// Reads the row's arguments, shows the HUD and builds the game.
    virtual void setUp() = 0;
    /// One of the two runs, once. An override plays the game's ending and then calls onMinigameEnd().
    virtual void onGameWin() { onMinigameEnd(true); }
    virtual void onGameOver() { onMinigameEnd(false); }

    /// What GAME_WIN and GAME_OVER do. Ignored when the play was settled the other way or is finished.
    void finish(bool win);
    /// Darkens the screen and reports a second later.
    void onMinigameEnd(bool win);

private:
    void takeCamera() const;
    void onMinigameEndInternal(bool win) const;

    Setup _setup;
    const TXCsvMinigame* _minigame = nullptr;
    std::vector<Ref<ModalPanel>> _windows;
    std::optional<bool> _result;
    bool _isFinished = false;
    std::set<std::string> _atlases;
};

} // namespace lk
