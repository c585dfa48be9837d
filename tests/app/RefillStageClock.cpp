#include "tests/app/RefillStageClock.h"

#include <wininet.h>

#include <vector>

#include "tests/support/ImportHook.h"

namespace vendaxo::app::bench {
namespace {

// Tick totals for each stage, the list whose messages count as list-view time, the number of
// property reads, and how deeply SendMessageA to that list is nested.
struct StageTicks {
    HWND list = nullptr;
    LONGLONG request = 0;
    LONGLONG bodyRead = 0;
    LONGLONG listView = 0;
    LONGLONG clipboard = 0;
    LONGLONG showing = 0;
    int propertyReads = 0;
    int listMessageDepth = 0;
};

struct Originals {
    decltype(&InternetOpenA) internetOpen = nullptr;
    decltype(&InternetConnectA) internetConnect = nullptr;
    decltype(&HttpOpenRequestA) httpOpenRequest = nullptr;
    decltype(&HttpSendRequestA) httpSendRequest = nullptr;
    decltype(&HttpQueryInfoA) httpQueryInfo = nullptr;
    decltype(&InternetCloseHandle) internetCloseHandle = nullptr;
    decltype(&InternetReadFile) internetReadFile = nullptr;
    decltype(&SendMessageA) sendMessage = nullptr;
    decltype(&GetPropA) getProp = nullptr;
    decltype(&OpenClipboard) openClipboard = nullptr;
    decltype(&EmptyClipboard) emptyClipboard = nullptr;
    decltype(&SetClipboardData) setClipboardData = nullptr;
    decltype(&CloseClipboard) closeClipboard = nullptr;
    decltype(&ShowWindow) showWindow = nullptr;
    decltype(&SetWindowPos) setWindowPos = nullptr;
};

StageTicks* active = nullptr;
Originals originals;

// Adds the time its scope took to `total`.
class TimedScope {
public:
    // Starts counting when built and adds the elapsed ticks when the scope ends, whichever way the
    // wrapped call returns.
    explicit TimedScope(LONGLONG& total) : total_(total), start_(TicksNow()) {}
    ~TimedScope() { total_ += TicksNow() - start_; }
    TimedScope(const TimedScope&) = delete;
    TimedScope& operator=(const TimedScope&) = delete;

private:
    LONGLONG& total_;
    LONGLONG start_;
};

HINTERNET WINAPI TimedInternetOpen(LPCSTR agent, DWORD access, LPCSTR proxy, LPCSTR bypass,
                                   DWORD flags) {
    // Opening, connecting, sending, header queries and handle closes all add to the one request
    // total; reading the body is kept apart in bodyRead.
    const TimedScope timed(active->request);
    return originals.internetOpen(agent, access, proxy, bypass, flags);
}

HINTERNET WINAPI TimedInternetConnect(HINTERNET root, LPCSTR host, INTERNET_PORT port, LPCSTR user,
                                      LPCSTR password, DWORD service, DWORD flags,
                                      DWORD_PTR context) {
    const TimedScope timed(active->request);
    return originals.internetConnect(root, host, port, user, password, service, flags, context);
}

HINTERNET WINAPI TimedHttpOpenRequest(HINTERNET connection, LPCSTR verb, LPCSTR path,
                                      LPCSTR version, LPCSTR referrer, LPCSTR* acceptTypes,
                                      DWORD flags, DWORD_PTR context) {
    const TimedScope timed(active->request);
    return originals.httpOpenRequest(connection, verb, path, version, referrer, acceptTypes, flags,
                                     context);
}

BOOL WINAPI TimedHttpSendRequest(HINTERNET request, LPCSTR headers, DWORD headersLength,
                                 LPVOID body, DWORD bodyLength) {
    const TimedScope timed(active->request);
    return originals.httpSendRequest(request, headers, headersLength, body, bodyLength);
}

BOOL WINAPI TimedHttpQueryInfo(HINTERNET request, DWORD level, LPVOID buffer, LPDWORD length,
                               LPDWORD index) {
    const TimedScope timed(active->request);
    return originals.httpQueryInfo(request, level, buffer, length, index);
}

BOOL WINAPI TimedInternetCloseHandle(HINTERNET handle) {
    const TimedScope timed(active->request);
    return originals.internetCloseHandle(handle);
}

BOOL WINAPI TimedInternetReadFile(HINTERNET request, LPVOID buffer, DWORD wanted, LPDWORD read) {
    const TimedScope timed(active->bodyRead);
    return originals.internetReadFile(request, buffer, wanted, read);
}

LRESULT WINAPI TimedSendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // With no list set, every message passes untimed. Otherwise only messages to the list are
    // timed, and only the outermost one: a message sent to the list while another is being handled
    // would have its time added twice. For example, an outer 5 ms call holding an inner 2 ms call
    // adds 5, not 7.
    if (!active->list || hwnd != active->list || active->listMessageDepth > 0) {
        return originals.sendMessage(hwnd, message, wParam, lParam);
    }
    ++active->listMessageDepth;
    LRESULT result = 0;
    {
        const TimedScope timed(active->listView);
        result = originals.sendMessage(hwnd, message, wParam, lParam);
    }
    // The depth drops only after the timed scope has added its ticks, so the next outer message is
    // timed again.
    --active->listMessageDepth;
    return result;
}

BOOL WINAPI TimedOpenClipboard(HWND owner) {
    const TimedScope timed(active->clipboard);
    return originals.openClipboard(owner);
}

BOOL WINAPI TimedEmptyClipboard() {
    const TimedScope timed(active->clipboard);
    return originals.emptyClipboard();
}

HANDLE WINAPI TimedSetClipboardData(UINT format, HANDLE data) {
    const TimedScope timed(active->clipboard);
    return originals.setClipboardData(format, data);
}

BOOL WINAPI TimedCloseClipboard() {
    const TimedScope timed(active->clipboard);
    return originals.closeClipboard();
}

// ShowWindow and SetWindowPos calls on any window, not only on the list, count as showing time.
BOOL WINAPI TimedShowWindow(HWND hwnd, int command) {
    const TimedScope timed(active->showing);
    return originals.showWindow(hwnd, command);
}

BOOL WINAPI TimedSetWindowPos(HWND hwnd, HWND after, int x, int y, int width, int height,
                              UINT flags) {
    const TimedScope timed(active->showing);
    return originals.setWindowPos(hwnd, after, x, y, width, height, flags);
}

// Keeps a count only; no time is added for property reads.
HANDLE WINAPI CountedGetProp(HWND hwnd, LPCSTR name) {
    ++active->propertyReads;
    return originals.getProp(hwnd, name);
}

LONGLONG Frequency() {
    // Queried once, on first use, and reused after that; the counter's frequency does not change
    // while the system runs.
    static const LONGLONG frequency = [] {
        LARGE_INTEGER value;
        QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    return frequency;
}

double Milliseconds(LONGLONG ticks) {
    // For example, 30,000 ticks at 10,000,000 ticks a second gives 3 ms.
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(Frequency());
}

}  // namespace

// Raw performance-counter ticks; MillisecondsSince turns a difference of these into milliseconds.
LONGLONG TicksNow() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

double MillisecondsSince(LONGLONG startTicks) {
    return Milliseconds(TicksNow() - startTicks);
}

// Owns the stage totals and the import hooks; the totals live on the heap, so `active` keeps a
// fixed address for them while the clock lives.
struct RefillStageClock::Hooks {
    StageTicks ticks;
    std::vector<std::unique_ptr<test::ImportHook>> imports;
    bool installed = true;

