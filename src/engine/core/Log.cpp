/*
 * Sends each message through write(), to the installed listener or else to standard error. Only
 * the printed form carries the prefix; a listener gets the level instead.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace lk {
namespace {

LogRedirect::Listener redirect;

void write(LogLevel level, const char* prefix, std::string_view message) {
    if (redirect)
        redirect(level, message);
    else
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

} // namespace

void logInfo(std::string_view message) {
    write(LogLevel::Info, "", message);
}

void logWarning(std::string_view message) {
    write(LogLevel::Warning, "warning: ", message);
}

void logError(std::string_view message) {
    write(LogLevel::Error, "error: ", message);
}

// Keeps the listener it displaces for the destructor to put back, so nested redirects must end in
// reverse order.
LogRedirect::LogRedirect(Listener listener) : _previous(std::exchange(redirect, std::move(listener))) {}

LogRedirect::~LogRedirect() {
    redirect = std::move(_previous);
}

} // namespace lk
