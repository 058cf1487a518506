/*
 * Fills a dish's row. The stage worked out from its state settles the page, the caption and
 * whether the row can be tapped, so these three cannot disagree.
 */
#include "ui/dishes/UICaiYaoLi.h"

#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "ui/dishes/DishDisplay.h"

namespace lk {
namespace {

struct Stage {
    const char* page;
    const char* textKey;
    bool isOpen;
};

// The dish's own state goes before its place in line. While another dish is developing,
// canDevelop() is false, so even the next in line reads as locked and its row stays disabled.
Stage stageOf(const CaiYaoVO& vo, const CaiYaoGroupVO& group) {
    if (vo.devState == CaiYaoDevState::finished)
        return {"finished", "已研发", true};
    if (vo.devState == CaiYaoDevState::developing)
        return {"developing", "研发中", true};
    if (DishDisplay::canDevelop(vo, group))
        return {"ready", "可研发", true};
    return {"locked", "待研发", false};
}

} // namespace

void UICaiYaoLi::reuse(const CaiYaoVO& vo, const CaiYaoGroupVO& group, std::function<void()> onClickDish) {
    const TXCsvCaiyao& row = sheets().caiyaoDic[vo.csvId];
    DishDisplay::showDish(_btn->iconGraph(), vo, DishDisplay::kRowScale);
    _nameTf->setText(row.name);
    _priceTf->setText(std::to_string(row.price));

    const Stage stage = stageOf(vo, group);
    _stage->setSelectedPage(stage.page);
    _stateTf->setText(localized(stage.textKey));
    _btn->setEnabled(stage.isOpen);
    _btn->onClick.set(this, std::move(onClickDish));
}

} // namespace lk
