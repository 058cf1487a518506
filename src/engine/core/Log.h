#pragma once

#include <functional>
#include <string_view>

namespace lk {

enum class LogLevel { Info, Warning, Error };

void logInfo(std::string_view message);
void logWarning(std::string_view message);
void logError(std::string_view message);

/// While one exists, the log goes to its listener instead of standard error.
class LogRedirect {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    explicit LogRedirect(Listener listener);
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;
    ~LogRedirect();

private:
    Listener _previous;
};

} // namespace lk
