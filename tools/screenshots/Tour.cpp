// Takes the game through every screen, and every page of every panel, in each language and on each
// shape of screen, and saves the pictures: screenshots DIR [gtest flags]. Each tour is a test, so
// --gtest_filter picks some, and a button that a player could not tap fails its tour. The mini-games'
// moments in mid-play are taken by the tours of InPlay.cpp.

#include "Album.h"
#include "Visits.h"
#include "engine/gui/Root.h"
#include "engine/gui/Widgets.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "minigames/frame/MinigameController.h"
#include "model/CdModel.h"
#include "model/ChatVO.h"
#include "model/DinerModel.h"
#include "model/EmployeeVO.h"
#include "model/MapModel.h"
#include "model/OwnItemsModel.h"
#include "model/PredictModel.h"
#include "scene/DinerSceneView.h"
#include "scene/decoration/VWWall.h"
#include "scene/furniture/VWStaticItem.h"
#include "scene/people/Bubbles.h"
#include "scene/people/VWBaiXing.h"
#include "support/app/ArcadePlayers.h"
#include "support/app/BoardPlayers.h"
#include "support/app/GameDriver.h"
#include "support/app/MinigameDriver.h"
#include "support/model/PreparedSaves.h"
#include "ui/ModalPanel.h"
#include "ui/UIViewController.h"
#include "ui/dialogs/UIAlertBox.h"
#include "ui/dialogs/UIConfirmVideoPlayBox.h"
#include "ui/reports/UIOfflineReportPanel.h"

#include <gtest/gtest.h>

#include <iostream>

namespace lk {
namespace {

// Set at the start and again after the coin crisis, so that the purchases further on can be paid
// for.
constexpr int kPlentyOfCoins = 50000;

// The tests build their own drivers and albums, since they start from different saves, so the
// helpers are static and are handed both.
class Tour : public testing::TestWithParam<Visit> {
protected:
    /// Closes the topmost panel and lets it go.
    static void closeTop(EngineDriver& game, Album& album) {
        // Closes a ModalPanel and no other kind of window. The wait runs in either case.
        if (auto* panel = dynamic_cast<ModalPanel*>(album.topPanel()))
            panel->close();
        game.waitForWindows();
    }
    /// Taps a button of the town menu, opening the menu first when it is closed.
    static EngineDriver& town(EngineDriver& game, std::string_view button) {
        // The menu's button also closes the menu, so it is tapped only when the wanted button is
        // not in sight.
        if (!game.sees(button))
            game.tap("mapBtn").run(0.5);
        return game.tap(button);
    }
    static void closeAll(EngineDriver& game, Album& album) {
        // Ends when no panel is left, so whatever is open has to be a panel that closeTop() can
        // close.
        while (album.topPanel())
            closeTop(game, album);
    }
    /// The first row of the topmost list whose child of that name is on show.
    static gui::Widget* inFirstRowShowing(EngineDriver& game, std::string_view child) {
        auto* list = dynamic_cast<gui::List*>(game.find("list"));
        // Without a list the loop does not run and the result is null, which callers take as a
        // reason to leave out that picture.
        for (int i = 0; list && i < list->rowCount(); ++i) {
            if (gui::Widget* found = list->row(i).findChild(child); found && found->isShown() && found->takesInput())
                return found;
        }
        return nullptr;
    }

    /// The first row of the topmost list whose text of that name reads so; 0 when there is none.
    static int rowShowing(EngineDriver& game, std::string_view child, const std::string& words) {
        // Searches "list2", unlike the helper above, which searches "list". As 0 is also the
        // answer for no match, the caller then taps the first row.
        auto* list = dynamic_cast<gui::List*>(game.find("list2"));
        for (int i = 0; list && i < list->rowCount(); ++i) {
            if (list->row(i).child<gui::Text>(child).text() == words)
                return i;
        }
        return 0;
    }

