// A thread that asks the main window for an answer every 20 ms while a
// workflow runs, and looks whether a control takes input meanwhile.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <thread>

namespace vendaxo::app::test {

// Whether input can reach `control`: it and every window it lies in are enabled.
bool TakesInput(HWND control);

class WindowProbe {
public:
    // Asks from when `started` first holds (at once without one) until Stop.
    // A question not answered within `answerWithinMs` counts as unanswered.
    WindowProbe(DWORD answerWithinMs, HWND control = nullptr,
                std::function<bool()> started = nullptr);
    ~WindowProbe() { Stop(); }
    WindowProbe(const WindowProbe&) = delete;
    WindowProbe& operator=(const WindowProbe&) = delete;

    // Runs the window's messages until the probe has ended, so that the last
    // question is answered too.
    void Stop();

    int answered() const { return answered_; }
    int unanswered() const { return unanswered_; }
    bool sawControlShutOff() const { return sawShutOff_; }

private:
    void Run();

    const HWND window_;
    const HWND control_;
    const DWORD answerWithinMs_;
    const std::function<bool()> started_;
    std::atomic<bool> probing_{true};
    std::atomic<bool> ended_{false};
    std::atomic<int> answered_{0};
    std::atomic<int> unanswered_{0};
    std::atomic<bool> sawShutOff_{false};
    std::thread thread_;  // last: it starts with everything above in place
};

}  // namespace vendaxo::app::test
