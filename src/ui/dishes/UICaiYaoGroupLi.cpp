/*
 * Shows an ingredient with its icon, name and progress: with 3 of 8 dishes developed, the bar gets
 * a maximum of 8 and a value of 3.
 */
#include "ui/dishes/UICaiYaoGroupLi.h"

#include "foundation/config/ConfigModel.h"
#include "model/OwnItemsModel.h"

namespace lk {

void UICaiYaoGroupLi::reuse(const CaiYaoGroupVO& vo, std::function<void()> onClickGroup) {
    _btn->setIcon(OwnItemsModel::getIconUrl(vo.shiCaiId));
    _btn->onClick.set(this, std::move(onClickGroup));
    _nameTf->setText(sheets().itemDic[vo.shiCaiId].name);
    _finishedBar->setMax(vo.totalDevCount);
    _finishedBar->setValue(vo.finishedDevCount);
}

} // namespace lk
