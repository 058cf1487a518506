#pragma once

#include "ui/ModalPanel.h"
#include "ui/ingredients/IngredientRow.h"

namespace lk {

/// An ingredient's normal stock, and its quality stock in green.
class UIFoodWerehouseLi : public gui::Bound<UIFoodWerehouseLi, IngredientRow> {
public:
    static constexpr auto URL = "ui://yt01afw4hewud3";

    /// Under the item sheet's name, as it stands.
    void reuse(const TXCsvShicai& csvShicai);

private:
    void refresh() override;
};

/// The pantry: what is in stock of every ingredient.
class UIFoodWerehousePanel : public BoundPanel<UIFoodWerehousePanel> {
public:
    static constexpr auto URL = "ui://yt01afw4hewud2";

    void init();

private:
    void refresh();

    gui::Child<gui::List> _list{this, "list"};
    gui::Child<gui::Text> _colName{this, "colName"};
    gui::Child<gui::Text> _colMyStock{this, "colMyStock"};
};

} // namespace lk
