#include "ui/widgets/GemOffer.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "model/OwnItemsModel.h"
#include "ui/dialogs/UIConfirmBox.h"
#include "ui/dialogs/UIConfirmVideoPlayBox.h"

namespace lk {
namespace {

bool pay(const GemOffer& offer) {
    const int price = offer.priceNow ? std::min(offer.price, offer.priceNow()) : offer.price;
    return price > 0 && GameFacade::mOwnItems->useItem(Defines::ITEMID_GEM, 0, price);
}

} // namespace

ModalPanel& offerForGems(const Object* owner, const GemOffer& offer) {
    const auto conclude = [offer](bool isAccepted) {
        const auto& outcome = isAccepted && pay(offer) ? offer.onPaid : offer.onDeclined;
        if (outcome)
            outcome();
    };

    if (GameFacade::mOwnItems->getItemNum(Defines::ITEMID_GEM) < offer.price)
        return UIConfirmVideoPlayBox::create(owner, conclude, RewardMode::GEM,
                                             localizedFormat(offer.videoKey, "{0}", "{1}", offer.price));
    return UIConfirmBox::create(owner, localizedFormat(offer.confirmKey, offer.price), std::bind_front(conclude, true),
                                std::bind_front(conclude, false));
}

} // namespace lk
