/*
 * Turns a tap on a building into a request for its town function, sent through
 * GameFacade::nReqTownFunction. The tap must first get past the scene's mode, a camera gesture and
 * the unlock check. The furniture shop sends the same request, but only once the player has
 * confirmed it.
 */
#include "scene/town/VWBuilding.h"

#include "foundation/Defines.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "scene/DinerSceneView.h"
#include "scene/Messages.h"
#include "scene/SceneUi.h"
#include "scene/camera/CamController.h"

namespace lk {

using enum TownFunction;

VWBuilding::VWBuilding(TownFunction townFunction, std::vector<Vec2> outline) : _townFunction(townFunction) {
    collider.corners = std::move(outline);
    if (townFunction == kTF_DianYingYuan)
        recentTheater = this;
}

void VWBuilding::onPointerClick(const PointerEvent&) {
    DinerSceneView& scene = *GameFacade::vDiner;
    // Checked before the bounce, so that dragging the camera across a building does not make it
    // respond.
    if (scene.isInGongJiangPuMode() || scene.camController().isPressAGesture())
        return;
    _bounce.clickResponse();
    // A building without a function still bounces, but asks for nothing.
    if (_townFunction <= kTF_None)
        return;

    const auto request = [this] { GameFacade::nReqTownFunction.dispatch(_townFunction); };
    if (!preCheckUnlock())
        toast("功能未解锁");
    else if (_townFunction == kTF_JiaJuShangDian)
        scene.ui().showConfirmBox(localized("进入装修模式确认"), this, request);
    else
        request();
}

bool VWBuilding::preCheckUnlock() const {
    const NewbeGuideModel& guide = *GameFacade::mNewbeGuide;
    switch (_townFunction) {
    case kTF_RenCaiShiChang: return guide.isUnlocked(Defines::UNLOCK_RENCAISHICHANG);
    case kTF_ShiCaiShangDian: return guide.isUnlocked(Defines::UNLOCK_LIANGHANG);
    case kTF_JiaJuShangDian: return guide.isUnlocked(Defines::UNLOCK_GONGJIANGPU);
    case kTF_DaoJuShangDian: return guide.isUnlocked(Defines::UNLOCK_XIAOZHEN);
    case kTF_ChuYiXueYuan: return guide.isUnlocked(Defines::UNLOCK_YANFA);
    // The cinema ends up here, as does any number without a case of its own, and counts as
    // unlocked.
    default: return true;
    }
}

} // namespace lk
