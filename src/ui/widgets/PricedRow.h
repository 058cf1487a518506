#pragma once

#include "engine/gui/Widgets.h"

namespace lk {

/// What a shop asks for one of its entries.
struct PriceTag {
    int price = 0;
    /// Before any discount.
    int fullPrice = 0;
    bool isLocked = false;
    /// The popularity that opens the lock.
    int reqHappy = 0;
};

/// An entry of the equipment, furniture, wall or floor shop. It shows the price, the full price struck
/// out beside a discount, and the lock; its button follows the cash for as long as the row lives.
class PricedRow : public gui::Component {
protected:
    void onConstruct() override;
    virtual void onClickBuy() = 0;
    [[nodiscard]] virtual bool hasSupply() const { return true; }

    void showPrice(const PriceTag& tag);
    void validateButton();

private:
    PriceTag _tag;
    gui::Child<gui::Button> _priceBtn{this, "priceBtn"};
    gui::Child<gui::Group> _discount{this, "discount"};
    gui::Child<gui::Text> _fullPriceTf{this, "fullPriceTf"};
    gui::Child<gui::Component> _lock{this, "lock"};
};

} // namespace lk
