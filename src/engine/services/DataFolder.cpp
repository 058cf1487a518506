/*
 * Finds and makes a program's data folder and keeps a second process out of it with a kernel lock
 * on a file inside. The constructor goes step by step and throws at the first that fails. The
 * descriptor stays open as long as the object lives, since closing it gives up the lock.
 */
#include "engine/services/DataFolder.h"

#include "engine/core/Errors.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace lk {
namespace {

std::filesystem::path dataHome() {
    // A variable that is set but empty counts as unset.
    if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen && *chosen)
        return chosen;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share";
    if (const passwd* user = getpwuid(getuid()))
        return std::filesystem::path(user->pw_dir) / ".local/share";
    throw FatalError("There is no place for the data folder: set HOME or XDG_DATA_HOME.");
}

} // namespace

DataFolder::DataFolder(const std::string& name) : _path(absolute(dataHome() / name)) {
    const auto unwritable = [this](const std::string& reason) {
        return FatalError("The data folder " + _path + " cannot be written: " + reason + ".");
    };
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error)
        throw unwritable(error.message());
    // If access fails, `_lock` keeps its -1 and the check below reports the errno that access set.
    if (access(_path.c_str(), W_OK | X_OK) == 0)
        _lock = open((_path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_lock < 0)
        throw unwritable(std::strerror(errno));

    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        // Kept because close may change errno. The close is needed here, as no destructor runs
        // after a constructor throws.
        const int reason = errno;
        close(_lock);
        throw reason == EWOULDBLOCK ? FatalError("The game is already running on the data folder " + _path + ".")
                                    : unwritable(std::strerror(reason));
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

} // namespace lk
