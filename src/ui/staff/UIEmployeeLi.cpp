/*
 * Draws one employee in the staff list and decides whether the manage button carries a bubble.
 * Handlers are connected once in onConstruct, while init supplies the employee and draws; the
 * handlers read _vo when they run. Rows share oneShotSuggestTrain, so the order in which they
 * refresh decides which one gets the training hint.
 */
#include "ui/staff/UIEmployeeLi.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "ui/staff/StaffDisplay.h"
#include "ui/staff/UIEmployeeDetailPanel.h"
#include "ui/widgets/UIIconBubbleHelper.h"

namespace lk {

using namespace StaffDisplay;

void UIXiangXinLiBar::showLoyalty(const EmployeeVO& vo) {
    _mood->setSelectedPage(isDisloyal(vo) ? "quitting" : "content");
    setMax(kFullLoyalty);
    setValue(vo.xiangxinli);
    setTitle(localized("xiangxinli") + " " + std::to_string(vo.xiangxinli));
}

void UIEmployeeLi::onConstruct() {
    _manageBtn->setTitle(localized("btnManage"));
    _manageBtn->onClick(this, [this] { UIEmployeeDetailPanel::create(_vo); });
    GameFacade::nUIReqRefreshEmployee.addListener(this, [this](const std::shared_ptr<EmployeeVO>& vo) {
        // A row that has been taken off its list ignores the announcement.
        if (vo == _vo && parent())
            refresh();
    });
}

void UIEmployeeLi::init(std::shared_ptr<EmployeeVO> vo) {
    _vo = std::move(vo);
    refresh();
}

// The flag is read last, so a row that fails an earlier test leaves it unspent. With the coach
// rested, a disloyal first row has its bubble anyway, the loyal second row takes the flag, and a
// loyal third gets nothing.
void UIEmployeeLi::refresh() {
    showPerson(*_icon);
    _bar->showLoyalty(*_vo);
    // The one suggestion per build goes to the first loyal employee that has no other reason for a bubble.
    const bool hasBubble = wantsAttention() || (isWorthTraining(*_vo) && std::exchange(oneShotSuggestTrain, false));
    UIIconBubbleHelper::castOrRemove(*_manageBtn, hasBubble);
}

// These reasons hold for as long as their condition does and, unlike the training hint, may mark
// several rows at once.
bool UIEmployeeLi::wantsAttention() const {
    const bool isGuidePupil = _vo->typeToday == Defines::ETYPE_YingBin && isGuideAwaitingTraining();
    return isGuidePupil || isAwaitingEquipment(*_vo) || isDisloyal(*_vo);
}

} // namespace lk
