#pragma once

#include "engine/gui/Component.h"

namespace lk::gui {

class Button;

/// Shows one component, its content, on top of the root; a modal one dims and blocks all beneath it.
/// It has its content's size. The content's "frame" may hold a "closeButton", which hides the window.
class Window : public Component {
public:
    enum class State { Hidden, Opening, Open, Closing };

    void setContent(Component& content);
    Component* content() const { return _content.get(); }
    /// Null when the content has none.
    Button* closeButton() const;

    bool isModal() const { return _isModal; }
    void setModal(bool isModal) { _isModal = isModal; }
    /// In the middle of the root, now and whenever either changes size.
    void center();

    void show();
    /// Acts once: from then on the window takes no input, and further calls do nothing.
    void hide();
    State state() const { return _state; }

protected:
    /// An override ends its animation with finishShowing().
    virtual void playShowAnimation() { finishShowing(); }
    /// An override ends its animation with finishHiding().
    virtual void playHideAnimation() { finishHiding(); }
    /// The window has left the root.
    virtual void onHidden() {}

    void finishShowing();
    void finishHiding();

    void onChildResized(Widget& child) override;
    void setOnStage(bool isOnStage) override;

private:
    Ref<Component> _content;
    State _state = State::Hidden;
    bool _isModal = false;
};

} // namespace lk::gui
