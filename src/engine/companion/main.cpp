// lantern-reminders SENDER ICON < FILE
//
// Detaches, then shows each reminder of FILE at its time. Ends after the last one, or as soon as FILE
// is removed or replaced. See DesktopReminders.

#include <fcntl.h>
#include <libnotify/notify.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace {

struct Reminder {
    std::string title;
    std::string text;
    std::int64_t dueAt = 0;
};

int checked(int result) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

std::vector<Reminder> readReminders() {
    std::vector<Reminder> reminders;
    for (const auto& entry : nlohmann::json::parse(stdin))
        reminders.push_back({entry.at("title"), entry.at("text"), entry.at("dueAt")});
    std::ranges::stable_sort(reminders, {}, &Reminder::dueAt);
    return reminders;
}

/// Sleeps by the wall clock, which runs on while the machine is suspended, and watches the file.
class Waiter {
public:
    Waiter()
        : _timer(checked(timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC))), _watch(checked(inotify_init1(IN_CLOEXEC))) {
        checked(inotify_add_watch(_watch, "/proc/self/fd/0", IN_ATTRIB)); // losing its name changes the link count
    }

    /// False when the reminders are cancelled first.
    bool waitUntil(std::int64_t unixSeconds) const {
        const itimerspec alarm{.it_value = {.tv_sec = std::max<std::int64_t>(unixSeconds, 1)}};
        checked(timerfd_settime(_timer, TFD_TIMER_ABSTIME, &alarm, nullptr));
        std::array<pollfd, 2> sources{{{_timer, POLLIN}, {_watch, POLLIN}}};
        while (!isCancelled()) {
            if (sources[0].revents)
                return true;
            if (poll(sources.data(), sources.size(), -1) > 0 && sources[1].revents) {
                inotify_event event;
                checked(static_cast<int>(read(_watch, &event, sizeof event)));
            }
        }
        return false;
    }

private:
    static bool isCancelled() {
        struct stat file;
        return fstat(STDIN_FILENO, &file) != 0 || file.st_nlink == 0;
    }

    int _timer;
    int _watch;
};

bool serviceReadsMarkup() {
    GList* abilities = notify_get_server_caps();
    const bool doesSo = g_list_find_custom(abilities, "body-markup", reinterpret_cast<GCompareFunc>(&g_strcmp0));
    g_list_free_full(abilities, &g_free);
    return doesSo;
}

void show(const Reminder& reminder, const char* icon) {
    char* text =
        serviceReadsMarkup() ? g_markup_escape_text(reminder.text.c_str(), -1) : g_strdup(reminder.text.c_str());
    NotifyNotification* notification = notify_notification_new(reminder.title.c_str(), text, icon);
    notify_notification_show(notification, nullptr);
    g_object_unref(notification);
    g_free(text);
}

/// Leaves the game's session, working folder, blocked signals and standard error behind.
void detach() {
    checked(daemon(0, 1));
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    checked(dup2(STDOUT_FILENO, STDERR_FILENO));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: lantern-reminders SENDER ICON < FILE\n", stderr);
        return 2;
    }
    // Open only until all is known to be well: whoever reads the game's output waits for it to close.
    const int log = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    try {
        detach();
        const std::vector<Reminder> reminders = readReminders();
        const Waiter waiter;
        if (!notify_init(argv[1]) || !notify_get_server_info(nullptr, nullptr, nullptr, nullptr))
            throw std::runtime_error("the desktop has no notification service");
        close(log);

        for (const Reminder& reminder : reminders)
            if (waiter.waitUntil(reminder.dueAt))
                show(reminder, argv[2]);
    } catch (const std::exception& error) {
        dprintf(log, "warning: reminders will not arrive: %s\n", error.what());
        return 1;
    }
}
