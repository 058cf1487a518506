/*
 * Lists today's candidates and lets the player draw new ones once a cooldown has passed. init sets
 * up the refresh button before the first refreshList, which passes the cooldown's end to the
 * helper and rebuilds the rows. The same refreshList runs when an employee is added, so the list
 * follows a hire made from one of its rows.
 */
#include "ui/staff/UIRecruitPanel.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/CdModel.h"
#include "model/RenCaiModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "ui/staff/StaffDisplay.h"
#include "ui/staff/UIRecruitLi.h"

namespace lk {

void UIRecruitPanel::init() {
    openModal(Dismiss::OnBackgroundTap);
    _title->setText(localized("titleRecruit"));
    _refreshBtn->setTitle(localized("刷新名单"));
    _cdIntro->setText(localized("recruitCdIntro"));
    _emptyTf->setText(localized("recruitEmpty"));
    setUpRefreshing();
    refreshList();

    GameFacade::nGamedataEmployeeAdded.addListener(this, &UIRecruitPanel::refreshList);
    GameFacade::nGamedataCelueStarted.addListener(this, &UIRecruitPanel::refreshList);
}

void UIRecruitPanel::setUpRefreshing() {
    const NewbeGuideModel& guide = *GameFacade::mNewbeGuide;
    // Both conditions are needed. Otherwise the button stays disabled and no helper exists, which
    // is why refreshList tests for one. This is decided once, as the panel opens.
    if (!guide.isUnlocked(Defines::UNLOCK_RENCAISHICHANG) || !guide.isGuideStepFinished(Defines::GUIDE_Recruit)) {
        _refreshBtn->setEnabled(false);
        return;
    }
    CdRefreshHelper& display = _cdRefreshHelper.emplace(this);
    display.btn = _refreshBtn.get();
    display.timeTf = _timerTf.get();
    display.cdController = _cd.get();
    StaffDisplay::offerSkip(display, *_gemBtn, CdModel::CD_REFRESH_RECRUIT);
    _refreshBtn->onClick(this, &UIRecruitPanel::onClickReqRefresh);
}

void UIRecruitPanel::refreshList() {
    if (_cdRefreshHelper)
        _cdRefreshHelper->setCdEndTime(GameFacade::mCd->getCdEndTime(CdModel::CD_REFRESH_RECRUIT));

    // Only a reference to the model's list, so the rows are built from its present content.
    const EmployeeList& candidates = GameFacade::mRenCai->todayRencaiList();
    _list->clearRows();
    for (const auto& vo : candidates) {
        if (!vo->isFired)
            _list->addRow<UIRecruitLi>().init(vo);
    }
    _empty->setSelectedIndex(candidates.empty() ? 1 : 0);
}

void UIRecruitPanel::onClickReqRefresh() {
    // The new candidates and the new wait must both be in the models before refreshList, which
    // reads the two of them. Setting the wait afterwards would leave the button showing the old
    // end time.
    GameFacade::mRenCai->calcTodayRencaiList();
    GameFacade::mCd->setCd(GameFacade::mConfig->GetCoef("rcscCd").param1, CdModel::CD_REFRESH_RECRUIT);
    refreshList();
    _list->setScrollY(0);
}

} // namespace lk