    // Returns whether the program imports `name` at all.
    template <typename Function>
    bool Point(const char* dll, const char* name, Function standIn, Function& original) {
        // The hook stays alive in `imports` for as long as the clock does, and the real function
        // is taken from it before the result is returned.
        imports.push_back(
            std::make_unique<test::ImportHook>(dll, name, reinterpret_cast<void*>(standIn)));
        original = test::OriginalOf<Function>(*imports.back());
        return imports.back()->installed();
    }
};

RefillStageClock::RefillStageClock(HWND list) : hooks_(std::make_unique<Hooks>()) {
    hooks_->ticks.list = list;
    active = &hooks_->ticks;
    Hooks& hooks = *hooks_;
    // Fourteen timed imports: seven from wininet.dll and seven from user32.dll.
    const bool timed[] = {
        hooks.Point("wininet.dll", "InternetOpenA", &TimedInternetOpen, originals.internetOpen),
        hooks.Point("wininet.dll", "InternetConnectA", &TimedInternetConnect,
                    originals.internetConnect),
        hooks.Point("wininet.dll", "HttpOpenRequestA", &TimedHttpOpenRequest,
                    originals.httpOpenRequest),
        hooks.Point("wininet.dll", "HttpSendRequestA", &TimedHttpSendRequest,
                    originals.httpSendRequest),
        hooks.Point("wininet.dll", "HttpQueryInfoA", &TimedHttpQueryInfo, originals.httpQueryInfo),
        hooks.Point("wininet.dll", "InternetCloseHandle", &TimedInternetCloseHandle,
                    originals.internetCloseHandle),
        hooks.Point("wininet.dll", "InternetReadFile", &TimedInternetReadFile,
                    originals.internetReadFile),
        hooks.Point("user32.dll", "SendMessageA", &TimedSendMessage, originals.sendMessage),
        hooks.Point("user32.dll", "OpenClipboard", &TimedOpenClipboard, originals.openClipboard),
        hooks.Point("user32.dll", "EmptyClipboard", &TimedEmptyClipboard, originals.emptyClipboard),
        hooks.Point("user32.dll", "SetClipboardData", &TimedSetClipboardData,
                    originals.setClipboardData),
        hooks.Point("user32.dll", "CloseClipboard", &TimedCloseClipboard, originals.closeClipboard),
        hooks.Point("user32.dll", "ShowWindow", &TimedShowWindow, originals.showWindow),
        hooks.Point("user32.dll", "SetWindowPos", &TimedSetWindowPos, originals.setWindowPos),
    };
    // A single import that was not redirected leaves installed false.
    for (const bool pointed : timed) {
        hooks.installed = hooks.installed && pointed;
    }
    // A program that does not import GetPropA reads no window property.
    hooks.Point("user32.dll", "GetPropA", &CountedGetProp, originals.getProp);
}

// Ends the totals along with the hooks, so Times must be read before the clock is destroyed.
RefillStageClock::~RefillStageClock() {
    // The imports point back at the real functions before the counts go.
    hooks_->imports.clear();
    active = nullptr;
}

// True only when all fourteen timed imports were redirected; GetPropA is left out of this, so a
// program that does not import it still reports true.
bool RefillStageClock::installed() const {
    return hooks_->installed;
}

// The totals build up from construction and are never reset, so a second call returns the first
// call's values plus whatever came after.
RefillStageTimes RefillStageClock::Times() const {
    const StageTicks& ticks = hooks_->ticks;
    RefillStageTimes times;
    times.requestMs = Milliseconds(ticks.request);
    times.bodyReadMs = Milliseconds(ticks.bodyRead);
    times.showingMs = Milliseconds(ticks.showing);
    times.listViewMs = Milliseconds(ticks.listView);
    times.clipboardMs = Milliseconds(ticks.clipboard);
    times.propertyReads = ticks.propertyReads;
    return times;
}

}  // namespace vendaxo::app::bench
