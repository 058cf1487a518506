#pragma once

#include <string>
#include <thread>

namespace lk::sdl {

/// Holds back the signals that ask a process to end, for QuitOnSignal to take, and turns those of a
/// failed write into errors. Call it before any thread starts.
void takeOverSignals();

/// While one exists, SIGINT, SIGTERM and SIGHUP close the window as the player would. A thread waits
/// for them, so that they wake a paused game too.
class QuitOnSignal {
public:
    QuitOnSignal();
    ~QuitOnSignal();

private:
    std::jthread _listener;
};

/// Shows a message box if there is a display. It closes by itself after some seconds, so that a run
/// which nobody watches still ends. SDL must not be running.
void showBriefly(const std::string& title, const std::string& message);

} // namespace lk::sdl
