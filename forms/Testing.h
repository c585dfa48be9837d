#pragma once
// Seams for tests: answered message boxes, recorded shell opens and browser
// navigations, a clock that can be set, and a loop that runs until a condition
// holds. The program itself never calls these.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/Template.h"

namespace vendaxo::forms::testing {

struct ShownMessage {
    std::string text;
    std::string caption;
    UINT style = 0;
};

// The next message box is not shown: it is recorded and returns `answer`.
// Answers queue up in order.
void AnswerNextMessageBox(int answer);
std::vector<ShownMessage> AnsweredMessages();

struct ShellOpenRecord {
    std::string file;
    std::string verb;
    std::string parameters;
    std::string directory;
    int showCommand = 0;
};

// From now on shell opens are recorded instead of run.
void RecordShellOpens();
std::vector<ShellOpenRecord> ShellOpens();

struct NavigationRecord {
    ControlId box;
    std::string address;
};

// Every navigation request is recorded (and still passed to the control).
std::vector<NavigationRecord> Navigations();

// Browser boxes loaded from now on host no control; their navigations are
// only recorded.
void DisableBrowserControls();

// Now() returns `oleDate` until UseSystemClock().
void SetClock(double oleDate);
void UseSystemClock();

// Dispatches messages until `done` holds or `timeoutMs` passes; returns
// whether `done` held.
bool RunLoopUntil(const std::function<bool()>& done, DWORD timeoutMs);

// Forgets answers, records and the set clock.
void ResetSeams();

}  // namespace vendaxo::forms::testing
