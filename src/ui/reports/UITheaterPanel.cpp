/*
 * Shows the cinema's panel with its countdown and starts the rewarded video. A rewarded end sets
 * the cooldown and drops hearts through the same signal that the scene overlay answers with
 * tokens. An open panel reads the end of the cooldown again whenever nCdChanged is sent.
 */
#include "ui/reports/UITheaterPanel.h"

#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/CdModel.h"
#include "scene/DinerSceneView.h"
#include "scene/camera/CamController.h"
#include "scene/town/VWBuilding.h"
#include "ui/UIViewController.h"
#include "ui/dialogs/UIConfirmVideoPlayBox.h"
#include "ui/hud/UIMain.h"

namespace lk {
namespace {

// Sends one signal for each heart. A count of 0 drops none but still turns the camera to the spot.
void dropHeartsAt(Vec2 position, int count) {
    for (int i = 0; i < count; ++i)
        GameFacade::nBaixingDropRenqi.dispatch(position);
    GameFacade::vDiner->camController().focusAtPx(position, true);
}

void onPlayFinished(bool isRewarded) {
    // Without a reward no cooldown is set and no hearts fall.
    if (!isRewarded)
        return;
    const TXCsvCoef& show = sheets().coefDic["rewardedAd"];
    GameFacade::mCd->setCd(show.param2, CdModel::CD_THEATER);
    GameFacade::vUI->uiMain().bottom().checkBubbles4Theater();
    // There may be no theater to drop hearts at; the cooldown set above stands all the same.
    if (VWBuilding::recentTheater)
        dropHeartsAt(VWBuilding::recentTheater->position(), show.param1);
}

} // namespace

void UITheaterPanel::init() {
    openModal(Dismiss::OnBackgroundTap);
    _title->setText(localized("titleDyy"));
    _descTf->setText(localized("descDyy"));
    _timerDesc->setText(localized("theatorCdIntro"));
    _playBtn->setTitle(localized("开播"));
    _playBtn->onClick(this, &UITheaterPanel::onClickPlay);

    // The helper needs its button, text and controller before refresh() hands it an end time.
    _cdRefreshHelper.btn = _playBtn.get();
    _cdRefreshHelper.timeTf = _timerTf.get();
    _cdRefreshHelper.cdController = _cd.get();
    GameFacade::nCdChanged.addListener(this, &UITheaterPanel::refresh);
    refresh();
}

void UITheaterPanel::refresh() {
    _cdRefreshHelper.setCdEndTime(GameFacade::mCd->getCdEndTime(CdModel::CD_THEATER));
}

void UITheaterPanel::onClickPlay() {
    // Not the panel's own callback: the hearts and the wait are due even if it is dismissed during the video.
    UIConfirmVideoPlayBox::create(GameFacade::vUI, onPlayFinished);
}

} // namespace lk
