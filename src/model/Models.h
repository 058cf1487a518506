#pragma once

#include "foundation/GameFacade.h"
#include "foundation/Registered.h"

namespace lk {

/// Owns every model of a running game. For as long as it exists they are in their slots of the registry.
class Models {
public:
    Models();
    ~Models();

    /// Has the registry's models read the save, each after those that it depends on.
    /// DinerModel::init() must have run.
    static void loadSave();

private:
    Registered<GameRuleModel> _rule;
    Registered<DinerModel> _diner;
    Registered<StatsModel> _stats;
    Registered<MapModel> _map;
    Registered<DayModel> _day;
    Registered<RenCaiModel> _renCai;
    Registered<ShiCaiModel> _shiCai;
    Registered<OwnItemsModel> _ownItems;
    Registered<CaiYaoModel> _caiYao;
    Registered<MissionModel> _mission;
    Registered<EquipModel> _equip;
    Registered<CdModel> _cd;
    Registered<LimitedSaleModel> _limitedSale;
    Registered<NewbeGuideModel> _newbeGuide;
};

} // namespace lk
