/*
 * Compiles small XML layouts and checks what comes of them: complaints, inherited parts, pages,
 * transitions, progress bars and items bound to classes. Most tests pass their items to the
 * fixture's load, which compiles them and adds the package, and then create one by name with show,
 * which puts it on the stage. That order matters, because an item is created from the package.
 * Time is moved on by the driver, so positions can be worked out from the seconds run.
 */
#include "GuiFixture.h"

namespace lk {
namespace {

using Layouts = GuiFixture;

TEST_F(Layouts, AMistakeIsReportedWithItsFileAndLine) {
    // The parts rely on the component built around them below. It is named A, so a part of that
    // kind nests it in itself, and its controller has the pages a and b, so c is unknown.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"(<imag src="star"/>)", R"(unknown element or item "imag")"},
        {R"(<image src="star" colour="#ffffff"/>)", R"(unknown attribute "colour")"},
        {R"(<image src="nothing"/>)", R"(unknown picture "nothing")"},
        {R"(<text size="9" style="loud"/>)", R"(unknown style "loud")"},
        {R"(<text size="9" color="puce"/>)", R"(unknown colour "puce")"},
        {R"(<text size="9" show="state:c"/>)", R"(unknown page "state:c")"},
        {R"(<text size="9" en="Yes" zh="是"/>)", R"(<text> needs "ja")"},
        {R"(<text size="9,wide"/>)", R"("wide" is not a number)"},
        {R"(<text/>)", R"(<text> needs "size")"},
        {R"(<A/>)", R"("A" contains itself)"},
        {R"(<transition name="t"><animate target="b" x="0:1"/></transition>)", R"("A" has no part "b")"},
    };
    for (const auto& [part, complaint] : mistakes) {
        const std::string said = compile(
            "<component name=\"A\" size=\"9\"><controller name=\"state\" pages=\"a,b\"/>\n" + part + "</component>");
        EXPECT_NE(said.find("test.xml:3: " + complaint), std::string::npos) << said;
    }
}

TEST_F(Layouts, ADamagedDescriptionIsRefused) {
    ASSERT_EQ(compile(R"(<component name="A" size="9"/>)"), "");
    std::string flipped = description();
    flipped[flipped.size() / 2] ^= 1;
    // Nothing at all, the last byte missing, and one bit changed in the middle. The third has the
    // right length, so a check of the length alone would let it through.
    for (const std::string& bytes : {std::string(), description().substr(0, description().size() - 1), flipped})
        EXPECT_THROW(ui().addPackage(bytes), std::runtime_error);
}

TEST_F(Layouts, AnItemExtendsAnotherAndPartsFollowItsSize) {
    load(R"(<style name="big" fontSize="40" align="left"/>
        <component name="Base" size="200,100">
          <graph name="back" fill="10"/>
          <text name="title" style="big" at="center,0" size="100,40" text="base"/>
          <image name="corner" src="redDot" at="end-4,end"/>
          <graph name="dropped" size="5"/>
        </component>
        <component name="Wide" extends="Base" size="400,100">
          <text name="title" fontSize="30" zh="宽" en="wide" ja="広い"/>
          <graph name="dropped" remove="true"/>
        </component>)");
    // Chosen before the item is created. The title must then show its ja text, not the "base" it
    // inherits.
    ui().setBranch("ja");
    gui::Component& wide = show("Wide");
    const auto& title = wide.child<gui::Text>("title");
    EXPECT_EQ(title.text(), "広い");
    // The size comes from the part in Wide, which overrides the 40 of the style, while the
    // alignment still comes from the style named in Base.
    EXPECT_EQ(title.style().fontSize, 30);
    EXPECT_EQ(title.style().align, gui::Align::Start);
    EXPECT_EQ(wide.findChild("dropped"), nullptr);

    wide.setSize({500, 300});
    // Centred: (500 - 100) / 2 = 200. The graph keeps 10 free on every side, leaving 480 by 280.
    // The 36 by 36 picture ends 4 before the right edge, at 500 - 4 - 36 = 460, and at the bottom,
    // at 300 - 36 = 264.
    EXPECT_EQ(title.box(), (Rect{200, 0, 100, 40}));
    EXPECT_EQ(wide.findChild("back")->box(), (Rect{10, 10, 480, 280}));
    EXPECT_EQ(wide.findChild("corner")->box(), (Rect{460, 264, 36, 36}));
}

TEST_F(Layouts, PagesHideAndChangePartsWhateverCodeSets) {
    load(R"(<component name="Bar" size="200,100">
          <controller name="state" pages="main,zx"/>
          <group show="state:zx"><image name="tool" src="star"/></group>
          <image name="mark" src="star"><on page="state:1" at="end,0" src="lock"/></image>
        </component>)");
    gui::Component& bar = show("Bar");
    auto& state = bar.child<gui::Controller>("state");
    const auto& mark = bar.child<gui::Image>("mark");
    // The group belongs to page zx, so making it visible from code does not bring it up while main
    // is selected.
    bar.findChild("tool")->parent()->setVisible(true);
    EXPECT_FALSE(driver.sees("tool"));

    // The same page is named in two ways: the group asks for zx, the mark for index 1, counted
    // from 0.
    state.setSelectedPage("zx");
    EXPECT_TRUE(driver.sees("tool"));
    // With its right edge at 200, the mark is 96 wide.
    EXPECT_EQ(mark.x(), 104);
    EXPECT_EQ(mark.url(), "ui://corepack/lock");

    // Leaving the page takes back its changes, so the mark returns to its own place and picture.
    state.setSelectedIndex(0);
    EXPECT_EQ(mark.x(), 0);
    EXPECT_EQ(mark.url(), "ui://corepack/star");
    EXPECT_THROW(state.setSelectedPage("floor"), std::out_of_range);
}

TEST_F(Layouts, AnAutomaticTransitionPlaysOnTheStageAndRepeatsWhenAsked) {
    load(R"(<component name="Hop" size="99">
          <image name="icon" src="star" at="0,50"/>
          <transition name="t0" auto="true"><animate target="icon" y="0:0 0.5:-20 1:0" ease="linear"/></transition>
        </component>)");
    gui::Component& hop = show("Hop");
    auto& t0 = hop.child<gui::Transition>("t0");
    driver.run(0.25);
    // Halfway to the key at 0.5 seconds the offset is -10, and it is added to the icon's own 50.
    EXPECT_NEAR(hop.findChild("icon")->y(), 40, 0.1);
    driver.run(1);
    EXPECT_FALSE(t0.isPlaying());

    t0.setRepeating(true);
    t0.play();
    // Two and a half rounds of one second end at the lowest key: 50 - 20 = 30.
    driver.run(2.5);
    EXPECT_NEAR(hop.findChild("icon")->y(), 30, 1);
    // Leaving the stage stops even a repeating transition.
    hop.removeFromParent();
    EXPECT_FALSE(t0.isPlaying());
}

TEST_F(Layouts, AProgressBarShowsItsShareAndGlidesThere) {
    load(R"(<progress name="Goal" size="208,28" label="fraction">
          <image name="bar" src="barFillGreen" fill="4"/><text name="title" fill="0"/>
        </progress>)");
    auto& goal = static_cast<gui::ProgressBar&>(show("Goal"));
    goal.setMax(40);
    goal.setValue(10);
    // A margin of 4 on both sides leaves 200 of the 208, and 10 of 40 is a quarter of that.
    EXPECT_EQ(goal.findChild("bar")->width(), 50);

    goal.tweenValue(50, 0.4F);
    driver.run(0.1);
    EXPECT_GT(goal.value(), 10);
    EXPECT_LT(goal.value(), 50);
    driver.run(0.4);
    // The value may pass the maximum: the bar stops at its full 200 while the title says 50/40.
    EXPECT_EQ(goal.findChild("bar")->width(), 200);
    EXPECT_EQ(goal.title(), "50/40");
}

class Badge : public gui::Bound<Badge, gui::Button> {
public:
    // The package's id followed by the item's own, so it has to agree with the id "b" in the
    // layout below.
    static constexpr auto URL = "ui://test0001b";

