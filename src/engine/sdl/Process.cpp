#include "engine/sdl/Process.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace lk::sdl {
namespace {

sigset_t quitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    return signals;
}

/// SDL's box is as wide as its longest line.
std::string wrapped(std::string text) {
    constexpr std::size_t kColumns = 72;
    for (std::size_t space = text.find(' ', kColumns); space != std::string::npos;
         space = text.find(' ', space + kColumns))
        text[space] = '\n';
    return text;
}

} // namespace

void takeOverSignals() {
    const sigset_t signals = quitSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

QuitOnSignal::QuitOnSignal()
    : _listener([](const std::stop_token& stop) {
          const sigset_t signals = quitSignals();
          for (int signal = 0; sigwait(&signals, &signal) == 0 && !stop.stop_requested();) {
              SDL_Event quit{.type = SDL_QUIT};
              SDL_PushEvent(&quit);
          }
      }) {}

QuitOnSignal::~QuitOnSignal() {
    _listener.request_stop();
    // Every thread blocks the quit signals, so this only wakes the listener's sigwait.
    // NOLINTNEXTLINE(bugprone-bad-signal-to-kill-thread)
    pthread_kill(_listener.native_handle(), SIGTERM);
}

// SDL's box can be neither timed nor closed from outside, and may start processes of its own; so it
// gets a process group, which can be ended as a whole.
void showBriefly(const std::string& title, const std::string& message) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return;
    const pid_t box = fork();
    if (box < 0)
        return;
    setpgid(box, box); // in both processes, since either may run first
    if (box == 0) {
        close(STDERR_FILENO); // the message stands there already, and alone
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped(message).c_str(), nullptr);
        _exit(0);
    }

    constexpr int kTenthsOfASecond = 60;
    constexpr timespec kTenth{.tv_nsec = 100'000'000};
    const sigset_t signals = quitSignals();
    for (int i = 0; i < kTenthsOfASecond && sigtimedwait(&signals, nullptr, &kTenth) < 0; ++i)
        if (waitpid(box, nullptr, WNOHANG) != 0)
            return;
    kill(-box, SIGKILL);
    waitpid(box, nullptr, 0);
}

} // namespace lk::sdl
