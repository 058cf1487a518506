#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Sends a copy of the save to the developers' server, whose host is the variable LANTERN_UPLOAD_HOST.
namespace lk::SaveUpload {

/// Goes on for as long as the game runs, whatever becomes of the caller. The outcome is logged and shown
/// as a toast, and then `onEnd` runs; at once if there is no host to send to.
void start(const std::function<void()>& onEnd);

/// A name or an IPv4 address with an optional port: nothing that could change the rest of a URL.
[[nodiscard]] bool isPlainHost(std::string_view host);

/// The beginning of a server's words as one line that fits a toast, with no control characters.
[[nodiscard]] std::string excerptOf(std::string_view reply);

} // namespace lk::SaveUpload
