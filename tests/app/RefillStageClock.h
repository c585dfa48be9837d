#pragma once
// Times the parts of a list refill that leave the program's own code: its
// WinINet calls (the request, and the reads of the body), showing or hiding
// the list, the messages it sends to the list view and the clipboard. While a clock lives, the
// program's imports of those functions point at timed stand-ins that call on to the real ones. One
// clock at a time.
#include <windows.h>

#include <memory>

namespace vendaxo::app::bench {

struct RefillStageTimes {
    double requestMs = 0;    // opening, sending, header queries, closing
    double bodyReadMs = 0;   // InternetReadFile
    double showingMs = 0;    // ShowWindow and SetWindowPos: the list shown and moved, or hidden
    double listViewMs = 0;   // messages sent to the list view, with what they set off
    double clipboardMs = 0;  // the upgrade list puts its page on the clipboard
    int propertyReads = 0;   // GetPropA calls of the program's code
};

class RefillStageClock {
public:
    // Messages to `list` are timed unless it is null.
    explicit RefillStageClock(HWND list);
    ~RefillStageClock();
    RefillStageClock(const RefillStageClock&) = delete;
    RefillStageClock& operator=(const RefillStageClock&) = delete;

    // False when a timed import could not be pointed at its stand-in.
    bool installed() const;
    RefillStageTimes Times() const;

private:
    struct Hooks;
    std::unique_ptr<Hooks> hooks_;
};

double MillisecondsSince(LONGLONG startTicks);
LONGLONG TicksNow();

}  // namespace vendaxo::app::bench
