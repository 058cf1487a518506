/*
 * Wires the town menu's buttons to their panels, waits, locks and red dots. The owner passes its
 * callbacks to init and later pushes the dots in through the show methods, while the locks are
 * read from the tutorial model. init has to run before refresh, because it fills the optional
 * cooldown helpers that refresh dereferences.
 */
#include "ui/hud/UIBottomXiaoZhen.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "model/CdModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "ui/hud/OpenPanel.h"
#include "ui/widgets/UIIconBubbleHelper.h"

namespace lk {
namespace {

using UIIconBubbleHelper::castOrRemove;

bool isUnlocked(int unlockId) {
    return GameFacade::mNewbeGuide->isUnlocked(unlockId);
}

} // namespace

void UIBottomXiaoZhen::init(const Callbacks& callbacks) {
    // It may hold the callbacks by reference because it runs only inside init; each helper gets
    // its own copy of refreshBubbles.
    const auto showCooldown = [&](std::optional<UIBottomBtnCdHelper>& helper, CooldownButton& button, int unlockId,
                                  int cdType) { helper.emplace(button, unlockId, cdType, callbacks.refreshBubbles); };
    showCooldown(_lhBtnCdHelper, *_lhBtn, Defines::UNLOCK_LIANGHANG, CdModel::CD_QUALITY_SHICAI);
    showCooldown(_recruitBtnCdHelper, *_recruitBtn, Defines::UNLOCK_RENCAISHICHANG, CdModel::CD_REFRESH_RECRUIT);
    showCooldown(_gjpBtnCdHelper, *_gjpBtn, Defines::UNLOCK_GONGJIANGPU, CdModel::CD_LEVEL_UPGRADE);
    showCooldown(_djsdBtnCdHelper, *_djsdBtn, Defines::UNLOCK_PROPSSTORE, CdModel::CD_SPECIAL_EQUIP);
    _yfBtn->init();

    const auto initButton = [this](gui::Button& button, std::string_view titleKey, const auto& open) {
        button.setTitle(localized(titleKey));
        button.onClick(this, open);
    };
    _title->setText(localized("titleTown"));
    _closeButton->onClick(this, callbacks.onClose);
    initButton(*_recruitBtn, "menuRecruit", OpenPanel::staffMarket);
    initButton(*_lhBtn, "menuLh", callbacks.onClickLh);
    initButton(*_gjpBtn, "menuGjp", OpenPanel::workshop);
    initButton(*_yfBtn, "menuYf", OpenPanel::dishDevelopment);
    initButton(*_djsdBtn, "menuDjsd", OpenPanel::propsStore);
    initButton(*_dyyBtn, "menuDyy", OpenPanel::cinema);
}

void UIBottomXiaoZhen::refresh() {
    _lhBtnCdHelper->refresh();
    _recruitBtnCdHelper->refresh();
    _gjpBtnCdHelper->refresh();
    _djsdBtnCdHelper->refresh();
    _yfBtn->refresh();
}

// The cinema button's enabled state is not touched here. refresh does not call this method, so a
// caller that needs both has to make both calls.
void UIBottomXiaoZhen::refreshLocks() const {
    _yfBtn->setEnabled(isUnlocked(Defines::UNLOCK_YANFA));
    _gjpBtn->setEnabled(isUnlocked(Defines::UNLOCK_GONGJIANGPU));
    _lhBtn->setEnabled(isUnlocked(Defines::UNLOCK_LIANGHANG));
    _recruitBtn->setEnabled(isUnlocked(Defines::UNLOCK_RENCAISHICHANG));
    _djsdBtn->setEnabled(isUnlocked(Defines::UNLOCK_PROPSSTORE));
}

// False removes a dot just as true adds one, so each call must carry the full state: a Wants with
// only dish set clears the staff, workshop and props dots.
void UIBottomXiaoZhen::showWants(const Wants& wants) const {
    castOrRemove(*_recruitBtn, wants.staff);
    castOrRemove(*_gjpBtn, wants.workshop);
    castOrRemove(*_yfBtn, wants.dish);
    castOrRemove(*_djsdBtn, wants.props);
}

void UIBottomXiaoZhen::showIngredientShopBubble(bool isWanted) const {
    castOrRemove(*_lhBtn, isWanted);
}

void UIBottomXiaoZhen::showCinemaBubble(bool isWanted) const {
    castOrRemove(*_dyyBtn, isWanted);
}

} // namespace lk
