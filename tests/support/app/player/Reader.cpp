#include "support/app/player/Reader.h"

#include "engine/gui/Root.h"
#include "engine/gui/Widgets.h"
#include "ui/UIOnceWin.h"

namespace lk {
namespace {

/// About 200 words a minute. Bytes suit all three languages: a Chinese character takes three.
constexpr double kBytesReadPerSecond = 18;
constexpr int kMostWindowsInARow = 40;

/// The way out of each kind of window; the first that is on show is taken.
constexpr const char* kAnswers[]{"noBtn", "cancelBtn", "btnL", "btnC", "closeButton", "okBtn", "yesBtn"};

gui::Widget* topWindow() {
    for (int i = engine().ui().childCount(); i-- > 0;) {
        auto* window = dynamic_cast<UIOnceWin*>(&engine().ui().childAt(i));
        if (window && window->state() != gui::Window::State::Closing)
            return window;
    }
    return nullptr;
}

gui::Widget* shownIn(gui::Widget& window, std::string_view name) {
    gui::Widget* widget = EngineDriver::findIn(window, name);
    return widget && widget->isShownOnStage() ? widget : nullptr;
}

} // namespace

bool Reader::answerWindow() {
    const Ref<gui::Widget> window = topWindow();
    if (!window)
        return false;
    if (const auto* message = dynamic_cast<gui::Text*>(shownIn(*window, "msgTf")))
        _hands.think(static_cast<double>(message->text().size()) / kBytesReadPerSecond);
    _hands.game().waitForWindows();
    if (window != topWindow())
        return true;

    for (const char* name : kAnswers) {
        if (gui::Widget* answer = shownIn(*window, name)) {
            if (!_hands.tryTap(*answer))
                _hands.think(1);
            return true;
        }
    }
    throw Stuck("a window offers no way out");
}

void Reader::answerAllWindows() {
    for (int count = 0; answerWindow(); ++count)
        if (count == kMostWindowsInARow)
            throw Stuck("the windows never end");
}

} // namespace lk
