/*
 * Keeps scheduled reminders in memory and passes them to a separate program by way of a JSON file.
 * Scheduling only adds an entry; handOver, when it finds one that is new, writes the whole list
 * again and starts a companion on it. If that fails, a warning is logged and the game goes on.
 */
#include "engine/services/DesktopReminders.h"

#include "engine/core/Log.h"
#include "engine/services/Files.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>

namespace lk {

DesktopReminders::DesktopReminders(const std::string& dataFolder, std::string sender, std::string iconPath)
    : _path(dataFolder + "/reminders.json"), _sender(std::move(sender)), _iconPath(std::move(iconPath)) {}

void DesktopReminders::schedule(const Reminder& reminder) {
    _entries.push_back({reminder, std::time(nullptr) + reminder.delaySeconds});
}

void DesktopReminders::cancelAll() {
    _entries.clear();
    std::remove(_path.c_str());
}

void DesktopReminders::handOver() {
    // True of an empty list too, so a call with nothing new costs no file access.
    if (std::ranges::all_of(_entries, &Entry::isHandedOver))
        return;
    // The companion that is being replaced has shown these.
    std::erase_if(_entries, [](const Entry& entry) { return entry.isHandedOver && entry.dueAt <= std::time(nullptr); });

    nlohmann::json list;
    for (Entry& entry : _entries) {
        list.push_back({{"title", entry.reminder.title}, {"text", entry.reminder.text}, {"dueAt", entry.dueAt}});
        // Marked before the attempt, so a failure is not repeated every frame; these entries go
        // out again with the next new reminder, if not yet due.
        entry.isHandedOver = true;
    }
    try {
        writeFileAtomically(_path, list.dump(2));
        startCompanion();
    } catch (const std::exception& error) {
        logWarning(std::string("reminders will not arrive: ") + error.what());
    }
}

void DesktopReminders::startCompanion() {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The list is the companion's standard input, so it keeps the file it was started on even
    // after the path is removed or replaced.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, _path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // That there is no notification service is worth saying once, not at every pause.
    if (std::exchange(_hasStartedOne, true))
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // Keeps the game's other open files out of a process that may outlive it.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    std::string program = programFolder() + "/lantern-reminders";
    char* const arguments[] = {program.data(), _sender.data(), _iconPath.data(), nullptr};
    pid_t process = 0;
    const int error = posix_spawn(&process, program.c_str(), &files, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns its error instead of setting errno.
    if (error != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
    waitpid(process, nullptr, 0); // it detaches at once
}

} // namespace lk
