// The program ends cleanly when its window is closed during a bulk send, and
// soon even when the service never answers that send.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "base/KernelHandles.h"
#include "forms/SystemCommands.h"
#include "service/HttpBridge.h"

namespace {

// The helper program, started with `arguments`; ends it if it outlives the test.
class ProgramHelper {
public:
    explicit ProgramHelper(const std::string& arguments) {
        std::string command =
            "\"" + vendaxo::forms::RunDirectory() + "\\app_program_helper.exe\" " + arguments;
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
