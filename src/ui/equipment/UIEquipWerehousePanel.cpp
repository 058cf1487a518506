/*
 * Lists the owned equipment and the counts of four essences, either as a plain list or to equip
 * one employee. The employee has to be stored before init, because refresh hands it to each row,
 * and a null one selects the row's "list" page. Melting and combining happen in panels of their
 * own, which dispatch nUIReqRefreshEquipWerehouse to have the list rebuilt.
 */
#include "ui/equipment/UIEquipWerehousePanel.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "model/EmployeeVO.h"
#include "model/EquipModel.h"
#include "model/OwnItemsModel.h"
#include "ui/equipment/UIEquipCombinePanel.h"
#include "ui/equipment/UIEquipMeltPanel.h"
#include "ui/staff/EmployeePanel.h"

namespace lk {

void UISmallItemLabel::showOwned(int itemId) {
    _icon->setUrl(OwnItemsModel::getIconUrl(itemId));
    _numTf->setText(std::to_string(GameFacade::mOwnItems->getItemNum(itemId)));
}

void UIEquipWerehouseLi::onConstruct() {
    _useBtn->setTitle(localized("btnUse"));
    _meltBtn->setTitle(localized("btnMelt"));
    _combineBtn->setTitle(localized("btnCombine"));
    // The handlers are connected once and read the row's members at the moment of the tap, so they
    // act on whatever reuse stored last.
    _useBtn->onClick(this, [this] { GameFacade::mEquip->useEquipment(*_ownItemVO, _employee); });
    _meltBtn->onClick(this, [this] { UIEquipMeltPanel::create(_ownItemVO->csvId); });
    _combineBtn->onClick(this, [this] { UIEquipCombinePanel::create(_ownItemVO->csvId); });
}

void UIEquipWerehouseLi::reuse(std::shared_ptr<OwnItemVO> row, std::shared_ptr<EmployeeVO> employee) {
    _ownItemVO = std::move(row);
    _employee = std::move(employee);
    _caption.show(_ownItemVO->csvId);
    _numTf->setText(std::to_string(_ownItemVO->ownCount));
    _mode->setSelectedPage(_employee ? "employee" : "list");
    // The combine panel needs at least one recipe to show, so the button is offered only where
    // canCombine agrees.
    _combineBtn->setVisible(GameFacade::mEquip->canCombine(_ownItemVO->csvId));
}

void UIEquipWerehousePanel::initForList() {
    init(localized("titleDjck"));
}

void UIEquipWerehousePanel::initUseForEmployee(std::shared_ptr<EmployeeVO> employee) {
    _employee = std::move(employee);
    // The employee is dereferenced here and for the title, so it must not be null.
    closeWhenEmployeeLeaves(*this, *_employee);
    init(localizedFormat("给p0装备", _employee->name));
}

void UIEquipWerehousePanel::init(std::string_view title) {
    openModal(Dismiss::OnBackgroundTap);
    _title->setText(title);
    _descTf->setText(localized("equipWerehouseDesc"));
    _emptyTf->setText(localized("equipWerehouseEmpty"));
    refresh();
    // Connected in both modes, so this signal closes the plain list too.
    GameFacade::nUIReqRefreshEmployee.addListener(this, &UIEquipWerehousePanel::close);
    GameFacade::nUIReqRefreshEquipWerehouse.addListener(this, &UIEquipWerehousePanel::refresh);
}

void UIEquipWerehousePanel::refresh() {
    _list->clearRows();
    for (const auto& row : GameFacade::mEquip->listOwnEquipments())
        _list->addRow<UIEquipWerehouseLi>().reuse(row, _employee);
    _empty->setSelectedPage(_list->rowCount() == 0 ? "yes" : "no");
    // The labels take consecutive item ids: label 0 shows ITEMID_JINGHUA1 and label 3 the id three
    // above it.
    for (int i = 0; i < _itemLabels.size(); ++i)
        _itemLabels[i]->showOwned(Defines::ITEMID_JINGHUA1 + i);
}

} // namespace lk
