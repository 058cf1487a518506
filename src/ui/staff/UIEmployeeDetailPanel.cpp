/*
 * Shows one employee and starts whatever can be done to them. init adopts the employee, sets
 * captions and handlers once, and leaves all that can change to refresh, which two notifications
 * call again later. Job and wage are edited in panels opened on the same shared employee; their
 * finishEditing announces it, which brings control back to refresh here. Training and dismissal
 * first ask through _question, and close this panel once carried out.
 */
#include "ui/staff/UIEmployeeDetailPanel.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/CdModel.h"
#include "model/DinerModel.h"
#include "model/EquipModel.h"
#include "model/OwnItemsModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "ui/dialogs/UIConfirmBox.h"
#include "ui/hud/OpenPanel.h"
#include "ui/staff/StaffDisplay.h"
#include "ui/staff/UIEmployeeJobPanel.h"
#include "ui/staff/UIEmployeeSalaryPanel.h"
#include "ui/widgets/UIIconBubbleHelper.h"

namespace lk {

using namespace StaffDisplay;

namespace {

/// One corner of the radar.
struct Attribute {
    const char* key;
    int value;
    /// The value that reaches the rim.
    int full;

    // Gives the distance from the centre as a fraction from 0 to 1. With full at 100, a value of
    // 50 gives 0.5, and 130 is divided by itself and gives 1, so nothing passes the rim. Zero or
    // less gives 0, which also avoids dividing by zero when full is 0 too.
    float share() const {
        return value > 0 ? static_cast<float>(value) / static_cast<float>(std::max(value, full)) : 0;
    }
};

} // namespace

void UIEmployeeDetailPanel::init(std::shared_ptr<EmployeeVO> vo) {
    // Must come first, because it sets _vo, which everything below reads. setUpTraining must also
    // precede refresh, or the first refresh would find no cooldown helper to fill.
    openFor(std::move(vo));
    showCaptions();
    connectButtons();
    setUpTraining();
    refresh();

    GameFacade::nGamedataCelueStarted.addListener(this, &UIEmployeeDetailPanel::refresh);
    GameFacade::nUIReqRefreshEmployee.addListener(this, [this](const std::shared_ptr<EmployeeVO>& changed) {
        // Compares pointers, not ids: only an announcement of this same shared object causes a
        // redraw.
        if (changed == _vo)
            refresh();
    });
}

void UIEmployeeDetailPanel::showCaptions() {
    _title->setText(localized("titleYg"));
    _trainBtn->setTitle(localized("btnTrain"));
    _trainDesc->setText(localized("trainDesc"));
    _trainCdIntro->setText(localized("trainCdIntro"));
    _equipBtn->setTitle(localized("btnEquip"));
    _equipIntro->setText(localized("equipIntro"));
    _equipChangeBtn->setTitle(localized("btnChEquip"));
    _fireBtn->setTitle(localized("btnFire"));
    _jobBtn->setTitle(localized("btnChJob"));
    _tiaoXinBtn->setTitle(localized("btnChSalary"));
}

void UIEmployeeDetailPanel::connectButtons() {
    _jobBtn->onClick(this, [this] { UIEmployeeJobPanel::create(_vo); });
    _tiaoXinBtn->onClick(this, [this] { UIEmployeeSalaryPanel::create(_vo); });
    _fireBtn->onClick(this, &UIEmployeeDetailPanel::onClickFire);
    _equipBtn->onClick(this, &UIEmployeeDetailPanel::onClickEquip);
    _equipChangeBtn->onClick(this, &UIEmployeeDetailPanel::onClickEquip);
}

void UIEmployeeDetailPanel::setUpTraining() {
    // While training is locked no helper is made and no click handler connected. refreshTraining
    // therefore returns early, and onClickTrain can use the helper without a test.
    if (!GameFacade::mNewbeGuide->isUnlocked(Defines::UNLOCK_TRAIN)) {
        _trainBtn->setEnabled(false);
        _trainCd->setSelectedIndex(0);
        return;
    }
    CdRefreshHelper& display = _cdRefreshHelper.emplace(this);
    display.btn = _trainBtn.get();
    display.timeTf = _timerTf.get();
    display.cdController = _trainCd.get();
    offerSkip(display, *_gemBtn, CdModel::CD_TRAIN_EMPLOYEE);
    _trainBtn->onClick(this, &UIEmployeeDetailPanel::onClickTrain);
}

void UIEmployeeDetailPanel::refresh() {
    _person.show(*_icon, *_vo);
    // Called with either answer, so a bubble from an earlier refresh goes away once its reason has
    // gone.
    UIIconBubbleHelper::castOrRemove(*_tiaoXinBtn, isDisloyal(*_vo));
    refreshRadar();
    refreshEquipment();
    refreshTraining();
    refreshLocks();
}

void UIEmployeeDetailPanel::refreshRadar() {
    const int bestOnStaff = GameFacade::mDiner->maxAttrToday();
    // The order must match the labels in _attrTfs, which are filled by the same index. Loyalty is
    // measured against its own fixed scale, the four skills against the best on today's staff.
    const std::array attributes{
        Attribute{"xiangxinli", _vo->xiangxinli, kFullLoyalty}, Attribute{"minjie", _vo->minjie, bestOnStaff},
        Attribute{"chuyi", _vo->chuyi, bestOnStaff}, Attribute{"meili", _vo->meili, bestOnStaff},
        Attribute{"jisuan", _vo->jisuan, bestOnStaff}};

    std::vector<float> distances;
    for (int i = 0; i < _attrTfs.size(); ++i) {
        const Attribute& attribute = attributes.at(i);
        _attrTfs[i]->setText(localized(attribute.key) + ":" + std::to_string(attribute.value));
        distances.push_back(attribute.share());
    }
    // Loyalty has the first label but the last corner.
    std::rotate(distances.begin(), distances.begin() + 1, distances.end());
    // The corners now run minjie, chuyi, meili, jisuan, xiangxinli.
    _attr->setDistances(std::move(distances));
}

void UIEmployeeDetailPanel::refreshEquipment() {
    const bool hasEquip = _vo->equipCsvId != 0;
    _hasEquip->setSelectedIndex(hasEquip ? 1 : 0);
    if (hasEquip) {
        _equipIcon->setUrl(OwnItemsModel::getIconUrl(_vo->equipCsvId));
        // The description opens with the piece's name and a blank: the name goes on a line of its own.
        std::string desc = EquipModel::getEquipDesc(_vo->equipCsvId);
        // The name's length is the index of the blank right after it: a name of 6 bytes fills 0 to
        // 5, and the blank is at 6. Both count bytes, so multi-byte characters do no harm. It
        // relies on the description starting with exactly the name in itemDic.
        desc[sheets().itemDic[_vo->equipCsvId].name.size()] = '\n';
        _equipDesc->setText(desc);
    }
    UIIconBubbleHelper::castOrRemove(*_equipBtn, isAwaitingEquipment(*_vo));
}

void UIEmployeeDetailPanel::refreshTraining() {
    if (!_cdRefreshHelper)
        return;
    _cdRefreshHelper->setCdEndTime(GameFacade::mCd->getCdEndTime(CdModel::CD_TRAIN_EMPLOYEE));
    UIIconBubbleHelper::castOrRemove(*_trainBtn, isGuideAwaitingTraining() || isWorthTraining(*_vo));
}

void UIEmployeeDetailPanel::refreshLocks() {
    const NewbeGuideModel& guide = *GameFacade::mNewbeGuide;
    _jobBtn->setEnabled(guide.isUnlocked(Defines::UNLOCK_EMP_CHANGETYPE));
    _fireBtn->setEnabled(guide.isUnlocked(Defines::UNLOCK_RENCAISHICHANG));
    _tiaoXinBtn->setEnabled(guide.isUnlocked(Defines::UNLOCK_RENCAISHICHANG));
    _equipBtn->setEnabled(guide.isUnlocked(Defines::UNLOCK_EMP_MANAGE));
}

// Takes an open question down with the panel, since its answer would act on this panel and its
// employee.
void UIEmployeeDetailPanel::onClosing() {
    if (_question)
        _question->close();
}

void UIEmployeeDetailPanel::onClickTrain() {
    int trainPrice = 0;
    int gain = 0;
    DinerModel::calcTrainEmployeePrice(*_vo, trainPrice, gain);
    // The price is captured, so the player pays the amount the question named even if the
    // calculation would now give another.
    _question = &UIConfirmBox::create(this, localizedFormat("花费p0金币培训p1提升p2吗", trainPrice, _vo->name, gain),
                                      [this, trainPrice] { onConfirmTrain(trainPrice); });
    _cdRefreshHelper->update();
}

void UIEmployeeDetailPanel::onConfirmTrain(int trainPrice) {
    // Funds are checked on the answer, not when the question is put. If the check fails, nothing
    // is paid and the panel stays open.
    if (!GameFacade::mDiner->preCheckoutPayment(trainPrice))
        return;
    GameFacade::mDiner->checkoutPayment(trainPrice);
    // The staff list listens for this too and closes itself, so both panels make way for the
    // minigame.
    GameFacade::nLaunchMinigameForTraining.dispatch(_vo);
    close();
}

void UIEmployeeDetailPanel::onClickFire() {
    _question = &UIConfirmBox::create(this, localizedFormat("confirmFireEmpP0", _vo->name), [this] {
        GameFacade::mDiner->fireEmployee(_vo);
        close();
    });
}

void UIEmployeeDetailPanel::onClickEquip() {
    OpenPanel::equipmentFor(_vo);
}

} // namespace lk
