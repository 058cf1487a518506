/*
 * Puts simulated presses, drags, scrolling and taps through the gui and checks which widget hears
 * them and how lists, windows and the root respond. SetUp() loads the components and shows the
 * Hud; openShop() lays a modal window with a list over it and records the rows whose button was
 * clicked. The coordinates rest on the sizes in the loaded components, so a change of layout there
 * moves what is touched here.
 */
#include "GuiFixture.h"

#include "engine/core/Tween.h"
#include "engine/gui/Window.h"

#include <gtest/gtest-spi.h>

namespace lk {
namespace {

// Hiding lasts 0.2 s, so a test can touch or measure a window that is closing. Once hidden it
// disposes itself, which turns the Refs to it null.
class SlowWindow : public gui::Window {
    void playHideAnimation() override {
        tween(this).wait(0.2F).then([this] { finishHiding(); });
    }
    void onHidden() override { dispose(); }
};

class Touches : public GuiFixture {
protected:
    void SetUp() override {
        // The Shop's list leaves 100 free above itself and so is 400 high: four of its rows fit at
        // a time.
        load(
            R"(<button name="Btn" size="100,64"><image name="back" src="btnRed" down="btnRedDown" disabled="btnDisabled" fill="0"/></button>
            <button name="Switch" extends="Btn" toggle="true"/>
            <component name="Hud" size="640,960"><Btn name="hudBtn"/><Switch name="switch" at="end,0"/></component>
            <component name="Row" size="300,100"><Btn name="buyBtn" at="end,center"/></component>
            <component name="Frame" size="99"><image src="windowFrame" fill="0"/><Btn name="closeButton" at="end,0"/></component>
            <component name="Shop" size="400,500">
              <Frame name="frame" fill="0"/><list name="list" item="Row" fill="0,100,0,0"/>
            </component>
            <component name="Grid" size="400"><list name="list" item="Row" fill="0" columns="2" gap="20,10"/></component>)");
        hud = &show("Hud");
    }

    gui::Window& openShop(int rows = 25) {
        // `list` follows the shop opened last, while `bought` collects the clicks from the rows of
        // whichever shops are open.
        gui::Component& shop = gui::create("ui://corepack/Shop");
        list = &shop.child<gui::List>("list");
        for (int i = 0; i < rows; ++i)
            list->addRow().findChild("buyBtn")->onClick(this, [this, i] { bought.push_back(i); });
        auto& window = gui::make<SlowWindow>();
        window.setContent(shop);
        window.setModal(true);
        window.center();
        window.show();
        return window;
    }

