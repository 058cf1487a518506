/*
 * Covers the switches of the settings window and the upload of the save from the debug panel. The
 * uploads go over a real connection to a small server on this machine, whose address reaches the
 * game through an environment variable, and a toast tells how each one ended. The last two tests
 * call the text helpers of the upload directly, without a game.
 */
#include "Shopping.h"
#include "engine/services/Database.h"
#include "foundation/services/SfxService.h"
#include "support/engine/UploadServer.h"
#include "ui/settings/SaveUpload.h"

#include <sqlite3.h>
#include <thread>

namespace lk {
namespace {

using namespace std::chrono_literals;

constexpr auto kHostVariable = "LANTERN_UPLOAD_HOST";

class Settings : public Shopping {
protected:
    // The environment belongs to the whole process, so a host left there would carry over into
    // later tests.
    ~Settings() override { unsetenv(kHostVariable); }

    void openDebugPanel() {
        game.tap("settingsBtn");
        // The upload button must be missing before each of the ten taps, so nine are not enough to
        // open the panel.
        for (int tap = 0; tap < 10; ++tap) {
            EXPECT_FALSE(game.sees("uploadSaveBtn"));
            game.tap("debugBtn");
        }
    }

    void uploadTo(const UploadServer& server) {
        setenv(kHostVariable, ("127.0.0.1:" + server.port()).c_str(), 1);
        game.tap("uploadSaveBtn");
    }

    bool awaitToast() {
        return game.runUntil(
            [this] {
                // The transfer takes real time while the game's time is simulated. Without the
                // short sleep, the frames could run out before the server has answered. A toast
                // from before would end the wait at once.
                std::this_thread::sleep_for(5ms);
                return !lastToast.empty();
            },
            60);
    }
};

TEST_F(Settings, EachSwitchActsAtOnceAndOutlastsARestart) {
    // A reference, so each check reads what is playing at that moment.
    const std::string& playlist = game.platform().audio().playlist;
    game.tap("settingsBtn").tap("bgmBtn");
    EXPECT_EQ(playlist, "");
    game.tap("bgmBtn").tap("sfxBtn");
    EXPECT_EQ(playlist, SfxService::BGM_YINGYE);

    game.restart();
    game.tap("settingsBtn");
    EXPECT_FALSE(dynamic_cast<gui::Button&>(*game.find("sfxBtn")).isSelected());
    EXPECT_TRUE(dynamic_cast<gui::Button&>(*game.find("bgmBtn")).isSelected());
}

TEST_F(Settings, TheUploadHoldsTheNewestWritesAndOutlivesItsWindow) {
    const UploadServer server;
    openDebugPanel();
    // Written just before the upload, so a copy that lacked the newest writes would arrive with
    // other cash.
    setCash(24680);
    uploadTo(server);
    GameFacade::nReqDismissAllPanels.dispatch();
    game.waitForWindows();
    ASSERT_TRUE(awaitToast());

    EXPECT_TRUE(lastToast.starts_with("上传成功diner.bytes=")) << lastToast;
    EXPECT_LT(lastToast.size(), 200U);
    EXPECT_EQ(server.requestedPath(), "/modules/syncsave/savesync.php");
    EXPECT_EQ(Database(server.receivedFile()).first<DinerVO>()->cash, 24680);
}

TEST_F(Settings, AnErrorStatusIsReportedAndFreesTheButton) {
    const UploadServer server(503);
    openDebugPanel();
    uploadTo(server);
    EXPECT_FALSE(game.find("uploadSaveBtn")->isEnabled());
    ASSERT_TRUE(awaitToast());
    EXPECT_FALSE(lastToast.starts_with("上传成功"));
    EXPECT_NE(lastToast.find("503"), std::string::npos) << lastToast;
    EXPECT_TRUE(game.find("uploadSaveBtn")->isEnabled());
}

TEST_F(Settings, ASaveThatCannotBeCopiedFailsAsAnUpload) {
    setenv(kHostVariable, "127.0.0.1:9", 1);
    bool hasEnded = false;
    // The call returns the limit that was in force. It holds for all of SQLite in the process, so
    // it is put back before the game touches its save again.
    const sqlite3_int64 limit = sqlite3_hard_heap_limit64(1); // no room for a copy
    SaveUpload::start([&] { hasEnded = true; });
    sqlite3_hard_heap_limit64(limit);

    EXPECT_TRUE(hasEnded) << "at once, with nothing sent";
    EXPECT_EQ(lastToast, localized("uploadSnapshotFailed"));
    setCash(13579);
    game.restart();
    EXPECT_EQ(GameFacade::mDiner->getCash(), 13579) << "the game and its save go on";
}

TEST_F(Settings, TheDebugPanelSaysWhyItDoesNothing) {
    unsetenv(kHostVariable);
    openDebugPanel();
    game.tap("uploadSaveBtn");
    EXPECT_EQ(lastToast, localizedFormat("uploadHostUnset", kHostVariable));
    // The panel stays open between the taps, so the variable has to be read anew at each one.
    setenv(kHostVariable, "example.org/elsewhere?", 1);
    game.tap("uploadSaveBtn");
    EXPECT_EQ(lastToast, localizedFormat("uploadHostInvalid", kHostVariable));
    game.tap("importZxBtn");
    EXPECT_EQ(lastToast, "不是TestFlight版本，不能导入");
}

TEST(SaveUploadText, OnlyAPlainHostIsAccepted) {
    for (const char* host : {"example.org", "a-b.example.org:8443", "127.0.0.1:65535"})
        EXPECT_TRUE(SaveUpload::isPlainHost(host)) << host;
    // Ports run from 1 to 65535, so 0 and 65536 are the nearest values to be refused.
    for (const char* host : {"", ":80", "a:", "a:0", "a:65536", "a:80/x", "a:-1", "me@a", "a#", "a b", "https://a"})
        EXPECT_FALSE(SaveUpload::isPlainHost(host)) << host;
}

TEST(SaveUploadText, AReplyIsCutBetweenCharactersAndKeptToOneLine) {
    EXPECT_EQ(SaveUpload::excerptOf("a\r\nb\x1B"), "a  b ");
    // Each of the two characters takes 3 bytes, 165 in all. The cut falls inside the first one,
    // which is then dropped whole, leaving the 159 letters and the ellipsis.
    EXPECT_EQ(SaveUpload::excerptOf(std::string(159, 'x') + "好好"), std::string(159, 'x') + "…");
}

} // namespace
} // namespace lk
