#pragma once

#include "ui/ModalPanel.h"

namespace lk {

struct ChatChoice;
struct ChatVO;

/// One line of dialogue with its speaker's face. It closes only by an answer, which the speaker waits for.
class UIChatPanel : public BoundPanel<UIChatPanel> {
public:
    static constexpr auto URL = "ui://yt01afw4py6lbf";

    void init();
    void showChat(const ChatVO& vo);

private:
    void say(const ChatVO& vo);
    [[nodiscard]] std::vector<gui::Button*> choiceBtnsFor(std::size_t choiceCount) const;
    void offer(const ChatChoice& choice, gui::Button& button);

    gui::Child<gui::Controller> _choices{this, "choices"};
    gui::Child<gui::Text> _msgTf{this, "msgTf"};
    gui::Child<gui::Text> _nameTf{this, "nameTf"};
    gui::Child<gui::Graph> _icon{this, "icon"};
    gui::Child<gui::Button> _btnL{this, "btnL"};
    gui::Child<gui::Button> _btnC{this, "btnC"};
    gui::Child<gui::Button> _btnR{this, "btnR"};
    gui::Child<gui::Button> _okBtn{this, "okBtn"};
};

} // namespace lk
