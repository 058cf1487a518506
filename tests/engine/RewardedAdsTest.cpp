/*
 * Plays a rewarded clip through the engine driver and checks what its callback reports, what the
 * display covers and what it lets go of. SetUp starts one clip before the test body, so the first
 * result belongs to that clip: true when it was earned, false when it was closed early. The clip's
 * widgets are found by name beneath the interface's root.
 */
#include "engine/services/RewardedAds.h"
#include "engine/core/Input.h"
#include "engine/graphics/Atlas.h"
#include "engine/gui/Root.h"
#include "engine/gui/Text.h"
#include "engine/services/Assets.h"
#include "support/engine/EngineDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

class RewardedVideo : public testing::Test, public Object {
protected:
    void SetUp() override {
        engine().ads().initialize();
        play();
    }

    void play() {
        engine().ads().showVideo(this, [this](bool isEarned) { results.push_back(isEarned); });
    }

    template <class T>
    static T& part(std::string_view name) {
        return engine().ui().child<gui::Component>("video").child<T>(name);
    }

    EngineDriver driver;
    std::vector<bool> results;
};

TEST_F(RewardedVideo, IsEarnedAfterFiveSecondsOnTheScreen) {
    driver.run(2.5);
    // After 2.5 of the 5 seconds another 2.5 remain, and the label reads 3.
    EXPECT_EQ(part<gui::Text>("videoCountdown").text(), "3");
    EXPECT_FALSE(engine().ads().isVideoAvailable());

    engine().pause();
    // The minute spent paused must not count. The clip has been on for 2.5 + 2 = 4.5 seconds at
    // the next check, and for 5.5 at the one after.
    driver.platform().passTime(60);
    engine().resume();
    driver.run(2);
    EXPECT_TRUE(results.empty());

    driver.run(1);
    EXPECT_EQ(results, std::vector{true});
    EXPECT_TRUE(engine().ads().isVideoAvailable());
    EXPECT_FALSE(engine().ui().covers({320, 480}));
}

TEST_F(RewardedVideo, ClosedEarlyItEarnsNothingAndNothingBeneathHearsTheBackKey) {
    driver.tapAt(part<gui::Widget>("videoCloseBtn").globalBounds().center());
    // SetUp's clip was closed by its button, and this second one is closed by the back key. The
    // six seconds that follow outlast a whole clip and show that neither reports twice.
    play();
    driver.pressBack();
    EXPECT_FALSE(engine().input().wasBackPressed());
    driver.run(6);
    EXPECT_EQ(results, (std::vector{false, false}));
}

TEST_F(RewardedVideo, TheDisplayLetsGoOfItsPicturesWhenItEnds) {
    const Atlas& pictures = engine().assets().atlas("Assets/Atlas/video.atlas", Assets::Drawn::later);
    for (const Texture& page : pictures.pages())
        page.upload() = std::make_unique<Texture::Upload>(); // as a display would have them
    driver.run(6);
    ASSERT_EQ(results, std::vector{true});
    // The pages can still be read here; what must be gone is the upload that was put on them
    // above.
    for (const Texture& page : pictures.pages())
        EXPECT_FALSE(page.upload());
}

TEST_F(RewardedVideo, CoversLaterWidgetsAndEveryShapeOfScreen) {
    // Added to the same root after the clip, opaque and larger than both screens, so it would take
    // the taps if the order of adding alone decided.
    auto& later = gui::make<gui::Component>();
    later.setSize({2000, 2000});
    later.setOpaque(true);
    later.onClick(this, [] { ADD_FAILURE() << "a tap went through the clip"; });
    engine().ui().addChild(later);

    for (const Vec2 size : {Vec2(120, 160), Vec2(60, 200)}) {
        driver.platform().settings.screen = {size, Rect::between({0, 0}, size)};
        driver.step();
        const Picture picture = driver.picture();
        // The far corner is size - 1, the last pixel, since size itself lies outside the picture.
        for (const Vec2 corner : {Vec2(0, 0), size - 1.0F}) {
            EXPECT_NE(picture.at(corner), Picture::Pixel{});
            driver.tapAt(corner);
        }
    }
    // The corner taps must not have closed the clip either.
    EXPECT_TRUE(results.empty());
}

} // namespace
} // namespace lk
