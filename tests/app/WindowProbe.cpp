/*
 * Runs a background thread that pings the main window with WM_NULL through SendMessageTimeoutA
 * every 20 ms, counting answered and timed-out calls, and records whether the watched control or
 * any window it lies in was disabled at some check. The thread starts only once every field is
 * set. Stop clears the flag, pumps the window's messages until the thread sets ended_, and then
 * joins.
 */
#include "tests/app/WindowProbe.h"

#include <utility>

#include "app/MainWindow.h"
#include "forms/Program.h"
#include "forms/Testing.h"

namespace vendaxo::app::test {

bool TakesInput(HWND control) {
    for (HWND window = control; window; window = GetParent(window)) {
        if (!IsWindowEnabled(window)) {
            return false;
        }
    }
    // A null control skips the loop and is reported as not taking input.
    return control != nullptr;
}

WindowProbe::WindowProbe(DWORD answerWithinMs, HWND control, std::function<bool()> started)
    : window_(forms::WindowHandle(主窗口)),
      control_(control),
      answerWithinMs_(answerWithinMs),
      started_(std::move(started)),
      thread_([this] { Run(); }) {}

void WindowProbe::Stop() {
    probing_ = false;
    // The window thread must answer a question already on its way, or it
    // would count as unanswered while the test merely waits to join.
    forms::testing::RunLoopUntil([this] { return ended_.load(); }, 5000);
    if (thread_.joinable()) {
        thread_.join();
    }
}

void WindowProbe::Run() {
    while (probing_ && started_ && !started_()) {
        Sleep(5);
    }
    while (probing_) {
        DWORD_PTR result = 0;
        const bool answered =
            SendMessageTimeoutA(window_, WM_NULL, 0, 0, SMTO_NORMAL, answerWithinMs_, &result) != 0;
        // A call that times out or fails counts as unanswered, so the two counts add up to the
        // number of calls made.
        ++(answered ? answered_ : unanswered_);
        if (control_ && !TakesInput(control_)) {
            sawShutOff_ = true;
        }
        Sleep(20);
    }
    ended_ = true;
}

}  // namespace vendaxo::app::test
