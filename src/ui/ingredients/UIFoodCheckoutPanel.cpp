/*
 * Runs the purchase dialog for one ingredient. init proposes a quantity, the stepper reports
 * changes to setBuyNum, which alone works out the total, and the button leads to finishBuyShiCai,
 * which moves the goods and the money. The quantity is kept in the preferences for the next
 * purchase.
 */
#include "ui/ingredients/UIFoodCheckoutPanel.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/DinerModel.h"
#include "model/OwnItemsModel.h"
#include "model/Saturate.h"
#include "model/ShiCaiModel.h"
#include "ui/TXFGUIHelper.h"

namespace lk {
namespace {

constexpr int kFirstQuantity = 50;

// With cash of 120 and a price of 7, 17 are affordable, so a remembered 50 becomes 17. A price of
// 0 gives 0, which avoids dividing by zero.
int suggestedQuantity(int unitPrice) {
    const int affordable = unitPrice == 0 ? 0 : GameFacade::mDiner->getCash() / unitPrice;
    return std::min(engine().preferences().getInt(Defines::PREFS_INPUTNUM_FOODCHECKOUT, kFirstQuantity), affordable);
}

} // namespace

void UIFoodCheckoutPanel::init(const TXCsvShicai& csvShicai, int finalPrice) {
    _csvId = csvShicai.id;
    _finalPrice = finalPrice;

    openModal(Dismiss::OnBackgroundTap);
    _title->setText(localized("titleFoodCheckout"));
    _icon->setUrl(OwnItemsModel::getIconUrl(_csvId));
    _nameTf->setText(localizedFormat("labelFoodCheckoutP0", sheets().itemDic[_csvId].name));
    _priceTf->setText(std::to_string(finalPrice));
    _descTf->setText(localized("descNumForBuy"));
    _okBtn->onClick(this, &UIFoodCheckoutPanel::finishBuyShiCai);
    // Attached before setNum, so that a change reported by it reaches setBuyNum and fills the
    // total and the button.
    _numStepper->valueChanged.addListener(this, &UIFoodCheckoutPanel::setBuyNum);
    _numStepper->setNum(suggestedQuantity(finalPrice));
}

void UIFoodCheckoutPanel::setBuyNum(int num) {
    buyNum = num;
    // Saturates instead of overflowing, so a huge quantity cannot wrap round to a small or
    // negative total.
    totalPrice = multiplySaturating(_finalPrice, num);
    _okBtn->setTitle(std::to_string(totalPrice));
    _okBtn->setEnabled(GameFacade::mDiner->preCheckoutPayment(totalPrice));
}

void UIFoodCheckoutPanel::finishBuyShiCai() {
    // Saved before the payment check, so the choice is remembered even when the purchase is
    // refused.
    engine().preferences().setInt(Defines::PREFS_INPUTNUM_FOODCHECKOUT, buyNum);
    // The wages may have gone out since the quantity was chosen.
    if (!GameFacade::mDiner->preCheckoutPayment(totalPrice))
        return;
    GameFacade::mShiCai->addShiCaiOwnCount(_csvId, buyNum);
    GameFacade::mDiner->checkoutPayment(totalPrice);
    GameFacade::nUIFoodFly.dispatch(TXFGUIHelper::mousePosToFgui(), _csvId);
    GameFacade::nRtAlertLabel.dispatch(localized("购买成功"));
    close();
}

} // namespace lk
