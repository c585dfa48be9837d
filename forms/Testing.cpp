/*
 * One process-wide Seams object holds every test setting and record behind a single mutex. The
 * hooks the program calls read it or append to it, while the functions in `testing` fill, read and
 * reset it. Message box answers are consumed front first, one per box, and each answered box is
 * recorded with its text, caption and style. RunLoopUntil pumps the thread's messages so that
 * tests can wait for windows to react.
 */
#include "forms/Testing.h"

#include <deque>
#include <mutex>
#include <optional>

#include "forms/ProgramState.h"

namespace vendaxo::forms {
namespace {

// The defaults are no queued answers, shell opens that really run, browser controls that are
// hosted, and the system clock.
struct Seams {
    std::mutex mutex;
    std::deque<int> messageBoxAnswers;
    std::vector<testing::ShownMessage> answeredMessages;
    bool recordShellOpens = false;
    std::vector<testing::ShellOpenRecord> shellOpens;
    std::vector<testing::NavigationRecord> navigations;
    bool browserControls = true;
    std::optional<double> clock;
};

Seams& State() {
    // The object is never destroyed, so calls made while other statics are torn down still find
    // it.
    static auto* seams = new Seams;
    return *seams;
}

}  // namespace

bool BrowserControlsEnabled() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().browserControls;
}

bool AnswerMessageBoxForTest(const std::string& text, const std::string& caption, UINT style,
                             int& answer) {
    Seams& seams = State();
    std::lock_guard<std::mutex> lock(seams.mutex);
    // An empty queue means the real box is shown.
    if (seams.messageBoxAnswers.empty()) {
        return false;
    }
    answer = seams.messageBoxAnswers.front();
    seams.messageBoxAnswers.pop_front();
    seams.answeredMessages.push_back({text, caption, style});
    return true;
}

bool RecordShellOpenForTest(const std::string& file, const std::string& verb,
                            const std::string& parameters, const std::string& directory,
                            int showCommand) {
    Seams& seams = State();
    std::lock_guard<std::mutex> lock(seams.mutex);
    // Unless recording was switched on, the real ShellExecute runs.
    if (!seams.recordShellOpens) {
        return false;
    }
    seams.shellOpens.push_back({file, verb, parameters, directory, showCommand});
    return true;
}

void RecordNavigationForTest(ControlId box, const std::string& address) {
    Seams& seams = State();
    std::lock_guard<std::mutex> lock(seams.mutex);
    // Navigations are recorded whatever the other settings are.
    seams.navigations.push_back({box, address});
}

std::optional<double> TestClock() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().clock;
}

namespace testing {

void AnswerNextMessageBox(int answer) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().messageBoxAnswers.push_back(answer);
}

std::vector<ShownMessage> AnsweredMessages() {
    std::lock_guard<std::mutex> lock(State().mutex);
    // A copy is returned, so the caller reads it without holding the lock.
    return State().answeredMessages;
}

void RecordShellOpens() {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().recordShellOpens = true;
}

std::vector<ShellOpenRecord> ShellOpens() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().shellOpens;
}

std::vector<NavigationRecord> Navigations() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().navigations;
}

void DisableBrowserControls() {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().browserControls = false;
}

void SetClock(double oleDate) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().clock = oleDate;
}

void UseSystemClock() {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().clock.reset();
}

bool RunLoopUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    // A 64-bit tick count does not wrap around during a test.
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            // WM_QUIT is posted again so that an outer loop still sees it.
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                return done();
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (done()) {
            return true;
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) {
            return false;
        }
        const ULONGLONG left = deadline - now;
        // The wait is at most 10 ms, so `done` is checked again soon even when no message arrives:
        // with 25 ms left it waits 10 ms, with 4 ms left it waits 4 ms.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left < 10 ? left : 10),
                                  QS_ALLINPUT);
    }
}

// Every field returns to the default it has in Seams.
void ResetSeams() {
    Seams& seams = State();
    std::lock_guard<std::mutex> lock(seams.mutex);
    seams.messageBoxAnswers.clear();
    seams.answeredMessages.clear();
    seams.recordShellOpens = false;
    seams.shellOpens.clear();
    seams.navigations.clear();
    seams.browserControls = true;
    seams.clock.reset();
}

}  // namespace testing
}  // namespace vendaxo::forms
