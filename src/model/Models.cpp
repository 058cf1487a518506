/*
 * Fills the registry's slots with the game's models and has them read the save. loadSave is static
 * and works through the slots, so a Models object must exist when it runs.
 */
#include "model/Models.h"

#include "model/CaiYaoModel.h"
#include "model/CdModel.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "model/EquipModel.h"
#include "model/GameRuleModel.h"
#include "model/LimitedSaleModel.h"
#include "model/MapModel.h"
#include "model/MissionModel.h"
#include "model/OwnItemsModel.h"
#include "model/RenCaiModel.h"
#include "model/ShiCaiModel.h"
#include "model/StatsModel.h"
#include "model/tutorial/NewbeGuideModel.h"

namespace lk {

// Members are constructed in the order in which the class declares them, whatever the order of
// this list, and destroyed in reverse.
Models::Models()
    : _rule(GameFacade::mRule), _diner(GameFacade::mDiner), _stats(GameFacade::mStats), _map(GameFacade::mMap),
      _day(GameFacade::mDay), _renCai(GameFacade::mRenCai), _shiCai(GameFacade::mShiCai),
      _ownItems(GameFacade::mOwnItems), _caiYao(GameFacade::mCaiYao), _mission(GameFacade::mMission),
      _equip(GameFacade::mEquip), _cd(GameFacade::mCd), _limitedSale(GameFacade::mLimitedSale),
      _newbeGuide(GameFacade::mNewbeGuide) {}

// Defined here, where the includes above make the model types complete.
Models::~Models() = default;

void Models::loadSave() {
    GameFacade::mDiner->loadDinerData();
    GameFacade::mDay->loadDayTime();
    GameFacade::mOwnItems->loadOwnItems();
    GameFacade::mCaiYao->loadActiveCaiYao();
    GameFacade::mShiCai->loadShiCai();
    GameFacade::mDiner->loadEmployeeData();
    GameFacade::mDiner->loadStaticItems();
    GameFacade::mStats->loadStats();
    GameFacade::mMission->loadMissionData();
    GameFacade::mCd->loadCdFromDb();
    GameFacade::mLimitedSale->loadLimitedSales();
    GameFacade::mEquip->calcCombineFormular();
    GameFacade::mNewbeGuide->loadFromDb();
    // Comes last, as it works on the guide that loadFromDb has just read.
    GameFacade::mNewbeGuide->fixGuideTime();
}

} // namespace lk
