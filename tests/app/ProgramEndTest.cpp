// The program ends cleanly when its window is closed during a bulk send.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "base/KernelHandles.h"
#include "forms/SystemCommands.h"

namespace {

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

}  // namespace
