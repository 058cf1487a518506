/*
 * Fills a row for one wall or floor look. The fixed texts and the click handler are set once at
 * construction, while showSkin sets what depends on the entry: name, picture, stock, state page
 * and price.
 */
#include "ui/decoration/SkinRow.h"

#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "ui/TXFGUIHelper.h"

namespace lk {

void SkinRow::onConstruct() {
    PricedRow::onConstruct();
    _currentTf->setText(localized("当前使用"));
    _useBtn->setTitle(localized("btnUse"));
    _useBtn->onClick(this, &SkinRow::onClickBuy);
}

void SkinRow::showSkin(const SaleOrRestoreItemVO& entry, const Sprite* picture, bool isCurrent) {
    // Kept as a copy, because a subclass's onClickBuy sends it later, when the caller's list may
    // be gone.
    _vo = entry;
    const TXCsvStaticitem& csvVO = sheets().staticitemDic[entry.csvId];
    setTitle(csvVO.name);
    TXFGUIHelper::makeSprite(*_icon, picture);
    _kuCunTf->setText(localizedFormat("仓库有p0件", entry.numInStore));

    // Being in use outranks the rest. Otherwise any shortage means buying: 3 in store with numLack
    // 2 shows "buy", and numLack 0 shows "restore".
    if (isCurrent)
        _state->setSelectedPage("current");
    else
        _state->setSelectedPage(entry.numLack > 0 ? "buy" : "restore");
    _useBtn->setEnabled(!entry.isLocked);
    showPrice({.price = entry.finalPriceSum,
               .fullPrice = entry.fullPriceSum,
               .isLocked = entry.isLocked,
               .reqHappy = csvVO.reqHappy});
}

} // namespace lk
