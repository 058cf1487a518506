/*
 * Gathers the drawing and the yes-or-no rules that the staff panels and rows share, so that a list
 * row and the detail panel agree on who is disloyal or worth training. The functions keep no
 * state: they read the employee passed in and the cooldown and tutorial models.
 */
#include "ui/staff/StaffDisplay.h"

#include "foundation/GameFacade.h"
#include "foundation/loaders/SpriteResModel.h"
#include "model/CdModel.h"
#include "model/EmployeeVO.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "ui/TXFGUIHelper.h"
#include "ui/widgets/CdRefreshHelper.h"

namespace lk::StaffDisplay {
namespace {

constexpr float kHeadScale = 128;

const char* backdropOf(int job) {
    switch (job) {
    case Defines::ETYPE_XiaoEr: return "ui://corepack/portraitYellow";
    case Defines::ETYPE_ZhangGui: return "ui://corepack/portraitBlue";
    case Defines::ETYPE_ChuShi: return "ui://corepack/portraitOrange";
    default: return "ui://corepack/portraitMint";
    }
}

} // namespace

void showPortrait(gui::Image& backdrop, gui::Graph& head, const EmployeeVO& vo) {
    backdrop.setUrl(backdropOf(vo.type));
    TXFGUIHelper::makeSprite(head, GameFacade::mSpriteRes->getHeadFrame(vo.head, TXDirection::BR), kHeadScale);
}

void offerSkip(CdRefreshHelper& display, gui::Button& gemBtn, int cdType) {
    // Holds `display` by reference, so the helper must live as long as the button can call this.
    // Once the wait is set to 0, the end time is read back and passed on, since the helper keeps
    // showing what it was last given.
    const auto onCdCleared = [&display, cdType] {
        GameFacade::mCd->setCd(0, cdType);
        display.setCdEndTime(GameFacade::mCd->getCdEndTime(cdType));
    };
    display.autoHandleGemBtn(gemBtn, onCdCleared, "p0跳过等待", "确认p0跳过等待吗", "descPlayVSkipCd");
}

int bestSkill(const EmployeeVO& vo) {
    return std::max({vo.minjie, vo.jisuan, vo.chuyi, vo.meili});
}

bool isDisloyal(const EmployeeVO& vo) {
    // Loyalty exactly at the threshold still counts as loyal.
    return vo.xiangxinli < Defines::WARNING_EMPLOYEE_XIANGXINLI;
}

bool isAwaitingEquipment(const EmployeeVO& vo) {
    // Goes by typeToday, the job being done now, and not by type, which a job change may already
    // have altered.
    return GameFacade::mNewbeGuide->isWaitingAction(Defines::GUIDE_WaiterSpeed) &&
           vo.typeToday == Defines::ETYPE_XiaoEr && vo.equipCsvId == 0;
}

bool isGuideAwaitingTraining() {
    return GameFacade::mNewbeGuide->isWaitingAction(Defines::GUIDE_Train) &&
           !GameFacade::mCd->isInCd(CdModel::CD_TRAIN_EMPLOYEE);
}

bool isWorthTraining(const EmployeeVO& vo) {
    return !isDisloyal(vo) && GameFacade::mCd->isCdEnd(CdModel::CD_TRAIN_EMPLOYEE);
}

} // namespace lk::StaffDisplay