    std::filesystem::path folder() const { return gFolder / GetParam().folder(); }
};

TEST_P(Tour, OfTheFirstStart) {
    GameDriver game(GetParam().settings(), GameDriver::FirstRun{});
    Album album(game, folder() / "first-start");
    album.shoot("01-consent");
    game.tap("noBtn");
    // The tutorial's first lines.
    for (int line = 0; line < 4 && game.runUntil([&] { return album.topPanel() != nullptr; }, 5); ++line) {
        album.shoot("02-tutorial-line" + std::to_string(line + 1));
        // Lines are answered by different buttons, so the first of these in sight is taken, with
        // "btnL" as the last resort.
        game.tap(game.sees("okBtn") ? "okBtn" : (game.sees("btnC") ? "btnC" : "btnL"));
    }
    game.run(3);
    album.shoot("03-tutorial-hud");
}

// One long walk over a single save. Each part closes its panels before the next begins, because
// the buttons that follow belong to the screen underneath, and changes to cash and items carry
// over.
TEST_P(Tour, OfTheRestaurant) {
    GameDriver game(GetParam().settings(), furnishedRestaurant(3));
    Album album(game, folder() / "restaurant");
    DinerModel& diner = *GameFacade::mDiner;
    diner.setCash(kPlentyOfCoins);
    // Added before the first panel opens, so the staff's equipment and the stores have something
    // to list.
    for (const int item : {2001, 2002, 2007, 2013, 2019, 2025})
        GameFacade::mOwnItems->addItem(item, 0, 3);
    for (const int essence : {4001, 4002, 4003, 4004})
        GameFacade::mOwnItems->addItem(essence, 0, 20);

    // Time for guests to come in. There may still be none, so every use of the guest list below
    // checks for that.
    game.run(25);
    album.shoot("01-restaurant");
    // The pause comes before the table and the guest are picked, and the overlays are then placed
    // by them.
    GameFacade::vDiner->setTimePaused(true);

    // What floats over the floor.
    const Vec2 table = GameFacade::vDiner->viewOf(*diner.deskList().front()).getGuideBBox().center();
    for (int i = 0; i < 3; ++i)
        GameFacade::nBaixingDropRenqi.dispatch(table);
    if (!GameFacade::vDiner->baixingList().empty()) {
        VWBaiXing* guest = GameFacade::vDiner->baixingList().front().get();
        GameFacade::nPeopleHeadchatShow.dispatch({.people = guest, .text = localized("G新菜肴的好处"), .isKeep = true});
    }
    GameFacade::nRtAlertLabel.dispatch(localized("购买成功"));
    GameFacade::nRtAlertLabel.dispatch(localized("金币不足"));
    game.run(0.6);
    album.shoot("02-overlay-and-toasts");
    game.tap("DropItem");
    game.run(4);
    album.shoot("03-turbo-button");
    // The words were sent with `isKeep`, so they are taken away by hand. The list is checked anew
    // because the game has run on since.
    if (!GameFacade::vDiner->baixingList().empty())
        GameFacade::nPeopleHeadchatHide.dispatch(*GameFacade::vDiner->baixingList().front());
    GameFacade::vUI->showGuideSquare(GameFacade::vDiner->viewOf(*diner.deskList().front()).getGuideBBox(),
                                     localized("G新菜肴的好处"));
    album.shoot("04-guide-square");
    GameFacade::vUI->hideGuideSquare();
    // Asked for again, so that the pause holds whatever showing and hiding the square did to it.
    GameFacade::vDiner->setTimePaused(true);

    // Too little cash brings up the button that is tapped next, after a second for it to appear.
    diner.setCash(10);
    game.run(1);
    album.shoot("05-coin-crisis");
    game.tap("coinCrisis/btn");
    album.shoot("06-coin-video-offer");
    closeAll(game, album);
    // Without this the wages, dishes and furniture below would be visited with 10 coins.
    diner.setCash(kPlentyOfCoins);

    game.tap("mapBtn");
    game.run(0.5);
    album.shoot("07-town-menu");
    // A second tap closes the menu again; town() reopens it when needed.
    game.tap("mapBtn");

    // Staff.
    game.tap("ygBtn");
    album.shootPages("10-staff");
    game.tapInRow(0, "manageBtn");
    album.shootPages("11-employee");
    game.tap("tiaoXinBtn");
    album.shoot("12-wage");
    // Closes the wage window alone. The employee's panel stays open beneath it, and the next
    // buttons are on that panel.
    closeTop(game, album);
    game.tap("jobBtn");
    album.shoot("13-job");
    closeTop(game, album);
    // Which of the two buttons is there depends on the employee, so the one in sight is tapped.
    game.tap(game.sees("equipBtn") ? "equipBtn" : "equipChangeBtn");
    album.shootPages("14-equip-for-employee");
    game.tapInRow(0, "useBtn").waitForWindows();
    album.shoot("14-equipped");
    game.tap("fireBtn");
    album.shoot("15-fire-question");
    // Cancelled, so the employee stays: the chat further down takes its speaker from the front of
    // the staff list.
    game.tap("cancelBtn");
    if (game.sees("trainBtn")) {
        game.tap("trainBtn");
        album.shoot("16-train-question");
        game.tap("cancelBtn");
    }
    closeAll(game, album);

    // The town.
    town(game, "recruitBtn");
    album.shootPages("20-staff-market");
    // The market may have nobody to hire, and then the question is left out.
    if (gui::Widget* role = inFirstRowShowing(game, "roleBtn")) {
        game.tap(*role);
        album.shoot("21-hire-question");
        game.tap("cancelBtn");
    }
    closeAll(game, album);

    town(game, "lhBtn");
    album.shootPages("22-ingredient-shop");
    game.tapInRow(0, "buyBtn");
    album.shoot("23-ingredient-checkout");
    closeTop(game, album);
    game.tap("qualityBuyBtn");
    album.shootPages("24-ingredient-shop-after-quality");
    game.tap("gemBtn");
    album.shoot("25-restock-question");
    closeAll(game, album);

    town(game, "djsdBtn");
    album.shootPages("26-props-store");
    closeAll(game, album);

    town(game, "yfBtn");
    album.shootPages("30-dishes");
    game.tapInRow(0, "btn");
    album.shoot("31-dishes-of-an-ingredient");
    // Looks for a dish whose state reads "可研发", that it can be developed, since only such a dish
    // leads on to the development pictures.
    game.tapInRow(rowShowing(game, "stateTf", localized("可研发")), "btn");
    album.shootPages("32-dish");
    game.tap("buyBtn");
    album.shoot("33-develop-question");
    // Agreed to, unlike most questions on this tour, because the next pictures need a dish in
    // development.
    game.tap("yesBtn");
    game.run(1);
    album.shootPages("34-developing");
    game.tap("speedupBtn");
    album.shoot("35-speed-up-question");
    closeAll(game, album);

    town(game, "dyyBtn");
    album.shootPages("36-cinema");
    game.tap("playBtn");
    album.shoot("37-video-offer");
    closeAll(game, album);

    // The warehouses, the charts and the settings.
    game.tap("lsckBtn");
    album.shootPages("40-pantry");
    closeAll(game, album);

    game.tap("djckBtn");
    album.shootPages("41-equipment-store");
    // Both buttons depend on what the store holds, so a missing one skips its pictures and the
    // tour goes on.
    if (gui::Widget* combine = inFirstRowShowing(game, "combineBtn")) {
        game.tap(*combine);
        album.shootPages("42-combine");
        closeTop(game, album);
    }
    if (gui::Widget* melt = inFirstRowShowing(game, "meltBtn")) {
        game.tap(*melt);
        album.shoot("43-melt");
        closeTop(game, album);
    }
    closeAll(game, album);

    game.tap("bbBtn");
    game.run(1);
    album.shoot("44-charts");
    for (const char* measure : {"btn3", "btn6"}) {
        game.tap(measure);
        // A second for the chart to be drawn anew before its picture.
        game.run(1);
        album.shoot(std::string("44-charts-") + measure);
    }
    closeAll(game, album);

    game.tap("settingsBtn");
    album.shootPages("45-settings");
    // The debug picture and the upload button below come only after these ten taps.
    for (int i = 0; i < 10; ++i)
        game.tap("debugBtn");
    album.shoot("46-debug");
    game.tap("uploadSaveBtn");
    game.run(0.5);
    album.shoot("47-debug-upload-unset");
    closeAll(game, album);

    // Windows that the floor and the models open.
    PredictReport report{
        .numSuccOrders = 48, .numIncomingCoins = 2350, .passedGameDays = 2, .numSalary = 600, .numHappy = 12};
    UIOfflineReportPanel::create(report);
    album.shootPages("50-offline-report");
    closeAll(game, album);
    // The same report with a reason added, so the two pictures can be compared number for number.
    report.hasAbort = true;
    report.abortReason = localized("金币不足");
    UIOfflineReportPanel::create(report);
    album.shoot("51-offline-report-trouble");
    closeAll(game, album);

    UIAlertBox::create(localized("广告未看完拿不到奖励"));
    album.shoot("52-message");
    closeAll(game, album);
    // Pressed with every panel closed, so that back asks about quitting and does not act on a
    // panel.
    game.pressBack();
    album.shoot("53-quit-question");
    game.tap("cancelBtn");

    const EmployeeVO& speaker = *diner.employeeList().front();
    ChatVO line{.head = speaker.head, .name = speaker.name, .words = localized("G新菜肴的好处")};
    GameFacade::nPeopleChatPanel.dispatch(line);
    album.shoot("54-chat");
    closeAll(game, album);
    // `line` keeps its choices between passes, so the panel is shown with one, then two, then
    // three of them. Each panel is closed before the next is sent.
    for (int choices = 1; choices <= 3; ++choices) {
        line.choices.push_back({choices, localized(choices == 1 ? "确认" : (choices == 2 ? "取消" : "ok"))});
        GameFacade::nPeopleChatPanel.dispatch(line);
        album.shoot("55-chat-choices" + std::to_string(choices));
        closeAll(game, album);
    }

    // Decoration mode.
    town(game, "gjpBtn").run(2);
    album.shoot("60-decoration");
    // The bar is not a window, so topPanel() would not find it and it is passed as the scope.
    // shootPages() saves its first picture under the same name as the line above and replaces it.
    gui::Component* bar = dynamic_cast<gui::Component*>(game.find("bottomZx"));
    album.shootPages("60-decoration", bar);
    game.tap("bottomZx/buyBtn");
    album.shootPages("61-furniture-shop");
    // The first tab is already in the pictures of shootPages(). It is chosen again afterwards, as
    // the item to place comes from it.
    for (const char* tab : {"tabBtn1", "tabBtn2", "tabBtn3", "tabBtn4"}) {
        game.tap(tab);
        album.shoot(std::string("61-furniture-shop-") + tab);
    }
    game.tap("tabBtn0");
    game.tapInRow(0, "priceBtn").run(1);
    album.shoot("62-placing");
    // Gives up the purchase, so the room stays as it was for the walls and floors.
    game.tap("cancelBuyBtn");
    const auto& walls = GameFacade::vDiner->wallsList();
    if (!walls.empty()) {
        // The request is sent directly, as a wall has no named button to tap.
        GameFacade::nReqWallChange.dispatch(*walls.front());
        album.shootPages("63-walls");
        closeAll(game, album);
    }
    game.tap("floorBtn").run(1);
    album.shoot("64-floor-editing");
    const RectInt room = GameFacade::mMap->dinerRect();
    // One cell in from the corner in both directions, so that the cell lies within the room and
    // not on its edge.
    GameFacade::nReqFloorChange.dispatch({room.x + 1, room.y + 1});
    album.shootPages("65-floors");
    game.tap("batchCb");
    album.shoot("65-floors-all-of-a-kind");
    closeAll(game, album);
    // Leaves floor editing first and decoration mode after it, the reverse of how they were
    // entered.
    game.tap("exitFloorBtn").tap("exitBtn").run(2);

    // The end of the day.
    GameFacade::vUI->playNextDayTrans();
    game.run(1);
    album.shoot("70-night-fade");
    // Lets the fade play on before the driver is taken down at the end of the test.
    game.run(2);
}

/// Taps the one way on: false when there is none.
bool answerTopPanel(EngineDriver& game) {
    game.waitForWindows();
    // The order matters where several are in sight: the first match is tapped and the rest are
    // ignored.
    for (const char* button : {"okBtn", "yesBtn", "btnC", "btnL"}) {
        if (game.sees(button)) {
            game.tap(button);
            game.waitForWindows();
            return true;
        }
    }
    return false;
}

/// Goes into the mini-game of a mission, looks at its welcome, its play and its questions, and loses.
void visitMinigame(MinigameDriver& game, Album& album, const std::string& scene, const std::function<void()>& play) {
    game.startMission(scene);
    album.shoot(scene + "-1-welcome");
    play();
    album.shoot(scene + "-2-playing");
    // `play` may return with a block still held, so that the playing picture shows it. It has to
    // be let go before any button is tapped.
    game.release();
    if (game.sees("gemWinBtn")) {
        game.tap("gemWinBtn");
        album.shoot(scene + "-3-pass-question");
        game.tap("cancelBtn");
    }
    if (game.sees("quitBtn")) {
        game.tap("quitBtn");
        album.shoot(scene + "-4-quit-question");
        // Quitting is what loses the game. If there is no quit button, the loop below waits for
        // the game to end by itself.
        game.tap("yesBtn");
    }
    bool isResultShot = false;
    // A panel counts too, because the result window has to be answered before the game reports
    // anything.
    const auto isOver = [&] { return !game.results().empty() || album.topPanel(); };
    // Waits up to 60 seconds for each panel and answers at most six. The results are tested again
    // after the wait, so a game that has reported is not answered any more.
    for (int answers = 0; answers < 6 && game.runUntil(isOver, 60) && game.results().empty(); ++answers) {
        // exchange() returns the old value, so only the first panel is photographed as the result.
        if (!std::exchange(isResultShot, true))
            album.shootPages(scene + "-5-result");
        if (!answerTopPanel(game))
            break;
    }
    // Adds a failure without leaving the function, so the remaining games are still visited.
    if (!game.runUntil([] { return !MinigameController::running; }, 20))
        ADD_FAILURE() << scene << " never let go";
    game.run(3);
    // Answers what opens after the game, because the next mission starts from the same driver and
    // expects no panel in its way.
    for (int answers = 0; answers < 6 && album.topPanel(); ++answers) {
        if (!answerTopPanel(game))
            break;
    }
}

TEST_P(Tour, OfTheMinigames) {
    MinigameDriver game(GetParam().settings());
    Album album(game, folder() / "minigames");
    // Given once for all five games, which share this driver.
    game.setGems(500);
    const auto closeWelcome = [&] {
        // The two seconds after the welcome let the board come to rest before it is played or
        // photographed.
        game.tap("yesBtn").waitForWindows();
        game.run(2);
    };
    visitMinigame(game, album, "Connect3", closeWelcome);
    visitMinigame(game, album, "BlockShift", [&] {
        closeWelcome();
        for (int drops = 0; drops < 4; ++drops) {
            // A missing move is passed over here. After up to four drops, one more block is held
            // for the playing picture.
            if (const auto move = BlockPlayer::bestMove()) {
                BlockPlayer::hold(game, *move);
                game.release();
                game.run(0.5);
            }
        }
        if (const auto move = BlockPlayer::bestMove())
            BlockPlayer::hold(game, *move);
    });
    visitMinigame(game, album, "KillMole", [&] {
        // Read when `play` runs, after the welcome picture, so the time spent on that does not
        // shorten the 8 seconds of play.
        double until = game.platform().realSeconds() + 8;
        whackLikeAPerson(game, [&] { return game.platform().realSeconds() > until; });
    });
    visitMinigame(game, album, "FanFanLe", [&] {
        double until = game.platform().realSeconds() + 8;
        pairLikeAPerson(game, [&] { return game.platform().realSeconds() > until; });
    });
    visitMinigame(game, album, "TappyPlane", [&] {
        double until = game.platform().realSeconds() + 4;
        flyLikeAPerson(game, [&] { return game.platform().realSeconds() > until; });
    });
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Tour, testing::ValuesIn(everyVisit()), nameOf);

} // namespace
} // namespace lk

int main(int argc, char** argv) {
    // Takes GoogleTest's own flags out of argv, so it has to come before the count: what remains
    // is the program's name and the folder.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::cerr << "usage: screenshots DIR [--gtest_filter=...]\n";
        return 2;
    }
    // Set before the tests run, because the fixtures build their folders from it.
    lk::gFolder = argv[1];
    return RUN_ALL_TESTS();
}
