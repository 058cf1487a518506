#pragma once

#include "ui/ModalPanel.h"

namespace lk {

/// A mini-game's window with a title and one button, which alone closes it. Its layout extends the
/// item "MinigameDialog".
class MinigamePanel : public ModalPanel {
protected:
    /// `onYes` runs after the window has begun to close, unless `owner` is gone.
    void open(std::string_view titleKey, const Object* owner = nullptr, std::function<void()> onYes = {});
    /// For a play that is settled: plays the jingle, and the button dispatches GAME_WIN or GAME_OVER.
    void openAsResult(std::string_view titleKey, bool isWinner);

private:
    gui::Child<gui::Button> _yesBtn{this, "yesBtn"};
};

/// Explains a game before it starts. Its layout extends the item "MinigameWelcome".
class MinigameWelcomePanel : public MinigamePanel {
protected:
    void welcome(std::string_view titleKey, std::string_view descKey, const Object* owner = nullptr,
                 std::function<void()> onClose = {});

private:
    gui::Child<gui::Text> _descTf{this, "descTf"};
};

/// Tells how a settled play went, with the music off. Its layout extends the item "MinigameResult".
class MinigameResultPanel : public MinigamePanel {
protected:
    void showResult(bool isWinner, std::string_view description);

private:
    gui::Child<gui::Controller> _isWin{this, "isWin"};
    gui::Child<gui::Text> _descTf{this, "descTf"};
};

} // namespace lk
