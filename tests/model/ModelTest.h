/*
 * Gives the model tests a fixture that drives the game's models without a view and records what
 * they tell the player. The constructor subscribes to three GameFacade signals, so alert labels,
 * alert boxes and chat lines collect in vectors that a test can compare. The static accessors look
 * up the GameFacade pointer at each call, and the helpers built on them edit config rows, place
 * furniture, answer dialogue and print the state as text. The ModelDriver member starts, steps,
 * restarts and kills the game around these calls.
 */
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
#include "support/foundation/SheetEdits.h"
#include "support/model/ModelDriver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace lk {

using Texts = std::vector<std::string>;

/// The models with no view, and everything that they have told the player.
class ModelTest : public testing::Test, public Object {
protected:
    ModelTest() {
        // The listeners are added before a test can start the game, so texts sent while it starts
        // are collected too. A test that compares the exact list calls takeToasts() first to drop
        // them.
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
    // Looks up the current day's row at each call. A figure from before a change of day has to be
    // copied out first.
    static const StatsVO& stats() { return GameFacade::mStats->todayStats(); }

    // Overwrites all four parameters: those left out become 0 and do not keep their sheet values.
    // setCoef("x", 1) thus stores 1, 0, 0, 0.
    static void setCoef(std::string_view id, int p1, int p2 = 0, int p3 = 0, int p4 = 0) {
        TXCsvCoef& row = edit(sheets().coefDic[id]);
        std::tie(row.param1, row.param2, row.param3, row.param4) = std::tie(p1, p2, p3, p4);
    }

    // Takes the steps of a purchase in order: create the sample, set its tile, drop the sample,
    // then pay for the piece and keep it. The local pointer still holds the piece after the sample
    // is dropped. The tile is marked as an obstacle by hand at the end. A purchase can take the
    // cash below zero, which the sale test in Room relies on.
    static std::shared_ptr<StaticItemVO> buyFurniture(int csvId, Vec2i tile) {
        auto piece = diner().addStaticItemSample({.csvId = csvId});
        piece->setTile(tile);
        diner().delStaticItemSample();
        diner().finishBuyStaticItem(piece);
        map().addObstruct(tile);
        return piece;
    }

    /// Presses a button of the last line of dialogue, or its OK.
    void answer(std::size_t button = 0) {
        // At least one chat must have arrived, as back() on an empty vector is undefined. A choice
        // is sent by its id, not its position, and at() throws if there is no such button.
        if (chats.back().choices.empty())
            GameFacade::nUIJuqingOk.dispatch();
        else
            GameFacade::nUIJuqingChosen.dispatch(chats.back().choices.at(button).id);
    }

    /// Everything that must survive a restart, as the models hold it in memory.
    static std::string describeState() {
        // One line per record, a label and then its values, so two states can be compared as plain
        // strings. A value that is not added here could be lost in a save without the restart
        // tests noticing.
        std::string text;
        const auto add = [&text](const char* what, const auto&... values) {
            // The values differ in type, so each is turned into a string first; fmt::join then has
            // a single list to work on.
            text += fmt::format("{} {}\n", what, fmt::join(Texts{fmt::to_string(values)...}, " "));
        };
        add("diner", diner().getName(), diner().getLevel(), diner().getCash(), diner().getRenQi());
        add("day", day().getToday(), day().getMinutes(), day().getIsYingye(), day().getHasPaidGongZi());
        for (const auto& e : diner().employeeList()) {
            add("staff", e->id, e->csvId, e->name, e->head, e->body, e->type, e->typeToday, e->xinzi, e->minjie,
                e->jisuan, e->chuyi, e->meili, e->xiangxinli, e->xiangxinliPlusByTiaoXin, e->isFired, e->isQuiting,
                e->isHired, e->equipCsvId);
        }
        for (const auto& p : diner().staticItemList())
            add("piece", p->id, p->csvId, p->x, p->y, static_cast<int>(p->direction), static_cast<int>(p->place));
        // The wall1 line runs one row beyond the room, so y - 1 is the room's last row of floor.
        // With a room at (10, 12) of 8 by 9 tiles, the wall is at y 21 and the floor read at y 20.
        // Floors in other rows are not listed.
        for (const Vec2i tile : map().wall1PosList())
            add("wall and floor", diner().getCsvIdForWall(tile.x, tile.y),
                diner().getCsvIdForFloor(tile.x, tile.y - 1));
        for (const auto& entry : diner().calcSaleOrRestoreFloors(false, 0))
            add("floors in store", entry.csvId, entry.numInStore);
        // Stock is kept per quality, so the count for quality 1 is asked for separately.
        for (const TXCsvItem& item : sheets().itemList)
            add("item", item.id, items().getItemNum(item.id), items().getItemNum(item.id, 1),
                GameFacade::mLimitedSale->getOrCreateItem(item.id).supplyNum);
        for (const TXCsvCaiyao& dish : sheets().caiyaoList)
            add("dish", dish.id, static_cast<int>(dishes().getCaiYao(dish.id)->devState));
        for (const StatsVO& s : GameFacade::mStats->getRecent7DaysStats()) {
            add("stats", s.id, s.shouru, s.zhichu, s.gongzi, s.chunlirun, s.zijin, s.clientCount,
                s.deliveredClientCount, s.runAwayClientCount, s.employeeCount, fmt::join(s.useShiCai, ","));
        }
        for (const TXCsvMission& mission : sheets().missionList)
            add("wins", mission.id, missions().getNumSuccTimes(mission.id));
        // Relies on the kinds being 1000 apart. A kind off that step, or outside the two ends,
        // would be left out.
        for (int kind = CdModel::CD_THEATER; kind <= CdModel::CD_LEVEL_UPGRADE; kind += 1000)
            add("wait", kind, cd().getCdEndTime(kind));
        add("tutorial", guide().curStepId(), guide().lastFinishedStepRealtimestamp());
        for (int step = Defines::GUIDE_FirstMorning; step <= Defines::GUIDE_Train; ++step)
            add("tutorial step done", step, guide().isGuideStepFinished(step));
        return text;
    }

    void passSeconds(std::int64_t seconds) { game.platform().shiftWallClock(seconds); }
    Texts takeToasts() { return std::exchange(toasts, {}); }

    // Declared before the driver, so they are destroyed after it and still exist while the game
    // shuts down.
    Texts toasts;
    Texts boxes;
    std::vector<ChatVO> chats;
    ModelDriver game;
};

} // namespace lk
