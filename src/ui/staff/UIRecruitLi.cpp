/*
 * Shows one candidate and asks before hiring them. onConstruct connects the handlers, init
 * supplies the candidate and draws the row, and a tap opens a question whose yes goes to the
 * recruitment model. The row keeps hold of that question so that it can close it when it leaves
 * the stage.
 */
#include "ui/staff/UIRecruitLi.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/RenCaiModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "ui/dialogs/UIConfirmBox.h"
#include "ui/widgets/UIIconBubbleHelper.h"

namespace lk {

void UIRecruitLi::onConstruct() {
    _roleBtn->onClick(this, &UIRecruitLi::askToHire);
    // A new day takes the rows away, and yesterday's candidate can no longer be hired.
    onRemovedFromStage(this, &UIRecruitLi::withdrawQuestion);
    GameFacade::nGuideActChanged.addListener(this, &UIRecruitLi::refreshBubble);
}

void UIRecruitLi::init(std::shared_ptr<EmployeeVO> vo) {
    _vo = std::move(vo);
    // The face is drawn inside the role button, which owns that graph.
    showPerson(_roleBtn->head());
    _resumeTf->setText(sheets().rencaiDic[_vo->csvId].intro);
    refreshBubble();
}

void UIRecruitLi::refreshBubble() {
    UIIconBubbleHelper::castOrRemove(*_roleBtn, GameFacade::mNewbeGuide->curStepId() == Defines::GUIDE_Recruit);
}

void UIRecruitLi::askToHire() {
    _question =
        &UIConfirmBox::create(this, localizedFormat("confirmRecruit", _vo->name, _vo->getJobString(), _vo->xinzi),
                              [vo = _vo] { GameFacade::mRenCai->recruitInstantEmployee(vo); });
}

void UIRecruitLi::withdrawQuestion() {
    if (_question)
        _question->close();
}

} // namespace lk
