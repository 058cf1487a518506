#pragma once

#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/CaiYaoModel.h"
#include "model/CdModel.h"
#include "model/ChatVO.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "model/EquipModel.h"
#include "model/GameRuleModel.h"
#include "model/MapModel.h"
#include "model/MissionModel.h"
#include "model/OwnItemsModel.h"
#include "model/RenCaiModel.h"
#include "model/SaveRows.h"
#include "model/ShiCaiModel.h"
#include "model/StatsModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "support/model/ModelDriver.h"

#include <gtest/gtest.h>

namespace lk {

using Texts = std::vector<std::string>;

/// The models with no view, and everything that they have told the player.
class ModelTest : public testing::Test, public Object {
protected:
    ModelTest() {
        GameFacade::nRtAlertLabel.addListener(this, [this](const std::string& text) { toasts.push_back(text); });
        GameFacade::nRtAlertBox.addListener(this, [this](const std::string& text) { boxes.push_back(text); });
        GameFacade::nPeopleChatPanel.addListener(this, [this](const ChatVO& chat) { chats.push_back(chat); });
    }

    static DinerModel& diner() { return *GameFacade::mDiner; }
    static DayModel& day() { return *GameFacade::mDay; }
    static MapModel& map() { return *GameFacade::mMap; }
    static CdModel& cd() { return *GameFacade::mCd; }
    static CaiYaoModel& dishes() { return *GameFacade::mCaiYao; }
    static ShiCaiModel& pantry() { return *GameFacade::mShiCai; }
    static OwnItemsModel& items() { return *GameFacade::mOwnItems; }
    static EquipModel& equipment() { return *GameFacade::mEquip; }
    static RenCaiModel& market() { return *GameFacade::mRenCai; }
    static MissionModel& missions() { return *GameFacade::mMission; }
    static NewbeGuideModel& guide() { return *GameFacade::mNewbeGuide; }
    static StatsVO& stats() { return GameFacade::mStats->todayStats(); }

    /// A row of the sheets that the test may change, so that it does not depend on the game's balance.
    template <class Row>
    static Row& edit(const Row& row) {
        return const_cast<Row&>(row);
    }
    static void setCoef(std::string_view id, int p1, int p2 = 0, int p3 = 0, int p4 = 0) {
        TXCsvCoef& row = edit(sheets().coefDic[id]);
        std::tie(row.param1, row.param2, row.param3, row.param4) = std::tie(p1, p2, p3, p4);
    }

    static std::shared_ptr<StaticItemVO> buyFurniture(int csvId, Vec2i tile) {
        const auto piece = diner().addStaticItemSample({.csvId = csvId});
        piece->setTile(tile);
        diner().delStaticItemSample();
        diner().finishBuyStaticItem(piece);
        map().addObstruct(tile);
        return piece;
    }

    /// Presses a button of the last line of dialogue, or its OK.
    void answer(std::size_t button = 0) {
        if (chats.back().choices.empty())
            GameFacade::nUIJuqingOk.dispatch();
        else
            GameFacade::nUIJuqingChosen.dispatch(chats.back().choices.at(button).id);
    }

    void passSeconds(std::int64_t seconds) { game.platform().shiftWallClock(seconds); }
    Texts takeToasts() { return std::exchange(toasts, {}); }

    Texts toasts;
    Texts boxes;
    std::vector<ChatVO> chats;
    ModelDriver game;
};

} // namespace lk
