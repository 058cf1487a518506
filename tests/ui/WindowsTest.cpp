/*
 * Checks how windows stack, close and answer, by tapping through them as a player would. The
 * helpers open panels and questions, and the answers gather in one list, so a test can tell a
 * missing answer from a doubled one. UIOnceWin::numOnceWin serves as the count of open windows,
 * and waitForWindows lets their animations finish before the next look. Later tests cover consent,
 * the back key, the night fade, toasts and the chat panel's text size.
 */
#include "StillRestaurant.h"
#include "model/ChatVO.h"
#include "ui/dialogs/UIAlertBox.h"
#include "ui/dialogs/UIChatPanel.h"
#include "ui/dialogs/UIConfirmBox.h"
#include "ui/dialogs/UIConfirmVideoPlayBox.h"

#include <filesystem>

namespace lk {
namespace {

class Windows : public StillRestaurant {
protected:
    // The Ref turns false once the window is gone, which is how a test sees that a panel has
    // closed without touching a dead object.
    static Ref<UIOnceWin> openPanel() {
        auto& window = UIOnceWin::decorateWindow(gui::create("ui://corepack/Panel"));
        window.show();
        window.setAutoHideWhenTouchModalBg(true);
        return &window;
    }

    // `owner` decides how long the question lives: when it is destroyed, the question goes without
    // an answer.
    void ask(const Object* owner) {
        UIConfirmBox::create(
            owner, "Sure?", [this] { answers.push_back(true); }, [this] { answers.push_back(false); });
    }
    // Adds true when the video was watched to its end and false for any other way out that the
    // tests take.
    void offerVideo(const Object* owner, RewardMode mode = RewardMode::GEM, std::string_view message = {}) {
        UIConfirmVideoPlayBox::create(
            owner, [this](bool isPaid) { answers.push_back(isPaid); }, mode, message);
    }

    std::vector<bool> answers;
};

TEST_F(Windows, ATapOnTheBackgroundClosesOnlyTheTopPanelAndNeverADialog) {
    const Ref<UIOnceWin> lower = openPanel();
    const Ref<UIOnceWin> upper = openPanel();
    UIAlertBox::create("Hello");
    EXPECT_FALSE(game.sees("mapBtn"));

    // The alert lies on top and ignores the background, so all three windows stay.
    tapBackground();
    EXPECT_EQ(UIOnceWin::numOnceWin, 3);
    game.tap("yesBtn");
    // The helper waits for the alert to finish closing, so this tap reaches the upper panel and
    // leaves the lower one.
    tapBackground();
    game.waitForWindows();
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower);