    gui::Child<gui::Text> count{this, "count"};
};

class Card : public gui::Bound<Card> {
public:
    static constexpr auto URL = "ui://test0001c";

    // Filled by name and index, badge0 and badge1. The second sits inside a group in the layout
    // and must be found there too.
    gui::Children<Badge, 2> badges{this, "badge"};
    gui::Child<gui::Controller> side{this, "side"};
    std::function<void()> whenDisposed;

private:
    // An empty std::function throws when called, so a test that disposes of a Card sets this
    // first.
    void onDispose() override { whenDisposed(); }
};

constexpr auto kCard = R"(<button name="Badge" id="b" size="64"><text name="count" fill="0" text="7"/></button>
    <component name="Card" id="c" size="200">
      <controller name="side" pages="front,back"/>
      <Badge name="badge0"/><group><Badge name="badge1" at="end,0"/></group>
    </component>)";

TEST_F(Layouts, AChildOfTheWrongKindIsAnErrorThatNamesItAndItsItem) {
    load(kCard);
    // Badge is left unbound on purpose: the layout's badge0 then comes out as a plain button, and
    // creating the Card must fail with its name.
    gui::bind<Card>();
    try {
        Card::CreateInstance();
        ADD_FAILURE() << "a plain button passed for a Badge";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with(R"(The item "Card" has no "badge0")"));
    }
}

TEST_F(Layouts, DisposingFromAHandlerEndsTheWholeItemAtOnce) {
    load(kCard);
    gui::bind<Card, Badge>();
    const Ref<Card> card = &Card::CreateInstance();
    const Ref<Badge> badge = card->badges[1];
    const Ref<gui::Controller> side = card->side.get();
    std::string lastWords;
    int frames = 0;
    // Reads a part of a part, which shows that the children are still whole while onDispose runs.
    card->whenDisposed = [&] { lastWords += badge->count->text(); };
    badge->everyFrame([&] { ++frames; });
    // The handler disposes of the card that holds the very badge being clicked, so the click must
    // survive losing its own widget.
    badge->onClick(this, [&] { card->dispose(); });
    driver.step();
    EXPECT_EQ(frames, 0) << "not on the stage yet";

    ui().addChild(*card);
    driver.tap("badge1").step(5);
    // The callback runs in the frame of the press. The release disposes of the card, and the five
    // further steps add nothing.
    EXPECT_EQ(frames, 1) << "only the frame of the press";
    EXPECT_EQ(lastWords, "7");
    EXPECT_FALSE(card || badge || side);
    EXPECT_EQ(ui().childCount(), 0);
}

} // namespace
} // namespace lk
