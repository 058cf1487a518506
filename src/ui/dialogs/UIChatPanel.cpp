/*
 * Shows a line of dialogue with its speaker and reports the answer by signal. init() wires the OK
 * button once, while showChat() picks the choice buttons anew for each line. OK sends nUIJuqingOk
 * without data, and a choice sends nUIJuqingChosen with its id.
 */
#include "ui/dialogs/UIChatPanel.h"

#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/loaders/SpriteResModel.h"
#include "model/ChatVO.h"
#include "ui/TXFGUIHelper.h"

namespace lk {
namespace {

constexpr float kFaceScale = 128;

} // namespace

void UIChatPanel::init() {
    _title->setText(localized("titleChat"));
    _okBtn->onClick(this, [this] {
        close();
        GameFacade::nUIJuqingOk.dispatch();
    });
    openModal(Dismiss::Never);
}

void UIChatPanel::showChat(const ChatVO& vo) {
    say(vo);
    const std::vector<gui::Button*> buttons = choiceBtnsFor(vo.choices.size());
    // The page index equals the number of buttons in use, 0 to 3, so the controller's pages must
    // keep that order.
    _choices->setSelectedIndex(static_cast<int>(buttons.size()));
    for (std::size_t i = 0; i < buttons.size(); ++i)
        offer(vo.choices[i], *buttons[i]);
}

void UIChatPanel::say(const ChatVO& vo) {
    _msgTf->setText(vo.words);
    _nameTf->setText(vo.name);
    TXFGUIHelper::makeSprite(*_icon, GameFacade::mSpriteRes->getHeadFrame(vo.head, TXDirection::BR), kFaceScale);
}

std::vector<gui::Button*> UIChatPanel::choiceBtnsFor(std::size_t choiceCount) const {
    switch (choiceCount) {
    case 0: return {};
    case 1: return {_btnC.get()};
    case 2: return {_btnL.get(), _btnR.get()};
    // Three buttons are the limit: showChat() loops over the buttons, not over the choices.
    default: return {_btnL.get(), _btnC.get(), _btnR.get()};
    }
}

void UIChatPanel::offer(const ChatChoice& choice, gui::Button& button) {
    button.setTitle(choice.label);
    // The id is copied, since the choice is only borrowed during showChat() and the tap comes
    // later.
    button.onClick.set(this, [this, id = choice.id] {
        close();
        GameFacade::nUIJuqingChosen.dispatch(id);
    });
}

} // namespace lk
