/*
 * Leads the player through an extension of the restaurant. refresh() picks the view from the end
 * time held by CdModel: a countdown while building is under way, otherwise the popularity gathered
 * against what is required. Both click handlers ask the model first, pass the request on, and
 * refresh again, so the panel follows the model and keeps no state of its own about the upgrade.
 */
#include "ui/decoration/UIUpgradePanel.h"

#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/CdModel.h"
#include "model/DinerModel.h"
#include "scene/DinerSceneView.h"

namespace lk {

void UIUpgradePanel::init() {
    _upgradeBtn->setTitle(localized("扩建"));
    _finishBtn->setTitle(localized("确认完工"));
    _upgradeBtn->onClick(this, &UIUpgradePanel::onClickUpgrade);
    _finishBtn->onClick(this, &UIUpgradePanel::onClickFinish);

    // The helper gets its text and controller here, before refresh() hands it an end time to show.
    _cdRefreshHelper.timeTf = _timeTf.get();
    _cdRefreshHelper.cdController = _isUpgrading.get();
    // Paying gems ends in the same onClickFinish as the free finish button, so both ways pass the
    // same check.
    _cdRefreshHelper.autoHandleGemBtn(
        *_gemFinishBtn, [this] { onClickFinish(); }, "p0立即完工", "花费0钻石立即完工确认", "花费012钻石立即完工确认");
    GameFacade::nGamedataRenqiChanged.addListener(this, &UIUpgradePanel::refresh);
}

void UIUpgradePanel::refresh() {
    const std::int64_t endTime = GameFacade::mCd->getCdEndTime(CdModel::CD_LEVEL_UPGRADE);
    // Passed on even when it is 0, so that the helper does not keep the end time of a finished
    // upgrade.
    _cdRefreshHelper.setCdEndTime(endTime);
    if (endTime > 0)
        _title->setText(localized("扩建中"));
    else
        showRequirement();
}

void UIUpgradePanel::showRequirement() {
    const DinerModel& diner = *GameFacade::mDiner;
    _isUpgrading->setSelectedPage("idle");
    _title->setText(localized("快乐值达标可扩建"));
    // The bar is scaled to the current level's row: with reqHappy 200 and a popularity of 150, it
    // stands at 150 of 200.
    _requirementProg->setMax(sheets().levelDic[diner.getLevel()].reqHappy);
    _requirementProg->setValue(diner.getRenQi());
    _upgradeBtn->setEnabled(diner.isReqHappyEnoughForUpgrade());
}

void UIUpgradePanel::onClickUpgrade() {
    if (!GameFacade::mDiner->checkCanUpgrade())
        return;
    GameFacade::mDiner->reqBeginUpgrade();
    refresh();
}

void UIUpgradePanel::onClickFinish() {
    if (!GameFacade::mDiner->checkCanUpgrade())
        return;
    // The model finishes before the scene is upgraded and the panel refreshed, since refresh()
    // reads the level and the end time from the models.
    GameFacade::mDiner->reqFinishUpgrade();
    GameFacade::vDiner->upgradeLevel();
    refresh();
}

} // namespace lk
