// The program ends cleanly when its window is closed during a bulk send.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "forms/SystemCommands.h"

namespace {

TEST(ProgramEnd, ClosingTheWindowEndsTheLoopTheWorkerAndTheGlobals) {
    std::string command = "\"" + vendaxo::forms::RunDirectory() + "\\app_program_helper.exe\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    const DWORD waited = WaitForSingleObject(process.hProcess, 60000);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    if (waited != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 9);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(waited, WAIT_OBJECT_0);
    EXPECT_EQ(exitCode, 0u);
}

}  // namespace
