#include "ui/ModalPanel.h"

#include "engine/core/Engine.h"
#include "engine/gui/Root.h"
#include "ui/UIOnceWin.h"

namespace lk {
namespace {

/// Left free above and below a tall panel together, so that the counters and some background still show.
constexpr float kRoomAround = 220;

} // namespace

void ModalPanel::openModal(Dismiss dismiss) {
    if (minSize().y > 0)
        setHeight(std::max(height(), engine().ui().safeArea().height - kRoomAround));

    _win = &UIOnceWin::decorateWindow(*this);
    _win->onClosing.addListener(this, &ModalPanel::onClosing);
    _win->show();
    _win->setAutoHideWhenTouchModalBg(dismiss == Dismiss::OnBackgroundTap);
}

void ModalPanel::close() {
    if (_win)
        _win->hide();
}

bool ModalPanel::isOpen() const {
    return _win && (_win->state() == gui::Window::State::Opening || _win->state() == gui::Window::State::Open);
}

} // namespace lk
