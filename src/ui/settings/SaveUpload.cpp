/*
 * Uploads a snapshot of the save over HTTPS and tells the player the outcome. start() checks the
 * host, takes the snapshot and hands the request to a task that polls it every frame. The early
 * exits show a message and call onEnd as well, so a caller can rely on it to restore its state.
 * The host is checked before it goes into the URL, and the reply is shortened before it is logged
 * or shown.
 */
#include "ui/settings/SaveUpload.h"

#include "engine/core/Log.h"
#include "engine/services/Database.h"
#include "engine/services/HttpUpload.h"
#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/save/SaveService.h"
#include "foundation/time/TXTimer.h"
#include "ui/UIViewController.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace lk::SaveUpload {
namespace {

constexpr auto kHostVariable = "LANTERN_UPLOAD_HOST";
constexpr auto kPath = "/modules/syncsave/savesync.php";
constexpr std::string_view kHostCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-";
constexpr std::size_t kLongestExcerptBytes = 160;

bool isPort(std::string_view digits) {
    std::uint16_t port = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, port);
    // The 16-bit type sets the upper bound, as from_chars reports 65536 as out of range. Comparing
    // stop with end rejects "80x", and an empty string fails as no number.
    return error == std::errc{} && stop == end && port > 0;
}

// The byte must be unsigned: as a signed char, a UTF-8 byte such as 0xE2 would be negative and
// count as a control character.
bool isControl(unsigned char byte) {
    return byte < ' ' || byte == '\x7F';
}

bool continuesACharacter(unsigned char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, 0x80 to 0xBF.
    return (byte & 0xC0U) == 0x80U;
}

void announce(const HttpUpload::Result& result) {
    const std::string text = excerptOf(result.text);
    if (result.isSuccess)
        logInfo("Form upload complete!" + text);
    else
        logWarning(text);
    GameFacade::nRtAlertLabel.dispatch(result.isSuccess ? "上传成功" + text : text);
}

/// Polls once a frame, by one repeating task, until the request has ended.
void awaitResult(const std::shared_ptr<HttpUpload>& request, const std::function<void()>& onEnd) {
    // The id is known only when schedule() returns, yet the callback needs it to stop itself, so
    // both share this cell.
    const auto task = std::make_shared<TaskId>(0);
    const auto poll = [request, onEnd, task] {
        const auto result = request->poll();
        if (!result)
            return;
        TXTimer::unschedule(*task);
        announce(*result);
        onEnd();
    };
    *task = TXTimer::schedule(GameFacade::vUI, poll, 0);
}

} // namespace

void start(const std::function<void()>& onEnd) {
    const char* host = std::getenv(kHostVariable);
    // getenv() gives null for an unset variable, which has to be ruled out before the text is
    // examined.
    if (!host || !isPlainHost(host)) {
        GameFacade::nRtAlertLabel.dispatch(
            localizedFormat(host ? "uploadHostInvalid" : "uploadHostUnset", kHostVariable));
        onEnd();
        return;
    }
    const std::optional<std::string> bytes = GameFacade::mDbManager->snapshot();
    if (!bytes) {
        announce({.isSuccess = false, .text = localized("uploadSnapshotFailed")});
        onEnd();
        return;
    }
    const std::string url = std::string("https://") + host + kPath;
    awaitResult(std::make_shared<HttpUpload>(url, SaveService::kFileName, *bytes), onEnd);
}

bool isPlainHost(std::string_view host) {
    // With no colon, find() gives npos and the name is the whole text. A second colon falls into
    // the port part and fails there, as in "a:1:2".
    const std::size_t colon = host.find(':');
    const std::string_view name = host.substr(0, colon);
    return !name.empty() && name.find_first_not_of(kHostCharacters) == std::string_view::npos &&
           (colon == std::string_view::npos || isPort(host.substr(colon + 1)));
}

std::string excerptOf(std::string_view reply) {
    std::size_t length = std::min(reply.size(), kLongestExcerptBytes);
    // Moves the cut back to the start of a UTF-8 character. In a text of 3-byte characters, byte
    // 160 lies inside the one that begins at 159, so 159 bytes are kept, which is 53 whole
    // characters.
    while (length > 0 && length < reply.size() && continuesACharacter(reply[length]))
        --length;
    std::string excerpt(reply.substr(0, length));
    std::ranges::replace_if(excerpt, isControl, ' ');
    return length < reply.size() ? excerpt + "…" : excerpt;
}

} // namespace lk::SaveUpload
