/*
 * Shows one dish up close and lets the player pay for its development. showDish() keeps the dish
 * and fills the page; the cash signal then keeps the button up to date. A tap only asks, and the
 * confirm box's callback starts the development.
 */
#include "ui/dishes/UICaiYaoDetail.h"

#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/utils/TXFormatUtils.h"
#include "model/CaiYaoModel.h"
#include "model/DinerModel.h"
#include "ui/dialogs/UIConfirmBox.h"
#include "ui/dishes/DishDisplay.h"

namespace lk {

void UICaiYaoDetail::onConstruct() {
    _buyBtn->onClick(this, &UICaiYaoDetail::askToDevelop);
    GameFacade::nGamedataCashChanged.addListener(this, &UICaiYaoDetail::onCashChanged);
}

void UICaiYaoDetail::showDish(std::shared_ptr<CaiYaoVO> vo, const CaiYaoGroupVO& group) {
    _curCaiYao = std::move(vo);
    const TXCsvCaiyao& row = sheets().caiyaoDic[_curCaiYao->csvId];
    DishDisplay::showDish(*_icon, *_curCaiYao, DishDisplay::kCloseUpScale);
    _nameTf->setText(row.name);
    _introTf->setText(row.desc);
    _durationTf->setText(TXFormatUtils::toDurationString(row.developDuration));
    _priceTf->setText(std::to_string(row.price));
    _buyBtn->setTitle(std::to_string(row.developPrice));
    // The page tells whether the dish is next in line, the button's enabled state whether the cash
    // suffices.
    _devState->setSelectedPage(DishDisplay::canDevelop(*_curCaiYao, group) ? "ready" : "unavailable");
    onCashChanged();
}

void UICaiYaoDetail::onCashChanged() {
    // The signal is heard from construction on, so it can arrive before a dish has been shown. At
    // a developPrice of 500, cash of 500 enables the button and 499 does not.
    if (_curCaiYao)
        _buyBtn->setEnabled(GameFacade::mDiner->getCash() >= sheets().caiyaoDic[_curCaiYao->csvId].developPrice);
}

void UICaiYaoDetail::askToDevelop() {
    const TXCsvCaiyao& row = sheets().caiyaoDic[_curCaiYao->csvId];
    // The callback shares ownership of the dish, so it develops the one asked about even if
    // _curCaiYao has changed by then.
    UIConfirmBox::create(this, localizedFormat("研发确认询问p0p1", row.developPrice, row.name),
                         [vo = _curCaiYao] { GameFacade::mCaiYao->develop(*vo); });
}

} // namespace lk
