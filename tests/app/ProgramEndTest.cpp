// The program ends cleanly when its window is closed during a bulk send, and
// soon even when the service never answers that send; a close while the window
// waits for a request of its own ends the program at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "base/KernelHandles.h"
#include "forms/SystemCommands.h"
#include "forms/WindowProcedures.h"
#include "service/HttpBridge.h"
#include "tests/support/HostileService.h"

namespace {

// A helper program, started with `arguments`; ends it if it outlives the test.
class ProgramHelper {
public:
    explicit ProgramHelper(const std::string& arguments,
                           const std::string& program = "app_program_helper.exe") {
        std::string command =
            "\"" + vendaxo::forms::RunDirectory() + "\\" + program + "\" " + arguments;
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        started_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &process) != 0;
        process_.reset(process.hProcess);
        thread_.reset(process.hThread);
    }
    ~ProgramHelper() {
        if (started_ && WaitForSingleObject(process_.get(), 0) != WAIT_OBJECT_0) {
            TerminateProcess(process_.get(), 9);
            WaitForSingleObject(process_.get(), 10000);
        }
    }
    bool started() const { return started_; }
    DWORD processId() const { return GetProcessId(process_.get()); }
    // Whether it ended within `timeoutMs`, with its exit code.
    bool EndsWithin(DWORD timeoutMs, DWORD& exitCode) const {
        if (WaitForSingleObject(process_.get(), timeoutMs) != WAIT_OBJECT_0) {
            return false;
        }
        GetExitCodeProcess(process_.get(), &exitCode);
        return true;
    }

private:
    bool started_ = false;
    vendaxo::base::UniqueKernelHandle process_;
    vendaxo::base::UniqueKernelHandle thread_;
};

// Looks for the shown window of the layer's class that belongs to a process.
struct FormWindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK CheckFormWindow(HWND window, LPARAM state) {
    auto* search = reinterpret_cast<FormWindowSearch*>(state);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char className[64] = {};
    GetClassNameA(window, className, sizeof(className));
    if (owner == search->processId && IsWindowVisible(window) &&
        std::string(className) == vendaxo::forms::kFormWindowClass) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FormWindowOf(DWORD processId) {
    FormWindowSearch search{processId, nullptr};
    EnumWindows(CheckFormWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Waits until `ready` holds and the helper's window shows, `settleMs` more,
// then closes the window as the caption's close button does. Returns how long
// the helper took to end after that, INFINITE when it did not end well within
// a minute.
DWORD CloseTime(const ProgramHelper& helper, const std::function<bool()>& ready, DWORD settleMs) {
    const DWORD start = GetTickCount();
    HWND window = nullptr;
    while (!(ready() && (window = FormWindowOf(helper.processId()))) &&
           GetTickCount() - start < 60000) {
        Sleep(20);
    }
    if (!window) {
        return INFINITE;
    }
    Sleep(settleMs);
    const DWORD closed = GetTickCount();
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD exitCode = 1;
    if (!helper.EndsWithin(60000, exitCode) || exitCode != 0) {
        return INFINITE;
    }
    return GetTickCount() - closed;
}

TEST(ProgramEnd, ClosingTheWindowWhileItWaitsForARequestEndsTheProgramWithinTwoSeconds) {
    // The reply trickles in for a minute: only the close can end the wait soon.
    vendaxo::service::LoopbackHttpServer server;
    vendaxo::test::ActHostile(server, vendaxo::test::Hostility::Trickle);
    const ProgramHelper waiting(server.BaseUrl(), "app_request_close_helper.exe");
    ASSERT_TRUE(waiting.started());
    // Closed well into the wait, with the controls disabled.
    const DWORD waitingClose = CloseTime(
        waiting, [&] { return !server.Requests().empty(); }, 500);

    // The skin's close itself takes its time: on a slow machine the bound is
    // twice what closing a program that waits for nothing takes.
    const ProgramHelper idle(server.BaseUrl() + " idle", "app_request_close_helper.exe");
    ASSERT_TRUE(idle.started());
    const DWORD idleClose = CloseTime(
        idle, [] { return true; }, 0);
    ASSERT_NE(idleClose, INFINITE);
    EXPECT_LT(waitingClose, std::max<DWORD>(2000, 2 * idleClose)) << idleClose;
}

TEST(ProgramEnd, ClosingTheWindowEndsTheLoopTheWorkerAndTheGlobals) {
    std::string command = "\"" + vendaxo::forms::RunDirectory() + "\\app_program_helper.exe\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    const vendaxo::base::UniqueKernelHandle child(process.hProcess);
    const vendaxo::base::UniqueKernelHandle childThread(process.hThread);
    const DWORD waited = WaitForSingleObject(child.get(), 60000);
    DWORD exitCode = 0;
    GetExitCodeProcess(child.get(), &exitCode);
    if (waited != WAIT_OBJECT_0) {
        TerminateProcess(child.get(), 9);
    }
    EXPECT_EQ(waited, WAIT_OBJECT_0);
    EXPECT_EQ(exitCode, 0u);
}

TEST(ProgramEnd, ClosingTheWindowDuringASendTheServiceHoldsEndsTheProcessWithinSeconds) {
    const vendaxo::base::UniqueKernelHandle held(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    const vendaxo::base::UniqueKernelHandle release(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    vendaxo::service::LocalCouponServer server;
    server.service().SetBeforeSendReply([&] {
        SetEvent(held.get());
        WaitForSingleObject(release.get(), 10000);
    });
    const ProgramHelper helper(server.BaseUrl());
    ASSERT_TRUE(helper.started());
    // The window is closed right after the send starts.
    ASSERT_EQ(WaitForSingleObject(held.get(), 60000), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    EXPECT_TRUE(helper.EndsWithin(5000, exitCode));
    EXPECT_EQ(exitCode, 0u);
    SetEvent(release.get());
}

}  // namespace