    Ref<gui::Component> hud;
    Ref<gui::List> list;
    std::vector<int> bought;
};

TEST_F(Touches, AClickIsAPressAndAReleaseOnAnEnabledButton) {
    auto& button = hud->child<gui::Button>("hudBtn");
    const auto& back = button.child<gui::Image>("back");
    std::string heard;
    button.onTouchBegin(this, [&] { heard += "("; });
    button.onTouchEnd(this, [&] { heard += ")"; });
    button.onClick(this, [&] { heard += "!"; });

    driver.press({50, 30});
    EXPECT_EQ(back.url(), "ui://corepack/btnRedDown");
    driver.release();
    // The release falls outside the button, so it adds "()" without the "!" of a click, and the
    // normal picture must come back.
    driver.drag({50, 30}, {300, 300});
    EXPECT_EQ(back.url(), "ui://corepack/btnRed");
    button.setEnabled(false);
    driver.tapAt({50, 30});
    EXPECT_EQ(back.url(), "ui://corepack/btnDisabled");
    EXPECT_EQ(heard, "()!()");

    EXPECT_TRUE(ui().covers({50, 30})) << "a disabled button still shields the world";
    EXPECT_FALSE(ui().covers({300, 300})) << "the empty part of a component does not";
    ui().setVisible(false);
    EXPECT_FALSE(ui().covers({50, 30}));
}

TEST_F(Touches, AToggleHasFlippedByTheTimeItsClickIsHeard) {
    auto& toggle = hud->child<gui::Button>("switch");
    std::vector<bool> states;
    toggle.onClick(this, [&] { states.push_back(toggle.isSelected()); });
    driver.tap("switch").tap("switch");
    EXPECT_EQ(states, (std::vector{true, false}));
}

TEST_F(Touches, ADragScrollsAndFliesOnButIsNoClick) {
    openShop();
    driver.drag({470, 680}, {470, 480});
    const float released = list->scrollY();
    EXPECT_NEAR(released, 200, 50);
    driver.run(3);
    EXPECT_GT(list->scrollY(), released + 100);
    EXPECT_TRUE(bought.empty());

    list->setScrollY(0);
    driver.drag({470, 380}, {470, 680});
    EXPECT_LT(list->scrollY(), 0);
    driver.run(1);
    EXPECT_EQ(list->scrollY(), 0) << "it springs back from its end";

    driver.scroll({300, 500}, -100);
    // 25 rows of 100 less the visible 400 make 2100, where scrolling must stop.
    EXPECT_EQ(list->scrollY(), 2100);
    // On a root 960 high, row 19 would now lie from 130 to 230 with its button under this point,
    // but the list begins at 330.
    EXPECT_EQ(ui().widgetAtScreen({470, 180}), &ui().modalLayer()) << "rows beyond the clip take no touches";
    driver.tapInRow(3, "buyBtn").tapInRow(24, "buyBtn");
    EXPECT_EQ(bought, (std::vector{3, 24}));
}

TEST_F(Touches, RowsAreReusedKeepThePlaceAndEndWithTheirList) {
    gui::Window& window = openShop();
    const Ref<gui::Component> first = &list->row(0);
    const Ref<gui::Component> last = &list->row(24);
    list->setScrollY(900);
    list->clearRows();
    for (int i = 0; i < 10; ++i)
        list->addRow();
    driver.step();
    EXPECT_EQ(first, &list->row(0));
    EXPECT_EQ(last->parent(), nullptr);
    // Ten rows of 100 in a list 400 high scroll to 600 at most, so the old place of 900 is cut
    // back to that.
    EXPECT_EQ(list->scrollY(), 600);

    window.dispose();
    EXPECT_FALSE(first || last);
    EXPECT_EQ(ui().modalLayer().parent(), nullptr);
}

TEST_F(Touches, AGridSharesItsWidthAmongItsColumns) {
    auto& grid = show("Grid").child<gui::List>("list");
    for (int i = 0; i < 4; ++i)
        grid.addRow();
    // (400 - 20) / 2 makes columns 190 wide; row 3 is second in both directions, at x = 190 + 20
    // and y = 100 + 10.
    EXPECT_EQ(grid.row(3).box(), (Rect{210, 110, 190, 100}));
}

TEST_F(Touches, TheModalLayerLiesUnderTheTopWindowAndAClosingWindowIsDeaf) {
    const Ref<gui::Window> lower = &openShop();
    const Ref<gui::Window> upper = &openShop();
    EXPECT_EQ(ui().indexOf(ui().modalLayer()), ui().indexOf(*upper) - 1);
    EXPECT_GT(ui().indexOf(ui().modalLayer()), ui().indexOf(*lower));

    driver.tap("closeButton");
    // The upper window is still in its 0.2 s of hiding; a tap where the buy buttons lie must reach
    // neither window's rows.
    driver.tapAt({470, 380});
    EXPECT_TRUE(bought.empty());
    driver.waitForWindows();
    EXPECT_FALSE(upper);
    EXPECT_EQ(ui().indexOf(ui().modalLayer()), ui().indexOf(*lower) - 1);

    driver.tap("frame/closeButton").waitForWindows();
    EXPECT_FALSE(ui().hasModalWindow());
    EXPECT_FALSE(ui().covers({300, 300}));
}

TEST_F(Touches, AHigherLayerStaysAboveLaterWindows) {
    auto& night = gui::make<gui::Component>();
    night.setSize(ui().size());
    night.setOpaque(true);
    night.setLayer(1);
    ui().addChild(night);
    openShop();
    EXPECT_EQ(ui().widgetAtScreen({470, 380}), &night);
}

TEST_F(Touches, TheRootScalesToTheScreenAndKeepsWindowsCentred) {
    const gui::Window& window = openShop();
    driver.platform().settings.screen = {{1280, 2400}, {0, 100, 1280, 2300}};
    // The window is measured while it is still closing and must be centred anew. At scale 2 it is
    // 800 by 1000, so it starts at (1280 - 800) / 2 = 240 and (2400 - 1000) / 2 = 700.
    driver.tap("closeButton").step();
    EXPECT_EQ(ui().size(), (Vec2{640, 1200}));
    EXPECT_EQ(ui().safeArea(), (Rect{0, 50, 640, 1150}));
    EXPECT_EQ(window.globalBounds(), (Rect{240, 700, 800, 1000}));
    EXPECT_EQ(ui().modalLayer().size(), ui().size());
}

TEST_F(Touches, TheDriverRefusesWhatAPlayerCouldNotTap) {
    openShop();
    // The macro wants exactly one non-fatal failure with this text, so these lines pass when the
    // driver reports the obstacle.
    EXPECT_NONFATAL_FAILURE(driver.tap("hudBtn"), "covered by /ModalLayer");
    driver.find("buyBtn")->setEnabled(false);
    EXPECT_NONFATAL_FAILURE(driver.tapInRow(0, "buyBtn"), "disabled");
    driver.find("closeButton")->setVisible(false);
    EXPECT_NONFATAL_FAILURE(driver.tap("closeButton"), "hidden");
}

} // namespace
} // namespace lk