    tapBackground();
    EXPECT_TRUE(game.sees("mapBtn")) << "the bar returns as the last window begins to hide";
    game.waitForWindows();
    EXPECT_FALSE(lower);
    EXPECT_FALSE(engine().ui().hasModalWindow());
}

TEST_F(Windows, ADoubleTapAnswersOnceAndIsCountedOnce) {
    ask(this);
    game.waitForWindows();
    // The place is remembered because the second tap must land there while the dialog is already
    // closing.
    const Vec2 yes = game.find("yesBtn")->globalBounds().center();
    game.tapAt(yes);
    game.tapAt(yes);
    // A third request to close, on top of the two taps. One answer and a count of exactly 0 show
    // that the window left the count once.
    GameFacade::nReqDismissAllPanels.dispatch();
    game.run(1);
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_EQ(UIOnceWin::numOnceWin, 0);
}

TEST_F(Windows, EveryWayOutOfAQuestionCancelsItOnce) {
    for (const bool isVideo : {false, true}) {
        // The empty name stands for no button at all, so the dismissal alone has to cancel. After
        // a real button the dismissal hits a window that is already closing and must not add a
        // second answer.
        for (const std::string_view button : {"cancelBtn", "closeButton", ""}) {
            answers.clear();
            isVideo ? offerVideo(this) : ask(this);
            if (!button.empty())
                game.tap(button);
            GameFacade::nReqDismissAllPanels.dispatch();
            game.waitForWindows();
            EXPECT_EQ(answers, std::vector{false}) << button;
            EXPECT_EQ(UIOnceWin::numOnceWin, 0);
        }
    }
}

TEST_F(Windows, AQuestionIsWithdrawnWhenItsOwnerIsGone) {
    auto owner = std::make_unique<Object>();
    ask(owner.get());
    owner.reset();
    // Neither callback may run: the list stays empty, not even holding a false.
    game.run(0.5);
    EXPECT_FALSE(engine().ui().hasModalWindow());
    EXPECT_TRUE(answers.empty());
}

TEST_F(Windows, AVideoPaysOnlyWhenWatchedToItsEnd) {
    setGems(0);
    const int reward = coef("rewardedAd").param1;
    offerVideo(this, RewardMode::GEM, "{0} of {1}");
    // {0} becomes the amount and {1} the address of the reward's icon.
    EXPECT_EQ(game.textOf("msgTf"), std::to_string(reward) + " of ui://corepack/1003");
    game.tap("playBtn").run(1);
    // One second into the video, the back key breaks it off. That gives the first false in
    // `answers`, and a notice takes the place of the reward.
    game.pressBack();
    game.waitForWindows();
    EXPECT_EQ(game.textOf("nameTf"), localized("广告未看完拿不到奖励"));
    EXPECT_EQ(UIOnceWin::numOnceWin, 1) << "the back key closed the video and did nothing else";
    EXPECT_EQ(gems(), 0);

    // Closes the notice, so the second offer starts with no other window open.
    game.tap("yesBtn");
    offerVideo(this);
    game.tap("playBtn").run(kVideoSeconds);
    EXPECT_EQ(gems(), reward);
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(Windows, ChoicesFillTheButtonsFromLeftToRight) {
    std::vector<int> chosen;
    GameFacade::nUIJuqingChosen.addListener(this, [&](int id) { chosen.push_back(id); });
    // The plain ok button carries no choice, so it is recorded as 0 beside the real ids.
    GameFacade::nUIJuqingOk.addListener(this, [&] { chosen.push_back(0); });
    // Indexed by the number of choices: none shows ok, one sits in the middle, two take the sides
    // and three fill the row.
    const std::vector<std::vector<std::string>> buttonsByCount{
        {"okBtn"}, {"btnC"}, {"btnL", "btnR"}, {"btnL", "btnC", "btnR"}};

    ChatVO line{.head = 341, .name = "Auntie", .words = "Well?", .choices = {}};
    for (const auto& buttons : buttonsByCount) {
        GameFacade::nPeopleChatPanel.dispatch(line);
        for (const char* name : {"okBtn", "btnL", "btnC", "btnR", "closeButton"})
            EXPECT_EQ(game.sees(name), std::ranges::count(buttons, name) == 1) << name;
        // Taps the rightmost button, which must send the last choice: with two choices btnR gives
        // 9002.
        game.tap(buttons.back()).waitForWindows();
        // Adds the choice for the next round. The one added after the last round is not shown.
        line.choices.push_back({9001 + static_cast<int>(line.choices.size()), "Choice"});
    }
    EXPECT_EQ(chosen, (std::vector{0, 9001, 9002, 9003}));
}

TEST_F(Windows, ConsentIsAskedAtEachStartUntilItIsAnsweredAndNoVideoPlaysBefore) {
    // Forgets the earlier answer. remove() returns false when there was no file, so the assertion
    // also proves that the preferences were really stored there.
    ASSERT_TRUE(std::filesystem::remove(game.platform().dataFolder() + "/preferences.json"));
    game.restart();
    EXPECT_EQ(game.textOf("msgTf"), localized("consentMsg"));
    // Closing is not answering. The video offered next finds no advertisement, and the question is
    // back after the restart.
    game.tap("closeButton");
    offerVideo(this);
    game.tap("playBtn").waitForWindows();
    EXPECT_EQ(game.textOf("nameTf"), localized("暂无广告填充"));
    EXPECT_EQ(answers, std::vector{false});

    game.restart();
    // A no counts as an answer, so the following start opens no window.
    game.tap("noBtn").waitForWindows();
    game.restart();
    EXPECT_EQ(UIOnceWin::numOnceWin, 0);
}

TEST(FirstStart, TheGuideWaitsUntilTheConsentQuestionIsAnswered) {
    GameDriver game(HeadlessPlatform::Settings{}, GameDriver::FirstRun{});
    // Looks at 0, 1 and 2 seconds, since the step of the loop runs the game. A guide that did not
    // wait would raise the count to 2 or replace the text.
    for (int second = 0; second < 3; ++second, game.run(1)) {
        EXPECT_EQ(UIOnceWin::numOnceWin, 1);
        EXPECT_EQ(game.textOf("msgTf"), localized("consentMsg"));
    }
    game.tap("yesBtn").run(1.5);
    EXPECT_EQ(UIOnceWin::numOnceWin, 1);
    EXPECT_EQ(game.textOf("msgTf"), localized("G欢迎来到"));
}

TEST_F(Windows, TheBackKeyAsksBeforeQuittingButOnlyInTheRestaurant) {
    // With the main view hidden the back key opens no question; once it is shown again, the same
    // key asks and yes quits.
    GameFacade::vUI->hideMain();
    game.pressBack();
    EXPECT_EQ(UIOnceWin::numOnceWin, 0);

    GameFacade::vUI->showMain();
    game.pressBack();
    EXPECT_FALSE(engine().isQuitting());
    game.tap("yesBtn");
    EXPECT_TRUE(engine().isQuitting());
}

TEST_F(Windows, TheNightFadeCallsBackInTheDarkUnderWhatComesLater) {
    // Stays -1 until the callback runs, so the value tells both whether it ran and how dark the
    // picture was at that moment.
    int brightness = -1;
    GameFacade::vUI->playNextDayTrans(this, [&] { brightness = game.picture().at({320, 800})[0]; });
    UIAlertBox::create("Opened during the fade");
    // Half a second in, the screen is still darkening: the alert can be closed and the callback
    // has not yet come.
    game.run(0.5);
    game.tap("yesBtn").waitForWindows();
    EXPECT_EQ(UIOnceWin::numOnceWin, 0) << "a window opened during the fade lies over it and takes taps";
    EXPECT_EQ(brightness, -1);

    game.run(0.6);
    // The first colour channel must lie between 10 and 30, almost black.
    EXPECT_NEAR(brightness, 20, 10);
    game.pressBack();
    EXPECT_EQ(UIOnceWin::numOnceWin, 1) << "the back key still asks";
    EXPECT_FALSE(engine().isQuitting());
    // The fade has finished and left the stage, while the question opened during it remains.
    game.run(1.2);
    EXPECT_FALSE(game.sees("nightFade"));
    EXPECT_TRUE(game.sees("yesBtn"));
}

TEST_F(Windows, ToastsRiseFromOnePlaceOverlappingAndTakeNoTouches) {
    // As long as a toast lives, 1.75 + 1.85 seconds in the checks below, so one left from the
    // start of the game cannot be counted.
    game.run(3.6);
    ASSERT_FALSE(game.sees("toast"));
    const Rect safeArea = engine().ui().safeArea();
    // The repeated text is deliberate input: equal messages must get a toast each.
    for (const char* text : {"Not enough coins", "Not enough coins", "Too few seats"})
        GameFacade::nRtAlertLabel.dispatch(std::string(text));
    const auto toasts = childrenNamed(engine().ui(), "toast");
    ASSERT_EQ(toasts.size(), 3U) << "none replaces another";
    for (const gui::Widget* toast : toasts) {
        EXPECT_EQ(toast->position(), toasts.front()->position());
        EXPECT_NEAR(toast->x(), safeArea.center().x, 0.5);
        EXPECT_FALSE(toast->isTouchable());
    }
    const float start = toasts.front()->y();
    UIAlertBox::create("Opened after the toasts");
    // A higher index is drawn later, so a window covers the toasts even though they came first.
    EXPECT_GT(engine().ui().indexOf(engine().ui().modalLayer()), engine().ui().indexOf(*toasts.back()));

    game.run(1.75);
    EXPECT_NEAR(toasts.front()->y(), start - 40, 1);
    game.run(1.85);
    EXPECT_FALSE(game.sees("toast"));
}

TEST(ChatPanel, HoldsEveryLineOfTheGuideAndTheVisitorsInReadableLetters) {
    // The interface language can change the font and the guide's text, so the whole check runs
    // once for each.
    for (const char* language : {"zh", "en", "ja"}) {
        const GameDriver game(HeadlessPlatform::Settings{.language = language});
        std::vector<std::string> lines;
        // All four columns are tried in every language.
        for (const TXCsvJqlanguage& row : sheets().jqlanguageList)
            lines.insert(lines.end(), {row.lang1, row.lang2, row.lang3, row.lang4});
        for (const TXCsvUilanguage& row : sheets().uilanguageList) {
            if (row.id.starts_with('G'))
                lines.push_back(row.lang);
        }

        auto& msgTf = UIChatPanel::CreateInstance().child<gui::Text>("msgTf");
        for (const std::string& line : lines) {
            msgTf.setText(line);
            // The label shrinks its letters to fit, so a line that is too long shows up here as a
            // size below 20.
            EXPECT_GE(msgTf.shownFontSize(), 20) << line;
        }
    }
}

} // namespace
} // namespace lk
