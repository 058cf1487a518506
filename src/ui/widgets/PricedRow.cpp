/*
 * Keeps a shop row's price button in step with its tag, the cash and the supply. showPrice stores
 * the tag and redraws the whole row, while a change of cash reruns only validateButton on the
 * stored tag.
 */
#include "ui/widgets/PricedRow.h"

#include "foundation/GameFacade.h"
#include "model/DinerModel.h"

namespace lk {

void PricedRow::onConstruct() {
    _priceBtn->onClick(this, &PricedRow::onClickBuy);
    GameFacade::nGamedataCashChanged.addListener(this, &PricedRow::validateButton);
}

void PricedRow::showPrice(const PriceTag& tag) {
    _tag = tag;
    _priceBtn->setTitle(std::to_string(tag.price));
    _fullPriceTf->setText(std::to_string(tag.fullPrice));
    _discount->setVisible(tag.price < tag.fullPrice);
    _lock->setTitle(std::to_string(tag.reqHappy));
    _lock->setVisible(tag.isLocked);
    validateButton();
}

// Nothing here watches hasSupply, so a subclass has to call this when its answer changes.
void PricedRow::validateButton() {
    _priceBtn->setEnabled(!_tag.isLocked && hasSupply() && GameFacade::mDiner->getCash() >= _tag.price);
}

} // namespace lk
