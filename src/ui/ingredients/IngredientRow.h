#pragma once

#include "engine/gui/Widgets.h"

#include <memory>
#include <string>

namespace lk {

struct OwnItemVO;
struct TXCsvShicai;

/// One ingredient (shicai) in a list, with a stock figure that follows the inventory.
class IngredientRow : public gui::Component {
protected:
    void onConstruct() override;
    /// Shows the stock.
    virtual void refresh() = 0;

    void showIngredient(const TXCsvShicai& csvShicai, const std::string& name);
    [[nodiscard]] const TXCsvShicai& ingredient() const { return *_csvShiCai; }
    [[nodiscard]] int stock(int level) const;
    [[nodiscard]] bool isRunningLow() const;

    gui::Child<gui::Image> _bg{this, "bg"};
    gui::Child<gui::Text> _ownNumTf{this, "ownNumTf"};

private:
    void onItemNumChanged(const std::shared_ptr<OwnItemVO>& item, int delta);

    const TXCsvShicai* _csvShiCai = nullptr;
    gui::Child<gui::Loader> _icon{this, "icon"};
    gui::Child<gui::Text> _nameTf{this, "nameTf"};
};

} // namespace lk
