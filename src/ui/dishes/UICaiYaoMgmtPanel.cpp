/*
 * Leads through the cooking school's pages and refills each one on entry. The state controller is
 * the only record of the page on show. Taps on rows lead deeper and goBack() leads up, using the
 * group remembered by the dish list. The nRefreshDev signal returns to the ingredients and updates
 * the strip of the running development.
 */
#include "ui/dishes/UICaiYaoMgmtPanel.h"

#include "engine/core/Tween.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/CaiYaoModel.h"
#include "model/OwnItemsModel.h"
#include "ui/dishes/UICaiYaoGroupLi.h"
#include "ui/dishes/UICaiYaoLi.h"

namespace lk {
namespace {

constexpr float ANIM_OFFSET_X = 30;
constexpr float kSlideSeconds = 0.3F;

} // namespace

void UICaiYaoMgmtPanel::init() {
    openModal(Dismiss::OnBackgroundTap);
    _title->setText(localized("titleYf"));
    _tipCaiYaoDevTf->setText(localized("G新菜肴的好处"));
    // Read before the first slide, since during one the list is away from its resting place.
    _contentInitX = _list->x();
    _backBtn->onClick(this, &UICaiYaoMgmtPanel::goBack);
    GameFacade::nRefreshDev.addListener(this, &UICaiYaoMgmtPanel::refresh);
    refresh();
}

void UICaiYaoMgmtPanel::refresh() {
    enterAndRefreshGroupList();
    refreshDev();
}

void UICaiYaoMgmtPanel::refreshDev() {
    _isDeveloping->setSelectedIndex(GameFacade::mCaiYao->isCaiYaoDeveloping() ? 1 : 0);
    _developing->refreshAndSchedule();
}

void UICaiYaoMgmtPanel::enterAndRefreshGroupList() {
    turnTo(Page::Groups, *_list);
    _list->clearRows();
    for (const CaiYaoGroupVO& group : GameFacade::mCaiYao->getShiCaiCaiYaoGroupList())
        _list->addRow<UICaiYaoGroupLi>().reuse(group, [this, group] { enterAndRefreshCaiYaoList(group); });
}

void UICaiYaoMgmtPanel::enterAndRefreshCaiYaoList(CaiYaoGroupVO group) {
    turnTo(Page::Dishes, *_list2);
    _curCaiYaoGroup = group;
    _groupIcon->setUrl(OwnItemsModel::getIconUrl(group.shiCaiId));
    _groupTf->setText(sheets().itemDic[group.shiCaiId].name);

    int nextDishRow = 0;
    _list2->clearRows();
    for (const auto& vo : GameFacade::mCaiYao->getCaiYaoListByShiCaiId(group.shiCaiId)) {
        // Tested before the row is added, so rowCount() is the index this row will get: 2 after
        // two earlier rows. If no dish matches, the list shows its top.
        if (vo->csvId == group.waitDevCsvId)
            nextDishRow = _list2->rowCount();
        // The handler shares ownership of the dish, so it stays valid until the tap.
        _list2->addRow<UICaiYaoLi>().reuse(*vo, group, [this, vo] { enterAndRefreshCaiYaoDetail(vo); });
    }
    _list2->scrollToRow(nextDishRow);
}

void UICaiYaoMgmtPanel::enterAndRefreshCaiYaoDetail(std::shared_ptr<CaiYaoVO> vo) {
    turnTo(Page::Detail, *_caiyao);
    _caiyao->showDish(std::move(vo), _curCaiYaoGroup);
}

void UICaiYaoMgmtPanel::goBack() {
    if (page() == Page::Detail)
        enterAndRefreshCaiYaoList(_curCaiYaoGroup);
    else
        enterAndRefreshGroupList();
}

void UICaiYaoMgmtPanel::turnTo(Page next, gui::Widget& content) {
    const Page previous = page();
    // Refilling the page already on show, as when nRefreshDev arrives on the ingredients, must not
    // slide it again.
    if (next == previous)
        return;
    _state->setSelectedIndex(static_cast<int>(next));
    // A quick turn back can catch the last slide still running, and two tweens would then move the
    // same x.
    killTweens(&content);
    // With a resting x of 100, the way deeper starts at 130 and the way back at 70; both end at
    // 100.
    content.setX(_contentInitX + (next > previous ? ANIM_OFFSET_X : -ANIM_OFFSET_X));
    tween(&content).moveXTo(_contentInitX, kSlideSeconds, Ease::BackOut);
}

} // namespace lk
