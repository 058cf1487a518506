/*
 * Turns a GemOffer into a question and settles the answer. The gems held when asking decide
 * between the confirm box and the video box; both lead to pay, and from there to onPaid or
 * decline. The callbacks hold copies, so the caller may change its offer while the box is open.
 */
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
    // The lower price counts: 10 shown and 4 now takes 4, while 10 shown and 12 now takes 10. At 0
    // no item is used and the offer counts as declined.
    const int price = offer.priceNow ? std::min(offer.price, offer.priceNow()) : offer.price;
    return price > 0 && GameFacade::mOwnItems->useItem(Defines::ITEMID_GEM, 0, price);
}

void decline(const GemOffer& offer) {
    if (offer.onDeclined)
        offer.onDeclined();
}

} // namespace

ModalPanel& offerForGems(const Object* owner, const GemOffer& offer) {
    const auto onConfirmGem = [offer] {
        if (!pay(offer))
            decline(offer);
        else if (offer.onPaid)
            offer.onPaid();
    };
    // A watched video has paid its gems by now, which may cover the price.
    const auto onPlayFinished = [offer, onConfirmGem](bool isSuccess) {
        if (isSuccess)
            onConfirmGem();
        else
            decline(offer);
    };

    // Passing {0} and {1} as their own replacements keeps those marks in the text for the video's
    // reward; only {2} is filled in here.
    if (GameFacade::mOwnItems->getItemNum(Defines::ITEMID_GEM) < offer.price)
        return UIConfirmVideoPlayBox::create(owner, onPlayFinished, RewardMode::GEM,
                                             localizedFormat(offer.videoKey, "{0}", "{1}", offer.price));
    return UIConfirmBox::create(owner, localizedFormat(offer.confirmKey, offer.price), onConfirmGem,
                                [offer] { decline(offer); });
}

} // namespace lk
