/*
 * Wires two buttons: one adds gems under TestFlight and otherwise shows an alert, the other
 * uploads the save and stays disabled until the upload has ended.
 */
#include "ui/settings/UIDebugPanel.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/services/TestFlightHelper.h"
#include "model/OwnItemsModel.h"
#include "ui/settings/SaveUpload.h"

namespace lk {
namespace {

constexpr int kGemsForTesters = 10;

void onClickImport() {
    if (TestFlightHelper::isTestFlight())
        GameFacade::mOwnItems->addItem(Defines::ITEMID_GEM, 0, kGemsForTesters);
    else
        GameFacade::nRtAlertLabel.dispatch("不是TestFlight版本，不能导入");
}

} // namespace

void UIDebugPanel::init() {
    openModal(Dismiss::OnBackgroundTap);
    _importZxBtn->onClick(this, onClickImport);
    _uploadSaveBtn->onClick(this, &UIDebugPanel::onClickUpload);
}

void UIDebugPanel::onClickUpload() {
    _uploadSaveBtn->setEnabled(false);
    // The upload can outlast the panel, so the callback holds a reference to the button and tests
    // it before use.
    SaveUpload::start([button = Ref(_uploadSaveBtn.get())] {
        if (button)
            button->setEnabled(true);
    });
}

} // namespace lk
