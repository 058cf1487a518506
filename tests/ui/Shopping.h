#pragma once

#include "StillRestaurant.h"
#include "engine/gui/Widgets.h"

namespace lk {

/// A still restaurant with ways to read the shops' lists, and a record of the toasts.
class Shopping : public StillRestaurant {
protected:
    Shopping() {
        GameFacade::nRtAlertLabel.addListener(this, [this](const std::string& text) { lastToast = text; });
    }

    static int cash() { return GameFacade::mDiner->getCash(); }
    static void setCash(int coins) { GameFacade::mDiner->setCash(coins); }
    static int owned(int itemId, int level = 0) { return GameFacade::mOwnItems->getItemNum(itemId, level); }
    static void setOwned(int itemId, int count) { GameFacade::mOwnItems->setItem(itemId, 0, count); }

    gui::List& list() const { return dynamic_cast<gui::List&>(*game.find("list")); }

    /// A part of the row that shows this name.
    template <class Part = gui::Widget>
    Part& partOf(const std::string& name, std::string_view part) const {
        for (int i = 0; i < list().rowCount(); ++i) {
            gui::Component& row = list().row(i);
            if (row.child<gui::Text>(row.findChild("nameTf") ? "nameTf" : "title").text() == name)
                return row.child<Part>(part);
        }
        throw std::runtime_error("no row shows " + name);
    }

    std::string lastToast;
};

} // namespace lk
