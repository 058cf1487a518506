/*
 * Shows the sound and music switches, which start from the flags in SfxService and write back to
 * them, saving at each toggle. Repeated taps on a further button open the debug panel.
 */
#include "ui/settings/UISettingsPanel.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/services/PlayerSettingsModel.h"
#include "foundation/services/SfxService.h"
#include "ui/settings/UIDebugPanel.h"

namespace lk {
namespace {

constexpr int kTapsForDebugPanel = 10;

} // namespace

void UISettingsPanel::init() {
    openModal(Dismiss::OnBackgroundTap);
    _title->setText(localized("settingsTitle"));
    _sfxTf->setText(localized("settingsSfx"));
    _bgmTf->setText(localized("settingsBgm"));
    _creditTf->setText(localized("gameCredit"));
    _verTf->setText(Defines::BUILD_VER);

    // The switches are set before their handlers are attached, so filling them in can't cause a
    // save.
    _sfxBtn->setSelected(SfxService::sfxOn);
    _bgmBtn->setSelected(SfxService::musicOn);
    _sfxBtn->onToggled(this, &UISettingsPanel::onSwitched);
    _bgmBtn->onToggled(this, [this] {
        onSwitched();
        // Runs after onSwitched(), so that musicOn already holds the new state.
        SfxService::validateByMuted();
    });
    _debugBtn->onClick(this, &UISettingsPanel::onClickOnce);
}

void UISettingsPanel::onSwitched() {
    SfxService::sfxOn = _sfxBtn->isSelected();
    SfxService::musicOn = _bgmBtn->isSelected();
    GameFacade::mPlayerSettings->saveSettings();
}

void UISettingsPanel::onClickOnce() {
    // Counting from 0, nine taps do nothing and the tenth opens the panel; the reset then asks for
    // ten more.
    if (++_clickCount < kTapsForDebugPanel)
        return;
    _clickCount = 0;
    UIDebugPanel::create();
}

} // namespace lk
